// Cars, the tank and its turret, rockets, the raft, saucers and their wrecks,
// the laser turret and the bulb.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <algorithm>
#include <vector>

namespace {

// Where a car's and the tank's middles stand on the ground, below their
// positions: a parked car then stands on its collision box, and turned any
// way it still fits its frame (whose top edge lies close above the position
// for some headings).
constexpr Point carMiddle{1, 13};
constexpr Point tankMiddle{0, 16.8};
constexpr double tankDeck = 18;

// Twice the signed area of a picture polygon: its sign tells which way round
// it runs, so whether a face of a solid is turned to the viewer.
double turning(std::vector<Point> const& polygon) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// A cab on a car's body: glass that leans in from the footprint `base` at
// height z0 to the roof `roof` at z1 (both from one `Placement::rect` shape,
// corner for corner), so it reads as a cab and not as a box stood on end.
void drawCab(cairo_t* cr, std::vector<Point> const& base, std::vector<Point> const& roof, double z0, double z1,
             Rgb glass, Rgb top, double outlineWidth) {
    size_t n = base.size();
    Point mid{0, 0};
    for (Point const& q : base)
        mid = {mid.x + q.x / double(n), mid.y + q.y / double(n)};
    bool const ground = turning(base) > 0;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        std::vector<Point> face = {{base[i].x, base[i].y - z0},
                                   {base[j].x, base[j].y - z0},
                                   {roof[j].x, roof[j].y - z1},
                                   {roof[i].x, roof[i].y - z1}};
        // Only the faces turned the way the footprint runs face the viewer.
        if (std::abs(turning(face)) < 1e-6 || (turning(face) > 0) != ground)
            continue;
        double nx = base[j].y - base[i].y, ny = base[i].x - base[j].x;
        if (nx * ((base[i].x + base[j].x) / 2 - mid.x) + ny * ((base[i].y + base[j].y) / 2 - mid.y) < 0)
            nx = -nx, ny = -ny;
        cairo_move_to(cr, face[0].x, face[0].y);
        for (size_t k = 1; k < face.size(); ++k)
            cairo_line_to(cr, face[k].x, face[k].y);
        cairo_close_path(cr);
        fillOutlined(cr, faceShade(glass, nx, ny), outlineWidth);
    }
    cairo_move_to(cr, roof[0].x, roof[0].y - z1);
    for (size_t k = 1; k < roof.size(); ++k)
        cairo_line_to(cr, roof[k].x, roof[k].y - z1);
    cairo_close_path(cr);
    fillOutlined(cr, top, outlineWidth);
}

// A car at `heading`: four wheels, the body, the cab (a saloon's glass
// house, or a pickup's cab ahead of its open bed), lamps on whichever end
// faces the viewer.
void drawCar(cairo_t* cr, double heading, Rgb body, bool pickup) {
    Placement p{carMiddle, heading};
    for (double a : {-14.0, 14.0})
        for (double b : {-18.0, 18.0})
            drawPrism(cr, p.rect(a - 6, a + 6, b - 3.5, b + 3.5, 2), 0, 11, hex(0x262626), 1.2);
    drawPrism(cr, p.rect(-22, 22, -19, 19, 6), 4, 13, body, 1.6);
    Rgb glass = hex(0x8fc3d8);
    if (pickup) {
        // The open bed behind the cab.
        std::vector<Point> bed = p.rect(-20, -7, -16, 16, 2);
        cairo_move_to(cr, bed[0].x, bed[0].y - 13);
        for (Point const& q : bed)
            cairo_line_to(cr, q.x, q.y - 13);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x4a4540), 1.2);
        // Long and low, the windscreen raked well back: seen side-on the cab
        // is wider than it stands.
        drawCab(cr, p.rect(-6, 15, -16, 16, 3), p.rect(-4, 10, -11, 11, 2), 13, 19, glass, body.lighter(0.05), 1.3);
    } else {
        drawPrism(cr, p.rect(-13, 7, -15, 15, 4), 13, 23, glass, body.lighter(0.05), 1.3);
    }
    // Lamps show only on the end turned south.
    bool frontShows = -std::cos(heading) > 0.2, backShows = -std::cos(heading) < -0.2;
    for (double b : {-12.0, 12.0}) {
        if (frontShows) {
            Point q = p.at(22, b);
            ellipsePath(cr, q.x, q.y - 9, 3, 2);
            fillOutlined(cr, hex(0xfff3b0), 1);
        }
        if (backShows) {
            Point q = p.at(-22, b);
            cairo_rectangle(cr, q.x - 2.5, q.y - 11, 5, 3);
            fillOutlined(cr, hex(0xe02a20), 1);
        }
    }
}

