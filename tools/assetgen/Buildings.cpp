// Buildings seen from above at a slight tilt (roof on top, front wall below),
// each covering its collision boxes, and their ruins.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

namespace {

struct Footprint {
    double x0, y0, x1, y1; // picture pixels around the anchor
};

struct BuildingStyle {
    char const* stem;
    int width, height; // untrimmed frame
    float hx, hy;
    Footprint ground;
    double wallHeight;
    Rgb roof, wall;
    bool ridged; // pitched roof with a ridge, else flat with vents
    int ruinWidth, ruinHeight;
    float ruinX, ruinY;
};

void drawBuilding(cairo_t* cr, BuildingStyle const& b) {
    Footprint const& f = b.ground;
    double w = f.x1 - f.x0;
    double wallTop = f.y1 - b.wallHeight;
    double roofTop = f.y0 - b.wallHeight * 0.6;
    double roofH = wallTop - roofTop;
    // Cast shadow to the lower right, as for every standing thing.
    cairo_move_to(cr, f.x1 + 6, roofTop + 10);
    cairo_line_to(cr, f.x1 + 20, roofTop + 24);
    cairo_line_to(cr, f.x1 + 20, f.y1 + 10);
    cairo_line_to(cr, f.x0 + 14, f.y1 + 10);
    cairo_line_to(cr, f.x0, f.y1);
    cairo_line_to(cr, f.x1, f.y1);
    cairo_close_path(cr);
    setColour(cr, palette::black, 0.28);
    cairo_fill(cr);
    // Front wall with windows and a door.
    cairo_rectangle(cr, f.x0, wallTop, w, b.wallHeight);
    fillOutlined(cr, b.wall, 2);
    cairo_rectangle(cr, f.x0 + 1, f.y1 - 5, w - 2, 4);
    fillOnly(cr, b.wall.darker(0.2));
    int windows = std::max(2, int(w / 48));
    for (int i = 0; i < windows; ++i) {
        double cx = f.x0 + (i + 0.5) * w / windows;
        if (i == windows / 2) {
            double dh = std::min(30.0, b.wallHeight - 4);
            cairo_rectangle(cr, cx - 9, f.y1 - dh, 18, dh);
            fillOutlined(cr, palette::darkWood, 1.5);
            ellipsePath(cr, cx + 5, f.y1 - dh / 2, 1.5, 1.5);
            fillOnly(cr, palette::gold);
        } else {
            double wy = wallTop + b.wallHeight * 0.25, wh = std::max(6.0, b.wallHeight * 0.38);
            cairo_rectangle(cr, cx - 8, wy, 16, wh);
            fillOutlined(cr, hex(0x8fc3d8), 1.5);
            cairo_move_to(cr, cx, wy);
            cairo_line_to(cr, cx, wy + wh);
            cairo_set_line_width(cr, 1.2);
            setColour(cr, palette::outline);
            cairo_stroke(cr);
        }
    }
    // Roof from the back of the plot down to the top of the front wall, with
    // eaves that overhang the wall.
    double ex = f.x0 - 8, ew = w + 16;
    cairo_rectangle(cr, ex, roofTop, ew, roofH + 4);
    fillOutlined(cr, b.roof.darker(0.1), 2.5);
    if (b.ridged) {
        double ridge = roofTop + roofH * 0.42;
        cairo_rectangle(cr, ex + 1.5, roofTop + 1.5, ew - 3, ridge - roofTop - 1.5);
        fillOnly(cr, b.roof.lighter(0.12));
        cairo_rectangle(cr, ex + 1.5, ridge, ew - 3, roofTop + roofH + 2.5 - ridge);
        fillOnly(cr, b.roof.darker(0.08));
        // Rows of tiles, scalloped.
        cairo_save(cr);
        cairo_rectangle(cr, ex + 2, roofTop + 2, ew - 4, roofH);
        cairo_clip(cr);
        for (double y = roofTop + 9; y < roofTop + roofH + 4; y += 9) {
            bool upper = y < ridge;
            for (double x = ex + (int((y - roofTop) / 9) % 2 ? 0 : 6); x < ex + ew; x += 12) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + 6, upper ? y - 9 : y, 6, upper ? 0 : M_PI, upper ? M_PI : 2 * M_PI);
            }
            cairo_set_line_width(cr, 1);
            setColour(cr, b.roof.darker(0.3), 0.7);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        cairo_rectangle(cr, ex, ridge - 2.5, ew, 5);
        fillOutlined(cr, b.roof.darker(0.3), 1.5);
    } else {
        // Corrugated metal in sheets, a vent and a roof light.
        cairo_save(cr);
        cairo_rectangle(cr, ex + 2, roofTop + 2, ew - 4, roofH);
        cairo_clip(cr);
        for (double x = ex + 4; x < ex + ew; x += 8) {
            cairo_rectangle(cr, x, roofTop, 3, roofH + 4);
        }
        fillOnly(cr, b.roof.lighter(0.12));
        for (double y = roofTop + 40; y < roofTop + roofH; y += 48) {
            cairo_move_to(cr, ex, y);
            cairo_line_to(cr, ex + ew, y);
        }
        cairo_set_line_width(cr, 1.5);
        setColour(cr, b.roof.darker(0.35));
        cairo_stroke(cr);
        cairo_restore(cr);
        roundedRectPath(cr, f.x0 + w * 0.62, roofTop + roofH * 0.2, 24, 18, 3);
        fillOutlined(cr, palette::steel, 1.5);
        ellipsePath(cr, f.x0 + w * 0.62 + 12, roofTop + roofH * 0.2 + 9, 6, 6);
        fillOutlined(cr, palette::gunmetal, 1.2);
        cairo_rectangle(cr, f.x0 + w * 0.3, roofTop + roofH * 0.45, 30, 14);
        fillOutlined(cr, hex(0xa8d4e8), 1.5);
    }
    // Chimney with its own small shadow.
    double cx = f.x0 + w * 0.2, cy = roofTop + 4;
    cairo_rectangle(cr, cx + 4, cy + 4, 14, 12);
    setColour(cr, palette::black, 0.3);
    cairo_fill(cr);
    cairo_rectangle(cr, cx, cy - 6, 14, 18);
    fillOutlined(cr, palette::stone.darker(0.1), 1.8);
    cairo_rectangle(cr, cx + 2, cy - 4, 10, 5);
    fillOnly(cr, hex(0x2a2420));
}

