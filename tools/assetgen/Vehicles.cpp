// Cars, the tank and its turret, rockets, the raft, saucers and their wrecks,
// the laser turret and the bulb.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

namespace {

// A chunky car facing up, centred on its position.
void drawCar(cairo_t* cr, Rgb body, bool pickup) {
    for (int side = -1; side <= 1; side += 2)
        for (int axle = -1; axle <= 1; axle += 2) {
            roundedRectPath(cr, side * 16.5 - 3.5, axle * 12.5 - 6, 7, 12, 2.5);
            fillOutlined(cr, hex(0x222222), 1.2);
        }
    // Wide enough to fill the parked car's collision box.
    roundedRectPath(cr, -16, -22, 32, 44, 8);
    fillOutlined(cr, body, 1.8);
    if (pickup) {
        // Cab in front, open cargo bed behind.
        roundedRectPath(cr, -11, -10, 22, 12, 4);
        fillOutlined(cr, body.darker(0.15), 1.2);
        roundedRectPath(cr, -10, -15, 20, 6, 2);
        fillOutlined(cr, hex(0x9fd3e6), 1.0);
        cairo_rectangle(cr, -11, 5, 22, 13);
        fillOutlined(cr, hex(0x3a3530), 1.2);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -11, 8 + i * 4.0);
            cairo_line_to(cr, 11, 8 + i * 4.0);
        }
        cairo_set_line_width(cr, 1);
        setColour(cr, hex(0x5a5248));
        cairo_stroke(cr);
    } else {
        roundedRectPath(cr, -11, -9, 22, 20, 5);
        fillOutlined(cr, body.darker(0.15), 1.2);
        // Windscreen in front, rear window behind.
        roundedRectPath(cr, -10, -14, 20, 6, 2);
        fillOutlined(cr, hex(0x9fd3e6), 1.0);
        roundedRectPath(cr, -9, 11, 18, 4, 2);
        fillOutlined(cr, hex(0x7fb3c6), 1.0);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side * 10.0 - 2.5, 19.5, 5, 2);
        fillOnly(cr, hex(0xe02a20));
    }
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * 9.0, -19, 3, 1.6);
        fillOnly(cr, hex(0xfff3b0));
    }
    ellipsePath(cr, -4, -4, 5, 3);
    fillOnly(cr, body.lighter(0.35), 0.7);
}

void drawTankHull(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        roundedRectPath(cr, side * 16.0 - 6, -26, 12, 52, 3);
        fillOutlined(cr, hex(0x34372e), 1.6);
        for (int i = 0; i < 9; ++i) {
            cairo_move_to(cr, side * 16.0 - 5, -23 + i * 6.0);
            cairo_line_to(cr, side * 16.0 + 5, -23 + i * 6.0);
        }
        cairo_set_line_width(cr, 1.2);
        setColour(cr, hex(0x5a5e50));
        cairo_stroke(cr);
    }
    roundedRectPath(cr, -12, -24, 24, 48, 4);
    fillOutlined(cr, palette::olive, 1.8);
    // Sloped front plate with lights; engine grille and exhausts at the back.
    cairo_move_to(cr, -12, -16);
    cairo_line_to(cr, -8, -24);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, 12, -16);
    cairo_close_path(cr);
    fillOutlined(cr, palette::olive.lighter(0.25), 1.2);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, side * 7.0, -22, 2, 1.5);
        fillOnly(cr, hex(0xfff3b0));
    }
    cairo_rectangle(cr, -9, 12, 18, 10);
    fillOutlined(cr, palette::olive.darker(0.3), 1.2);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -7, 14 + i * 2.2);
        cairo_line_to(cr, 7, 14 + i * 2.2);
    }
    cairo_set_line_width(cr, 0.8);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
}

