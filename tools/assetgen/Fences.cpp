// Sheep-pen fences and gates, signs and the flag pole. The fence and gate
// pieces are laid side by side along rows and columns, so they share one
// post and rail height and each reaches exactly to its neighbour: a row
// piece has its post at its west end only and runs its rails on into the
// next piece's post; a column has posts at both ends, which stand on the
// post of the next column or of the row it meets.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <string>
#include <utility>
#include <vector>

namespace {

Rgb const post = palette::darkWood;
Rgb const rail = palette::wood;

constexpr double postHeight = 26;
constexpr double postWidth = 7;
constexpr double postDepth = 6;
// A gate hangs between posts a little taller than the fence's.
constexpr double gatePostHeight = 30;
constexpr double postSpacing = 39;
// Two boards on every fence, at these heights above the ground.
constexpr double railHeights[] = {8, 18};
constexpr double railThickness = 5;
// The levels line the pieces of a row up at the tops of their boxes; every
// row piece stands this far below its top, so their feet and rails line up.
constexpr double rowFootBelowTop = 28;

// A board lying along a fence, `z0` to `z1` above the ground strip from
// (x0, y0) to (x1, y1).
void drawRail(cairo_t* cr, double x0, double y0, double x1, double y1, double z0, double z1) {
    drawPrism(cr, {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, z0, z1, rail, 1.3);
}

// The two boards of a row, nailed to the front of its posts from x0 to x1.
void drawRails(cairo_t* cr, double x0, double x1, double footY) {
    for (double z : railHeights)
        drawRail(cr, x0, footY - 1, x1, footY + 1.5, z, z + railThickness);
}

void drawPost(cairo_t* cr, double left, double footY, double height = postHeight) {
    drawBlock(cr, left, left + postWidth, footY, postDepth, height, post);
}

// Posts from `from` on, about postSpacing apart, none at `to`, where the
// next post stands.
void drawPosts(cairo_t* cr, double from, double to, double footY) {
    int gaps = std::max(1, int(std::lround((to - from) / postSpacing)));
    for (int i = 0; i < gaps; ++i)
        drawPost(cr, from + (to - from) * i / gaps, footY);
}

// The shadow a row casts on the ground to the south, from `from` to `to`
// only, so that the shadows of the pieces of a row join into one.
void rowShadow(cairo_t* cr, double from, double to, double footY) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, footY - 1, 0, footY + 8);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.24);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, from, footY - 1, to - from, 9);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

// The same for a column, cast `width` to the east from `north` to `south`.
void columnShadow(cairo_t* cr, double cx, double north, double south, double width = 12) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(cx + 2, 0, cx + 2 + width, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.22);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, cx + 2, north, width, south - north);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

// A fence along a row: its post at `from`, the next piece's at `to`, and its
// rails running on to the middle of that next post, where the next piece's
// own rails begin.
void drawFenceRow(cairo_t* cr, double from, double to, double footY) {
    rowShadow(cr, from, to, footY);
    drawPosts(cr, from, to, footY);
    drawRails(cr, from, to + postWidth / 2, footY);
}

// A fence running north to south, seen from the front like every other: a
// row of posts going back into the picture, each a little higher up, and the
// rails running back from one post to the next. `north` and `south` are the
// feet of its end posts.
void drawFenceColumn(cairo_t* cr, double cx, double north, double south) {
    columnShadow(cr, cx, north, south);
    int gaps = std::max(1, int(std::lround((south - north) / postSpacing)));
    double previous = north;
    for (int i = 0; i <= gaps; ++i) {
        double foot = north + (south - north) * i / gaps;
        // The rails from the post behind to this one, which hides their ends.
        if (i > 0)
            for (double z : railHeights)
                drawPrism(cr, {{cx - 2, foot - 2}, {cx + 2, foot - 2}, {cx + 2, previous - 2}, {cx - 2, previous - 2}},
                          z, z + railThickness, rail, 1.3);
        drawPost(cr, cx - postWidth / 2, foot);
        previous = foot;
    }
}

// A gate leaf from x0 to x1 on its foot line: three boards from the fence's
// lower rail to its upper one, held square by a diagonal brace.
void drawGate(cairo_t* cr, double x0, double x1, double foot) {
    double const low = railHeights[0], high = railHeights[1] + railThickness;
    double const board = 3, step = (high - low - board) / 2;
    for (int i = 0; i < 3; ++i)
        drawRail(cr, x0, foot - 0.5, x1, foot + 0.5, low + step * i, low + step * i + board);
    cairo_move_to(cr, x0 + 3, foot - low - 2);
    cairo_line_to(cr, x1 - 3, foot - high + 2);
    strokeOutlined(cr, rail, 6, 3.5);
}

