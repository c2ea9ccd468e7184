/*
 * Collects the frames of all the families in one catalogue by name, then picks them out in the
 * order of the names asked for. Frames that no name asks for are left behind without a message.
 */
#include "tools/assetgen/Catalogue.h"

#include "tools/assetgen/FixedArt.h"

#include <cstdio>

void addShadow(Catalogue& c, char const* stem, int w, int h, double sx, double sy, Point at, Point radii) {
    c.addFixed(legacy(stem, 0), w, h,
               [=](cairo_t* cr) { shadowBlob(cr, at.x / sx, at.y / sy, radii.x / sx, radii.y / sy); });
}

std::vector<Frame> buildCatalogue(std::vector<std::string> const& names) {
    Catalogue c;
    addSoldiers(c);
    addCreatures(c);
    addVehicles(c);
    addBuildings(c);
    addProps(c);
    addTrees(c);
    addFences(c);
    addStonework(c);
    addTiles(c);
    addEffects(c);
    addScreens(c);
    addBoard(c);
    std::vector<Frame> frames;
    bool complete = true;
    for (std::string const& name : names) {
        auto it = c.frames.find(name);
        if (it == c.frames.end()) {
            std::fprintf(stderr, "assetgen: no art for slice %s\n", name.c_str());
            complete = false;
            continue;
        }
        frames.push_back(it->second);
    }
    // An empty list tells the caller that art is missing; the loop runs on after a gap so that one
    // run prints them all.
    if (!complete)
        frames.clear();
    return frames;
}