// The turret, pivoting on its position, barrel up.
void drawTurret(cairo_t* cr) {
    roundedRectPath(cr, -2.5, -33, 5, 24, 1.5);
    fillOutlined(cr, palette::olive.darker(0.25), 1.4);
    cairo_rectangle(cr, -3.5, -35, 7, 4);
    fillOutlined(cr, palette::olive.darker(0.4), 1.2);
    ellipsePath(cr, 0, 0, 12, 13);
    fillOutlined(cr, palette::olive.lighter(0.08), 1.8);
    ellipsePath(cr, -3, -3, 5, 5);
    fillOnly(cr, palette::olive.lighter(0.3));
    ellipsePath(cr, 4, 4, 3, 3);
    fillOutlined(cr, palette::olive.darker(0.3), 1.0);
}

void drawRocket(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 2.0, 3);
        cairo_line_to(cr, side * 5.5, 9);
        cairo_line_to(cr, side * 2.0, 8);
        cairo_close_path(cr);
        fillOutlined(cr, palette::red, 1.0);
    }
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, 3, -7, 3, -4, 3, -2);
    cairo_line_to(cr, 3, 9);
    cairo_line_to(cr, -3, 9);
    cairo_line_to(cr, -3, -2);
    cairo_curve_to(cr, -3, -4, -3, -7, 0, -10);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white.darker(0.08), 1.2);
    cairo_rectangle(cr, -3, -3, 6, 2);
    fillOnly(cr, palette::red);
}

void metalFill(cairo_t* cr, Rgb hull, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(-w * 0.3, -h * 0.35, 0, 0, 0, std::max(w, h) * 1.1);
    Rgb hi = hull.lighter(0.35), lo = hull.darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, hull.r, hull.g, hull.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
}

void spokes(cairo_t* cr, double w, double h, double from, double to, int count, Rgb colour, uint32_t seed,
            bool broken) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        if (broken && dice.unit() < 0.4)
            continue;
        double a = i * 2 * M_PI / count;
        cairo_move_to(cr, w * from * std::cos(a), h * from * std::sin(a));
        cairo_line_to(cr, w * to * std::cos(a), h * to * std::sin(a));
    }
    cairo_set_line_width(cr, 1.6);
    setColour(cr, colour);
    cairo_stroke(cr);
}

