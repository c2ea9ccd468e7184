// The picture board of the headquarters and the eleven sketches pinned on
// it while the officer talks: sheep turned into monsters, the saucer with the
// weather machine, the storms it makes, the mothership and the lost money,
// and three sheets that go with any plan (where, what to hit, the order).
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Standing.h"

#include <iterator>
#include <utility>

namespace {

constexpr Rgb paperTone = hex(0xf4eedc);
constexpr Rgb pencil = hex(0x3a3a46);
constexpr Rgb cork = hex(0xc89a5a);
constexpr Rgb beam = hex(0x9cf06a);
constexpr Rgb sky = hex(0x9cc8e4);
constexpr Rgb night = hex(0x1e2440);
constexpr Rgb stormGrey = hex(0x6c7280);
constexpr Rgb bolt = hex(0xffe04a);
constexpr Rgb bill = hex(0x7fae6a);

// A sheet of w x h with a red pin at its top middle; the sketch goes inside
// (x0, y0) .. (x1, y1).
struct Sheet {
    double x0, y0, x1, y1;
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
};

Sheet pinnedSheet(cairo_t* cr, double w, double h, Rgb fill = paperTone) {
    // The board shows through a thin shadow on the right and below.
    cairo_rectangle(cr, 4, 5, w - 5, h - 6);
    setColour(cr, palette::black, 0.25);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 3, w - 5, h - 6);
    fillOutlined(cr, fill, 1.5);
    return {6, 8, w - 7, h - 7};
}

void pin(cairo_t* cr, double w) {
    ellipsePath(cr, w / 2, 5, 3, 3);
    fillOutlined(cr, palette::red, 1);
    ellipsePath(cr, w / 2 - 1, 4, 1, 1);
    fillOnly(cr, palette::white, 0.8);
}

void clipTo(cairo_t* cr, Sheet s) {
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    cairo_clip(cr);
}

void ground(cairo_t* cr, Sheet s, double y, Rgb tone) {
    cairo_rectangle(cr, s.x0, y, s.x1 - s.x0, s.y1 - y);
    fillOnly(cr, tone);
    cairo_move_to(cr, s.x0, y);
    cairo_line_to(cr, s.x1, y);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, pencil);
    cairo_stroke(cr);
}

// A sheep seen from the side, facing left, standing on (x, y); `mutated`
// gives it sick wool, red eyes and a mouth of teeth.
void sheep(cairo_t* cr, double x, double y, double s, bool mutated) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    Rgb const woolTone = mutated ? hex(0x9ab07a) : palette::wool;
    for (double lx : {-9.0, -4.0, 5.0, 10.0}) {
        cairo_rectangle(cr, lx - 1.5, -9, 3, 9);
        fillOutlined(cr, palette::outline, 1);
    }
    cairo_new_path(cr);
    double const puffs[][3] = {{-8, -15, 7}, {0, -17, 8}, {8, -15, 7}, {-3, -11, 8}, {6, -11, 7}};
    for (auto const& p : puffs)
        ellipsePath(cr, p[0], p[1], p[2], p[2] * 0.9);
    fillUnionOutlined(cr, woolTone, 1.2);
    if (mutated) {
        // Spines through the wool.
        for (int i = 0; i < 4; ++i) {
            double sx = -8 + i * 5.5;
            cairo_move_to(cr, sx - 2, -22);
            cairo_line_to(cr, sx, -29);
            cairo_line_to(cr, sx + 2, -22);
            cairo_close_path(cr);
            fillOutlined(cr, palette::alienDark, 1);
        }
    }
    ellipsePath(cr, -16, -18, mutated ? 7 : 5, 5);
    fillOutlined(cr, mutated ? palette::alienDark : palette::outline, 1);
    ellipsePath(cr, -17, -19.5, 1.4, 1.4);
    fillOnly(cr, mutated ? palette::red : palette::white);
    if (mutated) {
        // An open jaw full of teeth.
        cairo_move_to(cr, -23, -16);
        cairo_line_to(cr, -12, -15);
        cairo_line_to(cr, -21, -11);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x7a1e24), 1);
        for (int i = 0; i < 3; ++i) {
            double tx = -21 + i * 3;
            cairo_move_to(cr, tx, -15.8);
            cairo_line_to(cr, tx + 1, -13.5);
            cairo_line_to(cr, tx + 2, -15.6);
            cairo_close_path(cr);
            fillOnly(cr, palette::white);
        }
    }
    cairo_restore(cr);
}

