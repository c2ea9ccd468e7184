// Soldiers in the world's view: eight walking directions with five leg poses
// each, the same wading, one swimming frame per direction, the still blue
// figure, the rank badges and the soldier's shadow.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Figure.h"

#include <array>

namespace {

constexpr Rgb uniform = hex(0xa2a064);
constexpr Rgb helmet = hex(0x5f8833);
constexpr Rgb pack = hex(0x75663c);
constexpr Rgb boot = hex(0x3a2e24);

// Picture rows below the anchor where a soldier's boots meet the ground, over
// the middle of its shadow (which the game centres 9 units below the position;
// the soldier is drawn at three quarters). Every frame shares it, so a
// turning soldier stays put.
constexpr double footRow = 14;
constexpr double soldierSize = 1.3;

// The rank badge's picture: the game draws it at 0.7 with its top 70 units
// (100 rows) above the soldier's position, high over the helmet, which rises
// 15 units above it. So the badge lies at the foot of a taller clear picture,
// its middle 65 rows down: its lower edge shows 18 units above the position,
// just over the helmet.
constexpr int badgeHeight = 76;
constexpr float badgeMiddle = 65;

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

struct Look {
    Rgb uniform, helmet;
    bool armed;
};

// A soldier standing on the figure's foot, facing its heading: boots and
// legs that step by `stride`, a pack on the back, a helmet over a face that
// shows when turned to the viewer, and a rifle held ahead at the hip.
void addSoldier(Figure& f, double stride, Look look) {
    f.outline = 1.0;
    // The body dips as the legs spread.
    double bob = -0.7 * std::abs(stride);
    for (int side = -1; side <= 1; side += 2) {
        double ahead = side * stride * 4.5, right = side * 2.8;
        f.egg({ahead + 0.9, right, 1.5}, {2.8, 1.9, 1.6}, boot);
        f.limb({0, side * 2.6, 7.5 + bob}, {ahead, right, 2.8}, 2.3, look.uniform.darker(0.1));
    }
    f.egg({0, 0, 11.8 + bob}, {3.5, 5.4, 4.8}, look.uniform);
    f.egg({-3.8, 0, 12.8 + bob}, {2.2, 4.0, 3.8}, pack);
    // A big head under a big helmet: the soldier is small on the screen.
    f.ball({1.0, 0, 18.6 + bob}, 4.0, palette::skin);
    f.egg({-0.4, 0, 21.4 + bob}, {5.4, 5.4, 3.5}, look.helmet);
    for (int side = -1; side <= 1; side += 2)
        if (f.facesViewer({0.9, side * 0.4, 0})) {
            Point eye = f.at({4.6, side * 1.5, 18.4 + bob});
            f.detail({5.0, side * 1.5, 18.4 + bob}, [eye](cairo_t* cr) {
                ellipsePath(cr, eye.x, eye.y, 0.65, 0.8);
                fillOnly(cr, palette::outline);
            });
        }
    if (look.armed) {
        Spot grip{3, 2.4, 12.4 + bob};
        f.limb({-1.2, 2.8, 11.2 + bob}, grip, 1.3, palette::wood);
        f.limb(grip, {10.5, 2.0, 13.6 + bob}, 0.9, palette::gunmetal);
        Spot rightHand{1.2, 3.0, 11.8 + bob}, leftHand{5.8, 2.2, 12.9 + bob};
        f.limb({0.2, 5.2, 15.2 + bob}, rightHand, 1.7, look.uniform);
        f.limb({0.2, -5.2, 15.2 + bob}, leftHand, 1.7, look.uniform);
        f.ball(rightHand, 1.4, palette::skin);
        f.ball(leftHand, 1.4, palette::skin);
    } else {
        // Arms swing against the legs.
        for (int side = -1; side <= 1; side += 2) {
            Spot hand{-side * stride * 2, side * 5.9, 9.4 + bob};
            f.limb({0, side * 5.2, 15.2 + bob}, hand, 1.7, look.uniform);
            f.ball(hand, 1.4, palette::skin);
        }
    }
}

// The water round a soldier standing in it, an ellipse at the water line: the
// half behind the soldier is drawn before the soldier, the half in front with
// its bright rim after.
void drawWaterHalf(cairo_t* cr, Point centre, double rx, double ry, bool front) {
    cairo_save(cr);
    cairo_rectangle(cr, centre.x - rx - 2, front ? centre.y : centre.y - ry - 2, 2 * rx + 4, ry + 2);
    cairo_clip(cr);
    ellipsePath(cr, centre.x, centre.y, rx, ry);
    fillOnly(cr, palette::shallow, 0.6);
    cairo_restore(cr);
    if (!front)
        return;
    ellipsePath(cr, centre.x, centre.y, rx, ry);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, palette::white, 0.8);
    cairo_stroke(cr);
}

