// Buildings seen from above and in front, and their ruins. Each collision box
// is one wing: its front wall stands on the box's bottom edge and its roof
// rises north of it. Wings are drawn from the back to the front, so a wing
// further south hides what stands behind it.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Standing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum class Roof { Hipped, Gabled, Flat, Porch };

struct BuildingStyle {
    char const* stem;
    int width, height; // untrimmed frame
    double wallHeight, ridge;
    Roof roof;
    Rgb roofColour, wallColour;
    bool snow; // snow lies on the roofs
    int ruinWidth, ruinHeight;
};

// Wings from back to front; on a tie the wider first.
std::vector<FootBox> wingsOf(std::string const& name) {
    std::vector<FootBox> wings = pictureBoxes(name);
    std::stable_sort(wings.begin(), wings.end(), [](FootBox const& a, FootBox const& b) {
        return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 - a.x0 > b.x1 - b.x0;
    });
    return wings;
}

void drawWindow(cairo_t* cr, double cx, double top, double w, double h) {
    cairo_rectangle(cr, cx - w / 2, top, w, h);
    fillOutlined(cr, hex(0x8fc3d8), 1.5);
    cairo_rectangle(cr, cx - w / 2 + 1.5, top + 1.5, w * 0.35, h * 0.4);
    fillOnly(cr, palette::white, 0.5);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + h);
    cairo_move_to(cr, cx - w / 2, top + h / 2);
    cairo_line_to(cr, cx + w / 2, top + h / 2);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
}

void drawDoor(cairo_t* cr, double cx, double foot, double w, double h, bool wide) {
    cairo_rectangle(cr, cx - w / 2, foot - h, w, h);
    fillOutlined(cr, wide ? palette::gunmetal : palette::darkWood, 1.5);
    if (wide) {
        for (double x = cx - w / 2 + 6; x < cx + w / 2; x += 6) {
            cairo_move_to(cr, x, foot - h + 2);
            cairo_line_to(cr, x, foot - 1);
        }
        cairo_set_line_width(cr, 1);
        setColour(cr, palette::outline, 0.6);
        cairo_stroke(cr);
        return;
    }
    ellipsePath(cr, cx + w * 0.28, foot - h / 2, 1.5, 1.5);
    fillOnly(cr, palette::gold);
}

// The front wall of a wing, its windows in storeys.
void drawFrontWall(cairo_t* cr, FootBox const& b, double wall, Rgb colour, bool metal, bool door) {
    double w = b.x1 - b.x0;
    cairo_rectangle(cr, b.x0, b.y1 - wall, w, wall);
    fillOutlined(cr, faceShade(colour, 0, 1), 2);
    if (metal) {
        cairo_save(cr);
        cairo_rectangle(cr, b.x0 + 1, b.y1 - wall + 1, w - 2, wall - 2);
        cairo_clip(cr);
        for (double x = b.x0 + 4; x < b.x1; x += 6)
            cairo_rectangle(cr, x, b.y1 - wall, 2, wall);
        fillOnly(cr, colour.lighter(0.12), 0.8);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, b.x0 + 1, b.y1 - 5, w - 2, 4);
    fillOnly(cr, colour.darker(0.3));
    int storeys = std::max(1, int(wall / 34));
    int windows = int(w / 40);
    double doorX = (b.x0 + b.x1) / 2;
    for (int s = 0; s < storeys; ++s) {
        double top = b.y1 - wall + wall * s / storeys + wall / storeys * 0.22;
        double h = std::min(18.0, wall / storeys * 0.42);
        for (int i = 0; i < windows; ++i) {
            double cx = b.x0 + (i + 0.5) * w / windows;
            if (door && s == storeys - 1 && std::abs(cx - doorX) < 22)
                continue;
            drawWindow(cr, cx, top, 14, h);
        }
    }
    if (door)
        drawDoor(cr, doorX, b.y1, metal ? std::min(w * 0.5, 44.0) : 18, std::min(metal ? 36.0 : 28.0, wall - 4), metal);
}

void tileRows(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb roof) {
    cairo_save(cr);
    for (double y = bottom - 8; y > top; y -= 8) {
        int row = int((bottom - y) / 8);
        for (double x = x0 + (row % 2 ? 0 : 6); x < x1; x += 12) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 6, y, 6, 0, M_PI);
        }
    }
    cairo_set_line_width(cr, 1);
    setColour(cr, roof.darker(0.3), 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the current path as a roof slope, lit at its top and darker down
// at its eave, and outlines it.
void fillSlope(cairo_t* cr, double top, double eave, Rgb roof) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, eave);
    Rgb lit = roof.lighter(0.12), dark = roof.darker(0.15);
    cairo_pattern_add_color_stop_rgb(shade, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    fillOutlined(cr, shade, 2.5);
}