// A flying saucer centred on (x, y), `r` wide on each side.
void saucer(cairo_t* cr, double x, double y, double r, Rgb hull = palette::steel) {
    ellipsePath(cr, x, y - r * 0.22, r * 0.42, r * 0.3);
    fillOutlined(cr, hex(0x8fd8f0), 1.2);
    ellipsePath(cr, x, y, r, r * 0.3);
    fillOutlined(cr, hull, 1.4);
    for (int i = -2; i <= 2; ++i) {
        ellipsePath(cr, x + i * r * 0.36, y + r * 0.06, r * 0.07, r * 0.06);
        fillOnly(cr, bolt);
    }
}

void cloud(cairo_t* cr, double x, double y, double s, Rgb tone) {
    cairo_new_path(cr);
    ellipsePath(cr, x - 7 * s, y, 7 * s, 5 * s);
    ellipsePath(cr, x, y - 4 * s, 8 * s, 6.5 * s);
    ellipsePath(cr, x + 8 * s, y, 7 * s, 5 * s);
    fillUnionOutlined(cr, tone, 1.1);
}

void lightning(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 4 * s, y + 8 * s);
    cairo_line_to(cr, x, y + 8 * s);
    cairo_line_to(cr, x - 3 * s, y + 16 * s);
    cairo_line_to(cr, x + 5 * s, y + 5 * s);
    cairo_line_to(cr, x + 1 * s, y + 5 * s);
    cairo_line_to(cr, x + 4 * s, y);
    cairo_close_path(cr);
    fillOutlined(cr, bolt, 1);
}

void raindrops(cairo_t* cr, double x, double y, int n, double spacing) {
    cairo_set_line_width(cr, 1.3);
    setColour(cr, palette::water);
    for (int i = 0; i < n; ++i) {
        double dx = x + i * spacing, dy = y + (i % 2) * 4;
        cairo_move_to(cr, dx, dy);
        cairo_line_to(cr, dx - 2, dy + 5);
    }
    cairo_stroke(cr);
}

void snowflake(cairo_t* cr, double x, double y, double r) {
    cairo_set_line_width(cr, 1.4);
    setColour(cr, palette::blue);
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_stroke(cr);
}

void starrySky(cairo_t* cr, Sheet s, uint32_t seed, int stars) {
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, night);
    Dice dice(seed);
    for (int i = 0; i < stars; ++i) {
        cairo_rectangle(cr, dice.range(s.x0, s.x1), dice.range(s.y0, s.y1), 1, 1);
        fillOnly(cr, palette::white, 0.8);
    }
}

// 0: the farm before, a sheep at grass.
void farmSheep(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, sky);
    ground(cr, s, s.y1 - 16, palette::grass);
    // A fence behind it.
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::wood);
    for (double fx = s.x0 + 4; fx < s.x1; fx += 12) {
        cairo_move_to(cr, fx, s.y1 - 16);
        cairo_line_to(cr, fx, s.y1 - 30);
    }
    cairo_move_to(cr, s.x0, s.y1 - 26);
    cairo_line_to(cr, s.x1, s.y1 - 26);
    cairo_stroke(cr);
    sheep(cr, s.cx() + 2, s.y1 - 8, 1.1, false);
}

// 1: a saucer beams the sheep up.
void beamedSheep(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, night.lighter(0.25));
    ground(cr, s, s.y1 - 10, palette::grass.darker(0.3));
    cairo_move_to(cr, s.cx() - 8, s.y0 + 14);
    cairo_line_to(cr, s.cx() + 8, s.y0 + 14);
    cairo_line_to(cr, s.cx() + 22, s.y1 - 10);
    cairo_line_to(cr, s.cx() - 22, s.y1 - 10);
    cairo_close_path(cr);
    setColour(cr, beam, 0.55);
    cairo_fill(cr);
    sheep(cr, s.cx() + 3, s.y1 - 16, 0.85, false);
    saucer(cr, s.cx(), s.y0 + 11, 20);
}

