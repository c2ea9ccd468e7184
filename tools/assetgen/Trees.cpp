// Trees and bushes, standing on the ground: the trunk's foot on the bottom of
// its collision box, the crown rising north of it.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <algorithm>
#include <vector>

namespace {

// A trunk from its foot up to `top`, its base spread into roots as wide as
// `flare` either side.
void drawTrunk(cairo_t* cr, double cx, double footY, double radius, double flare, double top, Rgb bark) {
    double ry = radius * groundDepth;
    double rootTop = footY - ry - std::min(radius * 1.4, (footY - top) * 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - radius, top);
    cairo_line_to(cr, cx - radius, rootTop);
    cairo_curve_to(cr, cx - radius, footY - ry * 1.5, cx - flare * 0.8, footY - ry * 1.2, cx - flare, footY - ry * 0.6);
    cairo_curve_to(cr, cx - flare * 0.6, footY, cx + flare * 0.6, footY, cx + flare, footY - ry * 0.6);
    cairo_curve_to(cr, cx + flare * 0.8, footY - ry * 1.2, cx + radius, footY - ry * 1.5, cx + radius, rootTop);
    cairo_line_to(cr, cx + radius, top);
    cairo_close_path(cr);
    fillRounded(cr, {cx - flare, 0}, {cx + flare, 0}, bark, 2);
    // Bark furrows.
    for (int i = -1; i <= 1; ++i) {
        double x = cx + i * radius * 0.45;
        cairo_move_to(cr, x, top + 4);
        cairo_curve_to(cr, x + 2, (top + rootTop) / 2, x - 2, (top + rootTop) / 2, x + i * 2.0, rootTop + ry);
    }
    cairo_set_line_width(cr, std::max(1.2, radius / 10));
    setColour(cr, bark.darker(0.45), 0.8);
    cairo_stroke(cr);
}

// Leaf clumps filling an ellipse: a dark body, lit clumps up and left.
void clumpPath(cairo_t* cr, double cx, double cy, double rx, double ry, int clumps, uint32_t seed) {
    Dice dice(seed);
    cairo_new_path(cr);
    for (int i = 0; i < clumps; ++i) {
        double a = i * 2 * M_PI / clumps + dice.range(-0.15, 0.15);
        double k = dice.range(0.34, 0.44);
        ellipsePath(cr, cx + rx * 0.62 * std::cos(a), cy + ry * 0.62 * std::sin(a), rx * k, ry * k * 1.05);
    }
    ellipsePath(cr, cx, cy, rx * 0.7, ry * 0.7);
}

void drawCrown(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaf, uint32_t seed) {
    clumpPath(cr, cx, cy, rx, ry, 11, seed);
    fillUnionOutlined(cr, leaf.darker(0.28), 2.5);
    clumpPath(cr, cx - rx * 0.06, cy - ry * 0.1, rx * 0.86, ry * 0.84, 9, seed + 1);
    fillOnly(cr, leaf);
    Dice dice(seed + 2);
    for (int i = 0; i < 18; ++i) {
        double a = dice.range(0, 2 * M_PI), r = dice.range(0, 0.6);
        double x = cx + rx * r * std::cos(a) - rx * 0.12, y = cy + ry * r * std::sin(a) - ry * 0.18;
        double size = std::min(rx, ry) * dice.range(0.12, 0.2);
        ellipsePath(cr, x + size * 0.2, y + size * 0.3, size, size * 0.85);
        fillOnly(cr, leaf.darker(0.15), 0.8);
        ellipsePath(cr, x, y, size, size * 0.85);
        fillOnly(cr, leaf.lighter(0.2), 0.9);
    }
}

// A conifer: tiers of needles, each a skirt whose front rim hangs at `rim`
// and whose point is higher up, smaller and lighter towards the top. The
// tiers share one outline round the whole crown; inside it each tier is lit
// from the upper left and casts a band of shade on the tier below.
struct Tier {
    double apex, rim, w, sag;
    Rgb tone;
};

// A tier's skirt: smooth flanks from the point, a rim of rounded scallops.
void tierPath(cairo_t* cr, double cx, Tier const& t, double drop) {
    double side = t.rim - t.sag;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, t.apex);
    // The flanks curve in a little, as boughs droop from the point.
    cairo_curve_to(cr, cx + t.w * 0.2, t.apex + (side - t.apex) * 0.45, cx + t.w * 0.7, side - (side - t.apex) * 0.12,
                   cx + t.w, side);
    int scallops = std::clamp(int(t.w / 11), 4, 9);
    Point last{cx + t.w, side};
    for (int i = 1; i <= scallops; ++i) {
        double a = i * M_PI / scallops;
        Point next{cx + t.w * std::cos(a), side + t.sag * std::sin(a)};
        // Each scallop hangs below the chord between its two tips.
        double mx = (last.x + next.x) / 2, my = (last.y + next.y) / 2 + drop;
        cairo_curve_to(cr, last.x + (mx - last.x) * 2 / 3, last.y + (my - last.y) * 2 / 3,
                       next.x + (mx - next.x) * 2 / 3, next.y + (my - next.y) * 2 / 3, next.x, next.y);
        last = next;
    }
    cairo_curve_to(cr, cx - t.w * 0.7, side - (side - t.apex) * 0.12, cx - t.w * 0.2, t.apex + (side - t.apex) * 0.45,
                   cx, t.apex);
    cairo_close_path(cr);
}

