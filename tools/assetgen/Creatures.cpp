// Aliens (sixteen directions), robots and sheep (eight), brains, fur balls
// and the rising tombstones, in the world's view, with the creatures'
// shadows. Each creature's feet stand on one row in all its frames, so it
// keeps its place when it turns.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Figure.h"

#include <array>

namespace {

constexpr double phaseOf[5] = {0, 0.5, 1, -0.5, -1};

// Picture rows below the anchor where each creature's feet meet the ground,
// and how large it is drawn. Sheep stand on the middle of their shadows and
// robots on the top of theirs (the game draws it from 30 units below the
// position, the frames end at 31); aliens as low as their frames reach, a
// row clear of their bottom edge, just above the top of theirs (which the
// game draws from 18.7 units below the position; the frames end at 16.5).
constexpr double alienGround = 19.0;
constexpr double alienSize = 1.38;
constexpr double robotFoot = 24;
constexpr double robotSize = 1.6;
constexpr double sheepFoot = 9.5;
constexpr double sheepSize = 1.15;
// The ground under a hovering brain, whose middle is its anchor.
constexpr double brainGround = 24;
constexpr double brainSize = 1.3;

constexpr Rgb alienSkin = hex(0x8ccf4a);
constexpr Rgb alienShell = hex(0x4f9338);
constexpr Rgb hoof = hex(0x2d2a26);

// Where an alien's foot stands in a step: the pair that swings lifts its feet.
Spot alienFoot(int pair, int side, double stride) {
    double end = pair ? -1 : 1;
    double swing = end * side * stride * 1.3;
    double lift = swing * stride > 0 ? 1.2 * std::abs(stride) : 0;
    return {-1 + 3.6 * end + swing, side * 4.8, 0.8 + lift};
}

// How far below the figure's foot point its lowest foot reaches, in picture
// pixels: stepping and turning move it.
double alienReach(double heading, double stride) {
    Figure probe({0, 0}, heading, alienSize);
    double lowest = -1e9;
    for (int pair = 0; pair < 2; ++pair)
        for (int side = -1; side <= 1; side += 2)
            lowest = std::max(lowest, probe.at(alienFoot(pair, side, stride)).y);
    return lowest;
}

// An alien: four spider legs under a banded abdomen, an upright chest, two
// arms holding a blaster ahead, a broad head with two great eyes and short
// feelers. The legs step in pairs across.
void addAlien(Figure& f, double stride) {
    for (int pair = 0; pair < 2; ++pair)
        for (int side = -1; side <= 1; side += 2) {
            double end = pair ? -1 : 1;
            Spot hip{-1 + 2.5 * end, side * 3.0, 7}, knee{-1 + 3.8 * end, side * 7.2, 8.8};
            f.limb(hip, knee, 1.2, alienShell);
            f.limb(knee, alienFoot(pair, side, stride), 0.95, alienShell);
        }
    f.egg({-2, 0, 7.5}, {5.5, 5, 4.5}, alienShell.lighter(0.25), [&f](cairo_t* cr) {
        // Bands across the back.
        for (int i = 0; i < 3; ++i) {
            Point l = f.at({-0.5 - 2.2 * i, -5, 8.5}), m = f.at({-0.5 - 2.2 * i, 0, 12.5}),
                  r = f.at({-0.5 - 2.2 * i, 5, 8.5});
            cairo_move_to(cr, l.x, l.y);
            cairo_curve_to(cr, m.x, m.y, m.x, m.y, r.x, r.y);
        }
        cairo_set_line_width(cr, 1.1);
        setColour(cr, alienShell.darker(0.2));
        cairo_stroke(cr);
    });
    f.egg({3.2, 0, 10.8}, {3, 3.8, 4.2}, alienSkin);
    Spot const grip{7, 0.6, 10.8}, muzzle{11.5, 0.6, 11.4};
    f.limb(grip, muzzle, 1.0, palette::gunmetal);
    f.ball(muzzle, 0.9, hex(0x7fe7f0));
    for (int side = -1; side <= 1; side += 2) {
        Spot hand{7.4, side * 1.6, 10.9};
        f.limb({3.4, side * 3.8, 13.2}, hand, 1.1, alienSkin);
        f.ball(hand, 1.1, alienSkin.darker(0.1));
        f.limb({3.2, side * 2.4, 15.8}, {1.6, side * 4.8, 16.4}, 0.5, alienShell.darker(0.2));
    }
    f.egg({4.2, 0, 14.1}, {4.2, 5, 3.6}, alienSkin.lighter(0.15));
    for (int side = -1; side <= 1; side += 2) {
        if (!f.facesViewer({0.7, side * 0.5, 0.3}))
            continue;
        Point p = f.at({7.4, side * 2.5, 14.5}), pupil = f.at({8.2, side * 2.6, 14.5});
        double r = f.pixels(1.6);
        f.detail({8.5, side * 2.5, 14.5}, [p, pupil, r](cairo_t* cr) {
            ellipsePath(cr, p.x, p.y, r, r * 1.15);
            fillOutlined(cr, hex(0xf3e24a), 0.8);
            ellipsePath(cr, pupil.x, pupil.y, r * 0.45, r * 0.65);
            fillOnly(cr, palette::black);
        });
    }
}

// A two-legged combat robot: a boxy hull with a red eye slit, a sensor dome
// and a gun on each side.
void addRobot(Figure& f, double stride) {
    for (int side = -1; side <= 1; side += 2) {
        // A heavy machine: short steps on a narrow stance.
        double ahead = -side * stride * 1.8;
        f.block({ahead + 0.5, side * 3.6, 1}, {2.2, 1.6, 1}, palette::gunmetal.lighter(0.15));
        f.limb({0, side * 4.0, 8}, {ahead, side * 3.6, 2}, 1.8, palette::steel.darker(0.1));
    }
    f.block({0, 0, 12.5}, {4.5, 6.5, 4.5}, palette::steel.lighter(0.15));
    if (f.facesViewer({1, 0, 0})) {
        Point l = f.at({4.5, -3.8, 14}), r = f.at({4.5, 3.8, 14});
        double width = f.pixels(1.8);
        f.detail({5, 0, 14}, [l, r, width](cairo_t* cr) {
            cairo_move_to(cr, l.x, l.y);
            cairo_line_to(cr, r.x, r.y);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeOutlined(cr, palette::red.lighter(0.2), width + 1.4, width);
        });
    }
    f.ball({-0.5, 0, 18.2}, 2.6, palette::steel);
    for (int side = -1; side <= 1; side += 2) {
        f.block({1.5, side * 8.3, 12.5}, {2.5, 1.6, 1.8}, palette::gunmetal.lighter(0.2));
        f.limb({3.5, side * 8.3, 12.5}, {7, side * 8.3, 12.5}, 1, palette::gunmetal);
    }
}

// Puffs of wool round a sheep's body, painted as one woolly outline.
void addWool(Figure& f) {
    struct Puff {
        Point at;
        double radius;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 10; ++i) {
        double a = i * 2 * M_PI / 10;
        puffs.push_back({f.at({7.5 * std::cos(a), 4.6 * std::sin(a), 9}), f.pixels(3.4)});
    }
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 + 0.3;
        puffs.push_back({f.at({4 * std::cos(a), 2.5 * std::sin(a), 12.5}), f.pixels(3.4)});
    }
    f.detail({0, 0, 9}, [puffs](cairo_t* cr) {
        cairo_new_path(cr);
        for (Puff const& p : puffs)
            ellipsePath(cr, p.at.x, p.at.y, p.radius, p.radius);
        fillUnionOutlined(cr, palette::wool.darker(0.12), 1.2);
        // Lit from the upper left: the same puffs again, shifted and lighter.
        cairo_new_path(cr);
        for (Puff const& p : puffs)
            ellipsePath(cr, p.at.x - 0.8, p.at.y - 1, p.radius * 0.85, p.radius * 0.85);
        fillOnly(cr, palette::wool);
        for (Puff const& p : puffs) {
            cairo_arc(cr, p.at.x - 0.6, p.at.y - 0.4, p.radius * 0.55, M_PI * 1.05, M_PI * 1.6);
            cairo_set_line_width(cr, 0.7);
            setColour(cr, palette::white, 0.9);
            cairo_stroke(cr);
        }
    });
}