// 2: what comes back down.
void mutatedSheep(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, hex(0xd8d0b0));
    ground(cr, s, s.y1 - 14, palette::dirt);
    sheep(cr, s.cx() + 4, s.y1 - 6, 1.2, true);
    paintText(cr, "!", s.x1 - 8, s.y0 + 9, 12, palette::red);
}

// 3: where to find them: a map with the route and a cross.
void mapWithCross(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, hex(0xa8c888));
    cairo_move_to(cr, s.x0 + 10, s.y0);
    cairo_curve_to(cr, s.x0 + 26, s.y0 + 20, s.x0 + 4, s.y0 + 34, s.x0 + 22, s.y1);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::shallow);
    cairo_stroke(cr);
    ellipsePath(cr, s.x1 - 16, s.y0 + 14, 9, 6);
    fillOutlined(cr, palette::leaf, 1);
    double const dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, s.x0 + 6, s.y1 - 6);
    cairo_curve_to(cr, s.cx(), s.y1 - 10, s.cx() - 6, s.cy(), s.x1 - 16, s.cy() + 2);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, pencil);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    double const x = s.x1 - 14, y = s.cy() + 2;
    cairo_move_to(cr, x - 6, y - 6);
    cairo_line_to(cr, x + 6, y + 6);
    cairo_move_to(cr, x + 6, y - 6);
    cairo_line_to(cr, x - 6, y + 6);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::red);
    cairo_stroke(cr);
}

// 4: what to hit: a dark shape in the sights.
void target(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    double const x = s.cx(), y = s.cy() + 1;
    ellipsePath(cr, x, y + 3, 11, 8);
    fillOnly(cr, pencil.lighter(0.2));
    ellipsePath(cr, x - 4, y, 2, 2);
    ellipsePath(cr, x + 4, y, 2, 2);
    fillOnly(cr, palette::red);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::red);
    for (double r : {20.0, 12.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    }
    cairo_move_to(cr, x - 27, y);
    cairo_line_to(cr, x - 5, y);
    cairo_move_to(cr, x + 5, y);
    cairo_line_to(cr, x + 27, y);
    cairo_move_to(cr, x, y - 26);
    cairo_line_to(cr, x, y - 5);
    cairo_move_to(cr, x, y + 5);
    cairo_line_to(cr, x, y + 26);
    cairo_stroke(cr);
}

// 5: the order, typed and stamped.
void stampedOrder(cairo_t* cr, Sheet s) {
    paintText(cr, "ORDER", s.cx(), s.y0 + 7, 9, pencil, true);
    cairo_set_line_width(cr, 1);
    setColour(cr, pencil.lighter(0.4));
    for (double y = s.y0 + 17; y < s.y1 - 4; y += 6) {
        cairo_move_to(cr, s.x0 + 3, y);
        cairo_line_to(cr, s.x1 - 3 - (int(y) % 3) * 6, y);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, s.cx(), s.cy() + 8);
    cairo_rotate(cr, -0.35);
    roundedRectPath(cr, -30, -9, 60, 18, 3);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::red, 0.9);
    cairo_stroke(cr);
    paintText(cr, "DESTROY", 0, 0, 11, palette::red);
    cairo_restore(cr);
}

// 6: the saucer that carries the weather machine.
void weatherSaucer(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    cairo_rectangle(cr, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    fillOnly(cr, sky.darker(0.1));
    double const x = s.cx() - 4, y = s.cy() + 6;
    // The dish of the machine on the dome, sending out rings.
    cairo_move_to(cr, x, y - 10);
    cairo_line_to(cr, x, y - 22);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
    cairo_arc(cr, x, y - 24, 7, 0, M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, palette::gold, 1.2);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, palette::white, 0.9);
    for (double r : {10.0, 15.0, 20.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 26, r, M_PI * 1.15, M_PI * 1.85);
    }
    cairo_stroke(cr);
    saucer(cr, x, y, 30);
    cloud(cr, s.x1 - 18, s.y0 + 12, 0.9, stormGrey);
    lightning(cr, s.x1 - 16, s.y0 + 17, 0.8);
    raindrops(cr, s.x0 + 6, s.y1 - 16, 4, 6);
}

