// Stone walls, rocks and the standing stone, seen from above and in front:
// each stands on the bottom edges of its collision boxes.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <string>
#include <vector>

namespace {

// How tall the walls rise above their foot.
constexpr double wallHeight = 18;

// Courses of dressed stone across a face.
void courses(cairo_t* cr, double x0, double y0, double x1, double y1, double row, Rgb stone, uint32_t seed) {
    Dice dice(seed);
    cairo_save(cr);
    // The clip cuts off stones that start left of x0 or reach past the other edges, and its one
    // pixel inset keeps them off the border.
    cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
    cairo_clip(cr);
    // Rows are laid from the foot up, so a row that does not fit is cut at the top. A face 18 high
    // with rows of 6 gets exactly three; `row` must be above zero or the loop never ends.
    for (double y = y1; y > y0; y -= row) {
        double offset = dice.range(0, 14);
        // A stone is 13 wide and the next begins 14 to 22 further on, so gaps of 1 to 9 pixels let
        // the fill underneath show as joints.
        for (double x = x0 - offset; x < x1; x += dice.range(14, 22)) {
            cairo_rectangle(cr, x + 1, y - row + 1, 13, row - 2);
            setColour(cr, stone.mix(stone.darker(0.22), dice.unit()));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// A wall piece on one box: its capstones on top, its face towards the viewer.
void drawWallPiece(cairo_t* cr, FootBox const& b, uint32_t seed) {
    Rgb stone = palette::stone;
    // The face takes the lowest 18 pixels and the capstones the rest: a box from 0 to 50 splits at
    // 32. A box shallower than 18 is all face.
    double face = std::max(b.y0, b.y1 - wallHeight);
    cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, face - b.y0);
    fillOutlined(cr, stone.lighter(0.18), 2);
    courses(cr, b.x0, b.y0, b.x1, face, 9, stone.lighter(0.2), seed);
    cairo_rectangle(cr, b.x0, face, b.x1 - b.x0, b.y1 - face);
    fillOutlined(cr, faceShade(stone, 0, 1), 2);
    courses(cr, b.x0, face, b.x1, b.y1, 6, faceShade(stone, 0, 1), seed + 1);
    cairo_rectangle(cr, b.x0 + 1, face - 1, b.x1 - b.x0 - 2, 2.5);
    fillOnly(cr, stone.lighter(0.35));
}

// A boulder resting on the bottom of its box: a lit top, a shaded front and
// a dark right flank.
void drawRock(cairo_t* cr, FootBox const& b, double rise, uint32_t seed, Rgb tone = palette::stone) {
    Dice dice(seed);
    double w = b.x1 - b.x0, cx = (b.x0 + b.x1) / 2;
    double top = b.y0 - rise;
    groundShadow(cr, cx + w * 0.15, b.y1, w * 0.6, (b.y1 - b.y0) * 0.3, 0.3);
    std::vector<Point> outline;
    int n = 12;
    for (int i = 0; i <= n; ++i) {
        double a = M_PI * i / n; // along the lower rim from the right to the left
        // The two end points keep the full half width, so the rock is as wide as its box however
        // the dice fall.
        double k = i == 0 || i == n ? 1 : dice.range(0.94, 1.0);
        outline.push_back({cx + w / 2 * k * std::cos(a), b.y1 - 5 + 5 * std::sin(a)});
    }
    // The ends are skipped since the lower rim already has them. The factor k lowers the crest:
    // with top at -20 and b.y1 at 20, its middle point lies between -20 and about -17.
    for (int i = 1; i < n; ++i) {
        double a = M_PI + M_PI * i / n; // over the top from the left to the right
        double k = dice.range(0.82, 1.0);
        outline.push_back(
            {cx + w / 2 * k * std::cos(a), (b.y1 - 5 + top) / 2 + ((b.y1 - 5 - top) / 2) * k * std::sin(a)});
    }
    cairo_move_to(cr, outline[0].x, outline[0].y);
    for (Point const& p : outline)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    fillOutlined(cr, faceShade(tone, 0, 1), 2);
    // The top facet, lit.
    double mid = top + (b.y1 - top) * 0.45;
    cairo_move_to(cr, cx - w * 0.4, mid + 2);
    cairo_curve_to(cr, cx - w * 0.42, top + 4, cx + w * 0.2, top - 2, cx + w * 0.38, mid - 4);
    cairo_curve_to(cr, cx + w * 0.2, mid + 4, cx - w * 0.1, mid + 6, cx - w * 0.4, mid + 2);
    cairo_close_path(cr);
    fillOnly(cr, tone.lighter(0.25));
    // The right flank, in shade.
    cairo_move_to(cr, cx + w * 0.38, mid - 4);
    // The flank starts and ends at the top facet's right tip, so the two must be moved together.
    cairo_curve_to(cr, cx + w * 0.5, mid + 6, cx + w * 0.48, b.y1 - 6, cx + w * 0.3, b.y1 - 2);
    cairo_curve_to(cr, cx + w * 0.3, mid + 10, cx + w * 0.25, mid + 2, cx + w * 0.38, mid - 4);
    cairo_close_path(cr);
    fillOnly(cr, tone.darker(0.25), 0.9);
    cairo_move_to(cr, cx - w * 0.1, mid + 6);
    cairo_line_to(cr, cx - w * 0.05, b.y1 - 4);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, tone.darker(0.4), 0.7);
    cairo_stroke(cr);
}

} // namespace

void addStonework(Catalogue& c) {
    struct WallPiece {
        char const* stem;
        int w, h;
    };
    WallPiece const walls[] = {
        {"wall_horizontal_1", 256, 42},    {"wall_horizontal_2", 256, 42}, {"wall_horizontal_left", 96, 50},
        {"wall_horizontal_right", 64, 52}, {"wall_vertical_top", 96, 80},  {"wall_vertical_bottom", 80, 76},
        {"wall_vertical", 72, 250},        {"wall_corner_ul", 100, 72},    {"wall_corner_ur", 80, 72},
        {"wall_corner_ll", 100, 76},       {"wall_corner_lr", 84, 76},
    };
    uint32_t seed = 1;
    for (WallPiece const& w : walls) {
        std::string name = legacy(w.stem, 0);
        // Walls start 17 seeds apart and a box uses its k and k + 1, so walls of up to 16 boxes
        // share no seed. Inserting a table row changes the seeds of the entries after it, rocks
        // included.
        c.addFixed(name, w.w, w.h, [name, s = seed++ * 17](cairo_t* cr) {
            std::vector<FootBox> boxes = pictureBoxes(name);
            // Boxes with their foot further down the picture are nearer and must be painted later,
            // over those behind. The stable sort keeps ties in their given order, and with it
            // their seeds.
            std::stable_sort(boxes.begin(), boxes.end(),
                             [](FootBox const& a, FootBox const& b) { return a.y1 < b.y1; });
            uint32_t k = s;
            for (FootBox const& b : boxes)
                drawWallPiece(cr, b, k++);
        });
    }

    struct RockKind {
        char const* stem;
        int w, h;
        double rise;
    };
    RockKind const rocks[] = {
        {"small_rock_01", 100, 60, 8},  {"small_rock_02", 108, 70, 10}, {"small_rock_03", 176, 94, 24},
        {"small_rock_04", 116, 66, 16}, {"small_rock_05", 84, 50, 12},
    };
    for (RockKind const& r : rocks) {
        std::string name = legacy(r.stem, 0);
        // The rock stands on the first box, so there must be at least one. The seed counter runs
        // on from the eleven walls: the first rock gets 12 * 7 = 84.
        c.addFixed(name, r.w, r.h,
                   [name, r, s = seed++](cairo_t* cr) { drawRock(cr, pictureBoxes(name).front(), r.rise, s * 7); });
    }
    // The standing stone: broad at its foot, tapering to a rounded top.
    c.addFixed(legacy("menhir", 0), 164, 100, [](cairo_t* cr) {
        groundShadow(cr, 10, 43, 50, 12, 0.3);
        Rgb stone = palette::stone.darker(0.1);
        // The outline uses fixed coordinates around the origin and does not follow the collision
        // boxes. The facets below repeat its curves, so a change here must be made there too.
        cairo_move_to(cr, -44, 38);
        cairo_curve_to(cr, -44, 44, 40, 44, 42, 38);
        cairo_curve_to(cr, 34, 10, 30, -20, 14, -33);
        cairo_curve_to(cr, 4, -40, -16, -38, -24, -28);
        cairo_curve_to(cr, -34, -12, -38, 14, -44, 38);
        cairo_close_path(cr);
        fillOutlined(cr, faceShade(stone, 0, 1), 2.5);
        // Lit west flank and top, shaded east flank.
        cairo_move_to(cr, -24, -28);
        // This is the outline's top curve run backwards, its control points swapped, so the
        // facet's edge lies exactly on it.
        cairo_curve_to(cr, -16, -38, 4, -40, 14, -33);
        cairo_curve_to(cr, 4, -26, -10, -24, -18, -18);
        cairo_close_path(cr);
        fillOnly(cr, stone.lighter(0.3));
        cairo_move_to(cr, -24, -28);
        cairo_curve_to(cr, -34, -12, -38, 14, -44, 38);
        cairo_line_to(cr, -34, 38);
        cairo_curve_to(cr, -30, 14, -26, -8, -18, -18);
        cairo_close_path(cr);
        fillOnly(cr, stone.lighter(0.15));
        cairo_move_to(cr, 14, -33);
        // The outline's east curve is run backwards in the same way.
        cairo_curve_to(cr, 30, -20, 34, 10, 42, 38);
        cairo_line_to(cr, 30, 40);
        cairo_curve_to(cr, 24, 12, 20, -14, 14, -33);
        cairo_close_path(cr);
        fillOnly(cr, stone.darker(0.25));
        cairo_move_to(cr, -6, -16);
        cairo_curve_to(cr, -10, 4, -6, 20, -8, 36);
        cairo_set_line_width(cr, 2);
        setColour(cr, stone.darker(0.4));
        cairo_stroke(cr);
    });
}