// The tank's hull: two tracks and the body between them, deck on top.
void drawTankHull(cairo_t* cr, double heading) {
    Placement p{tankMiddle, heading};
    Rgb track = hex(0x34372e);
    for (double b : {-19.0, 19.0})
        drawPrism(cr, p.rect(-30, 30, b - 5.5, b + 5.5, 5), 0, 13, track, 1.5);
    drawPrism(cr, p.rect(-28, 26, -14, 14, 3), 5, tankDeck, palette::olive, 1.8);
    // Sloped front plate and the engine deck at the back.
    drawPrism(cr, p.rect(20, 29, -13, 13, 2), 5, 13, palette::olive.lighter(0.1), 1.3);
    std::vector<Point> grille = p.rect(-25, -12, -10, 10);
    cairo_move_to(cr, grille[0].x, grille[0].y - tankDeck);
    for (Point const& q : grille)
        cairo_line_to(cr, q.x, q.y - tankDeck);
    cairo_close_path(cr);
    fillOutlined(cr, palette::olive.darker(0.3), 1.2);
}

// The turret on the hull's deck, its gun along `heading`; the gun goes
// behind the turret when it points away from the viewer.
void drawTurret(cairo_t* cr, double heading) {
    Placement p{tankMiddle, heading};
    std::vector<Point> ring;
    for (int i = 0; i < 8; ++i) {
        double a = (i + 0.5) * M_PI / 4;
        ring.push_back(p.at(13 * std::cos(a), 12 * std::sin(a)));
    }
    auto gun = [&] {
        drawPrism(cr, p.rect(8, 34, -2.5, 2.5), tankDeck + 4, tankDeck + 8, palette::olive.darker(0.25), 1.3);
        drawPrism(cr, p.rect(32, 37, -3.5, 3.5), tankDeck + 3, tankDeck + 9, palette::olive.darker(0.4), 1.2);
    };
    bool away = -std::cos(heading) < 0;
    if (away)
        gun();
    drawPrism(cr, ring, tankDeck, tankDeck + 9, palette::olive.lighter(0.08), 1.8);
    Point hatch = p.at(-3, 3);
    ellipsePath(cr, hatch.x, hatch.y - tankDeck - 9, 4.5, 2.5);
    fillOutlined(cr, palette::olive.darker(0.3), 1.0);
    if (!away)
        gun();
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

// The lower half of a saucer's hull under its rim, down to the ground.
void drawBelly(cairo_t* cr, double cx, double rimY, double rx, double ry, double belly, Rgb hull) {
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, rx, ry + belly);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillRounded(cr, {cx - rx, 0}, {cx + rx, 0}, hull.darker(0.2), 3);
}

// A saucer resting on the ground: the lowest point of its belly on the bottom
// of its box, the rim as wide as the box, the dome rising north of it.
void drawLandedSaucer(cairo_t* cr, Rgb hull, FootBox const& box, double domeHeight) {
    double cx = (box.x0 + box.x1) / 2, rx = (box.x1 - box.x0) / 2;
    double ry = rx * groundDepth, belly = rx * 0.115;
    double rimY = box.y1 - belly - ry;
    // Its shadow falls to the lower right, away from the light, and shows
    // past the belly there: the frame reaches down far enough to hold it.
    shadowBlob(cr, cx + rx * 0.22, box.y1 - ry * 0.18, rx * 1.02, ry * 0.5, 0.4);
    drawBelly(cr, cx, rimY, rx, ry, belly, hull);
    for (int i = 1; i < 8; ++i) {
        double a = i * M_PI / 8;
        ellipsePath(cr, cx + rx * 0.92 * std::cos(a), rimY + (ry + belly) * 0.55 * std::sin(a) + 3, 5, 3);
        fillOutlined(cr, i % 2 ? hex(0xffe066) : hex(0x7ee0ff), 1.2);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    ellipsePath(cr, 0, 0, rx, ry);
    metalFill(cr, hull, rx, ry);
    spokes(cr, rx, ry, 0.5, 0.82, 16, hull.darker(0.3), 1, false);
    ellipsePath(cr, 0, 0, rx * 0.82, ry * 0.8);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, hull.darker(0.4));
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        ellipsePath(cr, rx * 0.9 * std::cos(a), ry * 0.9 * std::sin(a), 5, 3.5);
        fillOutlined(cr, i % 2 ? hex(0xffe066) : hex(0x7ee0ff), 1.2);
    }
    // The dome: a glass bubble rising from the middle of the rim.
    double dx = rx * 0.42, dy = ry * 0.42, base = -ry * 0.05;
    cairo_new_path(cr);
    cairo_move_to(cr, -dx, base);
    cairo_curve_to(cr, -dx, base - domeHeight * 0.75, -dx * 0.55, base - domeHeight, 0, base - domeHeight);
    cairo_curve_to(cr, dx * 0.55, base - domeHeight, dx, base - domeHeight * 0.75, dx, base);
    cairo_save(cr);
    cairo_translate(cr, 0, base);
    cairo_scale(cr, dx, dy);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_pattern_t* dome = cairo_pattern_create_radial(-dx * 0.3, base - domeHeight * 0.7, 0, 0,
                                                        base - domeHeight * 0.4, std::max(dx, domeHeight));
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.85, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.3, 0.6, 0.75);
    cairo_set_source(cr, dome);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dome);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
    ellipsePath(cr, -dx * 0.4, base - domeHeight * 0.7, dx * 0.18, domeHeight * 0.12);
    fillOnly(cr, palette::white, 0.7);
    cairo_restore(cr);
}

