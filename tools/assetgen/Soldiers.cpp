// Soldiers: eight walking directions with five leg poses each, the same in
// shallow water, one swimming frame per direction, the still blue figure and
// the rank badges.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

#include <array>

namespace {

constexpr double soldierScale = 1.3;
constexpr Rgb uniform = hex(0x8c8a55);
constexpr Rgb helmet = hex(0x46592a);
constexpr Rgb pack = hex(0x6a5232);
constexpr Rgb boot = hex(0x3a2e24);

// Frame numbers of each walking track, in the cycle a, b, c, b, a, e, f, e.
constexpr std::array<std::array<int, 8>, 8> walkTracks = {{
    {14, 13, 12, 13, 14, 10, 11, 10},
    {36, 38, 35, 38, 36, 39, 37, 39},
    {18, 17, 19, 17, 18, 15, 16, 15},
    {22, 20, 23, 20, 22, 21, 24, 21},
    {31, 32, 33, 32, 31, 34, 30, 34},
    {27, 29, 25, 29, 27, 28, 26, 28},
    {0, 1, 2, 1, 0, 3, 4, 3},
    {9, 7, 8, 7, 9, 5, 6, 5},
}};
constexpr std::array<int, 8> swimFrames = {82, 87, 83, 84, 86, 85, 80, 81};

struct Pose {
    int track = 0;
    double stride = 0; // -1 .. 1: which leg leads and how far
};

std::array<Pose, 40> walkPoses() {
    std::array<Pose, 40> poses{};
    constexpr double phase[8] = {0, 0.5, 1, 0.5, 0, -0.5, -1, -0.5};
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 8; ++i)
            poses[walkTracks[t][i]] = {t, phase[i]};
    return poses;
}

void drawLegs(cairo_t* cr, double stride) {
    for (int side = -1; side <= 1; side += 2) {
        // Boots reach past the shoulders at full stride, so the step shows.
        double forward = -side * stride * 11;
        ellipsePath(cr, side * 5.0, forward + 1, 3.4, 4.8);
        fillOutlined(cr, boot, 1.3);
    }
}

// The soldier seen from above, facing up, centred on its feet.
void drawSoldierBody(cairo_t* cr, double stride, Rgb uniform, Rgb helmet, bool armed = true) {
    // Backpack behind the shoulders.
    roundedRectPath(cr, -7, 3, 14, 8, 3);
    fillOutlined(cr, pack, 1.3);
    // Shoulders and arms swing against the legs.
    ellipsePath(cr, 0, 0, 12, 7);
    fillOutlined(cr, uniform, 1.5);
    ellipsePath(cr, -1.5, -1.5, 8, 4);
    fillOnly(cr, uniform.lighter(0.15));
    if (armed) {
        // Rifle held forward in both hands.
        cairo_rectangle(cr, 2.5, -22.5 - stride, 3.5, 18.5);
        fillOutlined(cr, palette::gunmetal, 1.2);
        cairo_rectangle(cr, 3.2, -12 - stride, 2.1, 6);
        fillOnly(cr, palette::wood);
        ellipsePath(cr, 4.5, -8 - stride, 2.6, 2.6);
        fillOutlined(cr, palette::skin, 1.0);
        ellipsePath(cr, 3.5, -15 - stride, 2.4, 2.4);
        fillOutlined(cr, palette::skin, 1.0);
    } else {
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, side * 12.0, side * stride * 4, 3, 4);
            fillOutlined(cr, palette::skin, 1.0);
        }
    }
    // Helmet with a lit crown.
    ellipsePath(cr, 0, -1, 7.5, 7.5);
    fillOutlined(cr, helmet, 1.5);
    ellipsePath(cr, -1.8, -3.2, 3.5, 3.0);
    fillOnly(cr, helmet.lighter(0.35));
}

void drawWaterRing(cairo_t* cr, double rx, double ry, double alpha) {
    ellipsePath(cr, 0, 2, rx, ry);
    setColour(cr, palette::shallow, alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::white, 0.8);
    cairo_stroke(cr);
}