// 7: storms over the whole planet.
void stormyGlobe(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    starrySky(cr, s, 77, 24);
    double const x = s.cx(), y = s.cy() + 4, r = 26;
    ellipsePath(cr, x, y, r, r);
    fillOutlined(cr, palette::water, 1.5);
    cairo_save(cr);
    ellipsePath(cr, x, y, r, r);
    cairo_clip(cr);
    ellipsePath(cr, x - 10, y - 8, 12, 9);
    ellipsePath(cr, x + 12, y + 8, 10, 12);
    ellipsePath(cr, x - 4, y + 16, 6, 4);
    fillOnly(cr, palette::grass);
    cairo_restore(cr);
    cloud(cr, x - 14, y - 20, 0.9, stormGrey);
    cloud(cr, x + 16, y - 4, 0.8, stormGrey.darker(0.2));
    cloud(cr, x - 6, y + 20, 0.7, stormGrey);
    lightning(cr, x + 16, y + 1, 0.7);
    lightning(cr, x - 14, y - 15, 0.6);
}

// 8: what they will send: rain, hail, snow and lightning.
void weatherStrip(cairo_t* cr, Sheet s) {
    double const step = (s.x1 - s.x0) / 4, y = s.cy();
    double x = s.x0 + step / 2;
    cloud(cr, x, y - 2, 0.6, stormGrey);
    raindrops(cr, x - 5, y + 4, 3, 5);
    x += step;
    cloud(cr, x, y - 2, 0.6, stormGrey);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, x - 5 + i * 5, y + 6 + (i % 2) * 2, 1.6, 1.6);
        fillOutlined(cr, palette::white, 0.8);
    }
    x += step;
    snowflake(cr, x, y, 7);
    x += step;
    cloud(cr, x, y - 3, 0.6, stormGrey.darker(0.2));
    lightning(cr, x + 1, y, 0.5);
}

// 9: the mothership among its saucers.
void mothership(cairo_t* cr, Sheet s) {
    clipTo(cr, s);
    starrySky(cr, s, 9, 30);
    double const x = s.cx(), y = s.cy() + 2;
    ellipsePath(cr, x, y - 9, 18, 11);
    fillOutlined(cr, hex(0x8fd8f0), 1.4);
    ellipsePath(cr, x, y, 44, 13);
    fillOutlined(cr, palette::gunmetal.lighter(0.2), 1.6);
    ellipsePath(cr, x, y + 2, 30, 6);
    fillOutlined(cr, palette::gunmetal, 1);
    for (int i = -4; i <= 4; ++i) {
        ellipsePath(cr, x + i * 9, y - 3 + std::abs(i) * 0.6, 1.8, 1.5);
        fillOnly(cr, i % 2 ? bolt : palette::red);
    }
    saucer(cr, s.x0 + 10, s.y0 + 9, 7);
    saucer(cr, s.x1 - 12, s.y1 - 9, 8);
    saucer(cr, s.x1 - 9, s.y0 + 11, 5);
}

// 10: the money that went down with the plane.
void moneySack(cairo_t* cr, Sheet s) {
    double const x = s.cx(), base = s.y1 - 3;
    cairo_move_to(cr, x - 8, base - 40);
    cairo_curve_to(cr, x - 24, base - 30, x - 20, base, x, base);
    cairo_curve_to(cr, x + 20, base, x + 24, base - 30, x + 8, base - 40);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xb08a5a), 1.5);
    cairo_rectangle(cr, x - 7, base - 44, 14, 4);
    fillOutlined(cr, palette::darkWood, 1);
    // Bundles of bills spilling out at its foot.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x - 2 + i * 2, base - 6 - i * 5, 16, 5);
        fillOutlined(cr, bill, 1);
        cairo_rectangle(cr, x + 4 + i * 2, base - 6 - i * 5, 3, 5);
        fillOnly(cr, palette::wool);
    }
    // Loose bills on their way down.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, s.x0 + 7 + i * 13, s.y0 + 6 + (i % 2) * 9);
        cairo_rotate(cr, -0.4 + i * 0.4);
        cairo_rectangle(cr, -6, -3, 12, 6);
        fillOutlined(cr, bill, 1);
        ellipsePath(cr, 0, 0, 1.6, 1.6);
        fillOnly(cr, bill.darker(0.35));
        cairo_restore(cr);
    }
}

using Sketch = void (*)(cairo_t*, Sheet);

// The board's pictures in frame order; the fixed lists hold the sizes and
// drawing offsets they are placed by.
Sketch const sketches[] = {farmSheep,     beamedSheep, mutatedSheep, mapWithCross, target,   stampedOrder,
                           weatherSaucer, stormyGlobe, weatherStrip, mothership,   moneySack};

