// Screen pictures: the campaign map and its markers, menu pieces, the
// objectives, credits and results pictures, and the comic caption and
// speech-bubble pieces.
#include "game/screens/CampaignMapLayout.h"
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Papers.h"
#include "tools/assetgen/Standing.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Screen pieces are drawn stretched and side by side: keep every pixel of the
// frame and let edge pixels run on into the padding. Each has the fixed size
// the screens lay it out by, which `draw` gets.
Frame& piece(Catalogue& c, std::string const& name, std::function<void(cairo_t*, int w, int h)> draw) {
    FixedSize const& size = fixedSize(name);
    int w = size.sourceWidth, h = size.sourceHeight;
    Frame& f = c.add(name, w, h, 0, 0, [draw = std::move(draw), w, h](cairo_t* cr) { draw(cr, w, h); });
    f.trim = false;
    f.extrude = true;
    return f;
}

constexpr Rgb menuBand = hex(0x1e2a1a);
constexpr Rgb captionFill = hex(0xfff4c0);
// The caption box's rule runs along its outer edge, 2 wide, and its corners
// curve round their inner corner at this radius: the text inside, which
// starts 8 in, keeps 6 clear of it.
constexpr double captionRule = 7;

// The main menu's title and rows are see-through bands over the farm behind
// it. Where two pieces overlap, a row's edges a unit over each end of its
// label and the title a fifth of a unit over the first row, two see-through
// layers would darken a line that no share of the band between them can
// mend: filtering spreads each picture pixel over a pixel and a half of the
// screen, an edge pixel over some seventy. So over each overlap the piece on
// top is opaque, a label's ends and the first row's top, shading back into
// the band; a lit row's edges and the title's foot are opaque there too, so
// that their bands run on across.
struct MenuBand {
    Rgb colour;
    double alpha;
};
constexpr MenuBand rowBand{menuBand, 0.78};
constexpr MenuBand hoveredBand{hex(0x4a6a2a), 0.92};
// Under the rows and beside an unlit row's label.
constexpr MenuBand fillerBand{menuBand, 0.35};
// Design units per pixel: the title and labels are drawn for a 512-wide
// page, labels 38 high for 59-unit rows, and edges at one unit down.
constexpr double pageUnit = 800.0 / 512;
constexpr double labelRowUnit = 59.0 / 38;
// Where the menu's layout starts the first row, just above the foot of the
// title, which is 91 pixels high.
constexpr double firstRowTop = 142;
constexpr double titleFoot = 91 * pageUnit;
// How far the opaque parts shade back into the band, across a row and down.
constexpr double shadeAcross = 30;
constexpr double shadeDown = 8;

// The share of the band's see-through kept at a distance in design units
// past an overlap (negative inside it): none over it and a unit beyond.
double seeThrough(double distance, double reach) {
    double const t = std::clamp((distance - 1) / reach, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void paintBand(cairo_t* cr, int w, int h, MenuBand band, std::function<double(int x, int y)> const& share) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            cairo_rectangle(cr, x, y, 1, 1);
            fillOnly(cr, band.colour, 1 - (1 - band.alpha) * share(x, y));
        }
}

// How far below the title's foot a pixel row of a first-row piece lies.
double belowTitle(int y, double rowUnit) { return (y + 0.5) * rowUnit - (titleFoot - firstRowTop); }

void menuLabel(cairo_t* cr, int w, int h, std::string const& text, bool hovered, bool firstRow) {
    paintBand(cr, w, h, hovered ? hoveredBand : rowBand, [w, firstRow](int x, int y) {
        double const centre = (x + 0.5) * pageUnit;
        double const pastEdges = std::min(centre - 1, w * pageUnit - 1 - centre);
        return seeThrough(pastEdges, shadeAcross) * (firstRow ? seeThrough(belowTitle(y, labelRowUnit), shadeDown) : 1);
    });
    paintText(cr, text, w / 2.0, h / 2.0, 24, hovered ? hex(0xffe04a) : hex(0xe8e4d0));
}

