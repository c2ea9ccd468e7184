#pragma once

#include <array>
#include <string>
#include <vector>

// What each graphic variant of a level object shows and how it collides: its
// picture, the hotspot that picture is drawn to, its size factor, its collision
// boxes, the picture of a destroyed building, the icon of a carried item and
// where a fence or gate piece meets its neighbours.
// The one list of these facts: the generator writes the game's variant table
// from it, and the check holds the drawn art to its hotspots and boxes.
struct VariantEntry {
    int id;
    std::string name;  // the constant the game's code names the variant by
    std::string frame; // its picture, a slice of the legacy group
    float hotX, hotY;
    float scale = 1;
    // x, y, width, height in world units around the object's position; the
    // picture, drawn at `scale`, covers them.
    std::vector<std::array<float, 4>> boxes;
    int destroyed = 0;
    int carryIcon = 0;
    // A fence or gate piece: from where to where along its line (x along a
    // row, y down a column, world units from its position) it reaches, the
    // next piece of the line starting where this one ends. Both 0 for every
    // other variant; a wall meets the next where its boxes end.
    std::array<float, 2> line = {0, 0};
};

// Variants 57 to 192 in id order; ids below and above have no picture.
std::vector<VariantEntry> const& variantList();
