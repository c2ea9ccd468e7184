#pragma once

#include "tools/assetgen/Paint.h"

#include <vector>

// Strokes for things that stand on the ground, all in the one view the world
// is drawn in: from above and in front. Ground depth is foreshortened (a
// circle on the ground becomes a flat ellipse), heights rise straight up the
// picture, and only the faces turned south, towards the viewer, and the tops
// show. `footY` is always where the thing meets the ground at its front.

// How much flatter ground depth is drawn than width.
constexpr double groundDepth = 0.5;

struct Point {
    double x, y;
};

// A shade for a face whose outward normal on the ground is (nx, ny): light
// comes from the upper left, so faces turned west are lit and east dark.
Rgb faceShade(Rgb colour, double nx, double ny);

// Fills the current path as a rounded surface, lit where it starts at `from`
// and in shade where it ends at `to`, and outlines it.
void fillRounded(cairo_t* cr, Point from, Point to, Rgb colour, double outlineWidth);

// A solid standing on the ground polygon `ground` (picture points at ground
// level, convex), rising from height z0 to z1: its front faces, then its top.
void drawPrism(cairo_t* cr, std::vector<Point> const& ground, double z0, double z1, Rgb colour,
               double outlineWidth = 1.5);
// The same with a top of its own colour (a roof, a lid).
void drawPrism(cairo_t* cr, std::vector<Point> const& ground, double z0, double z1, Rgb sides, Rgb top,
               double outlineWidth);

// An upright box whose front face spans x0..x1 at footY and whose top reaches
// `depth` ground pixels back.
void drawBlock(cairo_t* cr, double x0, double x1, double footY, double depth, double height, Rgb colour,
               double outlineWidth = 1.5);

// An upright cylinder (post, trunk, barrel) touching the ground at (cx, footY).
void drawCylinder(cairo_t* cr, double cx, double footY, double radius, double height, Rgb colour,
                  double outlineWidth = 1.5);

// The soft shadow a standing thing casts on the ground, to the lower right.
void groundShadow(cairo_t* cr, double cx, double footY, double rx, double ry, double alpha = 0.3);

// A thing turned on the ground: local (forward, right) offsets from `centre`
// become picture points at ground level for a heading measured clockwise from
// north.
struct Placement {
    Point centre;
    double heading;
    Point at(double forward, double right) const;
    // A rectangle from `back` to `front` and `left` to `right`, its corners
    // cut by `corner`.
    std::vector<Point> rect(double back, double front, double left, double right, double corner = 0) const;
};