// Snow lying on a slope from its top down an uneven way towards the eave,
// between `from` and `to` of the slope's height.
void snowOnSlope(cairo_t* cr, double x0, double x1, double top, double eave, double from, double to, uint32_t seed) {
    Dice dice(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    for (double x = x0; x <= x1 + 12; x += 12)
        cairo_line_to(cr, x, top + (eave - top) * dice.range(from, to));
    cairo_line_to(cr, x1, top);
    cairo_close_path(cr);
    fillOnly(cr, palette::snow);
}

// A roof slope seen from the south: x0 to x1 along its eave, narrowed by
// `inset` on each side at its top.
struct Slope {
    double x0, x1, inset, top, eave;
};

// Fills the slope, tiles it and, in snow, lays snow on it between `snowFrom`
// and `snowTo` of its height.
void drawSlope(cairo_t* cr, Slope const& p, BuildingStyle const& s, double snowFrom, double snowTo, uint32_t seed) {
    auto outline = [cr, &p] {
        cairo_move_to(cr, p.x0, p.eave + 4);
        cairo_line_to(cr, p.x1, p.eave + 4);
        cairo_line_to(cr, p.x1 - p.inset, p.top);
        cairo_line_to(cr, p.x0 + p.inset, p.top);
        cairo_close_path(cr);
    };
    outline();
    fillSlope(cr, p.top, p.eave, s.roofColour);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    tileRows(cr, p.x0, p.x1, p.top, p.eave + 4, s.roofColour);
    if (s.snow)
        snowOnSlope(cr, p.x0, p.x1, p.top, p.eave, snowFrom, snowTo, seed);
    cairo_restore(cr);
}

// A wing's roof above its front wall. `top` is the highest the picture may go.
void drawRoof(cairo_t* cr, FootBox const& b, BuildingStyle const& s, double top, uint32_t seed) {
    double eave = b.y1 - s.wallHeight;
    double depth = b.y1 - b.y0;
    if (s.roof == Roof::Flat) {
        double back = std::max(top, b.y0 - s.wallHeight);
        back = std::min(back, eave - 10);
        cairo_rectangle(cr, b.x0, back, b.x1 - b.x0, eave - back);
        fillOutlined(cr, s.roofColour, 2);
        cairo_save(cr);
        cairo_rectangle(cr, b.x0 + 2, back + 2, b.x1 - b.x0 - 4, eave - back - 4);
        cairo_clip(cr);
        for (double x = b.x0 + 4; x < b.x1; x += 8)
            cairo_rectangle(cr, x, back, 3, eave - back);
        fillOnly(cr, s.roofColour.lighter(0.1));
        cairo_restore(cr);
        // The parapet along the front edge, and a vent or a skylight.
        cairo_rectangle(cr, b.x0, eave - 4, b.x1 - b.x0, 4);
        fillOutlined(cr, s.roofColour.darker(0.2), 1.5);
        Dice dice(seed);
        if (b.x1 - b.x0 > 60 && eave - back > 30) {
            double x = dice.range(b.x0 + 10, b.x1 - 44);
            double y = dice.range(back + 6, eave - 26);
            cairo_rectangle(cr, x, y, 30, 14);
            fillOutlined(cr, hex(0xa8d4e8), 1.5);
            drawBlock(cr, b.x1 - 30, b.x1 - 14, eave - 12, 10, 8, palette::steel, 1.3);
        }
        return;
    }
    if (s.roof == Roof::Porch) {
        // A lean-to on posts over a wooden deck.
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0 - 4);
        fillOutlined(cr, palette::wood.lighter(0.1), 1.5);
        for (double x = b.x0 + 8; x < b.x1; x += 8) {
            cairo_move_to(cr, x, b.y0 + 1);
            cairo_line_to(cr, x, b.y1 - 5);
        }
        cairo_set_line_width(cr, 1);
        setColour(cr, palette::darkWood, 0.6);
        cairo_stroke(cr);
        drawBlock(cr, b.x0, b.x1, b.y1, 4, 4, palette::wood);
        for (double x : {b.x0 + 4, b.x1 - 4, (b.x0 + b.x1) / 2})
            drawBlock(cr, x - 3, x + 3, b.y1 - 2, 4, s.wallHeight, palette::darkWood, 1.3);
        double front = eave, back = b.y0 - s.wallHeight - 6;
        cairo_move_to(cr, b.x0, front + 3);
        cairo_line_to(cr, b.x1, front + 3);
        cairo_line_to(cr, b.x1, back);
        cairo_line_to(cr, b.x0, back);
        cairo_close_path(cr);
        fillOutlined(cr, s.roofColour, 2);
        tileRows(cr, b.x0, b.x1, back + 2, front + 1, s.roofColour);
        return;
    }
    // A pitched roof: only the slope turned south shows, from the eave up to
    // the ridge; a hipped one narrows towards its ridge.
    double ridgeY = std::max(top, b.y0 + depth / 2 - s.wallHeight - s.ridge);
    double inset = s.roof == Roof::Hipped ? std::min((b.x1 - b.x0) / 3, eave - ridgeY) : 0;
    // Eaves overhang the walls only where they hang above the position's
    // row: lower down, whoever stands beside the wall is drawn over them.
    double overhang = eave + 4 > 0 ? 0 : 7;
    double ex0 = b.x0 - overhang, ex1 = b.x1 + overhang;
    drawSlope(cr, {ex0, ex1, inset, ridgeY, eave}, s, 0.45, 0.75, seed);
    cairo_rectangle(cr, ex0 + inset - 2, ridgeY - 2, ex1 - ex0 - 2 * inset + 4, 5);
    fillOutlined(cr, s.snow ? palette::snow : s.roofColour.darker(0.3), 1.5);
}