void drawRuin(cairo_t* cr, BuildingStyle const& b, Footprint f) {
    Dice dice(uint32_t(b.width * 31 + b.height));
    double w = f.x1 - f.x0, h = f.y1 - f.y0;
    ellipsePath(cr, (f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2, w * 0.55, h * 0.55);
    setColour(cr, hex(0x2a2420), 0.55);
    cairo_fill(cr);
    // Stumps of the walls along the plot's edges.
    cairo_rectangle(cr, f.x0, f.y0, w, h);
    cairo_set_line_width(cr, 8);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, b.wall.darker(0.25));
    cairo_stroke(cr);
    for (int i = 0; i < int(w * h / 500) + 6; ++i) {
        double x = dice.range(f.x0 + 6, f.x1 - 6), y = dice.range(f.y0 + 6, f.y1 - 6);
        double s = dice.range(4, 11);
        cairo_new_path(cr);
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x - s * 0.2, y - s * 0.7);
        cairo_line_to(cr, x + s, y - s * 0.1);
        cairo_line_to(cr, x + s * 0.4, y + s * 0.6);
        cairo_close_path(cr);
        Rgb tone = i % 3 == 0 ? b.roof.darker(0.2) : i % 3 == 1 ? b.wall.darker(0.15) : palette::stone;
        fillOutlined(cr, tone, 1.3);
    }
    for (int i = 0; i < 3; ++i) {
        double x = dice.range(f.x0, f.x1), y = dice.range(f.y0, f.y1);
        cairo_move_to(cr, x - 14, y + 6);
        cairo_line_to(cr, x + 16, y - 5);
        cairo_set_line_width(cr, 5);
        setColour(cr, palette::outline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::darkWood);
        cairo_stroke(cr);
    }
}

} // namespace

void addBuildings(Catalogue& c) {
    // Footprints are the collision boxes' union in picture pixels (the boxes
    // divided by the picture's size factor).
    BuildingStyle const styles[] = {
        {"manor",
         512,
         320,
         -256,
         -224,
         {-106, -32, 119, 80},
         60,
         palette::roofRed,
         palette::wall,
         true,
         330,
         140,
         -192,
         -37},
        {"hut",
         256,
         136,
         -128,
         -80,
         {-65, -33, 49, 41},
         30,
         palette::wood,
         palette::wall.darker(0.1),
         true,
         170,
         70,
         -98,
         -16},
        {"ice_hut",
         288,
         176,
         -144,
         -112,
         {-96, -16, 96, 48},
         36,
         palette::snow.darker(0.08),
         hex(0xb8d4e6),
         true,
         230,
         110,
         -113,
         -54},
        {"ice_hut_red",
         272,
         176,
         -128,
         -112,
         {-80, -16, 112, 48},
         36,
         palette::red,
         hex(0xb8d4e6),
         true,
         230,
         115,
         -99,
         -59},
        {"metal_hut",
         200,
         120,
         -96,
         -64,
         {-64, -16, 90, 41},
         28,
         palette::roofGrey,
         palette::steel,
         false,
         200,
         70,
         -99,
         -23},
        {"metal_barn",
         352,
         256,
         -208,
         -160,
         {-112, -32, 128, 80},
         48,
         palette::roofGrey.darker(0.1),
         palette::steel,
         false,
         350,
         145,
         -212,
         -56},
        {"mountain_chalet",
         272,
         240,
         -144,
         -144,
         {-86, 0, 106, 80},
         44,
         palette::darkWood,
         palette::wood,
         true,
         230,
         130,
         -114,
         -44},
        {"hall_01",
         350,
         190,
         -219,
         -105,
         {-95, -66, 114, 66},
         40,
         palette::roofGrey,
         palette::wall.darker(0.15),
         false,
         350,
         155,
         -230,
         -82},
        {"small_hall",
         340,
         220,
         -208,
         -152,
         {-119, -131, 120, 48},
         42,
         palette::roofGrey.lighter(0.1),
         palette::wall,
         false,
         340,
         130,
         -211,
         -75},
    };
    for (BuildingStyle const& b : styles) {
        c.add(legacy(b.stem, 0), b.width, b.height, b.hx, b.hy, [b](cairo_t* cr) { drawBuilding(cr, b); });
        Footprint ruin = b.ground;
        ruin.y0 = std::max(ruin.y0, double(b.ruinY) + 4);
        c.add(legacy(b.stem, 1), b.ruinWidth, b.ruinHeight, b.ruinX, b.ruinY,
              [b, ruin](cairo_t* cr) { drawRuin(cr, b, ruin); });
    }
}
