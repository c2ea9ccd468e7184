// Effects: explosions, smoke, sprays, chips and holes, debris of every kind,
// teleports, checkpoint marks, muzzle flashes, grenades, weather pieces.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

#include <vector>

namespace {

// Walks once round the origin through twice `points` corners, even ones far out and odd ones near
// in, and closes them into a star. The dice start afresh from the seed, so the outline depends on
// the arguments alone.
void starburst(cairo_t* cr, double inner, double outer, int points, Rgb colour, uint32_t seed, double width = 3) {
    Dice dice(seed);
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = i * M_PI / points;
        // The tips' factor stops at 1.0, so no corner passes `outer`; the notches may go a little
        // beyond `inner`. For 52.8 and 96 the notches fall between 44.88 and 55.44, the tips
        // between 76.8 and 96.
        double r = i % 2 ? inner * dice.range(0.85, 1.05) : outer * dice.range(0.8, 1.0);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    fillOutlined(cr, colour, width);
}

// Stacks three stars from large to small. The order matters: each later star covers the middle of
// the one before, and the word goes on last.
void explosion(cairo_t* cr, std::string const& word, Rgb fill, uint32_t seed, double size) {
    starburst(cr, size * 0.55, size, 14, hex(0xd8401c), seed, 4);
    starburst(cr, size * 0.42, size * 0.78, 12, fill, seed + 1, 3);
    starburst(cr, size * 0.3, size * 0.5, 10, hex(0xfff4b0), seed + 2, 2);
    paintText(cr, word, 0, 0, size * 0.42, hex(0xffe23a));
}

// Seven soft discs in a ring make one cloud, denser where they overlap. A disc sits 0.4 r out and
// has a radius of at most 0.6 r, so nothing passes r.
void puff(cairo_t* cr, double r, Rgb colour, double alpha, uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7 + dice.range(-0.3, 0.3), d = r * 0.4;
        double cx = d * std::cos(a), cy = d * std::sin(a), rr = r * dice.range(0.45, 0.6);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rr);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 0.7, colour.r, colour.g, colour.b, alpha * 0.7);
        // The last stop keeps the colour and drops only the alpha, so the rim fades without
        // changing hue.
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so the one from the create call must be
        // dropped in each round or the pattern leaks.
        cairo_pattern_destroy(p);
    }
}

void chunk(cairo_t* cr, double rx, double ry, Rgb colour, uint32_t seed) {
    Dice dice(seed);
    cairo_new_path(cr);
    // The product is cut to a whole number: a unit of 0.5 gives 5 + 1 = 6 corners.
    int corners = 5 + int(dice.unit() * 3);
    double turn = dice.range(0, M_PI);
    for (int i = 0; i < corners; ++i) {
        double a = turn + i * 2 * M_PI / corners, k = dice.range(0.65, 1.0);
        cairo_line_to(cr, rx * k * std::cos(a), ry * k * std::sin(a));
    }
    cairo_close_path(cr);
    fillOutlined(cr, colour, 1.3);
    ellipsePath(cr, -rx * 0.25, -ry * 0.25, rx * 0.3, ry * 0.25);
    fillOnly(cr, colour.lighter(0.3), 0.8);
}

// Marks that tell the kinds of debris apart.
void wheel(cairo_t* cr, double r) {
    ellipsePath(cr, 0, 0, r, r);
    fillOutlined(cr, hex(0x222222), 1.3);
    ellipsePath(cr, 0, 0, r * 0.45, r * 0.45);
    fillOutlined(cr, palette::steel, 1.0);
}

void bolts(cairo_t* cr, double rx, double ry) {
    for (int i = 0; i < 3; ++i) {
        // 2.1 is close to a third of a turn, so the bolts sit at 0.4, 2.5 and 4.6 radians, almost
        // evenly round the middle.
        double a = i * 2.1 + 0.4;
        ellipsePath(cr, rx * 0.45 * std::cos(a), ry * 0.45 * std::sin(a), 1.3, 1.3);
        fillOnly(cr, palette::outline);
    }
}

