// Sheep-pen fences and gates, signs and the flag pole: posts whose feet stand
// on the bottom edges of their collision boxes.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <string>
#include <utility>
#include <vector>

namespace {

Rgb const post = palette::darkWood;
Rgb const rail = palette::wood;

// A board lying along a fence, `z0` to `z1` above the ground strip from
// (x0, y0) to (x1, y1).
void drawRail(cairo_t* cr, double x0, double y0, double x1, double y1, double z0, double z1) {
    drawPrism(cr, {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, z0, z1, rail, 1.3);
}

// A fence running east to west along its foot line, posts at both ends, its
// rails broken between each pair of `gaps`.
void drawFenceRow(cairo_t* cr, double x0, double x1, double footY, double height, std::vector<double> gaps = {}) {
    shadowBlob(cr, (x0 + x1) / 2 + 6, footY + 3, (x1 - x0) / 2 + 4, 5, 0.25);
    int posts = std::max(2, int((x1 - x0) / 40) + 1);
    for (int i = 0; i < posts; ++i) {
        double x = x0 + 3.5 + (x1 - x0 - 7) * i / (posts - 1);
        drawBlock(cr, x - 3.5, x + 3.5, footY, 6, height, post);
    }
    // Two rails nailed to the front of the posts.
    std::vector<double> edges = {x0};
    edges.insert(edges.end(), gaps.begin(), gaps.end());
    edges.push_back(x1);
    for (size_t i = 0; i + 1 < edges.size(); i += 2)
        for (double z : {height * 0.3, height * 0.72})
            drawRail(cr, edges[i], footY - 1, edges[i + 1], footY + 1.5, z, z + 5);
}

// A fence running north to south, seen from the front like every other: a
// row of posts going back into the picture, each a little higher up, and the
// rails running back from one post to the next. `northFoot` and `southFoot`
// are the feet of its end posts.
void drawFenceColumn(cairo_t* cr, double cx, double northFoot, double southFoot, double height) {
    shadowBlob(cr, cx + 7, (northFoot + southFoot) / 2 + 2, 9, (southFoot - northFoot) / 2 + 4, 0.22);
    int posts = std::max(2, int((southFoot - northFoot) / 40) + 1);
    double previous = northFoot;
    for (int i = 0; i < posts; ++i) {
        double foot = northFoot + (southFoot - northFoot) * i / (posts - 1);
        // The rails from the post behind to this one, which hides their ends.
        if (i > 0)
            for (double z : {height * 0.2, height * 0.55})
                drawPrism(cr, {{cx - 2, foot - 2}, {cx + 2, foot - 2}, {cx + 2, previous - 2}, {cx - 2, previous - 2}},
                          z, z + 5, rail, 1.3);
        // Posts stand out above the rails and wider than them, so each reads.
        drawBlock(cr, cx - 4.5, cx + 4.5, foot, 7, height, post);
        previous = foot;
    }
}

// A gate leaf from x0 to x1 on its foot line: three rails, the lowest at
// `low` and each `step` above the last, held square by a diagonal brace.
void drawGate(cairo_t* cr, double x0, double x1, double foot, double low, double step) {
    for (int i = 0; i < 3; ++i)
        drawRail(cr, x0, foot - 1, x1, foot + 1, low + step * i, low + step * i + 5);
    cairo_move_to(cr, x0 + 3, foot - low - 2);
    cairo_line_to(cr, x1 - 3, foot - low - step * 2 - 3);
    strokeOutlined(cr, rail, 6, 3.5);
}

// A painted board on two posts.
void drawSign(cairo_t* cr, double postLeft, double postRight, double footY, double boardX0, double boardX1,
              double boardTop, double boardBottom, std::string const& text, Rgb board, double textSize) {
    shadowBlob(cr, (postLeft + postRight) / 2 + 10, footY + 2, (postRight - postLeft) / 2 + 10, 6, 0.28);
    for (double x : {postLeft, postRight}) {
        ellipsePath(cr, x + 1, footY - 1, 7, 2.5);
        fillOnly(cr, palette::dirt.darker(0.2), 0.5);
    }
    for (double x : {postLeft, postRight})
        drawBlock(cr, x - 4, x + 4, footY, 7, footY - boardBottom + 8, post);
    drawBlock(cr, boardX0, boardX1, boardBottom, 5, boardBottom - boardTop, board, 2);
    roundedRectPath(cr, boardX0 + 5, boardTop + 5, boardX1 - boardX0 - 10, boardBottom - boardTop - 10, 3);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::white, 0.7);
    cairo_stroke(cr);
    paintText(cr, text, (boardX0 + boardX1) / 2, (boardTop + boardBottom) / 2 + 1, textSize, palette::white);
}

} // namespace

