// Static props and decals: small things on the ground,
// shadow blobs, blood stains and ground marks, pickups and clouds.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <string>
#include <vector>

namespace {

// A mushroom on its box: a stem standing on the bottom edge, a cap as wide
// as the box over it.
void drawMushroom(cairo_t* cr, FootBox const& b, Rgb cap) {
    double w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
    groundShadow(cr, cx, b.y1, w * 0.5, w * 0.18, 0.3);
    drawCylinder(cr, cx, b.y1, w * 0.16, h * 0.5, hex(0xf2e8d0), 1.4);
    double rim = b.y1 - w * 0.08 - h * 0.45;
    ellipsePath(cr, cx, rim, w * 0.52, w * 0.15);
    fillOutlined(cr, hex(0xd8ccb0), 1.4);
    cairo_move_to(cr, cx - w * 0.52, rim);
    cairo_curve_to(cr, cx - w * 0.52, rim - h * 0.75, cx + w * 0.52, rim - h * 0.75, cx + w * 0.52, rim);
    cairo_curve_to(cr, cx + w * 0.3, rim + w * 0.12, cx - w * 0.3, rim + w * 0.12, cx - w * 0.52, rim);
    cairo_close_path(cr);
    fillOutlined(cr, cap, 1.6);
    ellipsePath(cr, cx - w * 0.18, rim - h * 0.38, w * 0.14, h * 0.08);
    fillOnly(cr, cap.lighter(0.35), 0.8);
    Dice dice(uint32_t(w * 10));
    for (int i = 0; i < 5; ++i) {
        ellipsePath(cr, cx + dice.range(-0.34, 0.34) * w, rim - dice.range(0.1, 0.45) * h, w * 0.06, w * 0.045);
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

// A barrel standing on its box, or lying on its side along it with one lid
// turned towards `lidSide`.
void drawBarrel(cairo_t* cr, FootBox const& b, Rgb colour, bool tipped, int lidSide) {
    double w = b.x1 - b.x0, cx = (b.x0 + b.x1) / 2;
    groundShadow(cr, cx + 4, b.y1, w * 0.55, w * 0.2, 0.32);
    if (!tipped) {
        double r = w / 2, height = 33;
        drawCylinder(cr, cx, b.y1, r, height, colour, 2);
        double base = b.y1 - r * groundDepth;
        for (double z : {height * 0.3, height * 0.72}) {
            cairo_save(cr);
            cairo_translate(cr, cx, base - z);
            cairo_scale(cr, r, r * groundDepth);
            cairo_arc(cr, 0, 0, 1, 0, M_PI);
            cairo_restore(cr);
            cairo_set_line_width(cr, 2);
            setColour(cr, colour.darker(0.4));
            cairo_stroke(cr);
        }
        // A hazard mark on the front.
        double y = base - height * 0.5;
        cairo_move_to(cr, cx, y - 6);
        cairo_line_to(cr, cx + 6, y + 5);
        cairo_line_to(cr, cx - 6, y + 5);
        cairo_close_path(cr);
        fillOutlined(cr, palette::gold, 1.2);
        return;
    }
    // Lying: the round side faces up and forward, so the silhouette is
    // 1.12 radii either side of its middle.
    double r = 15, half = 1.118 * r, mid = b.y1 - half;
    double x0 = b.x0 + (lidSide < 0 ? 6 : 0), x1 = b.x1 - (lidSide > 0 ? 6 : 0);
    cairo_rectangle(cr, x0, mid - half, x1 - x0, 2 * half);
    fillRounded(cr, {0, mid - half}, {0, mid + half}, colour, 2);
    for (double f : {0.28, 0.72}) {
        double x = x0 + (x1 - x0) * f;
        cairo_move_to(cr, x, mid - half);
        cairo_line_to(cr, x, mid + half);
    }
    cairo_set_line_width(cr, 2);
    setColour(cr, colour.darker(0.4));
    cairo_stroke(cr);
    ellipsePath(cr, lidSide > 0 ? x1 : x0, mid, 6, half);
    fillOutlined(cr, colour.lighter(0.15), 2);
    ellipsePath(cr, lidSide > 0 ? x1 : x0, mid - half * 0.4, 2, 3);
    fillOnly(cr, colour.darker(0.4));
}

void addMushrooms(Catalogue& c) {
    struct MushroomKind {
        int w, h;
        Rgb cap;
    };
    MushroomKind const mushrooms[] = {{62, 44, palette::red},
                                      {96, 60, hex(0xc05a2a)},
                                      {64, 46, hex(0xd8a040)},
                                      {64, 44, hex(0x9a4ab0)},
                                      {64, 46, hex(0x8a6a4a)}};
    for (int i = 0; i < 5; ++i) {
        MushroomKind m = mushrooms[i];
        std::string name = "legacy::mushroom_" + std::to_string(i + 1) + "_frame_0";
        c.addFixed(name, m.w, m.h, [name, m](cairo_t* cr) { drawMushroom(cr, pictureBoxes(name).front(), m.cap); });
    }
}

// A cart, a snowman, something afloat and the mine detector's mark.
void addOddments(Catalogue& c) {
    // A hand cart: wheels at either side of its bed, its shafts resting on
    // the ground in front.
    c.addFixed(legacy("wagon", 0), 128, 100, [](cairo_t* cr) {
        groundShadow(cr, 14, 26, 50, 12, 0.3);
        auto wheel = [cr](double x, double foot) {
            ellipsePath(cr, x, foot - 12, 3.5, 12);
            fillOutlined(cr, palette::darkWood, 1.5);
            ellipsePath(cr, x, foot - 12, 1.5, 3);
            fillOnly(cr, palette::gunmetal);
        };
        wheel(-29, 4);
        wheel(55, 4);
        drawPrism(cr, {{-26, 24}, {52, 24}, {52, -2}, {-26, -2}}, 8, 26, palette::wood, 1.8);
        cairo_rectangle(cr, -22, -26, 70, 22);
        fillOnly(cr, palette::darkWood, 0.5);
        for (double x : {-10.0, 10.0, 30.0}) {
            ellipsePath(cr, x, -14, 9, 6);
            fillOutlined(cr, hex(0xc8b078), 1.3);
        }
        for (double x = -20; x < 52; x += 13) {
            cairo_move_to(cr, x, 24 - 26);
            cairo_line_to(cr, x, 24 - 8);
        }
        cairo_set_line_width(cr, 1.2);
        setColour(cr, palette::darkWood);
        cairo_stroke(cr);
        wheel(-29, 26);
        wheel(55, 26);
        for (double x : {-3.0, 37.0}) {
            cairo_move_to(cr, x, 24 - 14);
            cairo_line_to(cr, x, 46);
        }
        cairo_move_to(cr, -5, 44);
        cairo_line_to(cr, 39, 44);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, palette::wood, 6, 3.5);
    });
    c.addFixed(legacy("snowman", 0), 172, 110, [](cairo_t* cr) {
        groundShadow(cr, 4, 22, 36, 10, 0.3);
        ellipsePath(cr, 1.5, 2, 30, 20);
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
    c.addFixed(legacy("water_floating_01", 0), 120, 106, [](cairo_t* cr) {
        cairo_rotate(cr, 0.5);
        // Only a thin ripple where the water laps at the log: the river shows round it.
        roundedRectPath(cr, -44, -12.5, 88, 25, 12.5);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::white, 0.35);
        cairo_stroke(cr);
        roundedRectPath(cr, -40, -9, 80, 18, 9);
        fillOutlined(cr, palette::wood, 2);
        ellipsePath(cr, 40, 0, 5, 9);
        fillOutlined(cr, palette::wood.lighter(0.3), 1.5);
    });
    c.addFixed(legacy("mine_indicator", 0), 30, 20, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 12, 7);
        fillOutlined(cr, palette::gunmetal, 1.5);
        ellipsePath(cr, 0, -1, 4, 3);
        fillOutlined(cr, palette::red, 1);
    });
}

void addBones(Catalogue& c) {
    for (int i = 0; i < 3; ++i)
        c.addFixed(legacy("skull", i), 114, 72, [i](cairo_t* cr) {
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
    for (int i = 0; i < 3; ++i)
        c.addFixed(legacy("skeleton", i), 136, 72, [i](cairo_t* cr) {
            // Lying spread out within its collision box, skull to the left.
            cairo_translate(cr, 18, -8);
            cairo_scale(cr, 0.8, 1);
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
            strokeOutlined(cr, bone, 6, 3.5);
            ellipsePath(cr, -38, 0, 10, 9);
            fillOutlined(cr, bone, 2);
            ellipsePath(cr, -41, -3, 2.5, 2.5);
            ellipsePath(cr, -41, 3, 2.5, 2.5);
            fillOnly(cr, palette::outline);
        });
}

void addBatteries(Catalogue& c) {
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
    // Drawn at 0.7: a block as wide as its box, standing on its bottom edge.
    c.addFixed(legacy("car_battery", 0), 80, 64, [](cairo_t* cr) {
        FootBox b = pictureBoxes(legacy("car_battery", 0)).front();
        double x0 = std::max(b.x0, -34.0);
        groundShadow(cr, 4, b.y1, 40, 10, 0.3);
        drawBlock(cr, x0, b.x1, b.y1, 24, 26, hex(0x2a2a2a), 2);
        cairo_rectangle(cr, x0, b.y1 - 26, b.x1 - x0, 8);
        fillOutlined(cr, hex(0xd8c830), 1.5);
        for (int side = -1; side <= 1; side += 2) {
            double x = (x0 + b.x1) / 2 + side * 20;
            drawCylinder(cr, x, b.y1 - 26 - 4, 5, 6, side < 0 ? palette::red : palette::steel, 1.3);
        }
        paintText(cr, "+   -", (x0 + b.x1) / 2, b.y1 - 9, 14, palette::white);
    });
    c.addFixed(legacy("car_battery_icon", 0), 48, 50, [battery](cairo_t* cr) { battery(cr, 0.7); });
}

void addBarrelsAndCrates(Catalogue& c) {
    struct BarrelKind {
        Rgb colour;
        bool tipped;
    };
    BarrelKind const barrels[] = {{palette::red, false}, {hex(0x3a7ac0), true}, {palette::khaki, true}};
    for (int i = 0; i < 3; ++i) {
        BarrelKind b = barrels[i];
        c.addFixed(legacy("barrel", i), 100, 64, [b, i](cairo_t* cr) {
            drawBarrel(cr, pictureBoxes(legacy("barrel", i)).front(), b.colour, b.tipped, i == 1 ? 1 : -1);
        });
    }
    c.addFixed(legacy("crate", 0), 84, 54, [](cairo_t* cr) {
        groundShadow(cr, 4, 24, 26, 8, 0.3);
        drawBlock(cr, -22, 22, 24, 28, 24, palette::wood, 2);
        cairo_move_to(cr, -19, 21);
        cairo_line_to(cr, 19, 3);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, palette::darkWood);
        cairo_stroke(cr);
    });
}

// Clouds are drawn centred at five times their size, their shadows at
// thirteen, over the whole world, and the levels make them see-through. A
// cloud covers most of the view, so it stays thin: at the levels' usual 0.4
// the ground, water and props under it keep nine tenths of their colour.
// A heap of round puffs on a flatter base, lit from the upper left and
// grey underneath, with sky between the puffs at the edge; the shadow is
// the same heap, dark and faint, so the ground reads through it.
void drawCloud(cairo_t* cr, double rx, double ry, bool shadow, uint32_t seed) {
    Dice dice(seed);
    Rgb tone = shadow ? palette::black : palette::white;
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    // The base: a row of small puffs; above it, fewer and larger ones.
    double base = ry * 0.62;
    int low = std::max(4, int(rx / (ry * 0.22)));
    for (int i = 0; i < low; ++i) {
        double f = -1 + 2 * (i + 0.5) / low;
        double r = ry * dice.range(0.34, 0.42);
        puffs.push_back({f * (rx - r), base - r + dice.range(-0.05, 0.05) * ry, r});
    }
    int high = std::max(3, int(rx / (ry * 0.5)));
    for (int i = 0; i < high; ++i) {
        double f = -1 + 2 * (i + 0.5) / high;
        double r = ry * (std::abs(f) < 0.4 ? 0.62 : dice.range(0.42, 0.5));
        puffs.push_back({f * rx * 0.5 + dice.range(-0.05, 0.05) * rx, base - ry * 0.45 - r * 0.6, r});
    }
    cairo_push_group(cr);
    for (Puff const& p : puffs) {
        double r = std::min({p.r, rx - std::abs(p.x), ry - std::abs(p.y)});
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, r, r);
        fillSoftDisc(cr, {{0, tone, 1}, {0.65, tone, 0.95}, {0.88, tone, 0.5}, {1, tone, 0}});
        cairo_restore(cr);
    }
    if (!shadow) {
        // Shade: lit towards the upper left, grey on the underside.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_pattern_t* shade = cairo_pattern_create_linear(-rx * 0.3, -ry, rx * 0.3, ry);
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(shade, 0.55, 0.86, 0.89, 0.94, 0.4);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.6, 0.65, 0.74, 0.9);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, shadow ? 0.36 : 0.24);
}