void stripes(cairo_t* cr, double rx, double ry, Rgb colour) {
    // The clip confines the lines to an ellipse inside the piece, so they can be drawn at full
    // height. cairo_clip also uses up the path, leaving it empty for the lines. The stroke has to
    // come before the restore, which lifts the clip.
    cairo_save(cr);
    ellipsePath(cr, 0, 0, rx * 0.7, ry * 0.7);
    cairo_clip(cr);
    for (double x = -rx; x < rx; x += 4) {
        cairo_move_to(cr, x, -ry);
        cairo_line_to(cr, x, ry);
    }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The stain is laid first, a little low and to the right, and the chunk over it is smaller, so
// blood shows round the flesh. The stain reaches 1.05 times rx and ry, slightly beyond the radii
// passed in.
void gib(cairo_t* cr, double rx, double ry, Rgb colour, Rgb blood, uint32_t seed) {
    ellipsePath(cr, rx * 0.1, ry * 0.15, rx * 0.95, ry * 0.9);
    setColour(cr, blood, 0.7);
    cairo_fill(cr);
    chunk(cr, rx * 0.75, ry * 0.7, colour, seed);
}

// A kind of debris: a frame for each piece its fixed series holds, drawn
// within rx, ry of the anchor.
struct DebrisKind {
    // Serves both to look up the hotspots of the series and to build the name of each frame.
    char const* stem;
    // The seed sets more than the outline: several kinds use its remainder by 2 or 3 to choose a
    // colour or a shape.
    std::function<void(cairo_t*, double rx, double ry, uint32_t seed)> draw;
};

// Explosions, smoke puffs and the ring a splash leaves.
void addBlasts(Catalogue& c) {
    c.addCentred("fx::explosion_01_boom", 200, 200, [](cairo_t* cr) { explosion(cr, "BOOM", hex(0xf08a1c), 1, 96); });
    c.addCentred("fx::explosion_02_crash", 200, 200, [](cairo_t* cr) { explosion(cr, "CRASH", hex(0xf0a01c), 2, 96); });
    c.addCentred("fx::explosion_03_bang", 200, 200, [](cairo_t* cr) { explosion(cr, "BANG", hex(0xf07a1c), 3, 96); });
    // The bigger star needs the bigger frame: 116 of the 120 from middle to side, against 96 of
    // 100 for the others.
    c.addCentred("fx::explosion_04_destroy", 240, 240,
                 [](cairo_t* cr) { explosion(cr, "BLAM", hex(0xe8601c), 4, 116); });
    // Built from its own stars, since explosion() fixes a red outer star, a pale inner one and
    // yellow lettering.
    c.addCentred("fx::explosion_05_splat", 200, 200, [](cairo_t* cr) {
        starburst(cr, 56, 92, 16, hex(0x7ab030), 5, 4);
        starburst(cr, 40, 66, 12, hex(0xb0e050), 6, 3);
        paintText(cr, "SPLAT", 0, 0, 38, palette::white);
    });
    c.addCentred("fx::smoke04", 64, 64, [](cairo_t* cr) { puff(cr, 30, hex(0x5a5550), 0.85, 7); });
    c.addCentred("fx::smoke04white", 64, 64, [](cairo_t* cr) { puff(cr, 30, palette::white, 0.9, 8); });
    c.addCentred("fx::water_circle_1", 128, 128, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0, 58, 0, 2 * M_PI);
        cairo_set_line_width(cr, 6);
        setColour(cr, palette::white, 0.9);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, 44, 0, 2 * M_PI);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::white, 0.5);
        cairo_stroke(cr);
    });
}