// A sheep: four dark legs under a woolly body, a dark face with ears and
// white eyes, a short tail; the head bobs with the step.
void addSheep(Figure& f, double stride) {
    for (int leg = 0; leg < 4; ++leg) {
        int side = leg % 2 ? 1 : -1;
        double ahead = leg < 2 ? 5.5 : -5.5;
        double swing = (leg == 0 || leg == 3 ? 1 : -1) * stride * 2;
        f.limb({ahead, side * 3.2, 6}, {ahead + swing, side * 3.5, 1.2}, 1.2, hoof);
    }
    addWool(f);
    f.ball({-8.5, 0, 10.5}, 1.8, palette::wool.darker(0.05));
    double bob = std::abs(stride) * 0.8;
    Spot face{9.5, 0, 11.5 - bob};
    for (int side = -1; side <= 1; side += 2)
        f.egg({8.6, side * 3.0, 12.6 - bob}, {1.2, 1.8, 0.9}, hoof.lighter(0.1));
    f.egg(face, {2.8, 2.4, 3}, hoof.lighter(0.15));
    for (int side = -1; side <= 1; side += 2) {
        if (!f.facesViewer({0.8, side * 0.6, 0}))
            continue;
        Point eye = f.at({11.2, side * 1.3, 12.4 - bob});
        f.detail({12.5, side * 1.3, 12.4 - bob}, [eye](cairo_t* cr) {
            ellipsePath(cr, eye.x, eye.y, 0.9, 0.9);
            fillOnly(cr, palette::white);
        });
    }
}