// The board: a cork panel in a wooden frame on two legs. Its left half keeps
// a map of the front and a note for good; the sketches go on the right.
// Drawn in frame coordinates.
// The board stands in the right part of its frame: on the stage the flag
// flies over the frame's left part and the marching file passes through it,
// and the pictures pinned on it centre on (203, 52).
void board(cairo_t* cr) {
    double const left = 100, right = 284;
    groundShadow(cr, (left + right) / 2 + 8, 158, (right - left) / 2, 6, 0.3);
    for (double lx : {left + 26, right - 26}) {
        cairo_rectangle(cr, lx - 4, 120, 8, 38);
        fillOutlined(cr, palette::darkWood, 2);
    }
    roundedRectPath(cr, left, 4, right - left, 124, 6);
    fillOutlined(cr, palette::darkWood, 3);
    cairo_rectangle(cr, left + 10, 14, right - left - 20, 104);
    fillOnly(cr, cork);
    Dice dice(213);
    for (int i = 0; i < 110; ++i) {
        cairo_rectangle(cr, dice.range(left + 10, right - 11), dice.range(14, 117), 1, 1);
        fillOnly(cr, cork.darker(0.25), 0.6);
    }
    // The front map, pinned at two corners, beside where the pictures go.
    cairo_save(cr);
    cairo_translate(cr, 130, 44);
    cairo_scale(cr, 0.55, 0.55);
    cairo_rotate(cr, -0.05);
    cairo_rectangle(cr, -34, -36, 68, 62);
    fillOutlined(cr, hex(0xe6dcb8), 1.5);
    cairo_move_to(cr, -30, 10);
    cairo_curve_to(cr, -12, -4, 4, 20, 30, -8);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::shallow);
    cairo_stroke(cr);
    ellipsePath(cr, -12, -18, 10, 7);
    ellipsePath(cr, 14, 12, 9, 6);
    fillOnly(cr, palette::leaf.lighter(0.3));
    for (auto [ax, ay] : {std::pair{-18.0, 4.0}, {6.0, -14.0}, {20.0, 2.0}}) {
        cairo_move_to(cr, ax - 3, ay - 3);
        cairo_line_to(cr, ax + 3, ay + 3);
        cairo_move_to(cr, ax + 3, ay - 3);
        cairo_line_to(cr, ax - 3, ay + 3);
    }
    cairo_set_line_width(cr, 1.6);
    setColour(cr, palette::red);
    cairo_stroke(cr);
    for (double px : {-30.0, 30.0}) {
        ellipsePath(cr, px, -32, 2.5, 2.5);
        fillOutlined(cr, palette::blue, 1);
    }
    cairo_restore(cr);
    // A note under it.
    cairo_save(cr);
    cairo_translate(cr, 130, 98);
    cairo_scale(cr, 0.75, 0.75);
    cairo_rotate(cr, 0.08);
    cairo_rectangle(cr, -16, -14, 32, 26);
    fillOutlined(cr, hex(0xf0e070), 1.2);
    cairo_set_line_width(cr, 1);
    setColour(cr, pencil);
    for (double y = -7; y < 10; y += 5) {
        cairo_move_to(cr, -11, y);
        cairo_line_to(cr, 11, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void addBoard(Catalogue& c) {
    std::string const name = legacy("board", 0);
    c.addFixed(name, [hot = fixedHotspot(name)](cairo_t* cr) {
        cairo_translate(cr, hot.x, hot.y);
        board(cr);
    });
    for (size_t i = 0; i < std::size(sketches); ++i) {
        std::string const picture = legacy("board_pictures", int(i));
        FixedSize const& size = fixedSize(picture);
        Frame& f = c.addFixed(picture, [sketch = sketches[i], hot = fixedHotspot(picture), w = size.sourceWidth,
                                        h = size.sourceHeight](cairo_t* cr) {
            cairo_translate(cr, hot.x, hot.y);
            Sheet const sheet = pinnedSheet(cr, w, h);
            cairo_save(cr);
            sketch(cr, sheet);
            cairo_restore(cr);
            pin(cr, w);
        });
        // Placed by its untrimmed corner, so the sheet keeps its size.
        f.trim = false;
    }
}