void addHitMarks(Catalogue& c) {
    // Sprays, chips and holes are light so the game can tint them.
    for (int i = 0; i < 4; ++i)
        c.add("fx::bullet_spray_" + std::to_string(i + 1), 64, 64, -32, -64, [i](cairo_t* cr) {
            // The box runs from 64 above the origin down to it, so the spray rises from the
            // anchor. Each picture has its own seed, 40 to 43.
            Dice dice(40 + i);
            for (int k = 0; k < 14; ++k) {
                // y grows downwards, so -pi / 2 points up; 0.9 radians either way opens a fan of
                // about 103 degrees.
                double a = -M_PI / 2 + dice.range(-0.9, 0.9), d = dice.range(8, 56);
                ellipsePath(cr, d * std::cos(a), d * std::sin(a) + 2, dice.range(1.5, 4), dice.range(1.5, 4));
                fillOnly(cr, hex(0xf0f0f0), 0.9);
            }
        });
    for (int i = 0; i < 7; ++i)
        c.add("fx::blood_splatter_big_" + std::to_string(i + 1), 160, 128, -80, -120, [i](cairo_t* cr) {
            Dice dice(60 + i);
            // The pool and its drops are gathered in one path and filled once at the end. Filled
            // one by one at alpha 0.95, they would show where they overlap.
            cairo_new_path(cr);
            ellipsePath(cr, 0, -30, 40 + i * 3, 26);
            for (int k = 0; k < 16; ++k) {
                double a = -M_PI / 2 + dice.range(-1.4, 1.4), d = dice.range(30, 100);
                // Far drops are smaller: the factor falls from about 0.79 at distance 30 to 0.29
                // at 100. Distances must stay below 140, or the radius would drop to zero and turn
                // negative.
                double r = dice.range(3, 10) * (1 - d / 140);
                ellipsePath(cr, d * std::cos(a) * 0.8, d * std::sin(a) * 0.9 - 10, r, r);
            }
            fillOnly(cr, hex(0xf4f0f0), 0.95);
        });
    c.add("fx::bullet_debris_1", 12, 12, -6, -12, [](cairo_t* cr) { chunk(cr, 4.5, 3.5, hex(0xe8e8e8), 3); });
    c.addCentred("fx::bullet_hole_1", 32, 32, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 12, 12);
        setColour(cr, hex(0x302820), 0.5);
        cairo_fill(cr);
        ellipsePath(cr, 0, 0, 6, 6);
        fillOnly(cr, hex(0x1a1410));
    });
}

// Debris: pieces roughly twice as large as their hotspot reaches.
std::vector<DebrisKind> fleshDebris() {
    return {
        {"alien_gibs",
         [](cairo_t* cr, double rx, double ry, uint32_t s) { gib(cr, rx, ry, palette::alienGreen, hex(0x8aaf30), s); }},
        {"brain_gibs",
         [](cairo_t* cr, double rx, double ry, uint32_t s) { gib(cr, rx, ry, palette::brainPink, hex(0xef9c6a), s); }},
        {"sheep_gibs",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             // Seeds rise by one from piece to piece, so wool and red flesh alternate within the
             // series.
             Rgb flesh = s % 2 ? palette::wool : hex(0xb04040);
             gib(cr, rx, ry, flesh, hex(0x942e16), s);
         }},
        {"furball_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             Dice dice(s);
             cairo_new_path(cr);
             for (int i = 0; i < 24; ++i) {
                 // Every second corner is held at 0.6 and those between reach 0.9 to 1, which
                 // makes twelve spikes of uneven length.
                 double a = i * M_PI / 12, k = i % 2 ? 0.6 : dice.range(0.9, 1.0);
                 cairo_line_to(cr, rx * k * std::cos(a), ry * k * std::sin(a));
             }
             cairo_close_path(cr);
             fillOutlined(cr, hex(0xb0763a), 1.3);
         }},
    };
}

std::vector<DebrisKind> machineDebris() {
    return {
        {"building_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             // One seed in three is red: 501 divides by 3 and gives roof red, 502 and 503 give
             // stone.
             chunk(cr, rx, ry, s % 3 ? palette::stone : palette::roofRed, s);
             stripes(cr, ry, rx, palette::stone.darker(0.35));
         }},
        {"car_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             // Odd seeds give panels, even ones wheels. Taking the smaller radius keeps the wheel
             // round and inside the piece both ways.
             if (s % 2)
                 chunk(cr, rx, ry, hex(0xc8402c), s);
             else
                 wheel(cr, std::min(rx, ry));
         }},
        {"tank_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, s % 3 ? palette::olive : hex(0x34372e), s);
             stripes(cr, rx, ry, palette::outline);
         }},
        {"robot_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, palette::steel, s);
             bolts(cr, rx, ry);
         }},
        {"saucer_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, palette::steel.darker(0.1), s);
             ellipsePath(cr, rx * 0.2, ry * 0.2, 4, 4);
             fillOutlined(cr, s % 2 ? hex(0xffe066) : hex(0x7ee0ff), 1.0);
         }},
        {"saucer_gold_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, palette::gold, s);
             ellipsePath(cr, rx * 0.2, ry * 0.2, 4, 4);
             fillOutlined(cr, hex(0x7ee0ff), 1.0);
         }},
        {"laser_turret_debris",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, palette::gunmetal.lighter(0.2), s);
             // One seed in three shows a red disc in the middle; the others get bolts instead.
             if (s % 3 == 0) {
                 ellipsePath(cr, 0, 0, std::min(rx, ry) * 0.35, std::min(rx, ry) * 0.35);
                 fillOutlined(cr, hex(0xb0201a), 1.0);
             } else {
                 bolts(cr, rx, ry);
             }
         }},
    };
}