// Paints a figure only above picture row `level`: what is under the water.
void paintAbove(cairo_t* cr, Figure const& f, double level) {
    cairo_save(cr);
    cairo_rectangle(cr, -40, -40, 80, level + 40);
    cairo_clip(cr);
    f.paint(cr);
    cairo_restore(cr);
}

void drawWader(cairo_t* cr, Pose pose) {
    Figure f({0, footRow}, pose.track * M_PI / 4, soldierSize);
    addSoldier(f, pose.stride, {uniform, helmet, true});
    double level = footRow - 7 * soldierSize;
    drawWaterHalf(cr, {0, level}, 8.5 * soldierSize, 3.6 * soldierSize, false);
    // A wake trails the wading soldier on the water, longer as a leg pushes on.
    double trail = 1 + 0.4 * std::abs(pose.stride);
    for (int side = -1; side <= 1; side += 2) {
        Point from = f.at({-3, side * 5.0, 7}), to = f.at({-3 - 6 * trail, side * 8.0, 7});
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, palette::white, 0.6);
    cairo_stroke(cr);
    paintAbove(cr, f, level);
    drawWaterHalf(cr, {0, level}, 8.5 * soldierSize, 3.6 * soldierSize, true);
}

void drawSwimmer(cairo_t* cr, int track) {
    // Drawn larger than a walker: only head, shoulders and arms show.
    double level = 3;
    cairo_save(cr);
    cairo_translate(cr, 0, level);
    cairo_scale(cr, 1.6, 1.6);
    Figure f({0, 5}, track * M_PI / 4);
    f.outline = 0.9;
    f.egg({0, 0, 5}, {3, 4.6, 2.5}, uniform);
    // The arms reach out in a stroke.
    for (int side = -1; side <= 1; side += 2) {
        Spot hand{5.5, side * 5.2, 4.6};
        f.limb({0.5, side * 4.0, 5.6}, hand, 1.4, uniform);
        f.ball(hand, 1.3, palette::skin);
    }
    f.ball({1.2, 0, 8.2}, 3.3, palette::skin);
    f.egg({0.2, 0, 10.2}, {4.4, 4.4, 2.9}, helmet);
    drawWaterHalf(cr, {0, 0}, 9, 4, false);
    paintAbove(cr, f, 0);
    drawWaterHalf(cr, {0, 0}, 9, 4, true);
    cairo_restore(cr);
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
    for (int n = 0; n < 40; ++n) {
        Pose pose = poses[n];
        c.addFixed(legacy("recruit", n), 64, 64, [pose](cairo_t* cr) {
             Figure f({0, footRow}, pose.track * M_PI / 4, soldierSize);
             addSoldier(f, pose.stride, {uniform, helmet, true});
             f.paint(cr);
         }).clearOfEdges = true;
        c.addFixed(legacy("recruit", n + 40), 64, 64, [pose](cairo_t* cr) { drawWader(cr, pose); }).clearOfEdges = true;
    }
    for (int t = 0; t < 8; ++t)
        c.addFixed(legacy("recruit", swimFrames[t]), 36, 32, [t](cairo_t* cr) { drawSwimmer(cr, t); }).clearOfEdges =
            true;
    // A figure in blue standing at ease and facing the viewer. The game draws
    // it at 0.85 from its feet; drawn this size it matches the others.
    c.addFixed(legacy("recruit_blue", 0), 34, 40, [](cairo_t* cr) {
         Figure f({0, 5.8}, M_PI, soldierSize * 0.75 / 0.85);
         addSoldier(f, 0, {hex(0x4a78c8), hex(0x2f5296), false});
         f.paint(cr);
     }).clearOfEdges = true;
    for (int rank = 0; rank < 7; ++rank)
        c.add(legacy("ranks", rank), 26, badgeHeight, -13, -badgeMiddle, [rank](cairo_t* cr) {
            cairo_scale(cr, 0.75, 0.75);
            drawBadge(cr, rank);
        });
    // The shadow, drawn at 1.5 by the game: a soft blob under the boots of a
    // soldier at 0.75, a little to the lower right, away from the light.
    addShadow(c, "blob_recruit", 36, 14, 1.5, 1.5, {1.2, (footRow + 3) * 0.75}, {11, 4});
}
