/*
 * Turns spots in a creature's own frame into shaded picture shapes and paints them from far to
 * near. The part methods project their geometry at once, using foot, heading and size, and store
 * it in a closure beside a nearness. Nothing reaches the cairo context until paint() sorts the
 * parts and runs those closures. The outline width is read as a part is added, so it has to be set
 * beforehand.
 */
#include "tools/assetgen/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The viewer looks down at thirty degrees, the angle whose sine is the
// ground's foreshortening: towards the viewer is south and up.
constexpr double viewSouth = 0.8660254037844386;
constexpr double viewUp = 0.5;

// The outline of an ellipse given by its shape matrix [[a, b], [b, d]] (the
// sum of the outer products of its projected half-axes).
void shapePath(cairo_t* cr, Point centre, double a, double b, double d) {
    // The half-axes are the roots of the matrix's eigenvalues, mean plus and minus spread: a = 9,
    // b = 0, d = 4 gives 6.5 plus or minus 2.5, hence 3 and 2.
    double mean = (a + d) / 2, spread = std::hypot((a - d) / 2, b);
    // The floor keeps both half-axes at 0.001 or more, since a zero factor in cairo_scale would
    // put the context into an error state.
    double major = std::sqrt(std::max(mean + spread, 1e-6)), minor = std::sqrt(std::max(mean - spread, 1e-6));
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, 0.5 * std::atan2(2 * b, a - d));
    cairo_scale(cr, major, minor);
    cairo_new_sub_path(cr);
    // Cairo stores path points already transformed, so the ellipse outlives the restore below and
    // a later stroke still has a pen of even width.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Three flat tones: shade to the lower right, the colour, a lit spot to the
// upper left; then the edge.
void paintShape(cairo_t* cr, Point c, double a, double b, double d, Rgb colour, double outline,
                std::function<void(cairo_t*)> const& surface) {
    double ex = std::sqrt(a), ey = std::sqrt(d);
    cairo_save(cr);
    cairo_new_path(cr);
    shapePath(cr, c, a, b, d);
    setColour(cr, colour.darker(0.25));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    shapePath(cr, {c.x - 0.22 * ex, c.y - 0.22 * ey}, a, b, d);
    fillOnly(cr, colour);
    ellipsePath(cr, c.x - 0.38 * ex, c.y - 0.42 * ey, 0.3 * ex, 0.24 * ey);
    fillOnly(cr, colour.lighter(0.28));
    if (surface)
        surface(cr);
    cairo_restore(cr);
    // cairo_restore lifts the clip but keeps the current path, so whatever a surface callback left
    // there is dropped before the edge is traced.
    cairo_new_path(cr);
    shapePath(cr, c, a, b, d);
    cairo_set_line_width(cr, outline);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
}

} // namespace

Figure::Figure(Point foot, double heading, double size) : foot(foot), heading(heading), size(size) {}

// Heading 0 sends ahead to -y, up the picture, and right to +x; a quarter turn sends ahead to +x
// and right to +y. Height is subtracted unforeshortened because picture y grows downwards.
Point Figure::at(Spot s) const {
    double sx = std::sin(heading), cy = std::cos(heading);
    double gx = s.ahead * sx + s.right * cy, gy = -s.ahead * cy + s.right * sx;
    return {foot.x + size * gx, foot.y + size * (gy * groundDepth - s.up)};
}

// The dot product of the spot with the direction to the viewer. It leaves out foot and size, so
// values compare only within one figure. At heading 0, a spot 1 ahead scores -0.87 and one 1 up
// scores 0.5.
double Figure::nearness(Spot s) const {
    double gy = -s.ahead * std::cos(heading) + s.right * std::sin(heading);
    return viewSouth * gy + viewUp * s.up;
}

bool Figure::facesViewer(Spot normal) const { return nearness(normal) > 0; }

void Figure::ball(Spot centre, double radius, Rgb colour) { egg(centre, {radius, radius, radius}, colour); }