std::vector<DebrisKind> groundDebris() {
    return {
        {"terrain_debris_grass",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             chunk(cr, rx, ry, palette::dirt, s);
             // Seven blades fan out: their feet are 0.2 rx apart and their tips 0.26 rx, so the
             // outermost leans from 0.6 to 0.78 rx. They share one path, stroked once below.
             for (int k = -3; k <= 3; ++k) {
                 cairo_move_to(cr, k * rx * 0.2, -ry * 0.2);
                 cairo_line_to(cr, k * rx * 0.26, -ry * 0.95);
             }
             cairo_set_line_width(cr, 2);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             setColour(cr, palette::grass.darker(0.1));
             cairo_stroke(cr);
         }},
        {"terrain_debris_sand",
         [](cairo_t* cr, double rx, double ry, uint32_t s) { chunk(cr, rx, ry, palette::sand, s); }},
        {"terrain_debris_snow",
         [](cairo_t* cr, double rx, double ry, uint32_t s) {
             // Lumps of packed snow: white, shaded blue, glinting.
             Dice dice(s);
             // The lumps share a path so that they are outlined as one shape. None passes the
             // piece's radii: the farthest reach is 0.4 + 0.6 = 1 of rx and 0.3 + 0.6 = 0.9 of ry.
             cairo_new_path(cr);
             for (int i = 0; i < 4; ++i)
                 ellipsePath(cr, rx * dice.range(-0.4, 0.4), ry * dice.range(-0.3, 0.3), rx * dice.range(0.45, 0.6),
                             ry * dice.range(0.45, 0.6));
             fillUnionOutlined(cr, hex(0xc9dcec), 1.1);
             ellipsePath(cr, -rx * 0.15, -ry * 0.2, rx * 0.45, ry * 0.38);
             fillOnly(cr, palette::white);
             for (int i = 0; i < 3; ++i) {
                 ellipsePath(cr, rx * dice.range(-0.5, 0.5), ry * dice.range(-0.4, 0.4), 1.2, 1.2);
                 fillOnly(cr, hex(0xe8f6ff));
             }
         }},
    };
}

void addDebris(Catalogue& c) {
    // The seeds run on from kind to kind, in this order.
    std::vector<DebrisKind> kinds = fleshDebris();
    // New kinds belong at the end. A kind put in earlier, or a piece added to a series, moves the
    // seeds of whatever follows and so changes those outlines and colours.
    for (auto const& more : {machineDebris(), groundDebris()})
        kinds.insert(kinds.end(), more.begin(), more.end());
    // If the first series holds 4 pieces, they take 500 to 503 and the next kind starts at 504. An
    // empty series uses up no seed.
    uint32_t seed = 500;
    for (DebrisKind const& k : kinds) {
        std::vector<Hotspot> const pieces = fixedSeries(k.stem);
        for (size_t i = 0; i < pieces.size(); ++i) {
            Hotspot hot = pieces[i];
            // Copied so that the lambda below owns what it needs; `kinds` is gone once this
            // function returns.
            auto draw = k.draw;
            uint32_t s = seed++;
            // The hotspot's parts are expected to be negative, as offsets from the anchor to the
            // top left, and the minus turns them into radii: (-20, -15) gives 16 by 12. The 0.8
            // leaves room for outlines and for stains that reach past the radii.
            c.addCentred(legacy(k.stem, int(i)), hot,
                         [draw, hot, s](cairo_t* cr) { draw(cr, -hot.x * 0.8, -hot.y * 0.8, s); });
        }
    }
}