void addClouds(Catalogue& c) {
    std::string const clouds[] = {legacy("cloud", 0), legacy("cloud", 2)};
    c.addCentred(clouds[0], fixedHotspot(clouds[0]), [](cairo_t* cr) { drawCloud(cr, 88, 76, false, 1); });
    c.addCentred(legacy("cloud", 1), 70, 62, [](cairo_t* cr) { drawCloud(cr, 34, 30, true, 1); });
    c.addCentred(clouds[1], fixedHotspot(clouds[1]), [](cairo_t* cr) { drawCloud(cr, 84, 43, false, 2); });
    c.addCentred(legacy("cloud", 3), 66, 36, [](cairo_t* cr) { drawCloud(cr, 32, 17, true, 2); });
}

void addShadowBlobs(Catalogue& c) {
    // Shadow blobs: soft ellipses as wide as their hotspot says. The
    // creatures draw their own under their feet.
    struct BlobKind {
        char const* stem;
        int w, h;
    };
    BlobKind const blobs[] = {
        {"blob_grenade", 38, 14}, {"blob_rocket", 30, 12}, {"blob_tombstone", 36, 16},
        {"blob_saucer", 64, 38},  {"blob_debris", 60, 40},
    };
    for (BlobKind const& b : blobs) {
        std::string name = legacy(b.stem, 0);
        c.addFixed(name, b.w, b.h, [b, hot = fixedHotspot(name)](cairo_t* cr) {
            drawSoftBlob(cr, hot.x + b.w / 2.0, hot.y + b.h / 2.0, b.w / 2.0, b.h / 2.0);
        });
    }
    // A car's and the tank's shadows lie under their hulls, whose middles
    // stand below their positions; the blobs are drawn stretched by (1.8, 1.9)
    // and (1.7, 2.6).
    c.addFixed(legacy("blob_vehicle", 0), 68, 36, [](cairo_t* cr) { drawSoftBlob(cr, 0.5, 6.8, 15, 10); });
    c.addFixed(legacy("blob_tank", 0), 64, 32, [](cairo_t* cr) { drawSoftBlob(cr, 0, 6.5, 19, 8); });
    // Under glowing shots a faint one. The beads of a laser fence are drawn
    // from their corner, their light half a bead (32, 32) off their position;
    // the blob, drawn at 0.6, lies on the ground below that light.
    c.addFixed(legacy("blob_laser", 0), 110, 70, [](cairo_t* cr) { shadowBlob(cr, 53, 75, 27, 8, 0.2); });
    // The plane's shadow keeps the plane's outline.
    c.addFixed(legacy("blob_plane", 0), 120, 76, [](cairo_t* cr) {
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
}

void addStains(Catalogue& c) {
    // Blood stains in three colours and four sizes, centred on their hotspot.
    struct Stain {
        char const* stem;
        Rgb colour;
    };
    Stain const stains[] = {
        {"blood_green", hex(0x8aaf30)},
        {"blood_red", hex(0x942e16)},
        {"blood_pink", hex(0xef9c6a)},
    };
    for (Stain const& s : stains)
        for (int i = 0; i < 4; ++i) {
            std::string name = legacy(s.stem, i);
            Hotspot hot = fixedHotspot(name);
            Rgb colour = s.colour;
            c.addCentred(name, hot, [hot, colour, i](cairo_t* cr) {
                drawSplat(cr, -hot.x - 1, -hot.y - 1, colour, uint32_t(i * 13 + 5));
            });
        }
}

void addGroundMarks(Catalogue& c) {
    // Ground marks.
    // The saucers' landing carpet: a runner rolled out south from under the
    // hatch (the levels lay it with the saucer's middle at x 58 or so and
    // 90 to 130 above the belly's foot), long enough that a good length of it
    // shows past the rim, fringe and all, and reads as a carpet.
    c.addFixed(legacy("carpet", 0), 128, 136, [](cairo_t* cr) {
        double const x0 = 34, x1 = 84, end = 126;
        Rgb const cloth = hex(0x9a2a30);
        cairo_rectangle(cr, x0, 2, x1 - x0, end - 2);
        fillOutlined(cr, cloth, 2);
        for (double x : {x0 + 5, x1 - 5}) {
            cairo_move_to(cr, x, 2);
            cairo_line_to(cr, x, end - 5);
        }
        cairo_move_to(cr, x0 + 5, end - 5);
        cairo_line_to(cr, x1 - 5, end - 5);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, palette::gold);
        cairo_stroke(cr);
        // A pattern of diamonds down the middle.
        for (double y = 14; y < end - 12; y += 16) {
            cairo_move_to(cr, (x0 + x1) / 2, y - 6);
            cairo_line_to(cr, (x0 + x1) / 2 + 7, y);
            cairo_line_to(cr, (x0 + x1) / 2, y + 6);
            cairo_line_to(cr, (x0 + x1) / 2 - 7, y);
            cairo_close_path(cr);
            fillOnly(cr, cloth.lighter(0.25));
        }
        for (double x = x0 + 2; x <= x1 - 2; x += 3.5) {
            cairo_move_to(cr, x, end + 1);
            cairo_line_to(cr, x, end + 6);
        }
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::gold.darker(0.15));
        cairo_stroke(cr);
    });
    c.addFixed(legacy("laser_hole", 0), 18, 18, [](cairo_t* cr) { drawScorch(cr, 8.5, 3); });
    for (int i = 0; i < 3; ++i) {
        std::string name = legacy("explosion_smudge", i);
        Hotspot hot = fixedHotspot(name);
        c.addCentred(name, hot, [hot, i](cairo_t* cr) { drawScorch(cr, -hot.x - 2, uint32_t(i + 20)); });
    }
    for (int i = 0; i < 4; ++i) {
        c.addFixed(legacy("road_line", i), 64, 16, [i](cairo_t* cr) {
            roundedRectPath(cr, 4 + i * 2, 5, 56 - i * 4, 6, 2);
            fillOnly(cr, hex(0xf2f0e6), 0.85 - i * 0.1);
        });
        c.addFixed(legacy("road_line_vertical", i), 16, 64, [i](cairo_t* cr) {
            roundedRectPath(cr, 5, 4 + i * 2, 6, 56 - i * 4, 2);
            fillOnly(cr, hex(0xf2f0e6), 0.85 - i * 0.1);
        });
    }
    for (int i = 0; i < 6; ++i) {
        std::string name = legacy("mud_holes", i);
        Hotspot hot = fixedHotspot(name);
        c.addCentred(name, hot, [hot, i](cairo_t* cr) {
            drawSplat(cr, -hot.x - 2, -hot.y - 2, palette::dirt.darker(0.2), uint32_t(i + 60), 0.85);
            drawSplat(cr, (-hot.x - 2) * 0.55, (-hot.y - 2) * 0.5, hex(0x4a3a2a), uint32_t(i + 70), 0.9);
        });
    }
    for (int i = 0; i < 2; ++i) {
        std::string name = legacy("water_splash_recruit", i);
        c.addCentred(name, fixedHotspot(name), [i](cairo_t* cr) {
            for (int ring = 0; ring < 2; ++ring) {
                ellipsePath(cr, 0, 0, 22 - ring * 8 - i * 2, 16 - ring * 6 - i * 2);
                cairo_set_line_width(cr, 2.5 - ring);
                setColour(cr, palette::white, 0.85);
                cairo_stroke(cr);
            }
        });
    }
}