// A pink brain hovering over its shadow: two folded halves and an eye on a
// stalk looking where it faces. The game draws it at a third of its size, so
// its folds and edges are bold.
void addBrain(Figure& f) {
    double const up = brainGround;
    Spot const half{14.5, 7.6, 10};
    for (int side = -1; side <= 1; side += 2) {
        Spot const centre{0, side * 5.0, up};
        // A point of the half's surface `around` it from its front and `rise` up from its middle.
        auto surface = [&](double around, double rise) {
            return Spot{half.ahead * std::cos(rise) * std::cos(around),
                        centre.right + half.right * std::cos(rise) * std::sin(around), up + half.up * std::sin(rise)};
        };
        auto seen = [&](Spot s) {
            return f.facesViewer({s.ahead / (half.ahead * half.ahead),
                                  (s.right - centre.right) / (half.right * half.right),
                                  (s.up - up) / (half.up * half.up)});
        };
        std::vector<std::array<Point, 3>> folds;
        Dice dice(side > 0 ? 11 : 12);
        for (int i = 0; i < 24; ++i) {
            double around = dice.range(0, 2 * M_PI), rise = dice.range(-0.3, 1.3);
            double along = dice.range(0.25, 0.45), bend = dice.range(-0.3, 0.3);
            Spot a = surface(around - along, rise - bend), m = surface(around, rise + 0.2),
                 b = surface(around + along, rise + bend);
            if (seen(m))
                folds.push_back({f.at(a), f.at(m), f.at(b)});
        }
        f.egg(centre, half, palette::brainPink, [folds](cairo_t* cr) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (auto const& [a, m, b] : folds) {
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
            }
            cairo_set_line_width(cr, 3.2);
            setColour(cr, palette::brainPink.darker(0.32));
            cairo_stroke(cr);
        });
    }
    Spot eye{16, 0, up + 5};
    f.limb({11, 0, up + 1}, eye, 1.6, palette::brainPink.darker(0.1));
    f.ball(eye, 4.3, palette::white);
    if (f.facesViewer({1, 0, 0.2})) {
        Point iris = f.at({19.5, 0, up + 5.3});
        f.detail({21, 0, up + 5}, [iris](cairo_t* cr) {
            ellipsePath(cr, iris.x, iris.y, 3, 3);
            fillOnly(cr, hex(0xb0201a));
            ellipsePath(cr, iris.x, iris.y, 1.3, 1.3);
            fillOnly(cr, palette::black);
        });
    }
}