// Unlit, an edge is the filler's band. Lit, it is the row's, and its pixel
// next to the label, which covers the last seventy units, is opaque all through.
void menuEdge(cairo_t* cr, int w, int h, bool hovered, bool left, bool firstRow) {
    if (!hovered) {
        paintBand(cr, w, h, fillerBand, [](int, int) { return 1.0; });
        return;
    }
    paintBand(cr, w, h, hoveredBand, [w, left, firstRow](int x, int y) {
        if (x == (left ? w - 1 : 0))
            return 0.0;
        return firstRow ? seeThrough(belowTitle(y, 1), shadeDown) : 1;
    });
}

void menuTitle(cairo_t* cr, int w, int h) {
    paintBand(cr, w, h, rowBand, [](int, int y) { return seeThrough(firstRowTop - (y + 0.5) * pageUnit, shadeDown); });
    paintText(cr, "BRAKMOOR", w / 2, 46, 54, hex(0xe3b32c));
}

// The island's coast, clockwise from the north-west: it runs close to the
// frame, so the campaign's path has room everywhere (the northern sites stand
// about 20 below the shore), with bays in the west, the south-west and under
// the orders in the east.
struct CoastPoint {
    double x, y;
};
constexpr CoastPoint coast[] = {
    {20, 23},   {70, 18},   {130, 25},  {190, 18},  {250, 23},  {310, 16},  {370, 23},  {430, 17},  {490, 24},
    {550, 17},  {610, 22},  {670, 16},  {730, 22},  {774, 20},  {782, 70},  {776, 130}, {784, 170}, {752, 206},
    {708, 236}, {694, 300}, {716, 374}, {758, 420}, {786, 470}, {788, 520}, {764, 558}, {716, 568}, {660, 572},
    {600, 574}, {548, 566}, {500, 574}, {440, 564}, {380, 570}, {320, 562}, {262, 566}, {204, 558}, {150, 544},
    {112, 520}, {84, 494},  {58, 462},  {42, 424},  {24, 386},  {22, 336},  {30, 300},  {56, 272},  {48, 236},
    {22, 212},  {18, 160},  {24, 104},  {16, 56},
};

// The coast with a few small wobbles per stretch, so that it reads as a shore.
std::vector<CoastPoint> shoreLine() {
    Dice dice(901);
    std::vector<CoastPoint> line;
    size_t const n = std::size(coast);
    for (size_t i = 0; i < n; ++i) {
        CoastPoint a = coast[i], b = coast[(i + 1) % n];
        for (int k = 0; k < 4; ++k) {
            double t = k / 4.0, wobble = k == 0 ? 0 : dice.range(-3, 3);
            line.push_back({a.x + (b.x - a.x) * t + wobble, a.y + (b.y - a.y) * t - wobble});
        }
    }
    return line;
}

void shorePath(cairo_t* cr, std::vector<CoastPoint> const& line) {
    cairo_new_path(cr);
    for (CoastPoint p : line)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void mountain(cairo_t* cr, double x, double y, double size, bool snowy) {
    cairo_move_to(cr, x - size, y + size * 0.8);
    cairo_line_to(cr, x, y - size);
    cairo_line_to(cr, x + size, y + size * 0.8);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0x8a7a6a), 1);
    if (!snowy)
        return;
    cairo_move_to(cr, x - size * 0.45, y - size * 0.1);
    cairo_line_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.45, y - size * 0.1);
    cairo_close_path(cr);
    fillOnly(cr, palette::white);
}