void addTeleports(Catalogue& c) {
    for (int i = 0; i < 13; ++i) {
        c.addFixed(legacy("teleport", i), 96, 104, [i](cairo_t* cr) {
            // Half a sine wave over the 13 frames: 0.3 at the first and last, 1 at frame 6. It
            // drives the discs, the beam and the sparks together, so they brighten in step.
            double glow = 0.3 + 0.7 * std::sin(M_PI * i / 12);
            ellipsePath(cr, 0, 6, 40, 22);
            fillOutlined(cr, palette::gunmetal, 2.5);
            ellipsePath(cr, 0, 4, 32, 16);
            fillOutlined(cr, hex(0x2a6a8a), 1.5);
            // Discs with half widths of 30, 21 and 12 lie on top of one another with rising alpha,
            // so the light is strongest in the middle.
            for (int ring = 0; ring < 3; ++ring) {
                ellipsePath(cr, 0, 4, 30 - ring * 9, 15 - ring * 4.5);
                setColour(cr, hex(0x8af0ff), glow * (0.4 + ring * 0.2));
                cairo_fill(cr);
            }
            cairo_rectangle(cr, -22, -46, 44, 50);
            // The gradient spans the rectangle's height, from clear at -46 to brightest at 4, the
            // middle of the pad. If one moves, the other must follow.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, -46, 0, 4);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.6, 0.95, 1, 0);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.95, 1, 0.6 * glow);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // Sparks circle the pad as it charges.
            for (int k = 0; k < 4; ++k) {
                // The sparks stand a quarter turn apart and move on half a radian per frame: 6
                // radians by the last frame, just short of a full turn.
                double a = i * 0.5 + k * M_PI / 2;
                // The circle is flattened to 30 by 15 so that it lies like the pad, and the glow
                // lifts it by 3 to 10.
                double x = 30 * std::cos(a), y = 4 + 15 * std::sin(a) - 10 * glow;
                ellipsePath(cr, x, y, 2.2, 2.2);
                fillOnly(cr, palette::white, glow);
            }
        });
    }
    for (int i = 0; i < 3; ++i) {
        // One name both finds the hotspot and registers the picture, so the two cannot drift
        // apart.
        std::string name = legacy("teleport_smoke", i);
        c.addCentred(name, fixedHotspot(name),
                     [i](cairo_t* cr) { puff(cr, 16 + i * 1.5, hex(0xe8f8ff), 0.9, uint32_t(80 + i)); });
    }
}

// Path marks, muzzle flashes and the sonic boom's rings.
void addMarksAndFlashes(Catalogue& c) {
    for (int i = 0; i < 14; ++i)
        c.addFixed(legacy("pathmark", i), 32, 32, [i](cairo_t* cr) {
            // Dividing by 14, not 13, makes the frame after the last equal the first, so the loop
            // has no doubled frame. The ring is widest (14) and opaque at frame 0, narrowest (4)
            // and half clear at frame 7.
            double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * i / 14);
            cairo_arc(cr, 0, 0, 9 + 5 * pulse, 0, 2 * M_PI);
            cairo_set_line_width(cr, 3);
            setColour(cr, hex(0xffd84a), 0.5 + 0.5 * pulse);
            cairo_stroke(cr);
            ellipsePath(cr, 0, 0, 4, 4);
            fillOutlined(cr, hex(0xffd84a), 1.2);
        });
    for (int i = 0; i < 4; ++i)
        c.addFixed(legacy("muzzle_flash", i), 32, 36, [i](cairo_t* cr) {
            // Shift first, then stretch: the other way round, the 12 would be scaled to 15.6.
            cairo_translate(cr, 0, -12);
            cairo_scale(cr, 0.8, 1.3);
            // Before the stretch the tips reach 12 or 15 in turn, so the flash flickers from frame
            // to frame.
            starburst(cr, 5, 12 + (i % 2) * 3, 7, hex(0xffc83a), uint32_t(90 + i), 1.2);
            ellipsePath(cr, 0, 0, 4, 4);
            fillOnly(cr, hex(0xfffbe0));
        });
    c.addFixed(legacy("sonic_boom", 0), 162, 162, [](cairo_t* cr) {
        // Radii 76, 62 and 48, widths 5, 4 and 3, alphas 0.6, 0.45 and 0.3: the rings weaken
        // inwards.
        for (int ring = 0; ring < 3; ++ring) {
            cairo_arc(cr, 0, 0, 76 - ring * 14, 0, 2 * M_PI);
            cairo_set_line_width(cr, 5 - ring);
            setColour(cr, palette::white, 0.6 - ring * 0.15);
            cairo_stroke(cr);
        }
    });
}

