// Static props and decals: walls, trees, pens, signs, rocks, small things,
// shadow blobs, blood stains and ground marks, pickups and clouds.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

#include <vector>

namespace {

struct Box {
    double x, y, w, h;
};

void stoneBlocks(cairo_t* cr, Box b, uint32_t seed) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    fillOutlined(cr, palette::stone, 2);
    Dice dice(seed);
    cairo_save(cr);
    cairo_rectangle(cr, b.x + 1, b.y + 1, b.w - 2, b.h - 2);
    cairo_clip(cr);
    double row = 10;
    for (double y = b.y; y < b.y + b.h; y += row) {
        double offset = dice.range(0, 14);
        for (double x = b.x - offset; x < b.x + b.w; x += dice.range(14, 22)) {
            cairo_rectangle(cr, x + 1, y + 1, 13, row - 2);
            Rgb tone = palette::stone.mix(palette::stone.darker(0.25), dice.unit());
            setColour(cr, tone);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, std::min(5.0, b.h));
    fillOnly(cr, palette::stone.lighter(0.25));
}

void drawWall(cairo_t* cr, std::vector<Box> const& boxes, uint32_t seed) {
    for (Box const& b : boxes)
        stoneBlocks(cr, b, seed++);
}

// A tree from above: a canopy of leaf clumps (or needle tufts for pines)
// lit from the top left, within `radius` of its centre.
void canopyPath(cairo_t* cr, double cx, double cy, double radius, int clumps, double spread, uint32_t seed) {
    Dice dice(seed);
    cairo_new_path(cr);
    for (int i = 0; i < clumps; ++i) {
        double a = i * 2 * M_PI / clumps + dice.range(-0.15, 0.15);
        double r = radius * spread;
        ellipsePath(cr, cx + r * std::cos(a), cy + r * std::sin(a), radius * (1 - spread), radius * (1 - spread));
    }
    ellipsePath(cr, cx, cy, radius * spread * 1.1, radius * spread * 1.1);
}

void pineTufts(cairo_t* cr, double cx, double cy, double radius, Rgb tone, uint32_t seed) {
    // Ragged needle tips: spike lengths and spacing vary, so tiers do not look
    // turned on a lathe.
    Dice dice(seed);
    int spikes = 44;
    double turn = dice.range(0, M_PI);
    cairo_new_path(cr);
    for (int i = 0; i < spikes * 2; ++i) {
        double a = turn + (i + dice.range(-0.15, 0.15)) * M_PI / spikes;
        double r = i % 2 ? radius * dice.range(0.74, 0.86) : radius * dice.range(0.86, 1.0);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillUnionOutlined(cr, tone, 1.8);
    for (int i = 0; i < spikes / 2; ++i) {
        double a = dice.range(0, 2 * M_PI), r0 = radius * dice.range(0.3, 0.6),
               r1 = r0 + radius * dice.range(0.15, 0.3);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    cairo_set_line_width(cr, std::max(1.0, radius / 40));
    setColour(cr, tone.darker(0.25), 0.8);
    cairo_stroke(cr);
}

void drawTree(cairo_t* cr, double cx, double cy, double radius, Rgb leaf, bool pine, uint32_t seed) {
    radius -= 3; // room for the outline
    shadowBlob(cr, cx + radius * 0.3, cy + radius * 0.35, radius * 0.95, radius * 0.7, 0.35);
    if (pine) {
        // Tiers of needles, each smaller and lighter towards the crown.
        for (int tier = 0; tier < 4; ++tier) {
            double r = radius * (1 - tier * 0.2);
            double shift = tier * radius * 0.05;
            pineTufts(cr, cx - shift, cy - shift, r, leaf.mix(leaf.lighter(0.25), tier / 3.0), seed + tier);
        }
        ellipsePath(cr, cx - radius * 0.14, cy - radius * 0.14, radius * 0.08, radius * 0.08);
        fillOutlined(cr, palette::darkWood, 1.5);
        return;
    }
    canopyPath(cr, cx, cy, radius, 10, 0.6, seed);
    fillUnionOutlined(cr, leaf.darker(0.25), 2.5);
    canopyPath(cr, cx - radius * 0.07, cy - radius * 0.09, radius * 0.86, 9, 0.6, seed + 1);
    fillOnly(cr, leaf);
    Dice dice(seed + 2);
    for (int i = 0; i < 16; ++i) {
        double a = dice.range(0, 2 * M_PI), r = dice.range(0, radius * 0.55);
        double x = cx + r * std::cos(a) - radius * 0.12, y = cy + r * std::sin(a) - radius * 0.14;
        double size = radius * dice.range(0.1, 0.18);
        ellipsePath(cr, x + size * 0.2, y + size * 0.25, size, size * 0.9);
        fillOnly(cr, leaf.darker(0.15), 0.8);
        ellipsePath(cr, x, y, size, size * 0.9);
        fillOnly(cr, leaf.lighter(0.2), 0.9);
    }
}

void drawFence(cairo_t* cr, Box b, bool horizontal) {
    double length = horizontal ? b.w : b.h;
    int posts = std::max(2, int(length / 40) + 1);
    for (int rail = 0; rail < 2; ++rail) {
        if (horizontal)
            cairo_rectangle(cr, b.x, b.y + b.h * (0.25 + rail * 0.4), b.w, 5);
        else
            cairo_rectangle(cr, b.x + b.w * (0.2 + rail * 0.45), b.y, 5, b.h);
        fillOutlined(cr, palette::wood, 1.5);
    }
    for (int i = 0; i < posts; ++i) {
        double t = i / double(posts - 1);
        if (horizontal)
            cairo_rectangle(cr, b.x + t * (b.w - 8), b.y, 8, b.h);
        else
            cairo_rectangle(cr, b.x, b.y + t * (b.h - 8), b.w, 8);
        fillOutlined(cr, palette::darkWood, 1.5);
    }
}

void drawRock(cairo_t* cr, Box b, uint32_t seed, Rgb tone = palette::stone) {
    Dice dice(seed);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    shadowBlob(cr, cx + 6, cy + b.h * 0.25, b.w * 0.55, b.h * 0.4, 0.35);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        double a = i * 2 * M_PI / 9;
        double r = dice.range(0.85, 1.05);
        cairo_line_to(cr, cx + r * b.w / 2 * std::cos(a),
                      cy + r * b.h / 2 * std::sin(a) - (std::sin(a) < 0 ? b.h * 0.2 : 0));
    }
    cairo_close_path(cr);
    fillOutlined(cr, tone, 2);
    ellipsePath(cr, cx - b.w * 0.15, cy - b.h * 0.25, b.w * 0.22, b.h * 0.15);
    fillOnly(cr, tone.lighter(0.3), 0.9);
}

void drawMushroom(cairo_t* cr, Box b, Rgb cap) {
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    cairo_rectangle(cr, cx - b.w * 0.12, cy - b.h * 0.1, b.w * 0.24, b.h * 0.5);
    fillOutlined(cr, hex(0xf2e8d0), 1.5);
    ellipsePath(cr, cx, cy - b.h * 0.15, b.w * 0.55, b.h * 0.42);
    fillOutlined(cr, cap, 1.8);
    Dice dice(uint32_t(b.w * 10));
    for (int i = 0; i < 5; ++i) {
        ellipsePath(cr, cx + dice.range(-0.35, 0.35) * b.w, cy - b.h * 0.15 + dice.range(-0.25, 0.2) * b.h, b.w * 0.07,
                    b.w * 0.06);
        fillOnly(cr, palette::white);
    }
}

void drawSplat(cairo_t* cr, double rx, double ry, Rgb colour, uint32_t seed, double alpha = 0.9) {
    Dice dice(seed);
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * M_PI / 14;
        double r = dice.range(0.55, 1.0);
        cairo_line_to(cr, rx * r * std::cos(a), ry * r * std::sin(a));
    }
    cairo_close_path(cr);
    for (int i = 0; i < 6; ++i) {
        double a = dice.range(0, 2 * M_PI);
        ellipsePath(cr, rx * 0.95 * std::cos(a), ry * 0.95 * std::sin(a), rx * 0.1 + 0.6, ry * 0.1 + 0.6);
    }
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    ellipsePath(cr, -rx * 0.2, -ry * 0.2, rx * 0.3, ry * 0.25);
    setColour(cr, colour.lighter(0.2), alpha * 0.6);
    cairo_fill(cr);
}

void drawSoftBlob(cairo_t* cr, double cx, double cy, double rx, double ry) { shadowBlob(cr, cx, cy, rx, ry, 0.4); }

void drawScorch(cairo_t* cr, double r, uint32_t seed) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.06, 0.05, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.12, 0.1, 0.08, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.12, 0.1, 0);
    cairo_set_source(cr, p);
    Dice dice(seed);
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        double a = i * 2 * M_PI / 18, k = dice.range(0.75, 1.0);
        cairo_line_to(cr, r * k * std::cos(a), r * k * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawCrate(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    fillOutlined(cr, palette::wood, 2);
    cairo_rectangle(cr, -w / 2 + 4, -h / 2 + 4, w - 8, h - 8);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::darkWood);
    cairo_stroke(cr);
    cairo_move_to(cr, -w / 2 + 4, -h / 2 + 4);
    cairo_line_to(cr, w / 2 - 4, h / 2 - 4);
    cairo_stroke(cr);
}