void campaignMap(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillOnly(cr, hex(0x3a6a9a));
    std::vector<CoastPoint> const shore = shoreLine();
    // Shallows: a lighter band along the shore.
    shorePath(cr, shore);
    cairo_set_line_width(cr, 14);
    setColour(cr, hex(0x5a8ab4));
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xcdcf9a));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Dice dice(900);
    // Desert in the north-east, snowy highlands in the middle, woods elsewhere.
    struct Patch {
        double x, y, rx, ry;
        uint32_t colour;
        double alpha;
    };
    Patch const patches[] = {
        {660, 80, 140, 90, 0xe6cf8e, 1},    {560, 60, 70, 40, 0xe6cf8e, 0.8},  {740, 150, 60, 50, 0xe6cf8e, 0.8},
        {450, 255, 130, 85, 0xeef0ec, 0.9}, {360, 250, 60, 45, 0xeef0ec, 0.7}, {540, 230, 50, 60, 0xeef0ec, 0.7},
    };
    for (Patch const& p : patches) {
        ellipsePath(cr, p.x, p.y, p.rx, p.ry);
        setColour(cr, hex(p.colour), p.alpha);
        cairo_fill(cr);
    }
    for (int i = 0; i < 26; ++i) {
        double x = dice.range(40, 760), y = dice.range(60, 540);
        bool desert = x > 540 && y < 180, snow = std::hypot((x - 450) / 130, (y - 255) / 85) < 1;
        if (desert || snow)
            continue;
        ellipsePath(cr, x, y, dice.range(18, 46), dice.range(12, 30));
        setColour(cr, i % 2 ? hex(0x7aa04a) : hex(0x9ab86a), 0.75);
        cairo_fill(cr);
    }
    // Dunes.
    for (int i = 0; i < 14; ++i) {
        double x = dice.range(560, 760), y = dice.range(40, 170);
        cairo_move_to(cr, x - 10, y);
        cairo_curve_to(cr, x - 4, y - 5, x + 4, y - 5, x + 10, y);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, hex(0xb89a5a));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 18; ++i) {
        double a = dice.range(0, 2 * M_PI), r = std::sqrt(dice.unit());
        mountain(cr, 450 + 120 * r * std::cos(a), 255 + 75 * r * std::sin(a), dice.range(6, 10), true);
    }
    for (int i = 0; i < 16; ++i) {
        double x = dice.range(60, 740), y = dice.range(80, 530);
        if (std::hypot((x - 450) / 150, (y - 255) / 100) < 1)
            continue;
        cairo_move_to(cr, x - 5, y + 5);
        cairo_line_to(cr, x, y - 7);
        cairo_line_to(cr, x + 5, y + 5);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x3f7a32), 1);
    }
    // Two lakes, clear of the path.
    ellipsePath(cr, 548, 378, 18, 11);
    fillOutlined(cr, hex(0x3a6a9a), 1.5);
    ellipsePath(cr, 84, 296, 12, 8);
    fillOutlined(cr, hex(0x3a6a9a), 1.5);
    cairo_restore(cr);
    shorePath(cr, shore);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
    // A parchment frame around the whole map.
    cairo_rectangle(cr, 6, 6, 788, 588);
    cairo_set_line_width(cr, 12);
    setColour(cr, hex(0x6a4a2a));
    cairo_stroke(cr);
}

void bubbleCorner(cairo_t* cr, double cx, double cy, double startAngle) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 20, startAngle, startAngle + M_PI / 2);
    cairo_close_path(cr);
    fillOnly(cr, palette::white);
    cairo_arc(cr, cx, cy, 20, startAngle, startAngle + M_PI / 2);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::black);
    cairo_stroke(cr);
}

void captionCorner(cairo_t* cr, double cx, double cy, double startAngle) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, captionRule, startAngle, startAngle + M_PI / 2);
    cairo_close_path(cr);
    fillOnly(cr, captionFill);
    cairo_arc(cr, cx, cy, captionRule, startAngle, startAngle + M_PI / 2);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::black);
    cairo_stroke(cr);
}

// A side of a nine-patch: fill towards the inside, a black rule `width` wide
// at `line`.
void patchSide(cairo_t* cr, double w, double h, bool horizontal, double line, bool insideAfter, Rgb fill,
               double width = 2.5) {
    if (horizontal) {
        cairo_rectangle(cr, 0, insideAfter ? line : 0, w, insideAfter ? h - line : line);
        fillOnly(cr, fill);
        cairo_rectangle(cr, 0, line - width / 2, w, width);
    } else {
        cairo_rectangle(cr, insideAfter ? line : 0, 0, insideAfter ? w - line : line, h);
        fillOnly(cr, fill);
        cairo_rectangle(cr, line - width / 2, 0, width, h);
    }
    fillOnly(cr, palette::black);
}

