/*
 * Builds outlines in picture coordinates and hands them to the fill helpers. Picture y grows
 * downwards, so heights are subtracted from y and a ground normal with positive y faces the
 * viewer. drawBlock goes through drawPrism, while drawCylinder lays out its own body for
 * fillRounded; both solids fill the top last, over the upper edge of the sides. Placement turns
 * local offsets into ground points of the kind drawPrism takes.
 */
#include "tools/assetgen/Standing.h"

#include <cmath>

// A west normal (-1, 0) gives 0.14 - 0.16 = -0.02, slightly lighter; south comes out 0.14 darker
// and east 0.30 darker. A zero normal is shaded like south.
Rgb faceShade(Rgb colour, double nx, double ny) {
    double length = std::hypot(nx, ny);
    double west = length > 0 ? -nx / length : 0;
    double shade = 0.14 - 0.16 * west;
    return shade > 0 ? colour.darker(shade) : colour.lighter(-shade);
}

void fillRounded(cairo_t* cr, Point from, Point to, Rgb colour, double outlineWidth) {
    cairo_pattern_t* side = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    Rgb lit = colour.lighter(0.18), dark = colour.darker(0.32);
    cairo_pattern_add_color_stop_rgb(side, 0, colour.r, colour.g, colour.b);
    // The brightest stop sits about a third of the way in, so the highlight falls inside the edge
    // at `from`, not on it.
    cairo_pattern_add_color_stop_rgb(side, 0.32, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(side, 1, dark.r, dark.g, dark.b);
    fillOutlined(cr, side, outlineWidth);
}

void drawPrism(cairo_t* cr, std::vector<Point> const& ground, double z0, double z1, Rgb colour, double outlineWidth) {
    drawPrism(cr, ground, z0, z1, colour, colour.lighter(0.12), outlineWidth);
}

void drawPrism(cairo_t* cr, std::vector<Point> const& ground, double z0, double z1, Rgb sides, Rgb top,
               double outlineWidth) {
    size_t n = ground.size();
    if (n < 3)
        return;
    Point mid{0, 0};
    for (Point const& p : ground) {
        mid.x += p.x / double(n);
        mid.y += p.y / double(n);
    }
    for (size_t i = 0; i < n; ++i) {
        Point a = ground[i], b = ground[(i + 1) % n];
        double nx = b.y - a.y, ny = a.x - b.x;
        // A normal pointing towards the average of the corners is flipped, so the polygon may run
        // either way round.
        if (nx * ((a.x + b.x) / 2 - mid.x) + ny * ((a.y + b.y) / 2 - mid.y) < 0)
            nx = -nx, ny = -ny;
        // Only faces turned towards the viewer show; the top hides the rest.
        if (ny <= 1e-6 * std::hypot(nx, ny))
            continue;
        cairo_move_to(cr, a.x, a.y - z0);
        cairo_line_to(cr, b.x, b.y - z0);
        cairo_line_to(cr, b.x, b.y - z1);
        cairo_line_to(cr, a.x, a.y - z1);
        cairo_close_path(cr);
        fillOutlined(cr, faceShade(sides, nx, ny), outlineWidth);
    }
    cairo_move_to(cr, ground[0].x, ground[0].y - z1);
    for (size_t i = 1; i < n; ++i)
        cairo_line_to(cr, ground[i].x, ground[i].y - z1);
    cairo_close_path(cr);
    fillOutlined(cr, top, outlineWidth);
}

void drawBlock(cairo_t* cr, double x0, double x1, double footY, double depth, double height, Rgb colour,
               double outlineWidth) {
    double back = footY - depth * groundDepth;
    drawPrism(cr, {{x0, footY}, {x1, footY}, {x1, back}, {x0, back}}, 0, height, colour, outlineWidth);
}

void drawCylinder(cairo_t* cr, double cx, double footY, double radius, double height, Rgb colour, double outlineWidth) {
    double ry = radius * groundDepth;
    double cy = footY - ry;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - radius, cy - height);
    cairo_line_to(cr, cx - radius, cy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, radius, ry);
    // With y downwards, going from pi back to 0 passes through the front rim, whose lowest point
    // is cy + ry = footY. The scale is undone before the outline is drawn, which keeps its width
    // even.
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + radius, cy - height);
    cairo_close_path(cr);
    fillRounded(cr, {cx - radius, 0}, {cx + radius, 0}, colour, outlineWidth);
    cairo_restore(cr);
    ellipsePath(cr, cx, cy - height, radius, ry);
    fillOutlined(cr, colour.lighter(0.1), outlineWidth);
}

void groundShadow(cairo_t* cr, double cx, double footY, double rx, double ry, double alpha) {
    shadowBlob(cr, cx + rx * 0.25, footY - ry * 0.35, rx, ry, alpha);
}

Point Placement::at(double forward, double right) const {
    double fx = std::sin(heading), fy = -std::cos(heading);
    // At heading 0 forward is up the picture and right is east; at pi / 2 they become east and
    // south. Depth is flattened only after this turn.
    double gx = forward * fx - right * fy, gy = forward * fy + right * fx;
    return {centre.x + gx, centre.y + gy * groundDepth};
}

std::vector<Point> Placement::rect(double back, double front, double left, double right, double corner) const {
    if (corner <= 0)
        return {at(front, left), at(front, right), at(back, right), at(back, left)};
    // `corner` may be at most half of either side, or neighbouring points swap over.
    return {at(front, left + corner), at(front, right - corner), at(front - corner, right), at(back + corner, right),
            at(back, right - corner), at(back, left + corner),   at(back + corner, left),   at(front - corner, left)};
}