void addShots(Catalogue& c) {
    for (int i = 0; i < 6; ++i) {
        std::string name = legacy("acid_spit", i);
        Hotspot hot = fixedHotspot(name);
        c.addCentred(name, hot, [hot, i](cairo_t* cr) {
            // The radii come from the hotspot, less 0.8 to keep the edge off the frame's side: an
            // offset of -10 gives 9.2.
            ellipsePath(cr, 0, 0, -hot.x - 0.8, -hot.y - 0.8);
            setColour(cr, hex(0x9ae030), 0.85 - i * 0.08);
            cairo_fill(cr);
            ellipsePath(cr, -1, -1, -hot.x * 0.4, -hot.y * 0.4);
            fillOnly(cr, hex(0xd8ff80), 0.8);
        });
    }
    c.addCentred(legacy("acid_spit_projectile", 0), 20, 20, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 7, 7);
        fillOutlined(cr, hex(0x9ae030), 1.5);
        ellipsePath(cr, -2, -2, 2.5, 2.5);
        fillOnly(cr, hex(0xe8ffb0));
    });
    // A bead of the laser fence: a white-hot core in a red glow with long
    // rays along and across. The game also draws it stretched thin along the
    // beam, so sixteen beads sliding along one join into a single line of light.
    c.addCentred(legacy("laser_shot", 0), 64, 64, [](cairo_t* cr) {
        // Stretches a soft disc of radius one to rx by ry. Save and restore keep the scales of the
        // three calls from multiplying.
        auto glow = [cr](double rx, double ry, double alpha) {
            cairo_save(cr);
            cairo_scale(cr, rx, ry);
            fillSoftDisc(cr, {{0, {1, 0.35, 0.3}, alpha}, {0.6, {1, 0.15, 0.12}, alpha * 0.55}, {1, {1, 0.1, 0.1}, 0}});
            cairo_restore(cr);
        };
        // Half the frame is 32, so rays of 31.5 end just inside it.
        glow(31.5, 2.8, 0.8);
        glow(2.8, 31.5, 0.8);
        glow(16, 16, 0.7);
        // Goes on last, over the glow: near white at the centre, still opaque at 0.4 * 8 = 3.2,
        // then fading through red to clear at 8.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 8);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.95, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.8, 0.75, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.2, 0.15, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    for (int i = 0; i < 25; ++i)
        c.addFixed(legacy("grenade", i), 16, 16, [i](cairo_t* cr) {
            // Moves the pivot to the middle of the 16 by 16 picture before turning. The shapes
            // span about -6 to 6.5 around it, so the grenade spins in place.
            cairo_translate(cr, 8, 8);
            // Steps of 14.4 degrees; a 26th frame would repeat the first, so the spin closes
            // evenly.
            cairo_rotate(cr, i * 2 * M_PI / 25);
            ellipsePath(cr, 0, 1, 4.5, 5.5);
            fillOutlined(cr, palette::olive, 1.2);
            cairo_rectangle(cr, -2, -6, 4, 3);
            fillOutlined(cr, palette::steel, 1.0);
        });
    c.addCentred("redo::bullet", 24, 24, [](cairo_t* cr) {
        ellipsePath(cr, 0, 0, 8, 8);
        fillOutlined(cr, hex(0xffe070), 2);
        ellipsePath(cr, -2, -2, 3, 3);
        fillOnly(cr, palette::white);
    });
    c.addCentred("redo::bullet_blob", 24, 24, [](cairo_t* cr) { shadowBlob(cr, 0, 0, 9, 9, 0.6); });
}

void addWeather(Catalogue& c) {
    c.add(legacy("raindrop", 0), 8, 40, 0, 0, [](cairo_t* cr) {
        // The ends stay off the frame's edges because the round caps add 1.25 to each.
        cairo_move_to(cr, 6, 2);
        cairo_line_to(cr, 2, 38);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, hex(0xc8e0ff), 0.8);
        cairo_stroke(cr);
    });
    c.addCentred(legacy("snowflake", 0), 24, 24, [](cairo_t* cr) {
        // Three full lines, 60 degrees apart, make six arms. Cairo stores path points already
        // transformed, so the restore leaves the lines turned and one stroke draws them all.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 3);
            cairo_move_to(cr, 0, -10);
            cairo_line_to(cr, 0, 10);
            cairo_restore(cr);
        }
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, palette::white);
        cairo_stroke(cr);
    });
    // Drawn as tall as the caller asks; the picture's own height is 256.
    // The arcs run on past the bottom edge, so the stretched bands reach the
    // foot of the level instead of stopping in a hard line above it.
    c.addFixed(legacy("rainbow", 0), 192, 256, [](cairo_t* cr) {
        Rgb const bands[] = {hex(0xe8402a), hex(0xf09a2a), hex(0xf0e02a), hex(0x5ac83a), hex(0x3a8ae0), hex(0x8a4ad0)};
        for (int i = 0; i < 6; ++i) {
            // The scale is for the arc alone. It is undone before the stroke, or the line, 8 wide,
            // would thicken to 20.8 at the crown.
            cairo_save(cr);
            cairo_translate(cr, 0, 256);
            cairo_scale(cr, 1, 2.6);
            // The radii step by 8, the stroke's width, so the bands touch where they stand
            // upright. The outermost rises 90 * 2.6 = 234 above the bottom edge, and the extra 0.1
            // radians carry it some 23 below.
            cairo_arc(cr, 0, 0, 90 - i * 8, M_PI - 0.1, 2 * M_PI + 0.1);
            cairo_restore(cr);
            cairo_set_line_width(cr, 8);
            setColour(cr, bands[i], 0.5);
            cairo_stroke(cr);
        }
    });
}

