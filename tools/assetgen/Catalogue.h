#pragma once

#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/Frame.h"
#include "tools/assetgen/Standing.h"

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
    // A frame whose anchor, at -hot inside it, is its centre.
    Frame& addCentred(std::string const& name, Hotspot hot, std::function<void(cairo_t*)> draw) {
        return add(name, int(-2 * hot.x), int(-2 * hot.y), hot.x, hot.y, std::move(draw));
    }
    // A frame of w x h drawn to the hotspot the fixed lists hold for it.
    Frame& addFixed(std::string const& name, int w, int h, std::function<void(cairo_t*)> draw) {
        Hotspot hot = fixedHotspot(name);
        return add(name, w, h, hot.x, hot.y, std::move(draw));
    }
    // A frame whose size, trim and hotspot the fixed lists hold: its art must
    // keep inside the trim.
    Frame& addTrimmed(std::string const& name, std::function<void(cairo_t*)> draw) {
        FixedSize const& size = fixedSize(name);
        Hotspot hot = fixedHotspot(name);
        Frame& f = add(name, size.sourceWidth, size.sourceHeight, hot.x, hot.y, std::move(draw));
        f.fixedTrim = true;
        f.trimX = size.trimX;
        f.trimY = size.trimY;
        f.trimW = size.width;
        f.trimH = size.height;
        return f;
    }
    // A frame whose size and hotspot the fixed lists both hold.
    Frame& addFixed(std::string const& name, std::function<void(cairo_t*)> draw) {
        FixedSize const& size = fixedSize(name);
        return addFixed(name, size.sourceWidth, size.sourceHeight, std::move(draw));
    }
};

// A shadow in a frame of w x h: a soft blob whose middle lies `at` world
// units from its owner's position and whose half-axes are `radii`, for the
// game to draw at (sx, sy).
void addShadow(Catalogue& c, char const* stem, int w, int h, double sx, double sy, Point at, Point radii);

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