void drawBadge(cairo_t* cr, int rank) {
    // Chevrons for the lower ranks, bars for officers, a star for the highest.
    roundedRectPath(cr, -15, -12, 30, 24, 4);
    fillOutlined(cr, hex(0x3a3f2a), 1.5);
    Rgb mark = rank >= 4 ? palette::gold : hex(0xe8e0c8);
    if (rank < 4) {
        int chevrons = rank + 1;
        for (int i = 0; i < chevrons; ++i) {
            double y = (i - (chevrons - 1) / 2.0) * 4.0 - 1.5;
            cairo_move_to(cr, -10, y + 4);
            cairo_line_to(cr, 0, y - 1);
            cairo_line_to(cr, 10, y + 4);
            cairo_set_line_width(cr, 2.6);
            setColour(cr, mark);
            cairo_stroke(cr);
        }
    } else if (rank < 6) {
        for (int i = 0; i < rank - 2; ++i) {
            double x = -(rank - 3) * 4.5 + i * 9.0;
            cairo_rectangle(cr, x - 2.5, -8, 5, 16);
            fillOutlined(cr, mark, 1.0);
        }
    } else {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            double r = i % 2 ? 4.0 : 9.5, a = -M_PI / 2 + i * M_PI / 5;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        fillOutlined(cr, mark, 1.0);
    }
}

} // namespace

void addSoldiers(Catalogue& c) {
    std::array<Pose, 40> poses = walkPoses();
    for (int wade = 0; wade < 2; ++wade)
        for (int n = 0; n < 40; ++n) {
            Pose pose = poses[n];
            int frame = n + 40 * wade;
            c.addFixed(legacy("recruit", frame), 64, 64, [pose, wade](cairo_t* cr) {
                cairo_rotate(cr, pose.track * M_PI / 4);
                // Drawn at three quarters in play: fill the frame to stay readable.
                cairo_scale(cr, soldierScale, soldierScale);
                if (wade) {
                    // Legs show through the water as they step.
                    drawLegs(cr, pose.stride);
                    drawWaterRing(cr, 16, 13, 0.6);
                    drawSoldierBody(cr, pose.stride * 0.5, uniform, helmet);
                    // Ripples trail the wading soldier.
                    cairo_arc(cr, 0, 6, 15, 0.2 * M_PI, 0.8 * M_PI);
                    cairo_set_line_width(cr, 1.5);
                    setColour(cr, palette::white, 0.7);
                    cairo_stroke(cr);
                } else {
                    drawLegs(cr, pose.stride);
                    drawSoldierBody(cr, pose.stride, uniform, helmet);
                }
            });
        }
    for (int t = 0; t < 8; ++t)
        c.addFixed(legacy("recruit", swimFrames[t]), 36, 32, [t](cairo_t* cr) {
            cairo_rotate(cr, t * M_PI / 4);
            cairo_scale(cr, 1.1, 1.1);
            drawWaterRing(cr, 14, 11, 0.6);
            // Arms reach forward in a stroke; only head and shoulders show.
            for (int side = -1; side <= 1; side += 2) {
                ellipsePath(cr, side * 8.0, -6, 2.8, 5);
                fillOutlined(cr, palette::skin, 1.0);
            }
            ellipsePath(cr, 0, 1, 9, 5);
            fillOutlined(cr, uniform, 1.3);
            ellipsePath(cr, 0, -1, 6.5, 6.5);
            fillOutlined(cr, helmet, 1.4);
            ellipsePath(cr, -1.5, -2.5, 3, 2.5);
            fillOnly(cr, helmet.lighter(0.35));
        });
    // A statue-like figure in blue, facing the viewer.
    c.addFixed(legacy("recruit_blue", 0), 34, 40, [](cairo_t* cr) {
        cairo_translate(cr, 0, -12);
        cairo_rotate(cr, M_PI);
        drawLegs(cr, 0);
        drawSoldierBody(cr, 0, hex(0x4a78c8), hex(0x2f5296), false);
    });
    for (int rank = 0; rank < 7; ++rank)
        c.addCentred(legacy("ranks", rank), 26, 22, [rank](cairo_t* cr) {
            cairo_scale(cr, 0.75, 0.75);
            drawBadge(cr, rank);
        });
}