// A crashed saucer: its hull half sunk on the front box, torn plates and the
// burst dome standing up over the boxes behind.
void drawWreck(cairo_t* cr, Rgb hull, std::vector<FootBox> boxes, uint32_t seed) {
    std::stable_sort(boxes.begin(), boxes.end(), [](FootBox const& a, FootBox const& b) { return a.y1 > b.y1; });
    FootBox const& front = boxes.front();
    double cx = (front.x0 + front.x1) / 2, rx = (front.x1 - front.x0) / 2;
    double belly = 18, ry = (front.y1 - front.y0) * 0.55;
    double rimY = front.y1 - belly - ry;
    Dice dice(seed);
    shadowBlob(cr, cx + 20, front.y1 - ry * 0.4, rx * 1.05, ry * 0.9, 0.35);
    drawBelly(cr, cx, rimY, rx, ry, belly, hull.darker(0.2));
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_new_path(cr);
    for (int i = 0; i < 30; ++i) {
        double a = i * 2 * M_PI / 30;
        double r = i % 4 == 0 ? dice.range(0.8, 0.9) : dice.range(0.95, 1.0);
        cairo_line_to(cr, rx * r * std::cos(a), ry * r * std::sin(a));
    }
    cairo_close_path(cr);
    metalFill(cr, hull.darker(0.3), rx, ry);
    spokes(cr, rx, ry, 0.5, 0.85, 18, hull.darker(0.55), 9, true);
    cairo_pattern_t* scorch = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx * 0.55);
    cairo_pattern_add_color_stop_rgba(scorch, 0, 0.1, 0.08, 0.06, 0.9);
    cairo_pattern_add_color_stop_rgba(scorch, 1, 0.1, 0.08, 0.06, 0);
    cairo_set_source(cr, scorch);
    cairo_save(cr);
    cairo_scale(cr, 1, ry / rx);
    cairo_arc(cr, 0, 0, rx * 0.55, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(scorch);
    for (int i = 0; i < 16; i += 3) {
        double a = i * 2 * M_PI / 16;
        ellipsePath(cr, rx * 0.9 * std::cos(a), ry * 0.9 * std::sin(a), 4, 3);
        fillOutlined(cr, i % 2 ? hex(0x8a7a30) : hex(0x3a6a7a), 1.0);
    }
    cairo_restore(cr);
    // What still stands: plates torn up from the hull, as wide as their boxes.
    for (size_t k = 1; k < boxes.size(); ++k) {
        FootBox const& b = boxes[k];
        double w = b.x1 - b.x0;
        cairo_new_path(cr);
        cairo_move_to(cr, b.x0, b.y1);
        int teeth = std::max(3, int(w / 18));
        for (int i = 0; i <= teeth; ++i) {
            double x = b.x0 + w * i / teeth;
            double y = b.y0 + (i % 2 ? dice.range(0.25, 0.5) : dice.range(0, 0.12)) * (b.y1 - b.y0);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, b.x1, b.y1);
        cairo_close_path(cr);
        fillRounded(cr, {b.x0, 0}, {b.x1, 0}, hull.darker(0.1), 2.5);
        for (int i = 0; i < 3; ++i) {
            double x = dice.range(b.x0 + 6, b.x1 - 6), y = dice.range(b.y0 + (b.y1 - b.y0) * 0.5, b.y1 - 4);
            ellipsePath(cr, x, y, 2, 2);
            fillOnly(cr, palette::outline);
        }
        // Glass shards of the burst dome along the top.
        if (k == 1)
            for (int i = 0; i < 4; ++i) {
                double x = dice.range(b.x0 + 8, b.x1 - 8), y = b.y0 + dice.range(4, 14);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + dice.range(5, 10), y + dice.range(6, 12));
                cairo_line_to(cr, x - dice.range(3, 8), y + dice.range(8, 12));
                cairo_close_path(cr);
                fillOutlined(cr, hex(0x9fd8ee), 1.2);
            }
    }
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