void addFences(Catalogue& c) {
    // A fence row runs along the bottom edge of its first box.
    c.addFixed(legacy("sheep_pen_horizontal", 0), 320, 64, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("sheep_pen_horizontal", 0)).front();
        drawFenceRow(cr, b.x0, b.x1, b.y1, 26);
    });
    c.addFixed(legacy("sheep_pen_vertical", 0), 112, 290,
               [](cairo_t* cr) { drawFenceColumn(cr, 0, -217 + 27, 24, 26); });
    c.addFixed(legacy("sheep_pen_gate_open", 0), 120, 124, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("sheep_pen_gate_open", 0)).front();
        drawFenceRow(cr, b.x0, b.x1, b.y1, 33);
        // The gate stands open, swung south on its post.
        drawFenceColumn(cr, 31.5, 12, 81, 26);
    });
    c.addFixed(legacy("sheep_pen_gate_closed", 0), 300, 90, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("sheep_pen_gate_closed", 0)).front();
        drawFenceRow(cr, b.x0, b.x1, b.y1, 40, {-14, 34});
        // The gate between its two stout posts.
        double foot = b.y1;
        drawGate(cr, -12, 32, foot, 6, 12);
        for (double x : {-16.0, 36.0})
            drawBlock(cr, x - 5, x + 5, foot, 9, 46, post.darker(0.1));
    });
    // What its box says it is: a gateway barred by a closed gate.
    c.addFixed(legacy("sheep_pen_gate_open_right", 0), 140, 80, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("sheep_pen_gate_open_right", 0)).front();
        double foot = b.y1;
        shadowBlob(cr, (b.x0 + b.x1) / 2 + 6, foot + 1, (b.x1 - b.x0) / 2, 4, 0.25);
        drawGate(cr, b.x0 + 8, b.x1 - 8, foot, 5, 9);
        for (double x : {b.x0 + 4.5, b.x1 - 4.5})
            drawBlock(cr, x - 4.5, x + 4.5, foot, 8, 33, post.darker(0.1));
    });

    c.addFixed(legacy("minefield_sign", 0), 206, 136,
               [](cairo_t* cr) { drawSign(cr, -33, 35, 23, -52, 54, -60, -12, "MINES!", palette::red, 20); });
    c.addFixed(legacy("roadsign", 0), 278, 208,
               [](cairo_t* cr) { drawSign(cr, -36, 35, 49, -78, 78, -100, -22, "BRAKMOOR", hex(0x2f7a3a), 21); });

    // The pole rises from a plinth as large as its box; the plinth's own
    // shadow falls to the lower right like every other.
    c.addFixed(legacy("flagpole", 0), 120, 310, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("flagpole", 0)).front();
        groundShadow(cr, (b.x0 + b.x1) / 2 + 6, b.y1, 22, 8, 0.3);
        drawBlock(cr, b.x0, b.x1, b.y1, 22, 12, palette::stone);
        drawCylinder(cr, (b.x0 + b.x1) / 2, b.y1 - 5.5 - 12 + 3, 3, 266, palette::steel, 1.3);
        double top = b.y1 - 5.5 - 12 - 266 + 3;
        cairo_move_to(cr, 3, top + 2);
        cairo_curve_to(cr, 30, top - 6, 50, top + 18, 82, top + 10);
        cairo_line_to(cr, 82, top + 54);
        cairo_curve_to(cr, 50, top + 62, 30, top + 38, 3, top + 46);
        cairo_close_path(cr);
        fillOutlined(cr, palette::red, 2);
    });
    // The pole's shadow on the ground, laid by the level with the pole's foot
    // at (147, 14.5): it falls to the lower right, as the light is from the
    // upper left, with the flag's shadow at its end. Soft like every shadow.
    c.addFixed(legacy("flagpole_shadow", 0), 200, 40, [](cairo_t* cr) {
        Point const foot{147, 14.5}, end{184, 30};
        cairo_push_group(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (auto [width, alpha] : {std::pair{5.0, 0.35}, std::pair{3.0, 0.6}, std::pair{1.6, 1.0}}) {
            cairo_move_to(cr, foot.x, foot.y);
            cairo_line_to(cr, end.x, end.y);
            cairo_set_line_width(cr, width);
            setColour(cr, palette::black, alpha);
            cairo_stroke(cr);
        }
        // The flag: its shadow trails east from the top of the pole's.
        cairo_save(cr);
        cairo_translate(cr, end.x + 6, end.y + 2);
        cairo_scale(cr, 7, 3.2);
        fillSoftDisc(cr, {{0, palette::black, 1}, {0.6, palette::black, 0.8}, {1, palette::black, 0}});
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.3);
    });
}
