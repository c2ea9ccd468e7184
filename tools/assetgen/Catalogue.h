#pragma once

#include "tools/assetgen/Frame.h"

#include <map>
#include <string>

// The frames the families of art define, by slice name. Each family adds its
// own; the atlas takes them in slice-list order.
struct Catalogue {
    std::map<std::string, Frame> frames;

    // A frame of w x h whose anchor lies at -(hx, hy); `draw` paints around the anchor.
    Frame& add(std::string const& name, int w, int h, float hx, float hy, std::function<void(cairo_t*)> draw) {
        Frame& f = frames[name];
        f.name = name;
        f.width = w;
        f.height = h;
        f.hotX = hx;
        f.hotY = hy;
        f.draw = std::move(draw);
        return f;
    }
    // A frame whose anchor is its centre.
    Frame& addCentred(std::string const& name, int w, int h, std::function<void(cairo_t*)> draw) {
        return add(name, w, h, -w / 2.0f, -h / 2.0f, std::move(draw));
    }
};

void addSoldiers(Catalogue& c);
void addCreatures(Catalogue& c);
void addVehicles(Catalogue& c);
void addBuildings(Catalogue& c);
void addProps(Catalogue& c);
void addTrees(Catalogue& c);
void addFences(Catalogue& c);
void addStonework(Catalogue& c);
void addTiles(Catalogue& c);
void addEffects(Catalogue& c);
void addScreens(Catalogue& c);
void addBoard(Catalogue& c);