// Where the path's point lies in marker frame i's picture.
Point markerPoint(int frame) {
    Vector2 const hot = CampaignMapLayout::LevelHotspot[size_t(frame)];
    return {-hot.x, -hot.y};
}

} // namespace

void drawMarker(cairo_t* cr, int frame, Point p) {
    double foot = p.y + 20;
    bool flying = frame > 0;
    ellipsePath(cr, p.x + 2, foot, flying ? 22 : 13, flying ? 7 : 4.5);
    setColour(cr, palette::black, flying ? 0.3 : 0.25);
    cairo_fill(cr);
    if (frame == 2) {
        // A burst of light behind the flag.
        Dice dice(7);
        cairo_new_path(cr);
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6 + 0.2, r = dice.range(30, 38);
            cairo_move_to(cr, p.x + 14 + 8 * std::cos(a - 0.12), p.y - 28 + 8 * std::sin(a - 0.12));
            cairo_line_to(cr, p.x + 14 + r * std::cos(a), p.y - 28 + r * std::sin(a));
            cairo_line_to(cr, p.x + 14 + 8 * std::cos(a + 0.12), p.y - 28 + 8 * std::sin(a + 0.12));
        }
        fillOutlined(cr, hex(0xffe45a), 1.2);
    }
    if (flying) {
        // A bright ring on the ground round the pole.
        ellipsePath(cr, p.x + 2, foot, 18, 5.5);
        cairo_set_line_width(cr, 3);
        setColour(cr, hex(0xfff27a));
        cairo_stroke(cr);
    }
    double height = flying ? 70 : 44;
    cairo_rectangle(cr, p.x - 2.5, foot - height, 5, height);
    fillOutlined(cr, flying ? palette::wood : palette::darkWood.darker(0.2), 1.5);
    double top = foot - height + 2;
    if (!flying) {
        // Furled round the pole and tied.
        cairo_move_to(cr, p.x + 2, top + 2);
        cairo_curve_to(cr, p.x + 12, top + 10, p.x + 10, top + 22, p.x + 3, top + 30);
        cairo_line_to(cr, p.x + 2, top + 30);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x9a6a5e), 1.5);
        ellipsePath(cr, p.x + 4, top + 15, 3.5, 1.5);
        fillOnly(cr, palette::outline);
        return;
    }
    // Flying out to the east, its wave in one of two phases.
    double wave = frame == 1 ? 1 : -1;
    cairo_move_to(cr, p.x + 2, top);
    cairo_curve_to(cr, p.x + 16, top - 7 * wave, p.x + 28, top + 7 * wave, p.x + 44, top + 2);
    cairo_line_to(cr, p.x + 44, top + 28);
    cairo_curve_to(cr, p.x + 28, top + 33 * 1 + 7 * wave, p.x + 16, top + 26 - 7 * wave, p.x + 2, top + 28);
    cairo_close_path(cr);
    fillOutlined(cr, frame == 1 ? hex(0xffd23a) : hex(0xff8a2a), 2.5);
    // A star on the flag.
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 3.5 : 8;
        cairo_line_to(cr, p.x + 23 + r * std::cos(a), top + 15 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 1.2);
}

// A site done: a bold green tick over the path's point, low and wide, so on
// the sites by the north coast (18 units below the shore) it stays on land.
void drawTick(cairo_t* cr, Point p) {
    ellipsePath(cr, p.x + 6, p.y + 5, 13, 3.5);
    setColour(cr, palette::black, 0.3);
    cairo_fill(cr);
    cairo_move_to(cr, p.x - 6, p.y - 5);
    cairo_line_to(cr, p.x + 3, p.y + 4);
    cairo_line_to(cr, p.x + 25, p.y - 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 10);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6.5);
    setColour(cr, hex(0x3cb44a));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, hex(0x9ee89a));
    cairo_stroke(cr);
}