// The roof of an annex, leaning against the wall of the wing behind it:
// from its eave it rises to where it meets that wall.
void drawLeanTo(cairo_t* cr, FootBox const& b, BuildingStyle const& s, uint32_t seed) {
    double eave = b.y1 - s.wallHeight;
    double meets = b.y0 - s.wallHeight - std::min(14.0, s.ridge * 0.4);
    drawSlope(cr, {b.x0, b.x1, 0, meets, eave}, s, 0.4, 0.7, seed);
}

// `top` is the highest the picture may go.
void drawBuilding(cairo_t* cr, BuildingStyle const& s, double top) {
    std::vector<FootBox> wings = wingsOf(legacy(s.stem, 0));
    // Shadows first: the building casts one soft shadow to the lower right,
    // the wings' shadows merged before it goes on see-through.
    cairo_push_group(cr);
    for (FootBox const& b : wings) {
        double w = b.x1 - b.x0;
        shadowBlob(cr, (b.x0 + b.x1) / 2 + w * 0.12 + s.wallHeight * 0.2, b.y1 - (b.y1 - b.y0) * 0.3,
                   w * 0.58 + s.wallHeight * 0.2, (b.y1 - b.y0) * 0.5 + 10, 1);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    bool metal = s.roof == Roof::Flat;
    uint32_t seed = uint32_t(s.width * 7 + s.height);
    // The back wing is the main house; the wings before it are lower annexes
    // under roofs that lean against it, so it reads as one house. Halls keep
    // their flat roofs at one height.
    bool pitched = s.roof == Roof::Hipped || s.roof == Roof::Gabled;
    for (size_t i = 0; i < wings.size(); ++i) {
        FootBox const& b = wings[i];
        bool front = i + 1 == wings.size();
        BuildingStyle wing = s;
        if (i > 0 && pitched)
            wing.wallHeight = s.wallHeight * std::max(0.36, 0.7 - 0.16 * double(i));
        if (s.roof != Roof::Porch || !front)
            drawFrontWall(cr, b, wing.wallHeight, s.wallColour, metal, front);
        if (s.roof == Roof::Porch && !front)
            wing.roof = Roof::Gabled;
        if (i > 0 && pitched)
            drawLeanTo(cr, b, wing, seed + uint32_t(i));
        else
            drawRoof(cr, b, wing, top, seed + uint32_t(i));
        // A chimney on the back wing of a house.
        if (i == 0 && !metal) {
            double cx = b.x0 + (b.x1 - b.x0) * 0.22, cy = b.y1 - s.wallHeight - s.ridge * 0.7;
            cy = std::max(cy, top + 18);
            drawBlock(cr, cx - 7, cx + 7, cy, 12, 18, palette::stone.darker(0.1));
        }
    }
}

// A jagged wall stump from x0 to x1 along foot line `footY`, `low` to `high`
// tall, with its top broken off.
void wallStump(cairo_t* cr, double x0, double x1, double footY, double low, double high, Rgb colour, Dice& dice) {
    if (x1 - x0 < 3)
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, footY);
    // Broken courses: level runs of stone stepping down to breaks.
    double x = x0, h = dice.range(low, high);
    while (x < x1) {
        cairo_line_to(cr, x, footY - h);
        x = std::min(x1, x + dice.range(6, 16));
        cairo_line_to(cr, x, footY - h);
        h = dice.unit() < 0.3 ? low + (h - low) * 0.4 : dice.range(low, high);
    }
    cairo_line_to(cr, x1, footY - h * 0.6);
    cairo_line_to(cr, x1, footY);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 1.8);
}