void drawSaucer(cairo_t* cr, Rgb hull, bool wrecked, double w, double h) {
    if (wrecked) {
        Dice dice(hull.r > 0.7 ? 5 : 3);
        cairo_new_path(cr);
        for (int i = 0; i < 30; ++i) {
            double a = i * 2 * M_PI / 30;
            double r = i % 4 == 0 ? dice.range(0.72, 0.85) : dice.range(0.93, 1.0);
            cairo_line_to(cr, w * r * std::cos(a), h * r * std::sin(a));
        }
        cairo_close_path(cr);
        metalFill(cr, hull.darker(0.3), w, h);
        spokes(cr, w, h, 0.5, 0.85, 18, hull.darker(0.55), 9, true);
        // Scorched where the dome burst.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, w * 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.08, 0.06, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.08, 0.06, 0);
        cairo_set_source(cr, p);
        cairo_save(cr);
        cairo_scale(cr, 1, h / w);
        cairo_arc(cr, 0, 0, w * 0.55, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        ellipsePath(cr, 0, -h * 0.05, w * 0.32, h * 0.4);
        fillOutlined(cr, hex(0x1e1a18), 2.5);
        // Glass shards round the hole.
        for (int i = 0; i < 9; ++i) {
            double a = dice.range(0, 2 * M_PI), r = dice.range(0.85, 1.05);
            double x = w * 0.32 * r * std::cos(a), y = -h * 0.05 + h * 0.4 * r * std::sin(a);
            double size = dice.range(6, 14);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + size * std::cos(a + 0.4), y + size * 0.6 * std::sin(a + 0.4));
            cairo_line_to(cr, x + size * 0.8 * std::cos(a - 0.5), y + size * 0.5 * std::sin(a - 0.5));
            cairo_close_path(cr);
            fillOutlined(cr, hex(0x9fd8ee), 1.2);
        }
        // A few lights still glow on the rim.
        for (int i = 0; i < 16; i += 3) {
            double a = i * 2 * M_PI / 16;
            ellipsePath(cr, w * 0.9 * std::cos(a), h * 0.9 * std::sin(a), 4, 4);
            fillOutlined(cr, i % 2 ? hex(0x8a7a30) : hex(0x3a6a7a), 1.0);
        }
        // Torn plates lifted off the hull.
        for (int i = 0; i < 5; ++i) {
            double a = dice.range(0, 2 * M_PI), r = dice.range(0.5, 0.8);
            double x = w * r * std::cos(a), y = h * r * std::sin(a), size = dice.range(14, 24);
            cairo_move_to(cr, x - size, y);
            cairo_line_to(cr, x - size * 0.2, y - size * 0.5);
            cairo_line_to(cr, x + size, y - size * 0.1);
            cairo_line_to(cr, x + size * 0.3, y + size * 0.4);
            cairo_close_path(cr);
            fillOutlined(cr, hull.darker(0.1), 2);
        }
        return;
    }
    ellipsePath(cr, 0, 0, w, h);
    metalFill(cr, hull, w, h);
    spokes(cr, w, h, 0.5, 0.82, 16, hull.darker(0.3), 1, false);
    ellipsePath(cr, 0, 0, w * 0.82, h * 0.8);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, hull.darker(0.4));
    cairo_stroke(cr);
    ellipsePath(cr, 0, 0, w * 0.5, h * 0.52);
    cairo_set_line_width(cr, 2);
    setColour(cr, hull.darker(0.3));
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        ellipsePath(cr, w * 0.9 * std::cos(a), h * 0.9 * std::sin(a), 5, 5);
        fillOutlined(cr, i % 2 ? hex(0xffe066) : hex(0x7ee0ff), 1.2);
    }
    ellipsePath(cr, 0, -h * 0.05, w * 0.36, h * 0.4);
    cairo_pattern_t* dome = cairo_pattern_create_radial(-w * 0.12, -h * 0.22, 0, 0, 0, w * 0.4);
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.85, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.3, 0.6, 0.75);
    cairo_set_source(cr, dome);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dome);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
    ellipsePath(cr, -w * 0.12, -h * 0.24, w * 0.12, h * 0.09);
    fillOnly(cr, palette::white, 0.75);
}

void drawRaft(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        roundedRectPath(cr, -52 + i * 18.0, -10, 16, 48, 6);
        fillOutlined(cr, i % 2 ? palette::wood : palette::wood.lighter(0.1), 1.6);
    }
    for (int y : {-2, 28}) {
        cairo_rectangle(cr, -54, y, 108, 4);
        fillOutlined(cr, palette::darkWood, 1.2);
    }
}

void drawLaserTurret(cairo_t* cr, bool firing) {
    ellipsePath(cr, 0, 6, 30, 12);
    fillOutlined(cr, palette::gunmetal, 2);
    roundedRectPath(cr, -14, -10, 28, 22, 5);
    fillOutlined(cr, palette::steel, 2);
    ellipsePath(cr, 0, -4, 8, 8);
    fillOutlined(cr, firing ? hex(0xff4a3a) : hex(0x7a1a14), 1.5);
    if (firing) {
        ellipsePath(cr, 0, -4, 14, 14);
        setColour(cr, hex(0xff8a6a), 0.35);
        cairo_fill(cr);
    }
}

void drawBulb(cairo_t* cr, bool open) {
    ellipsePath(cr, 0, 6, 36, 14);
    fillOutlined(cr, palette::alienDark, 2);
    ellipsePath(cr, 0, -6, open ? 30 : 26, open ? 22 : 20);
    fillOutlined(cr, hex(0x8c4fb0), 2);
    if (open) {
        ellipsePath(cr, 0, -8, 16, 11);
        fillOutlined(cr, hex(0xf0d060), 1.5);
    } else {
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 8.0, -24);
            cairo_line_to(cr, i * 5.0, 8);
            cairo_set_line_width(cr, 1.5);
            setColour(cr, hex(0x5a2f78));
            cairo_stroke(cr);
        }
    }
}

} // namespace