void drawPineTiers(cairo_t* cr, double cx, double lowestRim, double tip, double halfWidth, int tiers, Rgb needles,
                   double outlineWidth) {
    double span = lowestRim - tip;
    std::vector<Tier> skirts;
    for (int t = 0; t < tiers; ++t) {
        double k = t / double(tiers);
        double w = halfWidth * (1 - 0.72 * k);
        double rim = lowestRim - span * 0.78 * k;
        double apex = t == tiers - 1 ? tip : rim - span * 0.42;
        skirts.push_back({apex, rim, w, w * groundDepth * 0.45, needles.mix(needles.lighter(0.22), k)});
    }
    auto drop = [](Tier const& t) { return std::max(2.0, t.w * 0.07); };
    // One outline round the crown.
    cairo_new_path(cr);
    for (Tier const& t : skirts)
        tierPath(cr, cx, t, drop(t));
    fillUnionOutlined(cr, needles.darker(0.3), outlineWidth);
    for (size_t i = 0; i < skirts.size(); ++i) {
        Tier const& t = skirts[i];
        if (i > 0) {
            // The shade this tier casts on the one below, clipped to it.
            cairo_save(cr);
            cairo_new_path(cr);
            tierPath(cr, cx, skirts[i - 1], drop(skirts[i - 1]));
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, t.w * 0.06, t.w * 0.1 + 2);
            tierPath(cr, cx, t, drop(t));
            cairo_restore(cr);
            fillOnly(cr, needles.darker(0.55), 0.45);
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        tierPath(cr, cx, t, drop(t));
        cairo_pattern_t* light = cairo_pattern_create_linear(cx - t.w * 0.6, t.apex, cx + t.w * 0.7, t.rim);
        Rgb lit = t.tone.lighter(0.16), shade = t.tone.darker(0.22);
        cairo_pattern_add_color_stop_rgb(light, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(light, 0.45, t.tone.r, t.tone.g, t.tone.b);
        cairo_pattern_add_color_stop_rgb(light, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        // A few boughs drawn as soft darker sweeps from the point, no outline.
        cairo_new_path(cr);
        for (double f : {-0.55, -0.1, 0.35, 0.75}) {
            double y0 = t.apex + (t.rim - t.apex) * 0.35;
            cairo_move_to(cr, cx + t.w * f * 0.25, y0);
            cairo_curve_to(cr, cx + t.w * f * 0.5, y0 + (t.rim - y0) * 0.4, cx + t.w * f * 0.75, t.rim - t.sag * 0.6,
                           cx + t.w * f * 0.8, t.rim - t.sag * 0.2);
        }
        cairo_set_line_width(cr, std::max(1.0, t.w / 30));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, shade.darker(0.15), 0.45);
        cairo_stroke(cr);
    }
}

// A tuft of needles seen from the side: a flat clump with a scalloped rim.
void tuftPath(cairo_t* cr, double cx, double cy, double r, Dice& dice) {
    int const lobes = 9;
    double const flat = 0.58;
    auto rim = [&](double a, double k) { return Point{cx + r * k * std::cos(a), cy + r * flat * k * std::sin(a)}; };
    double turn = dice.range(-0.2, 0.2);
    cairo_new_sub_path(cr);
    Point start = rim(turn, 0.9);
    cairo_move_to(cr, start.x, start.y);
    for (int i = 0; i < lobes; ++i) {
        double a0 = turn + i * 2 * M_PI / lobes, a1 = a0 + 2 * M_PI / lobes;
        // Each lobe bulges out between two notches.
        double k = dice.range(1.08, 1.2);
        Point c0 = rim(a0 + 0.15, k), c1 = rim(a1 - 0.15, k), end = rim(a1, 0.9);
        cairo_curve_to(cr, c0.x, c0.y, c1.x, c1.y, end.x, end.y);
    }
    cairo_close_path(cr);
}

// An umbrella pine: limbs forking off a tall bare trunk into a broad flat
// crown of needle tufts, one outline round them all, whose underside hangs at `rim`, well above the
// ground, so what stands under it shows.
void drawParasolCrown(cairo_t* cr, double cx, double rim, double tip, double halfWidth, Rgb needles, uint32_t seed) {
    Dice dice(seed);
    double height = rim - tip;
    struct Tuft {
        double x, y, r;
    };
    std::vector<Tuft> tufts;
    // Rows from the underside up, each narrower: a flat dome.
    int const rows = 3;
    for (int row = 0; row < rows; ++row) {
        double k = row / double(rows - 1);
        double w = halfWidth * (1 - 0.5 * k * k);
        double r = height * (0.34 - 0.04 * k);
        double low = rim - r * 0.6, high = tip + r * 0.6;
        int n = std::max(2, int(2 * w / (r * 1.1)));
        for (int i = 0; i < n; ++i) {
            double f = -1 + 2 * (i + 0.5) / n;
            // The dome sinks towards its sides.
            double y = low - (low - high) * k * (1 - 0.35 * f * f) + dice.range(-4, 4);
            tufts.push_back({cx + f * (w - r) + dice.range(-6, 6), y, r * dice.range(0.9, 1.1)});
        }
    }
    cairo_new_path(cr);
    for (Tuft const& t : tufts)
        tuftPath(cr, t.x, t.y, t.r, dice);
    fillUnionOutlined(cr, needles.darker(0.3), 2.5);
    // Lit tufts towards the upper left, the shaded underside left dark.
    for (Tuft const& t : tufts) {
        double lift = t.r * 0.2;
        cairo_new_path(cr);
        tuftPath(cr, t.x - t.r * 0.1, t.y - lift, t.r * 0.8, dice);
        double light = std::clamp(0.5 - (t.x - cx) / (2.2 * halfWidth) + (rim - t.y) / (2 * height), 0.0, 1.0);
        fillOnly(cr, needles.mix(needles.lighter(0.28), light));
    }
}

// The limbs an umbrella pine forks into under its crown.
void drawLimbs(cairo_t* cr, double cx, double forkY, double rim, double halfWidth, double radius, Rgb bark) {
    for (double side : {-1.0, 1.0, -0.25}) {
        double endX = cx + side * halfWidth * 0.45, endY = rim + 6;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - radius, forkY);
        cairo_curve_to(cr, cx - radius + side * radius, forkY - 20, endX - side * 22, endY + 16, endX - radius * 0.6,
                       endY);
        cairo_line_to(cr, endX + radius * 0.6, endY);
        cairo_curve_to(cr, endX - side * 10, endY + 26, cx + radius + side * radius, forkY - 10, cx + radius, forkY);
        cairo_close_path(cr);
        fillRounded(cr, {cx - halfWidth * 0.45, 0}, {cx + halfWidth * 0.45, 0}, bark, 2);
    }
}