void addScreens(Catalogue& c) {
    piece(c, legacy("map", 0), [](cairo_t* cr, int, int) { campaignMap(cr); });
    // Markers, each drawn around the point of the path it stands on. A locked
    // site is a small furled flag in dull tones; the next one flashes between
    // that and a large bright flag flying (two phases, the second with a
    // burst of light), and a finished one is a green tick.
    for (int i = 0; i < 3; ++i)
        piece(c, legacy("map_level", i), [i](cairo_t* cr, int, int) { drawMarker(cr, i, markerPoint(i)); });
    piece(c, legacy("map_level", 3), [](cairo_t* cr, int, int) { drawTick(cr, markerPoint(3)); });
    piece(c, legacy("map_flow", 0), [](cairo_t* cr, int w, int h) {
        ellipsePath(cr, w / 2.0, h / 2.0, 3.5, 3);
        fillOutlined(cr, palette::red, 1);
    });
    piece(c, legacy("map_stuff", 0), drawOrders);
    for (int i = 0; i < 2; ++i)
        piece(c, legacy("map_close", i), [i](cairo_t* cr, int w, int h) {
            roundedRectPath(cr, 1, 1, w - 2, h - 2, 3);
            fillOutlined(cr, i ? palette::red : hex(0x8a2a20), 1.5);
            cairo_move_to(cr, 4.5, 6.5);
            cairo_line_to(cr, 11.5, 14.5);
            cairo_move_to(cr, 11.5, 6.5);
            cairo_line_to(cr, 4.5, 14.5);
            cairo_set_line_width(cr, 2);
            setColour(cr, palette::white);
            cairo_stroke(cr);
        });

    piece(c, legacy("mainmenu02_title", 0), menuTitle);
    piece(c, legacy("mainmenu02_padding", 0),
          [](cairo_t* cr, int w, int h) { paintBand(cr, w, h, fillerBand, [](int, int) { return 1.0; }); });
    for (int f = 0; f < 2; ++f) {
        piece(c, legacy("playmenu_play", f), [f](cairo_t* cr, int w, int h) { menuLabel(cr, w, h, "START", f, true); });
        piece(c, legacy("mainmenu02_credits", f),
              [f](cairo_t* cr, int w, int h) { menuLabel(cr, w, h, "CREDITS", f, false); });
        piece(c, legacy("mainmenu02_quit", f),
              [f](cairo_t* cr, int w, int h) { menuLabel(cr, w, h, "QUIT", f, false); });
        struct Edge {
            char const* name;
            bool left, firstRow;
        };
        for (Edge e : {Edge{"playmenu_padding_left", true, true}, Edge{"playmenu_padding_right", false, true},
                       Edge{"mainmenu02_padding_left", true, false}, Edge{"mainmenu02_padding_right", false, false}})
            piece(c, legacy(e.name, f),
                  [f, e](cairo_t* cr, int w, int h) { menuEdge(cr, w, h, f, e.left, e.firstRow); });
    }
    piece(c, legacy("mission_objectives_background", 0), drawBriefingPage);
    piece(c, legacy("credits", 0), [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        fillOnly(cr, menuBand);
        paintText(cr, "BRAKMOOR", w / 2, 70, 64, hex(0xe3b32c));
        paintText(cr, "a squad against the invasion", w / 2, 130, 22, hex(0xe8e4d0), false);
        cairo_rectangle(cr, 4, 4, w - 8, h - 8);
        cairo_set_line_width(cr, 6);
        setColour(cr, hex(0xe3b32c));
        cairo_stroke(cr);
    });
    piece(c, legacy("results_end", 0), [](cairo_t* cr, int w, int h) {
        roundedRectPath(cr, 1, 1, w - 2, h - 2, 6);
        fillOutlined(cr, hex(0x8a2a20), 2);
        paintText(cr, "THE END", w / 2.0, h / 2.0, 20, palette::white);
    });

    // Speech bubble: white with a black rule on its outer side.
    piece(c, legacy("bubble_inside", 0), [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        fillOnly(cr, palette::white);
    });
    // The rule lies 4 pixels in from the bubble's outer edge.
    piece(c, legacy("bubble_top", 0),
          [](cairo_t* cr, int w, int h) { patchSide(cr, w, h, true, 4, true, palette::white); });
    piece(c, legacy("bubble_bottom", 0),
          [](cairo_t* cr, int w, int h) { patchSide(cr, w, h, true, h - 4, false, palette::white); });
    piece(c, legacy("bubble_left", 0),
          [](cairo_t* cr, int w, int h) { patchSide(cr, w, h, false, 4, true, palette::white); });
    piece(c, legacy("bubble_right", 0),
          [](cairo_t* cr, int w, int h) { patchSide(cr, w, h, false, w - 4, false, palette::white); });
    // Corners curve round the inner corner of their piece.
    piece(c, legacy("bubble_left_top", 0), [](cairo_t* cr, int w, int h) { bubbleCorner(cr, w, h, M_PI); });
    piece(c, legacy("bubble_right_top", 0), [](cairo_t* cr, int, int h) { bubbleCorner(cr, 0, h, -M_PI / 2); });
    piece(c, legacy("bubble_left_bottom", 0), [](cairo_t* cr, int w, int) { bubbleCorner(cr, w, 0, M_PI / 2); });
    piece(c, legacy("bubble_right_bottom", 0), [](cairo_t* cr, int, int) { bubbleCorner(cr, 0, 0, 0); });
    piece(c, legacy("bubble_out", 0), [](cairo_t* cr, int w, int) {
        // The bottom edge with the tail pointing down to the speaker.
        cairo_rectangle(cr, 0, 0, w, 20);
        fillOnly(cr, palette::white);
        cairo_move_to(cr, 0, 21);
        cairo_line_to(cr, 10, 21);
        cairo_line_to(cr, 4, 50);
        cairo_line_to(cr, 30, 21);
        cairo_line_to(cr, w, 21);
        cairo_line_to(cr, w, 18);
        cairo_line_to(cr, 0, 18);
        cairo_close_path(cr);
        fillOnly(cr, palette::white);
        cairo_move_to(cr, 0, 20);
        cairo_line_to(cr, 10, 20);
        cairo_line_to(cr, 4, 50);
        cairo_line_to(cr, 30, 20);
        cairo_line_to(cr, w, 20);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, palette::black);
        cairo_stroke(cr);
    });

    // Caption box: pale yellow with a black rule along its edge.
    piece(c, legacy("caption_inside", 0), [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        fillOnly(cr, captionFill);
    });
    double const rule = 8 - captionRule;
    piece(c, legacy("caption_top", 0),
          [rule](cairo_t* cr, int w, int h) { patchSide(cr, w, h, true, rule, true, captionFill, 2); });
    piece(c, legacy("caption_bottom", 0),
          [rule](cairo_t* cr, int w, int h) { patchSide(cr, w, h, true, h - rule, false, captionFill, 2); });
    piece(c, legacy("caption_left", 0),
          [rule](cairo_t* cr, int w, int h) { patchSide(cr, w, h, false, rule, true, captionFill, 2); });
    piece(c, legacy("caption_right", 0),
          [rule](cairo_t* cr, int w, int h) { patchSide(cr, w, h, false, w - rule, false, captionFill, 2); });
    piece(c, legacy("caption_left_top", 0), [](cairo_t* cr, int w, int h) { captionCorner(cr, w, h, M_PI); });
    piece(c, legacy("caption_right_top", 0), [](cairo_t* cr, int, int h) { captionCorner(cr, 0, h, -M_PI / 2); });
    piece(c, legacy("caption_left_bottom", 0), [](cairo_t* cr, int w, int) { captionCorner(cr, w, 0, M_PI / 2); });
    piece(c, legacy("caption_right_bottom", 0), [](cairo_t* cr, int, int) { captionCorner(cr, 0, 0, 0); });
}
