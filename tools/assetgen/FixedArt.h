#pragma once

#include "tools/assetgen/Footprint.h"

#include <string>
#include <vector>

// Hotspots and frame sizes that the game's code relies on; the catalogue
// draws to them and the check mode holds the files to them. The variants'
// hotspots and boxes come from the variant list.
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

// The boxes of a slice in its picture's pixels (the world boxes divided by
// the size factor); none for a slice without boxes.
std::vector<FootBox> pictureBoxes(std::string const& name);