// A tree's shadow falls as the flag pole's does, away from the light in the
// upper left: a soft blob from the foot along `lightAngle` below east,
// `reach` long and `halfWidth` across.
constexpr double lightAngle = 0.4;

void treeShadow(cairo_t* cr, Point foot, double reach, double halfWidth, double alpha) {
    double dx = std::cos(lightAngle), dy = std::sin(lightAngle), along = reach * 0.65;
    cairo_save(cr);
    cairo_translate(cr, foot.x + dx * along, foot.y + dy * along);
    cairo_rotate(cr, lightAngle);
    cairo_scale(cr, reach, halfWidth);
    Rgb const black{0, 0, 0};
    fillSoftDisc(cr, {{0, black, alpha}, {0.6, black, alpha * 0.8}, {1, black, 0}});
    cairo_restore(cr);
}

// Where a trunk or a bush meets the ground: the middle of its box's bottom edge.
Point footOf(FootBox const& b) { return {(b.x0 + b.x1) / 2, b.y1}; }

struct Pine {
    char const* stem;
    int w, h;
    double trunk, flare;    // trunk radius and root spread
    double rim, tip, width; // lowest needles, top, half width of the lowest tier
    int tiers;
    Rgb needles;
    double outline;
};

// Where an oak forks low, a second box holds a second stem behind the first.
struct Leafy {
    char const* stem;
    int w, h;
    double trunk, flare;
    double crownX, crownY, rx, ry;
    Rgb leaf;
};