void Figure::egg(Spot centre, Spot halfAxes, Rgb colour, std::function<void(cairo_t*)> surface) {
    double sx = std::sin(heading), cy = std::cos(heading);
    // The projected half-axes: ahead, right and up.
    double ahead = size * halfAxes.ahead, right = size * halfAxes.right;
    double axes[3][2] = {
        {sx * ahead, -cy * ahead * groundDepth}, {cy * right, sx * right * groundDepth}, {0, -size * halfAxes.up}};
    double a = 0, b = 0, d = 0;
    for (auto const& v : axes) {
        a += v[0] * v[0];
        b += v[0] * v[1];
        d += v[1] * v[1];
    }
    Point c = at(centre);
    // Copying the width into a local keeps `this` out of the closure, so the stored part does not
    // depend on the figure's address.
    double edge = outline;
    parts.push_back({nearness(centre), [=](cairo_t* cr) { paintShape(cr, c, a, b, d, colour, edge, surface); }});
}

void Figure::block(Spot centre, Spot halfAxes, Rgb colour) {
    double sx = std::sin(heading), cy = std::cos(heading);
    // Corner k: bit 0 ahead or behind, bit 1 right or left, bit 2 top or bottom.
    Point corners[8];
    for (int k = 0; k < 8; ++k)
        corners[k] = at({centre.ahead + (k & 1 ? 1 : -1) * halfAxes.ahead,
                         centre.right + (k & 2 ? 1 : -1) * halfAxes.right, centre.up + (k & 4 ? 1 : -1) * halfAxes.up});
    struct Face {
        int corners[4];
        Spot normal;
    };
    // Corners run around each face's rim, as 1, 3, 7, 5 in front; numeric order would cross
    // itself. The bottom is left out because its normal scores -0.5.
    Face const sides[4] = {
        {{1, 3, 7, 5}, {1, 0, 0}}, {{0, 2, 6, 4}, {-1, 0, 0}}, {{2, 3, 7, 6}, {0, 1, 0}}, {{0, 1, 5, 4}, {0, -1, 0}}};
    std::vector<std::pair<std::array<Point, 4>, Rgb>> faces;
    for (Face const& face : sides)
        if (facesViewer(face.normal)) {
            double nx = face.normal.ahead * sx + face.normal.right * cy;
            double ny = -face.normal.ahead * cy + face.normal.right * sx;
            faces.push_back({{corners[face.corners[0]], corners[face.corners[1]], corners[face.corners[2]],
                              corners[face.corners[3]]},
                             faceShade(colour, nx, ny)});
        }
    faces.push_back({{corners[4], corners[5], corners[7], corners[6]}, colour.lighter(0.12)});
    double edge = outline;
    parts.push_back({nearness(centre), [faces, edge](cairo_t* cr) {
                         for (auto const& [points, tone] : faces) {
                             cairo_move_to(cr, points[0].x, points[0].y);
                             for (int i = 1; i < 4; ++i)
                                 cairo_line_to(cr, points[i].x, points[i].y);
                             cairo_close_path(cr);
                             fillOutlined(cr, tone, edge);
                         }
                     }});
}

void Figure::limb(Spot from, Spot to, double radius, Rgb colour) {
    Point p = at(from), q = at(to);
    Spot middle{(from.ahead + to.ahead) / 2, (from.right + to.right) / 2, (from.up + to.up) / 2};
    double edge = outline;
    radius *= size;
    parts.push_back({nearness(middle), [=](cairo_t* cr) {
                         cairo_save(cr);
                         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                         cairo_move_to(cr, p.x, p.y);
                         cairo_line_to(cr, q.x, q.y);
                         // Radius 3 and edge 1.2 give widths 7.2 and 4.8, a rim 1.2 wide centred
                         // on the true radius. The floor of 0.5 keeps a thin limb's inner width
                         // positive.
                         strokeOutlined(cr, colour.darker(0.25), 2 * radius + edge, std::max(0.5, 2 * radius - edge));
                         // The lit side faces the upper left.
                         double shift = 0.25 * radius;
                         cairo_move_to(cr, p.x - shift, p.y - shift);
                         cairo_line_to(cr, q.x - shift, q.y - shift);
                         cairo_set_line_width(cr, std::max(0.4, radius - 0.5 * edge));
                         setColour(cr, colour);
                         cairo_stroke(cr);
                         cairo_restore(cr);
                     }});
}

// The callback runs with no save or restore around it, so it must put back any cairo state it
// changes, or later parts inherit it.
void Figure::detail(Spot at, std::function<void(cairo_t*)> paint) { parts.push_back({nearness(at), std::move(paint)}); }

void Figure::paint(cairo_t* cr) const {
    std::vector<size_t> order(parts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t x, size_t y) { return parts[x].nearness < parts[y].nearness; });
    for (size_t i : order)
        parts[i].paint(cr);
}