void drawBarrel(cairo_t* cr, Box b, Rgb colour, bool tipped) {
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    if (tipped) {
        roundedRectPath(cr, b.x - 4, cy - b.h * 0.35, b.w + 8, b.h * 0.7, 8);
        fillOutlined(cr, colour, 2);
        for (double x : {b.x + b.w * 0.25, b.x + b.w * 0.75}) {
            cairo_move_to(cr, x, cy - b.h * 0.35);
            cairo_line_to(cr, x, cy + b.h * 0.35);
        }
        cairo_set_line_width(cr, 2);
        setColour(cr, colour.darker(0.35));
        cairo_stroke(cr);
        ellipsePath(cr, b.x + b.w + 4, cy, 6, b.h * 0.35);
        fillOutlined(cr, colour.lighter(0.2), 1.5);
        return;
    }
    cairo_rectangle(cr, b.x, cy - b.h * 0.55, b.w, b.h * 0.8);
    fillOutlined(cr, colour, 2);
    ellipsePath(cr, cx, cy + b.h * 0.25, b.w / 2, b.w * 0.2);
    fillOutlined(cr, colour, 2);
    ellipsePath(cr, cx, cy - b.h * 0.55, b.w / 2, b.w * 0.2);
    fillOutlined(cr, colour.lighter(0.2), 2);
    cairo_move_to(cr, b.x, cy - b.h * 0.2);
    cairo_line_to(cr, b.x + b.w, cy - b.h * 0.2);
    cairo_set_line_width(cr, 2);
    setColour(cr, colour.darker(0.35));
    cairo_stroke(cr);
    // A hazard mark on the front.
    cairo_move_to(cr, cx, cy - b.h * 0.12);
    cairo_line_to(cr, cx + 6, cy - b.h * 0.12 + 10);
    cairo_line_to(cr, cx - 6, cy - b.h * 0.12 + 10);
    cairo_close_path(cr);
    fillOutlined(cr, palette::gold, 1.2);
}