// A laser post: a plinth standing on the turret's box (26 left of the
// position to 24 right, down to 50 below it) and the emitter at its right end.
// Beads are drawn from their top-left corner, so a beam runs half a bead
// (32, 32) right of and below the line between two posts: the lens sits there.
void drawLaserTurret(cairo_t* cr, bool wrecked) {
    groundShadow(cr, 8, 50, 40, 10, 0.3);
    drawBlock(cr, -26, 24, 50, 22, 12, palette::gunmetal, 2);
    if (wrecked) {
        drawBlock(cr, 16, 44, 46, 16, 8, palette::steel.darker(0.35), 2);
        Dice dice(71);
        for (int i = 0; i < 7; ++i) {
            double x = dice.range(-20, 40), y = dice.range(28, 44), r = dice.range(3, 6);
            cairo_move_to(cr, x - r, y);
            cairo_line_to(cr, x, y - r);
            cairo_line_to(cr, x + r, y - r * 0.3);
            cairo_line_to(cr, x + r * 0.4, y + r * 0.5);
            cairo_close_path(cr);
            fillOutlined(cr, i % 2 ? palette::steel.darker(0.2) : palette::gunmetal.darker(0.2), 1.2);
        }
        ellipsePath(cr, 30, 33, 7, 3);
        fillOnly(cr, hex(0x1e1a18), 0.8);
        return;
    }
    // A mast with a light, then the emitter housing.
    drawCylinder(cr, -12, 36, 3, 26, palette::steel, 1.3);
    ellipsePath(cr, -12, 36 - 1.5 - 26, 4, 4);
    fillOutlined(cr, hex(0xff8a6a), 1.2);
    drawBlock(cr, 16, 46, 46, 16, 24, palette::steel.darker(0.1), 2);
    ellipsePath(cr, 32, 32, 8, 8);
    fillOutlined(cr, palette::gunmetal, 1.5);
    ellipsePath(cr, 32, 32, 5, 5);
    fillOutlined(cr, hex(0xff4a3a), 1);
    ellipsePath(cr, 30.5, 30.5, 1.8, 1.8);
    fillOnly(cr, hex(0xffe0d8));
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
        for (int model = 1; model <= 2; ++model) {
            // The level data names them: car01 is the orange car, car02 the white one.
            Rgb body = model == 1 ? hex(0xe07a28) : hex(0xeeeeea);
            bool pickup = model == 2;
            std::string name = legacy(model == 1 ? "car01" : "car02", n);
            Hotspot hot = fixedHotspotOr(name, {-34, -34});
            c.add(name, -2 * int(hot.x) + 2, 70, hot.x, hot.y,
                  [heading, body, pickup](cairo_t* cr) { drawCar(cr, heading, body, pickup); });
        }
        std::string tank = legacy("tank", n), turret = legacy("tank_turret", n), rocket = legacy("rocket", n);
        Hotspot hot = fixedHotspotOr(tank, {-48, -48});
        c.add(tank, 96, 96, hot.x, hot.y, [heading](cairo_t* cr) { drawTankHull(cr, heading); });
        hot = fixedHotspotOr(turret, {-40, -40});
        c.add(turret, 80, 80, hot.x, hot.y, [heading](cairo_t* cr) { drawTurret(cr, heading); });
        c.addCentred(rocket, fixedHotspotOr(rocket, {-12, -12}), [heading](cairo_t* cr) {
            cairo_rotate(cr, heading);
            drawRocket(cr);
        });
    }
    c.addFixed(legacy("raft", 0), 112, 52, [](cairo_t* cr) { drawRaft(cr); });
    // Each saucer stands on its collision boxes.
    c.addFixed(legacy("saucer", 0), 576, 364, [](cairo_t* cr) {
        drawLandedSaucer(cr, palette::steel, pictureBoxes(legacy("saucer", 0)).front(), 130);
    });
    c.addFixed(legacy("saucer_gold", 0), 576, 376, [](cairo_t* cr) {
        drawLandedSaucer(cr, palette::gold, pictureBoxes(legacy("saucer_gold", 0)).front(), 130);
    });
    c.addFixed(legacy("saucer_wreck", 0), 464, 150,
               [](cairo_t* cr) { drawWreck(cr, palette::steel, pictureBoxes(legacy("saucer_wreck", 0)), 3); });
    c.addFixed(legacy("saucer_gold_wreck", 0), 414, 170,
               [](cairo_t* cr) { drawWreck(cr, palette::gold, pictureBoxes(legacy("saucer_gold_wreck", 0)), 5); });
    c.addFixed(legacy("laser_turret", 0), 160, 72, [](cairo_t* cr) { drawLaserTurret(cr, false); });
    c.addFixed(legacy("laser_turret", 1), 160, 66, [](cairo_t* cr) { drawLaserTurret(cr, true); });
    c.addFixed(legacy("bulb", 0), 84, 56, [](cairo_t* cr) { drawBulb(cr, false); });
    c.addFixed(legacy("bulb", 1), 86, 56, [](cairo_t* cr) { drawBulb(cr, true); });
}
