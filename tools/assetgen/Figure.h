#pragma once

#include "tools/assetgen/Standing.h"

#include <functional>
#include <vector>

// A point of a creature in its own frame, in picture pixels: how far ahead of
// its middle, to its right and above the ground.
struct Spot {
    double ahead = 0, right = 0, up = 0;
};

// A creature drawn in the world's view (from above and in front) out of
// rounded parts placed around its feet: every part is turned to the heading,
// projected as the standing things are (ground depth foreshortened, heights
// straight up the picture), lit from the upper left and painted back to
// front. It knows nothing of any one creature; the families of art give it
// their parts.
class Figure {
public:
    // `foot`: the picture point under the creature's middle; `heading`:
    // radians clockwise from north; `size`: picture pixels per unit of the
    // creature's frame.
    Figure(Point foot, double heading, double size = 1);

    Point at(Spot s) const;
    // A length of the creature's frame in picture pixels, for details.
    double pixels(double length) const { return length * size; }
    // How near the viewer a spot is: parts are painted from the least near.
    double nearness(Spot s) const;
    // Whether a surface whose outward normal is `normal` (in the creature's
    // frame) is turned towards the viewer.
    bool facesViewer(Spot normal) const;

    void ball(Spot centre, double radius, Rgb colour);
    // An ellipsoid with half-axes ahead, right and up; `surface` paints
    // markings on it, clipped to its outline.
    void egg(Spot centre, Spot halfAxes, Rgb colour, std::function<void(cairo_t*)> surface = {});
    // A box with half-axes ahead, right and up: its top and the sides turned
    // to the viewer.
    void block(Spot centre, Spot halfAxes, Rgb colour);
    // A rounded rod (leg, arm, gun barrel) between two spots.
    void limb(Spot from, Spot to, double radius, Rgb colour);
    // Anything else (eyes, stripes, a visor), painted in its turn at `at`.
    void detail(Spot at, std::function<void(cairo_t*)> paint);

    void paint(cairo_t* cr) const;

    // Width of the dark edge every part gets.
    double outline = 1.2;

private:
    struct Part {
        double nearness;
        std::function<void(cairo_t*)> paint;
    };

    Point foot;
    double heading;
    double size;
    std::vector<Part> parts; // painted in insertion order among equals, so the pictures are deterministic
};