void drawSign(cairo_t* cr, double w, double h, double postHeight, std::string const& text, Rgb board) {
    cairo_rectangle(cr, -3, -postHeight, 6, postHeight);
    fillOutlined(cr, palette::darkWood, 1.5);
    roundedRectPath(cr, -w / 2, -postHeight - h, w, h, 4);
    fillOutlined(cr, board, 2);
    paintText(cr, text, 0, -postHeight - h / 2, h * 0.42, palette::white);
}

} // namespace

void addProps(Catalogue& c) {
    struct WallPiece {
        char const* stem;
        int w, h;
        float hx, hy;
        std::vector<Box> boxes;
    };
    std::vector<WallPiece> const walls = {
        {"wall_horizontal_1", 256, 42, 0, 0, {{0, 1, 255, 37}}},
        {"wall_horizontal_2", 256, 42, 0, 0, {{0, 2, 255, 37}}},
        {"wall_horizontal_left", 96, 50, -66, -19, {{-31, -19, 54, 46}}},
        {"wall_horizontal_right", 64, 48, -28, -21, {{-28, -16, 60, 44}}},
        {"wall_vertical_top", 96, 64, -64, -24, {{-20, -10, 33, 60}}},
        {"wall_vertical_bottom", 80, 76, -50, 0, {{-11, 0, 28, 72}}},
        {"wall_vertical", 72, 250, 0, 0, {{39, 0, 28, 246}}},
        {"wall_corner_ul", 100, 72, -58, -21, {{-17, -13, 28, 63}, {11, -13, 28, 37}}},
        {"wall_corner_ur", 80, 72, -40, -17, {{-40, -12, 58, 39}, {-10, 27, 28, 21}}},
        {"wall_corner_ll", 100, 76, -57, 0, {{-22, 0, 39, 74}, {17, 27, 21, 47}}},
        {"wall_corner_lr", 84, 76, -48, 0, {{-20, 0, 34, 73}, {-48, 30, 28, 43}}},
    };
    uint32_t seed = 1;
    for (WallPiece const& w : walls) {
        auto boxes = w.boxes;
        uint32_t s = seed++ * 17;
        c.add(legacy(w.stem, 0), w.w, w.h, w.hx, w.hy, [boxes, s](cairo_t* cr) { drawWall(cr, boxes, s); });
    }

    struct TreeKind {
        char const* stem;
        int w, h;
        float hx, hy;
        double cx, cy, radius;
        Rgb leaf;
        bool pine;
    };
    TreeKind const trees[] = {
        {"tree01miniboro", 224, 160, -112, -64, 0, 28, 62, palette::leafDark, true},
        {"tree02brushwood", 280, 140, -140, -48, 0, 16, 66, palette::leaf, false},
        {"tree03alej", 320, 280, -160, -139, 0, -30, 100, palette::leaf.lighter(0.05), false},
        {"tree04boro", 516, 420, -258, -211, -3, -10, 185, palette::leafDark, true},
        {"tree05megaboro", 480, 450, -240, -224, 16, 0, 205, palette::leafDark.darker(0.1), true},
        {"tree06duby", 480, 400, -240, -194, 6, 0, 175, palette::leaf, false},
    };
    for (TreeKind const& t : trees)
        c.add(legacy(t.stem, 0), t.w, t.h, t.hx, t.hy,
              [t, s = seed++](cairo_t* cr) { drawTree(cr, t.cx, t.cy, t.radius, t.leaf, t.pine, s); });

    c.add(legacy("sheep_pen_horizontal", 0), 320, 64, -159, -32, [](cairo_t* cr) {
        drawFence(cr, {-126, -24, 250, 28}, true);
    });
    c.add(legacy("sheep_pen_vertical", 0), 112, 290, -56, -247, [](cairo_t* cr) {
        drawFence(cr, {-20, -217, 40, 241}, false);
    });
    c.add(legacy("sheep_pen_gate_open", 0), 120, 124, -54, -36, [](cairo_t* cr) {
        drawFence(cr, {-46, -25, 85, 35}, true);
        drawFence(cr, {21, 10, 21, 71}, false);
    });
    c.add(legacy("sheep_pen_gate_closed", 0), 300, 90, -152, -53, [](cairo_t* cr) {
        drawFence(cr, {-128, -25, 240, 42}, true);
        cairo_move_to(cr, -10, -20);
        cairo_line_to(cr, 30, 12);
        cairo_set_line_width(cr, 4);
        setColour(cr, palette::darkWood);
        cairo_stroke(cr);
    });
    c.add(legacy("sheep_pen_gate_open_right", 0), 140, 80, -82, -36, [](cairo_t* cr) {
        drawFence(cr, {-31, -26, 69, 29}, true);
    });
    c.add(legacy("minefield_sign", 0), 206, 136, -103, -68, [](cairo_t* cr) {
        // A trampled patch round the post fills the sign's collision box.
        ellipsePath(cr, 1, 4, 40, 18);
        fillOnly(cr, palette::dirt, 0.6);
        drawSign(cr, 110, 40, 16, "MINES!", palette::red);
    });
    c.add(legacy("menhir", 0), 164, 100, -82, -38, [](cairo_t* cr) {
        shadowBlob(cr, 14, 30, 44, 14, 0.35);
        cairo_move_to(cr, -40, 40);
        cairo_curve_to(cr, -44, 0, -26, -34, -4, -36);
        cairo_curve_to(cr, 20, -36, 40, 0, 42, 40);
        cairo_close_path(cr);
        fillOutlined(cr, palette::stone.darker(0.1), 2.5);
        cairo_move_to(cr, -14, -20);
        cairo_curve_to(cr, -20, 0, -16, 20, -12, 34);
        cairo_set_line_width(cr, 2);
        setColour(cr, palette::stone.darker(0.35));
        cairo_stroke(cr);
    });

    c.add(legacy("mushroom_1", 0), 62, 44, -31, -20, [](cairo_t* cr) {
        drawMushroom(cr, {-14, -13, 25, 24}, palette::red);
    });
    c.add(legacy("mushroom_2", 0), 96, 60, -48, -26, [](cairo_t* cr) {
        drawMushroom(cr, {-20, -19, 45, 46}, hex(0xc05a2a));
    });
    c.add(legacy("mushroom_3", 0), 64, 46, -32, -23, [](cairo_t* cr) {
        drawMushroom(cr, {-12.5, -10.5, 23, 22}, hex(0xd8a040));
    });
    c.add(legacy("mushroom_4", 0), 64, 44, -32, -21, [](cairo_t* cr) {
        drawMushroom(cr, {-12.5, -10.5, 23, 22}, hex(0x9a4ab0));
    });
    c.add(legacy("mushroom_5", 0), 64, 46, -32, -22, [](cairo_t* cr) {
        drawMushroom(cr, {-12.5, -10.5, 23, 22}, hex(0x8a6a4a));
    });
    c.add(legacy("wagon", 0), 128, 100, -64, -48, [](cairo_t* cr) {
        for (double x : {-24.0, 42.0})
            for (double y : {-4.0, 30.0}) {
                ellipsePath(cr, x, y, 6, 9);
                fillOutlined(cr, palette::darkWood, 1.5);
            }
        cairo_rectangle(cr, -32, -6, 90, 32);
        fillOutlined(cr, palette::wood, 2);
        cairo_rectangle(cr, -7, 26, 48, 20);
        fillOutlined(cr, palette::wood.darker(0.15), 2);
        for (double x = -24; x < 56; x += 12) {
            cairo_move_to(cr, x, -6);
            cairo_line_to(cr, x, 26);
        }
        cairo_set_line_width(cr, 1.2);
        setColour(cr, palette::darkWood);
        cairo_stroke(cr);
    });
    c.add(legacy("rosebud", 0), 192, 70, -96, 0, [](cairo_t* cr) {
        drawTree(cr, -20, 40, 30, palette::leaf, false, 41);
        drawTree(cr, 24, 24, 20, palette::leaf, false, 42);
        Dice dice(43);
        for (int i = 0; i < 12; ++i) {
            ellipsePath(cr, dice.range(-44, 40), dice.range(12, 58), 3, 3);
            fillOutlined(cr, hex(0xe0405a), 1);
        }
    });
    c.add(legacy("rosebud_black", 0), 96, 40, -48, 0, [](cairo_t* cr) {
        drawTree(cr, -13, 24, 18, hex(0x2a3320), false, 44);
        drawTree(cr, 13, 22, 18, hex(0x2a3320), false, 46);
        Dice dice(45);
        for (int i = 0; i < 6; ++i) {
            ellipsePath(cr, dice.range(-22, 22), dice.range(14, 32), 2.5, 2.5);
            fillOutlined(cr, hex(0x3a1020), 1);
        }
    });
    c.add(legacy("snowman", 0), 172, 110, -86, -55, [](cairo_t* cr) {
        shadowBlob(cr, 10, 18, 36, 12, 0.3);
        ellipsePath(cr, 0, 4, 30, 20);
        fillOutlined(cr, palette::snow, 2);
        ellipsePath(cr, 0, -22, 20, 16);
        fillOutlined(cr, palette::snow, 2);
        ellipsePath(cr, 0, -44, 13, 11);
        fillOutlined(cr, palette::snow, 2);
        cairo_move_to(cr, 0, -43);
        cairo_line_to(cr, 12, -40);
        cairo_line_to(cr, 0, -39);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0xe8801a), 1);
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, side * 4.0, -47, 1.6, 1.6);
            fillOnly(cr, palette::black);
        }
    });
    struct RockKind {
        char const* stem;
        int w, h;
        float hx, hy;
        Box box;
    };
    RockKind const rocks[] = {
        {"small_rock_01", 100, 60, -50, -27, {-32, -16, 64, 36}},
        {"small_rock_02", 108, 70, -54, -31, {-34, -16, 67, 43}},
        {"small_rock_03", 176, 94, -88, -47, {-43, -13, 79, 45}},
        {"small_rock_04", 116, 66, -58, -33, {-32, -6, 64, 32}},
        {"small_rock_05", 84, 50, -42, -22, {-27, -5, 57, 26}},
    };
    for (RockKind const& r : rocks)
        c.add(legacy(r.stem, 0), r.w, r.h, r.hx, r.hy, [r, s = seed++](cairo_t* cr) { drawRock(cr, r.box, s * 7); });
    c.add(legacy("roadsign", 0), 278, 208, -139, -104, [](cairo_t* cr) {
        // The post stands in the middle of its collision box.
        cairo_translate(cr, 0, 48);
        drawSign(cr, 150, 56, 56, "BRAKMOOR", hex(0x2f7a3a));
    });
    float const skulls[3][2] = {{-57, -33}, {-56, -32}, {-51, -34}};
    for (int i = 0; i < 3; ++i)
        c.add(legacy("skull", i), 114, 72, skulls[i][0], skulls[i][1], [i](cairo_t* cr) {
            cairo_rotate(cr, (i - 1) * 0.4);
            cairo_scale(cr, 1.2, 1.2);
            ellipsePath(cr, 0, -2, 26, 24);
            fillOutlined(cr, hex(0xeee6d0), 2.5);
            cairo_rectangle(cr, -12, 16, 24, 12);
            fillOutlined(cr, hex(0xeee6d0), 2);
            for (int side = -1; side <= 1; side += 2) {
                ellipsePath(cr, side * 10.0, -2, 7, 8);
                fillOnly(cr, palette::outline);
            }
            cairo_move_to(cr, 0, 6);
            cairo_line_to(cr, -3, 12);
            cairo_line_to(cr, 3, 12);
            cairo_close_path(cr);
            fillOnly(cr, palette::outline);
        });
    float const skeletons[3][2] = {{-64, -32}, {-68, -36}, {-65, -30}};
    for (int i = 0; i < 3; ++i)
        c.add(legacy("skeleton", i), 136, 72, skeletons[i][0], skeletons[i][1], [i](cairo_t* cr) {
            // Lying spread out over its collision box, skull to the left.
            cairo_translate(cr, 18, -8);
            cairo_rotate(cr, (i - 1) * 0.2);
            Rgb bone = hex(0xeee6d0);
            cairo_move_to(cr, -30, 0);
            cairo_line_to(cr, 20, 0);
            for (int r = 0; r < 4; ++r) {
                cairo_move_to(cr, -18 + r * 7.0, -11);
                cairo_line_to(cr, -18 + r * 7.0, 11);
            }
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, -20, 0);
                cairo_line_to(cr, -10, side * 18.0);
                cairo_line_to(cr, 2, side * 22.0);
                cairo_move_to(cr, 20, 0);
                cairo_line_to(cr, 32, side * 14.0);
                cairo_line_to(cr, 46, side * 18.0);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 6);
            setColour(cr, palette::outline);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3.5);
            setColour(cr, bone);
            cairo_stroke(cr);
            ellipsePath(cr, -38, 0, 10, 9);
            fillOutlined(cr, bone, 2);
            ellipsePath(cr, -41, -3, 2.5, 2.5);
            ellipsePath(cr, -41, 3, 2.5, 2.5);
            fillOnly(cr, palette::outline);
        });
    c.add(legacy("water_floating_01", 0), 120, 106, -60, -53, [](cairo_t* cr) {
        ellipsePath(cr, 0, 4, 44, 34);
        setColour(cr, palette::shallow, 0.5);
        cairo_fill(cr);
        cairo_rotate(cr, 0.5);
        roundedRectPath(cr, -40, -9, 80, 18, 9);
        fillOutlined(cr, palette::wood, 2);
        ellipsePath(cr, 40, 0, 5, 9);
        fillOutlined(cr, palette::wood.lighter(0.3), 1.5);
    });
    auto battery = [](cairo_t* cr, double s) {
        roundedRectPath(cr, -30 * s, -18 * s, 60 * s, 38 * s, 4 * s);
        fillOutlined(cr, hex(0x2a2a2a), 2);
        cairo_rectangle(cr, -30 * s, -18 * s, 60 * s, 10 * s);
        fillOutlined(cr, hex(0xd8c830), 1.5);
        for (int side = -1; side <= 1; side += 2) {
            cairo_rectangle(cr, side * 18 * s - 5 * s, -24 * s, 10 * s, 7 * s);
            fillOutlined(cr, side < 0 ? palette::red : palette::steel, 1.5);
        }
        paintText(cr, "+  -", 0, 4 * s, 14 * s, palette::white);
    };
    c.add(legacy("car_battery", 0), 80, 64, -35, -23, [battery](cairo_t* cr) {
        // Drawn at 0.7: the picture is the collision box enlarged to match.
        cairo_translate(cr, 2, 7);
        battery(cr, 1.22);
    });
    c.add(legacy("car_battery_icon", 0), 48, 50, -24, -25, [battery](cairo_t* cr) { battery(cr, 0.7); });
    struct BarrelKind {
        float hx, hy;
        Rgb colour;
        bool tipped;
    };
    BarrelKind const barrels[] = {
        {-42, -22, palette::red, false}, {-43, -13, hex(0x3a7ac0), true}, {-50, -15, palette::khaki, true}};
    for (int i = 0; i < 3; ++i) {
        BarrelKind b = barrels[i];
        c.add(legacy("barrel", i), 100, 64, b.hx, b.hy, [b](cairo_t* cr) {
            drawBarrel(cr, {-19, -8, 41, 41}, b.colour, b.tipped);
        });
    }
    c.add(legacy("crate", 0), 84, 54, -42, -23, [](cairo_t* cr) {
        cairo_translate(cr, 0, 4);
        drawCrate(cr, 44, 38);
    });
    c.add(legacy("mine_indicator", 0), 30, 20, -15, -10, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 12, 7);
        fillOutlined(cr, palette::gunmetal, 1.5);
        ellipsePath(cr, 0, -1, 4, 3);
        fillOutlined(cr, palette::red, 1);
    });

    // Clouds are drawn centred at five times their size, their shadows at
    // thirteen: both are soft puffs, the shadow a smaller dark copy.
    auto cloud = [](cairo_t* cr, double rx, double ry, bool shadow, uint32_t seed) {
        Dice dice(seed);
        Rgb tone = shadow ? palette::black : palette::white;
        // Opaque puffs merge into one shape, which then goes on see-through.
        cairo_push_group(cr);
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * M_PI / 9, d = i == 9 ? 0 : 0.58;
            double cx = rx * d * std::cos(a), cy = ry * d * std::sin(a);
            double r = std::min(rx, ry) * (i == 9 ? 0.62 : dice.range(0.36, 0.46));
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx / std::min(rx, ry), 1);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
            cairo_pattern_add_color_stop_rgba(p, 0, tone.r, tone.g, tone.b, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.7, tone.r, tone.g, tone.b, 1);
            cairo_pattern_add_color_stop_rgba(p, 1, tone.r, tone.g, tone.b, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, shadow ? 0.55 : 0.95);
    };
    c.add(legacy("cloud", 0), 180, 160, -90, -80, [cloud](cairo_t* cr) { cloud(cr, 88, 76, false, 1); });
    c.addCentred(legacy("cloud", 1), 70, 62, [cloud](cairo_t* cr) { cloud(cr, 34, 30, true, 1); });
    c.add(legacy("cloud", 2), 172, 90, -86, -45, [cloud](cairo_t* cr) { cloud(cr, 84, 43, false, 2); });
    c.addCentred(legacy("cloud", 3), 66, 36, [cloud](cairo_t* cr) { cloud(cr, 32, 17, true, 2); });

    c.add(legacy("flagpole", 0), 120, 310, -30, -288, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 12, 6);
        fillOutlined(cr, palette::stone, 1.5);
        cairo_rectangle(cr, -3, -280, 6, 280);
        fillOutlined(cr, palette::steel, 1.5);
        cairo_move_to(cr, 3, -278);
        cairo_curve_to(cr, 30, -286, 50, -262, 82, -270);
        cairo_line_to(cr, 82, -226);
        cairo_curve_to(cr, 50, -218, 30, -242, 3, -234);
        cairo_close_path(cr);
        fillOutlined(cr, palette::red, 2);
    });
    c.add(legacy("flagpole_shadow", 0), 200, 40, 0, 0, [](cairo_t* cr) {
        cairo_move_to(cr, 0, 2);
        cairo_line_to(cr, 150, 22);
        cairo_line_to(cr, 150, 28);
        cairo_line_to(cr, 0, 6);
        cairo_close_path(cr);
        setColour(cr, palette::black, 0.35);
        cairo_fill(cr);
        cairo_rectangle(cr, 150, 18, 40, 16);
        setColour(cr, palette::black, 0.3);
        cairo_fill(cr);
    });

    // Shadow blobs: soft ellipses as wide as their hotspot says.
    struct BlobKind {
        char const* stem;
        float hx, hy;
        int w, h;
    };
    BlobKind const blobs[] = {
        {"blob_grenade", -19, -1, 38, 14},   {"blob_rocket", -15, 5, 30, 12},   {"blob_robot", -15, 15, 30, 14},
        {"blob_tombstone", -18, -8, 36, 16}, {"blob_sheep", -18, -1, 36, 16},   {"blob_vehicle", -34, -18, 68, 36},
        {"blob_tank", -32, -16, 64, 32},     {"blob_recruit", -18, -1, 36, 14}, {"blob_alien", -15, 17, 30, 12},
        {"blob_brain", -15, 20, 30, 12},     {"blob_saucer", -32, -19, 64, 38}, {"blob_debris", -30, -20, 60, 40},
        {"blob_laser", -27, 17, 54, 16},
    };
    for (BlobKind const& b : blobs)
        c.add(legacy(b.stem, 0), b.w, b.h, b.hx, b.hy,
              [b](cairo_t* cr) { drawSoftBlob(cr, b.hx + b.w / 2.0, b.hy + b.h / 2.0, b.w / 2.0, b.h / 2.0); });
    // The plane's shadow keeps the plane's outline.
    c.add(legacy("blob_plane", 0), 120, 76, -60, -38, [](cairo_t* cr) {
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, 5, -10);
        cairo_line_to(cr, 56, 2);
        cairo_line_to(cr, 56, 10);
        cairo_line_to(cr, 5, 8);
        cairo_line_to(cr, 4, 26);
        cairo_line_to(cr, 18, 32);
        cairo_line_to(cr, -18, 32);
        cairo_line_to(cr, -4, 26);
        cairo_line_to(cr, -5, 8);
        cairo_line_to(cr, -56, 10);
        cairo_line_to(cr, -56, 2);
        cairo_line_to(cr, -5, -10);
        cairo_close_path(cr);
        setColour(cr, palette::black, 0.45);
        cairo_fill(cr);
    });

    // Blood stains in three colours and four sizes, centred on their hotspot.
    struct Stain {
        char const* stem;
        Rgb colour;
        float hot[4][2];
    };
    Stain const stains[] = {
        {"blood_green", hex(0x8aaf30), {{-8, -7.5f}, {-5, -5}, {-14.5f, -13.5f}, {-39.5f, -44}}},
        {"blood_red", hex(0x942e16), {{-8, -8.5f}, {-5, -5}, {-13.5f, -14.5f}, {-39.5f, -44}}},
        {"blood_pink", hex(0xef9c6a), {{-8, -8}, {-5, -5}, {-13, -12}, {-40, -34}}},
    };
    for (Stain const& s : stains)
        for (int i = 0; i < 4; ++i) {
            float hx = s.hot[i][0], hy = s.hot[i][1];
            int w = int(std::ceil(-2 * hx)), h = int(std::ceil(-2 * hy));
            Rgb colour = s.colour;
            c.add(legacy(s.stem, i), w, h, hx, hy,
                  [hx, hy, colour, i](cairo_t* cr) { drawSplat(cr, -hx - 1, -hy - 1, colour, uint32_t(i * 13 + 5)); });
        }

    // Ground marks.
    c.add(legacy("carpet", 0), 128, 72, 0, 0, [](cairo_t* cr) {
        roundedRectPath(cr, 2, 2, 124, 68, 4);
        fillOutlined(cr, hex(0x9a2a30), 2);
        roundedRectPath(cr, 10, 10, 108, 52, 3);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::gold);
        cairo_stroke(cr);
        ellipsePath(cr, 64, 36, 20, 12);
        fillOutlined(cr, hex(0x2a4a8a), 1.5);
    });
    c.add(legacy("laser_hole", 0), 18, 18, -9, -9, [](cairo_t* cr) { drawScorch(cr, 8.5, 3); });
    float const smudges[3][2] = {{-79, -78}, {-80, -78}, {-62, -61}};
    for (int i = 0; i < 3; ++i) {
        float hx = smudges[i][0], hy = smudges[i][1];
        c.add(legacy("explosion_smudge", i), int(-2 * hx), int(-2 * hy), hx, hy,
              [hx, i](cairo_t* cr) { drawScorch(cr, -hx - 2, uint32_t(i + 20)); });
    }
    for (int i = 0; i < 4; ++i) {
        c.add(legacy("road_line", i), 64, 16, 0, 0, [i](cairo_t* cr) {
            roundedRectPath(cr, 4 + i * 2, 5, 56 - i * 4, 6, 2);
            fillOnly(cr, hex(0xf2f0e6), 0.85 - i * 0.1);
        });
        c.add(legacy("road_line_vertical", i), 16, 64, 0, 0, [i](cairo_t* cr) {
            roundedRectPath(cr, 5, 4 + i * 2, 6, 56 - i * 4, 2);
            fillOnly(cr, hex(0xf2f0e6), 0.85 - i * 0.1);
        });
    }
    float const holes[6][2] = {{-32, -16}, {-48, -17}, {-28, -16}, {-32, -30}, {-27, -18}, {-41, -21}};
    for (int i = 0; i < 6; ++i) {
        float hx = holes[i][0], hy = holes[i][1];
        c.add(legacy("mud_holes", i), int(-2 * hx), int(-2 * hy), hx, hy, [hx, hy, i](cairo_t* cr) {
            drawSplat(cr, -hx - 2, -hy - 2, palette::dirt.darker(0.2), uint32_t(i + 60), 0.85);
            drawSplat(cr, (-hx - 2) * 0.55, (-hy - 2) * 0.5, hex(0x4a3a2a), uint32_t(i + 70), 0.9);
        });
    }
    float const splashes[2] = {-25, -24};
    for (int i = 0; i < 2; ++i)
        c.add(legacy("water_splash_recruit", i), int(-2 * splashes[i]), 38, splashes[i], -19, [i](cairo_t* cr) {
            for (int ring = 0; ring < 2; ++ring) {
                ellipsePath(cr, 0, 0, 22 - ring * 8 - i * 2, 16 - ring * 6 - i * 2);
                cairo_set_line_width(cr, 2.5 - ring);
                setColour(cr, palette::white, 0.85);
                cairo_stroke(cr);
            }
        });
    c.add(legacy("airfield_line", 0), 256, 24, 0, 0, [](cairo_t* cr) {
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, 8 + i * 64, 6, 40, 12);
            fillOnly(cr, hex(0xf0f0f0), 0.9);
        }
    });
    c.add(legacy("airfield_crates", 0), 200, 120, 0, 0, [](cairo_t* cr) {
        Dice dice(77);
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 30 + (i % 3) * 60 + dice.range(-4, 4), 34 + (i / 3) * 52 + dice.range(-4, 4));
            drawCrate(cr, 46, 40);
            cairo_restore(cr);
        }
    });

    // Pickups.
    c.add(legacy("money", 0), 64, 40, -32, -16, [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            roundedRectPath(cr, -24 + i * 4.0, -10 + i * 3.0, 40, 20, 2);
            fillOutlined(cr, hex(0x6fae5a), 1.5);
        }
        paintText(cr, "$", 4, 6, 14, palette::white);
    });
    c.add(legacy("hint", 0), 68, 48, -34, -21, [](cairo_t* cr) {
        roundedRectPath(cr, -26, -18, 52, 36, 6);
        fillOutlined(cr, hex(0xf6f0d8), 2);
        paintText(cr, "?", 0, 0, 24, hex(0x2f5fb8));
    });
    c.add(legacy("rank_boost", 0), 46, 52, -23, -26, [](cairo_t* cr) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            double r = i % 2 ? 8.0 : 19.0, a = -M_PI / 2 + i * M_PI / 5;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        fillOutlined(cr, palette::gold, 2);
    });
    Rgb const pillColours[4] = {palette::red, hex(0x3a8ad0), hex(0x4ab04a), hex(0xe0c030)};
    for (int i = 0; i < 4; ++i) {
        Rgb colour = pillColours[i];
        c.add(legacy("pills", i), 48, 34, -24, -16, [colour](cairo_t* cr) {
            roundedRectPath(cr, -14, -12, 28, 26, 4);
            fillOutlined(cr, palette::white, 2);
            cairo_rectangle(cr, -3, -8, 6, 18);
            cairo_rectangle(cr, -9, -2, 18, 6);
            fillOnly(cr, colour);
        });
    }
}
