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
// and whose point is higher up, smaller and lighter towards the top.
void drawPineTiers(cairo_t* cr, double cx, double lowestRim, double tip, double halfWidth, int tiers, Rgb needles,
                   uint32_t seed) {
    Dice dice(seed);
    double span = lowestRim - tip;
    for (int t = 0; t < tiers; ++t) {
        double k = t / double(tiers);
        double w = halfWidth * (1 - 0.72 * k);
        double rim = lowestRim - span * 0.78 * k;
        double apex = t == tiers - 1 ? tip : rim - span * 0.42;
        double sag = w * groundDepth * 0.45;
        Rgb tone = needles.mix(needles.lighter(0.22), k);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, apex);
        // Right flank down to the rim, ragged with needle tips.
        int flank = 7;
        for (int i = 1; i <= flank; ++i) {
            double f = i / double(flank);
            double x = cx + w * f, y = apex + (rim - sag - apex) * std::pow(f, 0.8);
            cairo_line_to(cr, x + dice.range(2, 6), y - dice.range(0, 3));
            cairo_line_to(cr, x - dice.range(3, 7), y + dice.range(3, 7));
        }
        // The rim, hanging lowest at the front, in downward spikes.
        int spikes = std::max(8, int(w / 9));
        for (int i = 0; i <= spikes; ++i) {
            double a = i * M_PI / spikes;
            double x = cx + w * std::cos(a), y = rim - sag + sag * std::sin(a);
            double drop = i % 2 ? dice.range(4, 9) : dice.range(-2, 1);
            cairo_line_to(cr, x, y + drop - (i % 2 ? 0 : 4));
        }
        for (int i = flank; i >= 1; --i) {
            double f = i / double(flank);
            double x = cx - w * f, y = apex + (rim - sag - apex) * std::pow(f, 0.8);
            cairo_line_to(cr, x - dice.range(2, 6), y - dice.range(0, 3));
            cairo_line_to(cr, x + dice.range(3, 7), y + dice.range(3, 7));
        }
        cairo_close_path(cr);
        fillRounded(cr, {cx - w, 0}, {cx + w, 0}, tone, 2);
        // Needle streaks down the skirt.
        for (int i = 0; i < int(w / 6); ++i) {
            double f = dice.range(-0.8, 0.8);
            double y0 = apex + (rim - apex) * dice.range(0.25, 0.5);
            cairo_move_to(cr, cx + w * f * 0.4, y0);
            cairo_line_to(cr, cx + w * f * 0.85, rim - sag * 0.5 + dice.range(-4, 2));
        }
        cairo_set_line_width(cr, std::max(1.0, w / 60));
        setColour(cr, tone.darker(0.3), 0.7);
        cairo_stroke(cr);
    }
}

// A tuft of needles seen from the side: a flat ragged fan.
void tuftPath(cairo_t* cr, double cx, double cy, double r, Dice& dice) {
    int spikes = 16;
    cairo_new_sub_path(cr);
    for (int i = 0; i < spikes; ++i) {
        double a = i * 2 * M_PI / spikes + dice.range(-0.08, 0.08);
        double k = i % 2 ? 0.72 : dice.range(0.95, 1.12);
        double x = cx + r * k * std::cos(a), y = cy + r * 0.58 * k * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// An umbrella pine: limbs forking off a tall bare trunk into a broad flat
// crown of needle tufts whose underside hangs at `rim`, well above the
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
    cairo_new_path(cr);
    for (Tuft const& t : tufts)
        for (int i = 0; i < 5; ++i) {
            double x = t.x + dice.range(-0.6, 0.6) * t.r, y = t.y + dice.range(-0.35, 0.1) * t.r;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dice.range(-4, 4), y + dice.range(5, 9));
        }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, needles.darker(0.4), 0.6);
    cairo_stroke(cr);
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

// Where a trunk or a bush meets the ground: the middle of its box's bottom edge.
Point footOf(FootBox const& b) { return {(b.x0 + b.x1) / 2, b.y1}; }

struct Pine {
    char const* stem;
    int w, h;
    double trunk, flare;    // trunk radius and root spread
    double rim, tip, width; // lowest needles, top, half width of the lowest tier
    int tiers;
    Rgb needles;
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
        {"tree01miniboro", 224, 160, 8, 12, 55, -60, 40, 3, palette::leafDark},
        // The old pine's crown sits high on a bare trunk, so what stands
        // behind it still shows.
        {"tree05megaboro", 480, 450, 24, 31, -92, -221, 185, 3, palette::leafDark.darker(0.1)},
    };
    uint32_t seed = 11;
    for (Pine const& p : pines) {
        std::string name = legacy(p.stem, 0);
        Point foot = footOf(pictureBoxes(name).front());
        c.addFixed(name, p.w, p.h, [p, foot, s = seed++](cairo_t* cr) {
            groundShadow(cr, foot.x + p.width * 0.15, foot.y, p.width * 0.6, p.width * 0.24, 0.3);
            drawTrunk(cr, foot.x, foot.y, p.trunk, p.flare, p.rim - 30, palette::darkWood);
            drawPineTiers(cr, foot.x, p.rim, p.tip, p.width, p.tiers, p.needles, s * 7);
        });
    }
    // The big pine carries its crown above its position on a bare trunk:
    // whoever stands beside the trunk or behind it stays in sight.
    std::string const parasol = legacy("tree04boro", 0);
    c.addFixed(parasol, 516, 420, [foot = footOf(pictureBoxes(parasol).front())](cairo_t* cr) {
        double const rim = -112, tip = -204, halfWidth = 196, radius = 15;
        groundShadow(cr, foot.x + 60, foot.y, 170, 46, 0.26);
        drawTrunk(cr, foot.x, foot.y, radius, radius + 3, rim + 30, palette::darkWood);
        drawLimbs(cr, foot.x, rim + 40, rim, halfWidth, radius * 0.7, palette::darkWood);
        drawParasolCrown(cr, foot.x, rim, tip, halfWidth, palette::leafDark, 77);
    });
    Leafy const leafy[] = {
        {"tree03alej", 320, 280, 12, 22, -1, -74, 92, 56, palette::leaf.lighter(0.05)},
        {"tree06duby", 480, 400, 20, 25, 6, -98, 182, 86, palette::leaf},
    };
    for (Leafy const& t : leafy) {
        std::string name = legacy(t.stem, 0);
        std::vector<Point> feet;
        for (FootBox const& b : pictureBoxes(name))
            feet.push_back(footOf(b));
        c.addFixed(name, t.w, t.h, [t, feet, s = seed++](cairo_t* cr) {
            groundShadow(cr, t.crownX + t.rx * 0.1, feet[0].y, t.rx * 0.6, t.ry * 0.4, 0.28);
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
        drawBush(cr, foot.x, foot.y, 25, 33, hex(0x2a3320), 44);
        Dice dice(45);
        for (int i = 0; i < 6; ++i) {
            ellipsePath(cr, foot.x + dice.range(-20, 20), dice.range(8, 28), 2.5, 2.5);
            fillOutlined(cr, hex(0x3a1020), 1);
        }
    });
}
