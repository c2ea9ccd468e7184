#include "tools/assetgen/Footprint.h"

#include <algorithm>
#include <cstdio>

namespace {

// Above this a pixel is part of the thing itself; shadows stay well below.
constexpr uint8_t opaqueAlpha = 192;

// Whether column x lies over the box, `slack` pixels either side counted in.
bool covers(FootBox const& b, int x, double slack = 0) { return x + 0.5 > b.x0 - slack && x + 0.5 < b.x1 + slack; }

template <typename... Args>
std::string format(char const* pattern, Args... args) {
    char text[200];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

} // namespace

std::vector<std::string> footprintFaults(AlphaGrid const& grid, std::vector<FootBox> const& boxes, double tolerance) {
    std::vector<std::string> faults;
    // The bottom edge of the lowest opaque pixel of each column, or none.
    std::vector<int> bottom(size_t(grid.width), 0);
    std::vector<bool> standing(size_t(grid.width), false);
    for (int gx = 0; gx < grid.width; ++gx)
        for (int gy = grid.height - 1; gy >= 0; --gy)
            if (grid.at(gx, gy) >= opaqueAlpha) {
                bottom[size_t(gx)] = grid.originY + gy + 1;
                standing[size_t(gx)] = true;
                break;
            }
    double lowestEdge = -1e9;
    for (FootBox const& b : boxes)
        lowestEdge = std::max(lowestEdge, b.y1);

    for (FootBox const& b : boxes) {
        // The foot: along the columns where this box is the front-most one.
        bool exposed = false, found = false;
        double foot = -1e9;
        for (int gx = 0; gx < grid.width; ++gx) {
            int x = grid.originX + gx;
            if (!covers(b, x))
                continue;
            bool front = std::none_of(boxes.begin(), boxes.end(),
                                      [&](FootBox const& o) { return covers(o, x, tolerance) && o.y1 > b.y1 + 0.5; });
            if (!front)
                continue;
            exposed = true;
            if (standing[size_t(gx)]) {
                found = true;
                foot = std::max(foot, double(bottom[size_t(gx)]));
            }
        }
        if (exposed && !found)
            faults.push_back(format("nothing stands on the box (%g, %g)-(%g, %g)", b.x0, b.y0, b.x1, b.y1));
        else if (found && std::abs(foot - b.y1) > tolerance)
            faults.push_back(format("the foot is drawn at y %g, the box (%g, %g) ends at %g", foot, b.x0, b.y0, b.y1));

        // Something solid stands within the box's rows; its outline is its own.
        bool inside = false;
        for (int gy = 0; gy < grid.height && !inside; ++gy) {
            int y = grid.originY + gy;
            if (y + 0.5 <= b.y0 || y + 0.5 >= b.y1)
                continue;
            for (int gx = 0; gx < grid.width && !inside; ++gx)
                inside = covers(b, grid.originX + gx) && grid.at(gx, gy) >= opaqueAlpha;
        }
        if (!inside)
            faults.push_back(format("nothing is drawn inside the box (%g, %g)-(%g, %g)", b.x0, b.y0, b.x1, b.y1));
    }

    // Nothing opaque lies south of the boxes below it: that part would be
    // drawn behind what stands in front of it.
    double worst = 0;
    int worstX = 0;
    for (int gx = 0; gx < grid.width; ++gx) {
        if (!standing[size_t(gx)])
            continue;
        int x = grid.originX + gx;
        double limit = -1e9;
        for (FootBox const& b : boxes)
            if (covers(b, x, tolerance))
                limit = std::max(limit, b.y1);
        if (limit == -1e9)
            limit = lowestEdge;
        double below = bottom[size_t(gx)] - limit;
        if (below > tolerance && below > worst) {
            worst = below;
            worstX = x;
        }
    }
    if (worst > 0)
        faults.push_back(format("column %d is drawn %g pixels further south than its boxes", worstX, worst));

    // Beside the boxes, from the position's row down to the foot, nothing
    // solid: whatever stands there sorts in front of it and would cover it.
    int besideLeft = 1 << 30, besideRight = -(1 << 30), besideLow = -(1 << 30);
    for (int gy = 0; gy < grid.height; ++gy) {
        int y = grid.originY + gy;
        if (y + 0.5 <= 0 || y + 0.5 >= lowestEdge)
            continue;
        for (int gx = 0; gx < grid.width; ++gx) {
            int x = grid.originX + gx;
            if (grid.at(gx, gy) < opaqueAlpha ||
                std::any_of(boxes.begin(), boxes.end(), [&](FootBox const& b) { return covers(b, x, tolerance); }))
                continue;
            besideLeft = std::min(besideLeft, x);
            besideRight = std::max(besideRight, x + 1);
            besideLow = std::max(besideLow, y + 1);
        }
    }
    if (besideLeft <= besideRight)
        faults.push_back(format("drawn beside its boxes from x %d to %d, down to y %d, below its position's row",
                                besideLeft, besideRight, besideLow));
    return faults;
}