void addInterfacePieces(Catalogue& c) {
    // The game draws it black beside the count in the comic font: drawn in
    // lines about as heavy as the digits, not as a solid blot.
    c.add("redo::icon_grenade", 20, 26, 0, 0, [](cairo_t* cr) {
        ellipsePath(cr, 10, 16, 7.2, 8.4);
        // The bars stop 0.7 to 0.9 short of the ellipse's line, less than half the stroke's 2.2,
        // so they still join it.
        cairo_move_to(cr, 3.5, 16);
        cairo_line_to(cr, 16.5, 16);
        cairo_move_to(cr, 10, 8.5);
        cairo_line_to(cr, 10, 23.5);
        cairo_set_line_width(cr, 2.2);
        setColour(cr, palette::white);
        cairo_stroke(cr);
        cairo_rectangle(cr, 7, 3, 6, 4.5);
        fillOnly(cr, palette::white);
        // No colour is set for this stroke; it relies on the white used just before.
        cairo_move_to(cr, 12.5, 4.2);
        cairo_line_to(cr, 18, 6.5);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
    FixedSize const& whiteSize = fixedSize("ui::white16");
    int const w = whiteSize.sourceWidth, h = whiteSize.sourceHeight;
    // The rectangle covers the whole picture without a margin, at the size the table gives for
    // this name.
    Frame& white = c.add("ui::white16", w, h, 0, 0, [w, h](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, w, h);
        fillOnly(cr, palette::white);
    });
    // Set on the frame that add returns; the other pictures here keep the catalogue's own
    // settings.
    white.trim = false;
    white.extrude = true;
}

} // namespace

// Registers the groups one after another. Each group brings its own seeds, so the order of these
// calls changes no drawing; a running seed exists only inside addDebris.
void addEffects(Catalogue& c) {
    addBlasts(c);
    addHitMarks(c);
    addDebris(c);
    addTeleports(c);
    addMarksAndFlashes(c);
    addShots(c);
    addWeather(c);
    addInterfacePieces(c);
}
