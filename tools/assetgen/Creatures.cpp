// Aliens (sixteen directions), robots and sheep (eight), brains, fur balls
// and the rising tombstones.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

namespace {

constexpr double phaseOf[5] = {0, 0.5, 1, -0.5, -1};

// A six-legged alien facing up: a broad head with two eyes, a ridged back and
// a short tail. Fits 15 pixels ahead of its position and 20 behind.
void drawAlien(cairo_t* cr, double stride) {
    for (int pair = 0; pair < 3; ++pair)
        for (int side = -1; side <= 1; side += 2) {
            double swing = ((pair % 2) ? 1 : -1) * side * stride * 4;
            double y = -4 + pair * 5.0;
            cairo_move_to(cr, side * 5.0, y);
            cairo_line_to(cr, side * 12.0, y - 3 + swing);
            cairo_line_to(cr, side * 14.0, y + 2 + swing);
            cairo_set_line_width(cr, 3.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, palette::outline);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.6);
            setColour(cr, palette::alienDark);
            cairo_stroke(cr);
        }
    // Tail swings against the step.
    cairo_move_to(cr, -3, 7);
    cairo_curve_to(cr, -2 + stride * 3, 13, 2 + stride * 4, 15, stride * 3, 19);
    cairo_curve_to(cr, 3 + stride * 3, 15, 4, 11, 3, 7);
    cairo_close_path(cr);
    fillOutlined(cr, palette::alienDark, 1.3);
    ellipsePath(cr, 0, 3, 7, 8);
    fillOutlined(cr, palette::alienGreen, 1.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -4, 1 + i * 3.5);
        cairo_line_to(cr, 4, 1 + i * 3.5);
        cairo_set_line_width(cr, 1);
        setColour(cr, palette::alienDark);
        cairo_stroke(cr);
    }
    ellipsePath(cr, 0, -7, 7.5, 6.5);
    fillOutlined(cr, palette::alienGreen.lighter(0.1), 1.5);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * 3.2, -9.5, 2.4, 2.8);
        fillOnly(cr, hex(0xf3e24a));
        ellipsePath(cr, side * 3.2, -10, 1.0, 1.3);
        fillOnly(cr, palette::black);
    }
    // Mandibles mark the front.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 2.5, -12.5);
        cairo_line_to(cr, side * 1.0, -15);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, palette::outline);
        cairo_stroke(cr);
    }
}

// A two-legged combat robot facing up: a boxy hull, a red eye slit and two
// gun arms.
void drawRobot(cairo_t* cr, double stride) {
    for (int side = -1; side <= 1; side += 2) {
        roundedRectPath(cr, side * 8.0 - 4, -side * stride * 8 - 4, 8, 10, 2);
        fillOutlined(cr, palette::gunmetal, 1.4);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side * 13.0 - 2.5, -14, 5, 14);
        fillOutlined(cr, palette::gunmetal.lighter(0.1), 1.3);
    }
    roundedRectPath(cr, -11, -9, 22, 18, 4);
    fillOutlined(cr, palette::steel, 1.6);
    roundedRectPath(cr, -8, -7, 16, 8, 2);
    fillOnly(cr, palette::steel.lighter(0.3));
    roundedRectPath(cr, -6, -9.5, 12, 3.5, 1.5);
    fillOutlined(cr, palette::red, 1.0);
    ellipsePath(cr, 0, 3, 3.5, 3.5);
    fillOutlined(cr, palette::gunmetal, 1.0);
}

// A sheep facing up: a woolly body with a scalloped edge, a dark head and
// legs that step out from under the wool.
void drawSheep(cairo_t* cr, double stride) {
    for (int leg = 0; leg < 4; ++leg) {
        int side = leg % 2 ? 1 : -1;
        double y = leg < 2 ? -6 : 8;
        double swing = (leg == 0 || leg == 3 ? 1 : -1) * stride * 4;
        ellipsePath(cr, side * 9.5, y + swing, 2.6, 3.6);
        fillOutlined(cr, hex(0x2d2a26), 1.0);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        ellipsePath(cr, 8.5 * std::sin(a), 2 - 11.5 * std::cos(a), 3.4, 3.4);
    }
    ellipsePath(cr, 0, 2, 9, 12);
    fillUnionOutlined(cr, palette::wool, 1.4);
    for (int i = 0; i < 6; ++i) {
        double a = i * 2 * M_PI / 6 + 0.3;
        cairo_arc(cr, 4 * std::sin(a), 2 - 6 * std::cos(a), 2.5, 0, M_PI);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, palette::wool.darker(0.2));
        cairo_stroke(cr);
    }
    ellipsePath(cr, -2.5, -2, 4, 5);
    fillOnly(cr, palette::white, 0.8);
    // A short tail at the back.
    ellipsePath(cr, 0, 15.5, 2.5, 2);
    fillOutlined(cr, palette::wool, 1.0);
    // The head bobs with the step.
    double bob = std::abs(stride) * 1.2;
    ellipsePath(cr, 0, -13 - bob, 4.5, 5.5);
    fillOutlined(cr, hex(0x2d2a26), 1.3);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * 5.0, -12 - bob, 2.5, 1.5);
        fillOutlined(cr, hex(0x2d2a26), 1.0);
        ellipsePath(cr, side * 1.8, -15 - bob, 0.9, 0.9);
        fillOnly(cr, palette::white);
    }
}

