#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Holds a standing picture's opaque pixels against its collision boxes. The
// world is drawn from above and in front and sorted by the y of each thing's
// position, so a picture must meet the ground where its boxes end: the foot
// of what is drawn lies on the boxes' bottom edges, nothing opaque reaches
// further south than them, something solid stands within each box, and
// nothing solid lies beside the boxes between the position's row and the
// foot (what stands there is drawn in front of it). A picture that merely
// covers its boxes (a canopy centred over the trunk's box, branches hanging
// below the position) fails; outlines inside those limits are free.
//
// Shadows and glows are translucent and do not count as standing.

// The alpha of a picture, with the anchor-relative position of its top-left
// pixel (the frame's hotspot plus the trim offset).
struct AlphaGrid {
    int originX = 0, originY = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> alpha; // rows from the top

    uint8_t at(int x, int y) const { return alpha[size_t(y) * width + x]; }
};

// A collision box in picture pixels around the anchor.
struct FootBox {
    double x0, y0, x1, y1;
};

// One message per broken rule; empty when the picture stands on its boxes.
// `tolerance` is in picture pixels.
std::vector<std::string> footprintFaults(AlphaGrid const& grid, std::vector<FootBox> const& boxes, double tolerance);