// A low leafy mound standing on its own foot line: a bush.
void drawBush(cairo_t* cr, double cx, double foot, double halfWidth, double height, Rgb leaf, uint32_t seed) {
    groundShadow(cr, cx, foot, halfWidth * 1.1, halfWidth * 0.35, 0.3);
    Dice dice(seed);
    cairo_new_path(cr);
    int clumps = std::max(5, int(halfWidth / 8));
    for (int i = 0; i < clumps; ++i) {
        double f = -0.78 + 1.56 * i / (clumps - 1);
        double r = halfWidth * dice.range(0.3, 0.38);
        double lift = height * 0.55 * (1 - f * f);
        ellipsePath(cr, cx + f * halfWidth, foot - r * 0.9 - lift, r, r * 0.9);
    }
    ellipsePath(cr, cx, foot - height * 0.5, halfWidth * 0.8, height * 0.5);
    fillUnionOutlined(cr, leaf.darker(0.25), 2);
    for (int i = 0; i < clumps + 2; ++i) {
        double f = dice.range(-0.7, 0.6);
        double r = halfWidth * dice.range(0.14, 0.22);
        double y = foot - height * dice.range(0.35, 0.85) * (1 - 0.5 * f * f);
        ellipsePath(cr, cx + f * halfWidth, y, r, r * 0.85);
        fillOnly(cr, leaf.lighter(0.15), 0.9);
    }
}

} // namespace