// A gate leaf swung open to the south on its hinge at (cx, hinge), seen end
// on: its boards run towards the viewer to the stile at `end`.
void drawOpenGate(cairo_t* cr, double cx, double hinge, double end) {
    columnShadow(cr, cx, hinge, end, 10);
    double const low = railHeights[0], high = railHeights[1] + railThickness;
    drawBlock(cr, cx - 2.5, cx + 2.5, hinge, 4, high + 1, post);
    for (int i = 0; i < 3; ++i) {
        double z = low + (high - low - 4) / 2 * i;
        drawPrism(cr, {{cx - 2, end - 1}, {cx + 2, end - 1}, {cx + 2, hinge}, {cx - 2, hinge}}, z, z + 4, rail, 1.3);
    }
    drawBlock(cr, cx - 2.5, cx + 2.5, end, 4, high + 1, post);
}

// The bare, trodden ground of a gateway, from just behind the fence's foot
// out to `front`: where a gate's box reaches in front of its line, the
// ground it swings over and the flock tramples.
void drawTrodden(cairo_t* cr, double x0, double x1, double foot, double front) {
    double const cx = (x0 + x1) / 2, cy = (foot - 2 + front) / 2;
    double const rx = (x1 - x0) / 2, ry = (front - foot + 2) / 2;
    ellipsePath(cr, cx, cy, rx + 3, ry + 2);
    fillOnly(cr, palette::dirt, 0.35);
    ellipsePath(cr, cx, cy, rx, ry);
    fillOnly(cr, palette::dirt.mix(palette::sand, 0.25));
    Dice dice(11);
    for (int i = 0; i < 7; ++i) {
        ellipsePath(cr, cx + rx * dice.range(-0.7, 0.7), cy + ry * dice.range(-0.5, 0.5), dice.range(1.5, 3.5),
                    dice.range(0.8, 1.4));
        fillOnly(cr, palette::dirt.darker(0.25), 0.8);
    }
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
    c.addFixed(legacy("sheep_pen_horizontal", 0), 320, 64, [](cairo_t* cr) {
        std::string const name = legacy("sheep_pen_horizontal", 0);
        LineEnds const e = lineEnds(name);
        drawFenceRow(cr, e.from, e.to, pictureBoxes(name).front().y0 + rowFootBelowTop);
    });
    c.addFixed(legacy("sheep_pen_vertical", 0), 112, 290, [](cairo_t* cr) {
        LineEnds const e = lineEnds(legacy("sheep_pen_vertical", 0));
        drawFenceColumn(cr, 0, e.from, e.to);
    });
    // A gateway barred by two rails, its gate swung open to the south where
    // the next piece's post stands, and trodden ground before it out to the
    // front of its first box.
    c.addFixed(legacy("sheep_pen_gate_open", 0), 120, 124, [](cairo_t* cr) {
        std::string const name = legacy("sheep_pen_gate_open", 0);
        LineEnds const e = lineEnds(name);
        std::vector<FootBox> const boxes = pictureBoxes(name);
        double const foot = boxes[0].y0 + rowFootBelowTop;
        drawTrodden(cr, e.from + postWidth, boxes[1].x0 + 6, foot, boxes[0].y1);
        rowShadow(cr, e.from, e.to, foot);
        drawRails(cr, e.from, e.to + postWidth / 2, foot);
        drawPost(cr, e.from, foot, gatePostHeight);
        double const hinge = (boxes[1].x0 + boxes[1].x1) / 2;
        drawOpenGate(cr, hinge, foot + 3, boxes[1].y1 - 2);
    });
    // A gate between two stout posts, fence either side of it and trodden
    // ground before it, out to the front of its box.
    c.addFixed(legacy("sheep_pen_gate_closed", 0), 300, 90, [](cairo_t* cr) {
        std::string const name = legacy("sheep_pen_gate_closed", 0);
        LineEnds const e = lineEnds(name);
        FootBox const b = pictureBoxes(name).front();
        double const foot = b.y0 + rowFootBelowTop;
        double const left = -16, right = 36; // the gate posts' middles
        drawTrodden(cr, left - 10, right + 10, foot, b.y1);
        rowShadow(cr, e.from, e.to, foot);
        drawPosts(cr, e.from, left - 4.5, foot);
        drawPosts(cr, right + 4.5 - postWidth, e.to, foot);
        drawRails(cr, e.from, left, foot);
        drawRails(cr, right, e.to + postWidth / 2, foot);
        drawGate(cr, left + 4, right - 4, foot);
        for (double x : {left, right})
            drawBlock(cr, x - 4.5, x + 4.5, foot, 8, gatePostHeight, post.darker(0.1));
    });
    // What its box says it is: a gateway barred by a closed gate, hung on its
    // own post and shut against the next piece's.
    c.addFixed(legacy("sheep_pen_gate_open_right", 0), 140, 80, [](cairo_t* cr) {
        std::string const name = legacy("sheep_pen_gate_open_right", 0);
        LineEnds const e = lineEnds(name);
        double const foot = pictureBoxes(name).front().y0 + rowFootBelowTop;
        rowShadow(cr, e.from, e.to, foot);
        drawGate(cr, e.from + postWidth, e.to, foot);
        drawPost(cr, e.from, foot, gatePostHeight);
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
