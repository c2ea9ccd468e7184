#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

// The shared palette and drawing strokes of all art: every figure is filled
// flat, shaded with one lighter tone and edged with the same dark outline.
struct Rgb {
    double r, g, b;
    Rgb mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb lighter(double t = 0.3) const { return mix({1, 1, 1}, t); }
    Rgb darker(double t = 0.3) const { return mix({0, 0, 0}, t); }
};

constexpr Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

namespace palette {
constexpr Rgb outline = hex(0x1c1a17);
constexpr Rgb khaki = hex(0x6b7a3a);
constexpr Rgb olive = hex(0x4d5a2a);
constexpr Rgb skin = hex(0xd9a27a);
constexpr Rgb gunmetal = hex(0x3b3f44);
constexpr Rgb steel = hex(0x8c949c);
constexpr Rgb alienGreen = hex(0x5fae3c);
constexpr Rgb alienDark = hex(0x2f6b2a);
constexpr Rgb brainPink = hex(0xe58fa6);
constexpr Rgb wool = hex(0xf1eee4);
constexpr Rgb wood = hex(0x8a5a32);
constexpr Rgb darkWood = hex(0x5e3b20);
constexpr Rgb stone = hex(0x9a958c);
constexpr Rgb roofRed = hex(0xa6402e);
constexpr Rgb roofGrey = hex(0x6e747a);
constexpr Rgb wall = hex(0xd8c9a8);
constexpr Rgb leaf = hex(0x3f8a32);
constexpr Rgb leafDark = hex(0x2b6324);
constexpr Rgb grass = hex(0x5d9a3a);
constexpr Rgb water = hex(0x2f77b5);
constexpr Rgb shallow = hex(0x5aa6c9);
constexpr Rgb sand = hex(0xd9c38a);
constexpr Rgb snow = hex(0xeef3f7);
// Paint on the airfield, opaque so that crossing lines stay one white.
constexpr Rgb runwayPaint = hex(0xecece6);
constexpr Rgb gold = hex(0xe3b32c);
constexpr Rgb red = hex(0xc8362c);
constexpr Rgb blue = hex(0x2f5fb8);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb black = hex(0x000000);
constexpr Rgb dirt = hex(0x8f6b43);
} // namespace palette

inline void setColour(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Fills the current path and strokes it with the outline, keeping the path.
inline void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth = 1.5, double alpha = 1.0) {
    setColour(cr, fill, alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::outline, alpha);
    cairo_stroke(cr);
}

// As above with a pattern for the fill, which is released afterwards.
inline void fillOutlined(cairo_t* cr, cairo_pattern_t* fill, double outlineWidth) {
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
}

// Strokes the current path in the colour over a wider stroke of the outline,
// so a line reads edged like a filled shape.
inline void strokeOutlined(cairo_t* cr, Rgb colour, double outlineWidth, double width) {
    cairo_set_line_width(cr, outlineWidth);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// Outlines the union of all sub-paths, not each overlapping piece: the wide
// stroke goes under the fill, so only its outer half shows.
inline void fillUnionOutlined(cairo_t* cr, Rgb fill, double outlineWidth = 1.5) {
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

inline void fillOnly(cairo_t* cr, Rgb fill, double alpha = 1.0) {
    setColour(cr, fill, alpha);
    cairo_fill(cr);
}

inline void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

inline void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A stop of a soft disc's gradient: how far out (0 the centre, 1 the edge),
// its colour and its opacity.
struct SoftStop {
    double at;
    Rgb colour;
    double alpha;
};

// Fills the unit disc of the current user space with a radial gradient:
// translate and scale first to place and size it.
inline void fillSoftDisc(cairo_t* cr, std::initializer_list<SoftStop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (SoftStop const& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft dark ellipse, the shadow under things standing on the ground.
inline void shadowBlob(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Rgb const black{0, 0, 0};
    fillSoftDisc(cr, {{0, black, alpha}, {0.6, black, alpha * 0.8}, {1, black, 0}});
    cairo_restore(cr);
}

// Deterministic pseudo-random numbers for scatter and texture.
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    double range(double a, double b) { return a + (b - a) * unit(); }
};

// Turns the context so that heading `h` (radians clockwise from up) points up.
inline void faceHeading(cairo_t* cr, double heading) { cairo_rotate(cr, heading); }

// Draws short text in the comic style used on signs, buttons and screens.
void paintText(cairo_t* cr, std::string const& text, double x, double y, double size, Rgb colour, bool bold = true,
               bool centred = true);

// Name helpers: "legacy::stem_frame_N".
inline std::string legacy(std::string const& stem, int frame) {
    return "legacy::" + stem + "_frame_" + std::to_string(frame);
}