void addTrees(Catalogue& c) {
    // The small pine keeps its lowest needles on the ground, within its box.
    Pine const pines[] = {
        {"tree01miniboro", 224, 160, 8, 12, 55, -60, 40, 3, palette::leafDark, 1.6},
        // The old pine's crown sits high on a bare trunk, so what stands
        // behind it still shows.
        {"tree05megaboro", 480, 450, 24, 31, -92, -221, 185, 3, palette::leafDark.darker(0.1), 2.5},
    };
    for (Pine const& p : pines) {
        std::string name = legacy(p.stem, 0);
        Point foot = footOf(pictureBoxes(name).front());
        c.addFixed(name, p.w, p.h, [p, foot](cairo_t* cr) {
            treeShadow(cr, foot, p.width * 0.7, p.width * 0.24, 0.3);
            drawTrunk(cr, foot.x, foot.y, p.trunk, p.flare, p.rim - 30, palette::darkWood);
            drawPineTiers(cr, foot.x, p.rim, p.tip, p.width, p.tiers, p.needles, p.outline);
        });
    }
    // The big pine carries its crown above its position on a bare trunk:
    // whoever stands beside the trunk or behind it stays in sight.
    std::string const parasol = legacy("tree04boro", 0);
    c.addFixed(parasol, 516, 420, [foot = footOf(pictureBoxes(parasol).front())](cairo_t* cr) {
        double const rim = -112, tip = -204, halfWidth = 196, radius = 15;
        treeShadow(cr, foot, 150, 46, 0.26);
        drawTrunk(cr, foot.x, foot.y, radius, radius + 3, rim + 30, palette::darkWood);
        drawLimbs(cr, foot.x, rim + 40, rim, halfWidth, radius * 0.7, palette::darkWood);
        drawParasolCrown(cr, foot.x, rim, tip, halfWidth, palette::leafDark, 77);
    });
    Leafy const leafy[] = {
        {"tree03alej", 320, 280, 12, 22, -1, -74, 92, 56, palette::leaf.lighter(0.05)},
        {"tree06duby", 480, 400, 20, 25, 6, -98, 182, 86, palette::leaf},
    };
    uint32_t seed = 13;
    for (Leafy const& t : leafy) {
        std::string name = legacy(t.stem, 0);
        std::vector<Point> feet;
        for (FootBox const& b : pictureBoxes(name))
            feet.push_back(footOf(b));
        c.addFixed(name, t.w, t.h, [t, feet, s = seed++](cairo_t* cr) {
            treeShadow(cr, {t.crownX, feet[0].y}, t.rx * 0.72, t.ry * 0.4, 0.28);
            if (feet.size() > 1)
                drawTrunk(cr, feet[1].x, feet[1].y, 16, 32, t.crownY, palette::wood.darker(0.25));
            drawTrunk(cr, feet[0].x, feet[0].y, t.trunk, t.flare, t.crownY, palette::wood.darker(0.2));
            drawCrown(cr, t.crownX, t.crownY, t.rx, t.ry, t.leaf, s * 5);
        });
    }
    std::string const brushwood = legacy("tree02brushwood", 0);
    c.addFixed(brushwood, 280, 140, [foot = footOf(pictureBoxes(brushwood).front())](cairo_t* cr) {
        drawBush(cr, foot.x, foot.y, 50, 88, palette::leaf, 31);
    });
    // Two bushes in flower, the one behind on the second box.
    std::string const rosebud = legacy("rosebud", 0);
    std::vector<FootBox> const roses = pictureBoxes(rosebud);
    c.addFixed(rosebud, 192, 70, [front = footOf(roses[0]), back = footOf(roses[1])](cairo_t* cr) {
        Dice dice(43);
        drawBush(cr, back.x, back.y, 16, 36, palette::leaf, 42);
        for (int i = 0; i < 5; ++i) {
            ellipsePath(cr, back.x + dice.range(-14, 14), dice.range(8, 30), 3, 3);
            fillOutlined(cr, hex(0xe0405a), 1);
        }
        drawBush(cr, front.x, front.y, 23, 56, palette::leaf, 41);
        for (int i = 0; i < 8; ++i) {
            ellipsePath(cr, front.x + dice.range(-20, 20), dice.range(10, 50), 3, 3);
            fillOutlined(cr, hex(0xe0405a), 1);
        }
    });
    std::string const blackRose = legacy("rosebud_black", 0);
    c.addFixed(blackRose, 96, 40, [foot = footOf(pictureBoxes(blackRose).front())](cairo_t* cr) {
        // It grows on snow: a deep evergreen with light enough in its clumps to
        // read as leaves, dark red roses and a little snow on its top.
        drawBush(cr, foot.x, foot.y, 25, 33, hex(0x3e5a34), 44);
        Dice dice(45);
        for (int i = 0; i < 6; ++i) {
            double x = foot.x + dice.range(-20, 20), y = dice.range(10, 28);
            ellipsePath(cr, x, y, 2.8, 2.6);
            fillOutlined(cr, hex(0x9a2040), 1);
            ellipsePath(cr, x - 0.8, y - 0.8, 1.1, 1);
            fillOnly(cr, hex(0xd05070));
        }
        for (double dx : {-12.0, 1.0, 13.0}) {
            ellipsePath(cr, foot.x + dx, 6 + std::abs(dx) * 0.35, 5.5, 2.2);
            fillOnly(cr, palette::snow, 0.95);
        }
    });
}
