#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One picture the generator draws: an untrimmed frame of a fixed size whose
// anchor point (the object's position) lies at -hotspot inside it. Drawing
// code works in position-relative coordinates: the context arrives translated
// so that (0, 0) is the anchor.
struct Frame {
    std::string name; // "group::frame", as the slice constant is named
    int width = 0;
    int height = 0;
    float hotX = 0; // hotspot: frame top-left relative to the anchor
    float hotY = 0;
    bool trim = true;       // cut away transparent borders
    bool extrude = false;   // opaque art that tiles: edge pixels continue into the padding
    bool fixedTrim = false; // trim rectangle given instead of measured
    int trimX = 0, trimY = 0, trimW = 0, trimH = 0;
    bool clearOfEdges = false; // art that must not reach the frame's edges, where it would be cut off
    bool pinned = false;       // placed at a given spot of layer 0 instead of packed
    int pinX = 0, pinY = 0;
    std::function<void(cairo_t*)> draw;
};

// Straight-alpha RGBA8 pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    uint8_t const* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Renders a frame into straight-alpha pixels of its untrimmed size.
Picture renderFrame(Frame const& frame);

// Every frame the atlas holds, in the order of the slice list.
std::vector<Frame> buildCatalogue(std::vector<std::string> const& names);