// One tuft of a fur ball: a clump of strands, darker the further it lies
// from the viewer (frame 0 on the far side, 3 on top).
void drawTuft(cairo_t* cr, int frame) {
    Dice dice(100 + frame);
    Rgb fur = hex(0x9a6634).mix(hex(0xc88a4c), frame / 3.0);
    double size = 13 + frame;
    cairo_new_path(cr);
    for (int i = 0; i < 30; ++i) {
        double a = i * 2 * M_PI / 30 + frame * 0.17;
        double r = (i % 2 ? 0.68 : 1) * size + dice.range(-1.2, 1.2);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a) * 0.92);
    }
    cairo_close_path(cr);
    fillOutlined(cr, fur.darker(0.2), 1.5);
    // Lit from the upper left.
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        double a = i * 2 * M_PI / 24 + frame * 0.3;
        double r = (i % 2 ? 0.5 : 0.78) * size + dice.range(-1, 1);
        cairo_line_to(cr, -2 + r * std::cos(a), -2.5 + r * std::sin(a) * 0.9);
    }
    cairo_close_path(cr);
    fillOnly(cr, fur);
    for (int i = 0; i < 7; ++i) {
        double a = dice.range(M_PI * 0.9, M_PI * 1.7), r = dice.range(0.2, 0.6) * size;
        cairo_move_to(cr, -2 + r * 0.4 * std::cos(a), -2.5 + r * 0.4 * std::sin(a));
        cairo_line_to(cr, -2 + r * std::cos(a), -2.5 + r * std::sin(a));
    }
    cairo_set_line_width(cr, 1);
    setColour(cr, fur.lighter(0.3));
    cairo_stroke(cr);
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
        double heading = ((n % 16 + 8) % 16) * M_PI / 8, stride = phaseOf[n / 16];
        auto draw = [heading, stride](cairo_t* cr) {
            // The lowest foot meets the same row in every frame, so no frame
            // floats above the shadow.
            Figure f({0, alienGround - alienReach(heading, stride)}, heading, alienSize);
            addAlien(f, stride);
            f.paint(cr);
        };
        std::string name = legacy("alien", n);
        if (n == 8) {
            // Its trim and place on the atlas are fixed.
            Frame& frame = c.addTrimmed(name, draw);
            frame.pinned = true;
            frame.pinX = 2012;
            frame.pinY = 1;
        } else {
            (n == 0 ? c.addFixed(name, 36, 44, draw) : c.addCentred(name, 44, 44, draw)).clearOfEdges = true;
        }
    }
    for (int n = 0; n < 40; ++n) {
        double heading = ((n / 5 + 4) % 8) * M_PI / 4, stride = phaseOf[n % 5];
        std::string robot = legacy("Robot", n), sheep = legacy("sheep", n);
        Hotspot hot = fixedHotspotOr(robot, {-32, -32});
        c.add(robot, 64, 64, hot.x, hot.y, [heading, stride](cairo_t* cr) {
             Figure f({0, robotFoot}, heading, robotSize);
             addRobot(f, stride);
             f.paint(cr);
         }).clearOfEdges = true;
        hot = fixedHotspotOr(sheep, {-32, -32});
        c.add(sheep, 64, 64, hot.x, hot.y, [heading, stride](cairo_t* cr) {
             Figure f({0, sheepFoot}, heading, sheepSize);
             addSheep(f, stride);
             f.paint(cr);
         }).clearOfEdges = true;
    }
    for (int n = 0; n < 16; ++n) {
        double heading = ((n + 8) % 16) * M_PI / 8;
        c.addCentred(legacy("brain", n), 64, 64, [heading](cairo_t* cr) {
             Figure f({0, brainGround * brainSize}, heading, brainSize);
             f.outline = 3;
             addBrain(f);
             f.paint(cr);
         }).clearOfEdges = true;
    }
    for (int n = 0; n < 4; ++n)
        c.addCentred(legacy("furball", n), 40, 40, [n](cairo_t* cr) { drawTuft(cr, n); }).clearOfEdges = true;
    for (int n = 0; n < 19; ++n) {
        int type = n < 10 ? 0 : 1;
        double rise = type == 0 ? (n + 1) / 10.0 : (n - 9) / 9.0;
        c.addFixed(legacy("tombstone", n), 52, 64, [type, rise](cairo_t* cr) { drawTombstone(cr, type, rise); });
    }
    // The shadows, under the feet and a little to the lower right, or as
    // near as the game's place for them allows.
    addShadow(c, "blob_alien", 30, 12, 1.2, 1.1, {1.5, 20.4}, {10, 1.8});
    addShadow(c, "blob_robot", 30, 14, 2, 2, {2, 33.8}, {16, 3.8});
    addShadow(c, "blob_sheep", 36, 16, 1.5, 1.5, {1.5, 13}, {13, 4.8});
    addShadow(c, "blob_brain", 30, 12, 1, 1, {1.5, 25.5}, {8, 3});
}
