#pragma once

#include "tools/assetgen/Frame.h"

#include <string>
#include <vector>

// Space kept clear around every slice on a layer; the bleed fills it.
constexpr int slicePadding = 2;

// Where one slice ended up, with the hotspot that comes with it.
struct PlacedSlice {
    std::string name;
    int sourceWidth = 0, sourceHeight = 0;
    int trimX = 0, trimY = 0;
    int atlasX = 0, atlasY = 0;
    int width = 0, height = 0;
    int page = 0;
    float hotX = 0, hotY = 0;
    bool extrude = false;
};

// A layered texture and the slices laid out on it, in the catalogue's order.
struct Atlas {
    int size = 0;
    std::vector<Picture> pages;
    std::vector<PlacedSlice> slices;
};

// Trims the pictures, packs them onto `layers` square layers of `size` pixels
// and bleeds colour into every transparent pixel around and inside each slice.
// An empty picture becomes a 0 x 0 slice at (1, 1) of layer 0. Returns false
// when a picture is drawn past its fixed trim or to an edge it must keep clear
// of, or when the pictures do not fit.
bool buildAtlas(std::vector<Frame> const& frames, std::vector<Picture> const& pictures, int size, int layers,
                Atlas& atlas);

// The layers one after another, as the game's texture files hold them.
std::vector<uint8_t> atlasPixels(Atlas const& atlas);