// A heap of broken stones, beams and tiles around (cx, footY).
void rubbleHeap(cairo_t* cr, double cx, double footY, double halfWidth, BuildingStyle const& s, Dice& dice) {
    int stones = std::max(4, int(halfWidth / 3));
    for (int i = 0; i < stones; ++i) {
        double f = dice.range(-1, 1);
        double x = cx + f * halfWidth * 0.9;
        double r = dice.range(3, 7) * (1.2 - 0.5 * std::abs(f));
        double y = footY - r * 0.6 - (1 - f * f) * halfWidth * dice.range(0.1, 0.35);
        cairo_new_path(cr);
        cairo_move_to(cr, x - r, y + r * 0.4);
        cairo_line_to(cr, x - r * 0.4, y - r * 0.7);
        cairo_line_to(cr, x + r * 0.8, y - r * 0.4);
        cairo_line_to(cr, x + r, y + r * 0.5);
        cairo_close_path(cr);
        Rgb tone = i % 3 == 0 ? s.roofColour.darker(0.15) : i % 3 == 1 ? s.wallColour.darker(0.2) : palette::stone;
        fillOutlined(cr, faceShade(tone, -0.3, 1), 1.2);
    }
}

// The stretches of a wing's front that no wing further south stands before.
std::vector<std::pair<double, double>> exposedFront(std::vector<FootBox> const& wings, size_t i) {
    FootBox const& b = wings[i];
    std::vector<std::pair<double, double>> spans;
    for (double x = b.x0; x < b.x1; x += 1) {
        bool hidden = std::any_of(wings.begin() + std::ptrdiff_t(i) + 1, wings.end(),
                                  [&](FootBox const& o) { return o.y1 > b.y1 && x + 0.5 > o.x0 && x + 0.5 < o.x1; });
        if (hidden)
            continue;
        if (!spans.empty() && spans.back().second == x)
            spans.back().second = x + 1;
        else
            spans.push_back({x, x + 1});
    }
    return spans;
}