void addVehicles(Catalogue& c) {
    // Cars and the tank share hotspots per direction; a few are fixed.
    for (int n = 0; n < 16; ++n) {
        double heading = ((n + 8) % 16) * M_PI / 8;
        float hx = -34, hy = -34;
        if (n == 0)
            hx = -27, hy = -32;
        if (n == 8)
            hx = -26, hy = -23;
        if (n == 3)
            hx = -34, hy = -25;
        int w = -2 * int(hx) + 2, h = 60;
        for (int model = 1; model <= 2; ++model) {
            Rgb body = model == 1 ? hex(0xc8402c) : hex(0x2f6fc0);
            bool pickup = model == 2;
            c.add(legacy(model == 1 ? "car01" : "car02", n), w, h, hx, hy, [heading, body, pickup](cairo_t* cr) {
                cairo_rotate(cr, heading);
                drawCar(cr, body, pickup);
            });
        }
        // The hull sits a little behind the position when it faces up, so the
        // turret pivot stays ahead of its middle.
        double ty = 6 + 3.5 * std::cos(heading);
        float thx = n == 0 ? -28 : n == 8 ? -29 : -48, thy = n == 0 ? -24 : n == 8 ? -17 : -48;
        c.add(legacy("tank", n), 96, 96, thx, thy, [heading, ty](cairo_t* cr) {
            cairo_translate(cr, 0, ty);
            cairo_rotate(cr, heading);
            drawTankHull(cr);
        });
        float rx = n == 8 ? -16 : -40, ry = n == 8 ? -38 : -40;
        c.add(legacy("tank_turret", n), 80, 80, rx, ry, [heading](cairo_t* cr) {
            cairo_translate(cr, 0, 4);
            cairo_rotate(cr, heading);
            drawTurret(cr);
        });
        float kx = n == 8 ? -6 : -12, ky = n == 8 ? -11 : -12;
        c.add(legacy("rocket", n), n == 8 ? 12 : 24, n == 8 ? 22 : 24, kx, ky, [heading](cairo_t* cr) {
            cairo_rotate(cr, heading);
            drawRocket(cr);
        });
    }
    c.add(legacy("raft", 0), 112, 52, -55, -12, [](cairo_t* cr) { drawRaft(cr); });
    // Each saucer covers its collision boxes.
    c.add(legacy("saucer", 0), 576, 340, -288, -160, [](cairo_t* cr) {
        cairo_translate(cr, 1, 42);
        drawSaucer(cr, palette::steel, false, 196, 126);
    });
    c.add(legacy("saucer_gold", 0), 576, 350, -288, -160, [](cairo_t* cr) {
        cairo_translate(cr, 0, 40);
        drawSaucer(cr, palette::gold, false, 211, 138);
    });
    c.add(legacy("saucer_wreck", 0), 464, 150, -232, 32, [](cairo_t* cr) {
        cairo_translate(cr, -5, 100);
        drawSaucer(cr, palette::steel, true, 188, 64);
    });
    c.add(legacy("saucer_gold_wreck", 0), 414, 170, -207, 16, [](cairo_t* cr) {
        cairo_translate(cr, 3, 110);
        drawSaucer(cr, palette::gold, true, 176, 62);
    });
    c.add(legacy("laser_turret", 0), 160, 48, -80, -18, [](cairo_t* cr) { drawLaserTurret(cr, false); });
    c.add(legacy("laser_turret", 1), 160, 48, -80, -12, [](cairo_t* cr) {
        cairo_translate(cr, 0, -6);
        drawLaserTurret(cr, true);
    });
    c.add(legacy("bulb", 0), 84, 56, -42, -28, [](cairo_t* cr) { drawBulb(cr, false); });
    c.add(legacy("bulb", 1), 86, 56, -43, -28, [](cairo_t* cr) { drawBulb(cr, true); });
}