void addAirfield(Catalogue& c) {
    // One dash of a runway line running down to the left: the apron lays
    // these from their top-left corners one step of about (-107, 90) or
    // (-156, 130) apart, so the dashes of a line fall on one straight line.
    c.addFixed(legacy("airfield_line", 0), 94, 82, [](cairo_t* cr) {
        double const angle = 140 * M_PI / 180, length = 104, width = 9;
        cairo_translate(cr, 86.6, 7.4);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, 0, -width / 2, length, width);
        fillOnly(cr, palette::runwayPaint);
    });
    c.addFixed(legacy("airfield_crates", 0), 200, 120, [](cairo_t* cr) {
        Dice dice(77);
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 30 + (i % 3) * 60 + dice.range(-4, 4), 34 + (i / 3) * 52 + dice.range(-4, 4));
            drawCrate(cr, 46, 40);
            cairo_restore(cr);
        }
    });
}

void addPickups(Catalogue& c) {
    // Pickups.
    c.addFixed(legacy("money", 0), 64, 40, [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            roundedRectPath(cr, -24 + i * 4.0, -10 + i * 3.0, 40, 20, 2);
            fillOutlined(cr, hex(0x6fae5a), 1.5);
        }
        paintText(cr, "$", 4, 6, 14, palette::white);
    });
    c.addFixed(legacy("hint", 0), 68, 48, [](cairo_t* cr) {
        roundedRectPath(cr, -26, -18, 52, 36, 6);
        fillOutlined(cr, hex(0xf6f0d8), 2);
        paintText(cr, "?", 0, 0, 24, hex(0x2f5fb8));
    });
    c.addFixed(legacy("rank_boost", 0), 46, 52, [](cairo_t* cr) {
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
        c.addFixed(legacy("pills", i), 48, 34, [colour](cairo_t* cr) {
            roundedRectPath(cr, -14, -12, 28, 26, 4);
            fillOutlined(cr, palette::white, 2);
            cairo_rectangle(cr, -3, -8, 6, 18);
            cairo_rectangle(cr, -9, -2, 18, 6);
            fillOnly(cr, colour);
        });
    }
}

} // namespace

void addProps(Catalogue& c) {
    addMushrooms(c);
    addOddments(c);
    addBones(c);
    addBatteries(c);
    addBarrelsAndCrates(c);
    addClouds(c);
    addShadowBlobs(c);
    addStains(c);
    addGroundMarks(c);
    addAirfield(c);
    addPickups(c);
}