// What is left: a scorched floor inside the building's broken outer walls.
// The back and side walls stand in uneven stumps, the front is broken open
// with rubble spilling out on its foot line, and a charred beam lies across.
void drawRuin(cairo_t* cr, BuildingStyle const& s, double top) {
    std::vector<FootBox> wings = wingsOf(legacy(s.stem, 1));
    Dice dice(uint32_t(s.width * 31 + s.height));
    Rgb wall = s.wallColour.darker(0.25);
    double tallest = std::min(22.0, s.wallHeight * 0.45);
    auto backOf = [&](FootBox const& b) { return std::max(top + tallest, b.y0); };
    for (FootBox const& b : wings) {
        // The scorched floor, soot fading out towards the walls.
        cairo_save(cr);
        cairo_translate(cr, (b.x0 + b.x1) / 2, (backOf(b) + b.y1) / 2);
        cairo_scale(cr, (b.x1 - b.x0) / 2, std::max(4.0, (b.y1 - backOf(b)) / 2));
        fillSoftDisc(cr, {{0, hex(0x2a2420), 0.7}, {0.7, hex(0x3a3028), 0.55}, {1, hex(0x3a3028), 0.25}});
        cairo_restore(cr);
    }
    FootBox const& rear = wings.front();
    wallStump(cr, rear.x0 + 3, rear.x1 - 3, backOf(rear) + 3, tallest * 0.3, tallest, faceShade(wall, 0, 1), dice);
    for (size_t i = 0; i < wings.size(); ++i) {
        FootBox const& b = wings[i];
        double back = backOf(b), w = b.x1 - b.x0;
        // Side walls where this wing reaches out past the one behind it.
        FootBox const* behind = i ? &wings[i - 1] : nullptr;
        for (int side : {-1, 1}) {
            double x = side < 0 ? b.x0 : b.x1 - 6;
            bool outer = !behind || (side < 0 ? b.x0 < behind->x0 + 2 : b.x1 > behind->x1 - 2);
            if (!outer)
                continue;
            double height = dice.range(tallest * 0.4, tallest);
            cairo_new_path(cr);
            cairo_move_to(cr, x, b.y1 - 2);
            cairo_line_to(cr, x, back - height);
            cairo_line_to(cr, x + 6, back - height * 0.8);
            cairo_line_to(cr, x + 6, b.y1 - 2 - dice.range(4, 10));
            cairo_line_to(cr, x + 6, b.y1 - 2);
            cairo_close_path(cr);
            fillOutlined(cr, faceShade(wall, side, 0), 1.8);
        }
        if (i == 0) {
            double by = back + (b.y1 - back) * 0.45;
            cairo_move_to(cr, b.x0 + w * 0.2, by + 6);
            cairo_line_to(cr, b.x0 + w * 0.7, by - 6);
            strokeOutlined(cr, palette::darkWood.darker(0.3), 6, 3.5);
        }
        rubbleHeap(cr, b.x0 + w * dice.range(0.3, 0.7), b.y1 - (b.y1 - back) * 0.35, w * 0.18, s, dice);
        // The front where nothing stands before it; the front-most one broken
        // open in the middle, where the rubble spills out.
        bool front = i + 1 == wings.size();
        for (auto [x0, x1] : exposedFront(wings, i)) {
            if (!front) {
                wallStump(cr, x0, x1, b.y1, tallest * 0.2, tallest * 0.6, faceShade(wall, 0, 1), dice);
                continue;
            }
            double span = x1 - x0;
            double gap0 = x0 + span * dice.range(0.3, 0.4), gap1 = x0 + span * dice.range(0.55, 0.7);
            wallStump(cr, x0, gap0, b.y1, tallest * 0.35, tallest * 0.9, faceShade(wall, 0, 1), dice);
            wallStump(cr, gap1, x1, b.y1, tallest * 0.25, tallest * 0.7, faceShade(wall, 0, 1), dice);
            rubbleHeap(cr, (gap0 + gap1) / 2, b.y1, (gap1 - gap0) / 2 + 6, s, dice);
        }
    }
}

} // namespace

void addBuildings(Catalogue& c) {
    BuildingStyle const styles[] = {
        {"manor", 512, 320, 66, 40, Roof::Hipped, palette::roofRed, palette::wall, false, 330, 140},
        {"hut", 256, 136, 30, 22, Roof::Porch, palette::wood.darker(0.1), palette::wall.darker(0.1), false, 170, 70},
        {"ice_hut", 288, 176, 34, 26, Roof::Gabled, palette::snow.darker(0.08), hex(0xb8d4e6), true, 230, 110},
        {"ice_hut_red", 272, 176, 34, 26, Roof::Gabled, palette::red, hex(0xb8d4e6), true, 230, 115},
        {"metal_hut", 200, 120, 32, 0, Roof::Flat, palette::roofGrey, palette::steel, false, 200, 70},
        {"metal_barn", 352, 256, 52, 0, Roof::Flat, palette::roofGrey.darker(0.1), palette::steel, false, 350, 145},
        {"mountain_chalet", 272, 240, 48, 46, Roof::Gabled, palette::darkWood, palette::wood, false, 230, 130},
        {"hall_01", 350, 190, 36, 0, Roof::Flat, palette::roofGrey, palette::wall.darker(0.15), false, 350, 155},
        {"small_hall", 340, 220, 40, 0, Roof::Flat, palette::roofGrey.lighter(0.1), palette::wall, false, 340, 130},
    };
    // Each picture keeps 4 pixels clear of its frame's top edge.
    for (BuildingStyle const& b : styles) {
        std::string building = legacy(b.stem, 0), ruin = legacy(b.stem, 1);
        c.addFixed(building, b.width, b.height,
                   [b, top = fixedHotspot(building).y + 4](cairo_t* cr) { drawBuilding(cr, b, top); });
        c.addFixed(ruin, b.ruinWidth, b.ruinHeight,
                   [b, top = fixedHotspot(ruin).y + 4](cairo_t* cr) { drawRuin(cr, b, top); });
    }
}
