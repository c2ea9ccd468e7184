#pragma once

#include "game/data/VariantTable.h"
#include "game/render/Variants.h"
#include "tests/drawing/AtlasPixels.h"

#include <algorithm>

// How far the atlas picture of a fence or gate piece reaches along its line,
// read from its pixels, from the piece's position: for a row, its first and
// last solid column; for a column, the foot of its north post and its lowest
// solid row. Shadows are translucent and do not count.
struct DrawnReach {
    float from, to;
};

// What solid pixels of a piece's picture cover: x0, y0 to x1, y1 from its
// position.
struct SolidBounds {
    float x0, y0, x1, y1;
};

// The fence and gate pictures of the built atlas, measured as the game draws
// them: at their hotspots, at size factor 1.
class DrawnFence {
public:
    bool decoded() const { return pixels.decoded(); }

    // The solid pixels of the picture between the columns x0 and x1 and
    // above the row `below` (from the position; the whole picture by
    // default).
    SolidBounds solid(Variant v, float x0 = -1e9f, float x1 = 1e9f, float below = 1e9f) const {
        Slice const& s = *variantSlice(v);
        Vector2 const origin = corner(v);
        SolidBounds b{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                float const wx = origin.x + float(x), wy = origin.y + float(y);
                if (wx + 1 <= x0 || wx >= x1 || wy >= below || pixels.at(s, x, y)[3] < Solid) {
                    continue;
                }
                b = {std::min(b.x0, wx), std::min(b.y0, wy), std::max(b.x1, wx + 1), std::max(b.y1, wy + 1)};
            }
        }
        return b;
    }

    // How far the piece's picture reaches along its row or column.
    DrawnReach reach(Variant v, bool column) const {
        SolidBounds const all = solid(v);
        if (!column) {
            return {all.x0, all.x1};
        }
        // A column's north post rises as high above its foot as a row's
        // first post does above the row's foot.
        SolidBounds const row = solid(Variants::SheepPenHorizontal);
        SolidBounds const rowPost = solid(Variants::SheepPenHorizontal, row.x0, row.x0 + 3);
        return {all.y0 + (rowPost.y1 - rowPost.y0), all.y1};
    }

private:
    // Above this a pixel is the thing itself, as the asset check holds it.
    static constexpr unsigned Solid = 192;

    AtlasPixels pixels;

    static Vector2 corner(Variant v) {
        Slice const& s = *variantSlice(v);
        Vector2 const hotspot = variantHotspot(v);
        return {hotspot.x + float(s.trimX), hotspot.y + float(s.trimY)};
    }
};