// A pink brain seen from above, its eye stalk pointing up.
void drawBrain(cairo_t* cr) {
    ellipsePath(cr, 0, 0, 26, 22);
    fillOutlined(cr, palette::brainPink, 2);
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 0, 20);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::brainPink.darker(0.35));
    cairo_stroke(cr);
    Dice dice(11);
    for (int i = 0; i < 12; ++i) {
        double x = dice.range(-20, 20), y = dice.range(-14, 14);
        cairo_move_to(cr, x - 5, y);
        cairo_curve_to(cr, x - 2, y - 4, x + 2, y + 4, x + 5, y);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, palette::brainPink.darker(0.3));
        cairo_stroke(cr);
    }
    ellipsePath(cr, -6, -8, 8, 5);
    fillOnly(cr, palette::brainPink.lighter(0.3), 0.8);
    // The eye looks where the brain faces.
    ellipsePath(cr, 0, -22, 8, 7);
    fillOutlined(cr, palette::white, 1.6);
    ellipsePath(cr, 0, -24, 3.5, 3.5);
    fillOnly(cr, hex(0xb0201a));
}

void drawFurBall(cairo_t* cr, int frame) {
    Dice dice(100 + frame);
    cairo_new_path(cr);
    for (int i = 0; i < 36; ++i) {
        double a = i * 2 * M_PI / 36 + frame * 0.17;
        double r = (i % 2 ? 12 : 17) + dice.range(-1.5, 1.5);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xb0763a), 1.5);
    ellipsePath(cr, -3, -4, 7, 6);
    fillOnly(cr, hex(0xd29a5a));
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * 4.0, -1, 2.6, 3.2);
        fillOutlined(cr, palette::white, 1.0);
        ellipsePath(cr, side * 4.0 + (frame % 2 ? 0.8 : -0.8), -0.5, 1.1, 1.4);
        fillOnly(cr, palette::black);
    }
}

// A tombstone rising out of a dirt mound; `rise` 0 .. 1.
void drawTombstone(cairo_t* cr, int type, double rise) {
    ellipsePath(cr, 0, -1, 18, 6);
    fillOutlined(cr, palette::dirt, 1.4);
    double h = 34 * rise;
    if (h < 1)
        return;
    cairo_save(cr);
    cairo_rectangle(cr, -20, -40, 40, 39);
    cairo_clip(cr);
    cairo_translate(cr, 0, 34 - h);
    if (type == 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, -13, -1);
        cairo_line_to(cr, -13, -22);
        cairo_arc(cr, 0, -22, 13, M_PI, 2 * M_PI);
        cairo_line_to(cr, 13, -1);
        cairo_close_path(cr);
        fillOutlined(cr, palette::stone, 1.6);
        cairo_rectangle(cr, -1.5, -28, 3, 16);
        cairo_rectangle(cr, -6, -23, 12, 3);
        fillOnly(cr, palette::stone.darker(0.35));
    } else {
        cairo_rectangle(cr, -3, -35, 6, 34);
        cairo_rectangle(cr, -12, -28, 24, 6);
        fillOutlined(cr, palette::wood, 1.6);
    }
    cairo_restore(cr);
    ellipsePath(cr, 0, 0, 15, 4);
    fillOnly(cr, palette::dirt.darker(0.2));
}

} // namespace

void addCreatures(Catalogue& c) {
    for (int n = 0; n < 80; ++n) {
        int d = (n % 16 + 8) % 16;
        double stride = phaseOf[n / 16];
        // Frame 8 has a fixed narrow trim; nudge that one into it.
        double nudge = n == 8 ? -1.5 : 0;
        auto draw = [d, stride, nudge](cairo_t* cr) {
            cairo_translate(cr, nudge, 0);
            cairo_rotate(cr, d * M_PI / 8);
            drawAlien(cr, stride);
        };
        std::string name = legacy("alien", n);
        if (n == 8) {
            FixedSize const& size = fixedSize(name);
            Frame& f = c.addFixed(name, draw);
            f.fixedTrim = true;
            f.trimX = size.trimX;
            f.trimY = size.trimY;
            f.trimW = size.width;
            f.trimH = size.height;
            f.pinned = true;
            f.pinX = 2012;
            f.pinY = 1;
        } else if (n == 0) {
            c.addFixed(name, 36, 44, draw);
        } else {
            c.addCentred(name, 44, 44, draw);
        }
    }
    for (int n = 0; n < 40; ++n) {
        int d = (n / 5 + 4) % 8;
        double stride = phaseOf[n % 5];
        std::string robot = legacy("Robot", n), sheep = legacy("sheep", n);
        Hotspot hot = fixedHotspotOr(robot, {-32, -32});
        c.add(robot, 64, 64, hot.x, hot.y, [d, stride](cairo_t* cr) {
            cairo_rotate(cr, d * M_PI / 4);
            // Sized to its 40 x 40 body.
            cairo_scale(cr, 1.15, 1.15);
            drawRobot(cr, stride);
        });
        hot = fixedHotspotOr(sheep, {-32, -32});
        c.add(sheep, 64, 64, hot.x, hot.y, [d, stride](cairo_t* cr) {
            cairo_rotate(cr, d * M_PI / 4);
            drawSheep(cr, stride);
        });
    }
    for (int n = 0; n < 16; ++n) {
        int d = (n + 8) % 16;
        c.addCentred(legacy("brain", n), 64, 64, [d](cairo_t* cr) {
            cairo_rotate(cr, d * M_PI / 8);
            drawBrain(cr);
        });
    }
    for (int n = 0; n < 4; ++n)
        c.addCentred(legacy("furball", n), 40, 40, [n](cairo_t* cr) { drawFurBall(cr, n); });
    for (int n = 0; n < 19; ++n) {
        int type = n < 10 ? 0 : 1;
        double rise = type == 0 ? (n + 1) / 10.0 : (n - 9) / 9.0;
        c.addFixed(legacy("tombstone", n), 52, 64, [type, rise](cairo_t* cr) { drawTombstone(cr, type, rise); });
    }
}
