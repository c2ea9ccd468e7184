#pragma once

#include "tools/assetgen/Footprint.h"

#include <string>
#include <vector>

// Where a frame's top-left corner lies relative to the anchor it is drawn at.
struct Hotspot {
    float x, y;
};

// Hotspots and frame sizes that the game's code relies on; the catalogue
// reads them here and draws to them, and the check mode holds the files to
// them. The variants' hotspots and boxes come from the variant list.
struct FixedHotspot {
    std::string name;
    float x, y;
};

struct FixedSize {
    std::string name;
    int sourceWidth, sourceHeight;
    int trimX, trimY, width, height; // width 0: trim not fixed
};

// Collision boxes (world units around the object's position) that a picture,
// drawn at `scale`, must stand on: the variant list's, by picture. A building's
// ruin keeps its boxes.
struct FixedBoxes {
    std::string name;
    float scale;
    std::vector<std::vector<float>> boxes; // x, y, width, height
};

std::vector<FixedHotspot> const& fixedHotspots();
std::vector<FixedBoxes> const& fixedBoxes();
std::vector<FixedSize> const& fixedSizes();

// The hotspot fixed for a slice, which the art must be drawn to; asserts that
// there is one.
Hotspot fixedHotspot(std::string const& name);
// The same, or `otherwise` for a slice whose hotspot is the art's own choice.
Hotspot fixedHotspotOr(std::string const& name, Hotspot otherwise);
// The fixed hotspots of the frames "legacy::STEM_frame_0" on, up to the first
// without one.
std::vector<Hotspot> fixedSeries(std::string const& stem);
// The frame size fixed for a slice; asserts that there is one.
FixedSize const& fixedSize(std::string const& name);

// The boxes of a slice in its picture's pixels (the world boxes divided by
// the size factor); none for a slice without boxes.
std::vector<FootBox> pictureBoxes(std::string const& name);

// Where a fence or gate picture meets its neighbours along its line, from
// the variant list: x along a row, y down a column.
struct LineEnds {
    double from, to;
};
// The ends of a fence or gate slice; asserts that it has them.
LineEnds lineEnds(std::string const& name);
