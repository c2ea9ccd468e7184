/*
 * Packs the frames' pictures onto square texture layers. It picks the rectangle to keep of each
 * picture, refuses art that would be cut off, finds places, copies the pixels and last spreads
 * colour into the transparent surroundings. Frames, pictures, trims, places and pages run in
 * parallel, so index i means the same frame in each, and slices come out in that order whatever
 * the packing order was. The atlas is written only once everything is known to fit, so a failed
 * build leaves it as it was.
 */
#include "tools/assetgen/Atlas.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// x + w and y + h lie one past the last pixel, and a width of 0 means there is nothing in it.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

Rect opaqueBounds(Picture const& picture) {
    // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 if
    // there is none.
    int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y)[3] != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    // Both ends are included, so pixels 3 to 7 are 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whether a frame's art keeps to where it is kept: inside its fixed trim and,
// where asked, clear of the frame's edges. What lies past them would be cut
// off without a word.
bool drawnInPlace(Frame const& f, Rect const& drawn, Rect const& kept) {
    // An empty picture has nothing to cut off and passes either check.
    if (drawn.w == 0)
        return true;
    if (f.fixedTrim && (drawn.x < kept.x || drawn.y < kept.y || drawn.x + drawn.w > kept.x + kept.w ||
                        drawn.y + drawn.h > kept.y + kept.h)) {
        std::fprintf(stderr, "assetgen: %s is drawn at (%d, %d) %d x %d, past its fixed trim (%d, %d) %d x %d\n",
                     f.name.c_str(), drawn.x, drawn.y, drawn.w, drawn.h, kept.x, kept.y, kept.w, kept.h);
        return false;
    }
    if (f.clearOfEdges &&
        (drawn.x == 0 || drawn.y == 0 || drawn.x + drawn.w == f.width || drawn.y + drawn.h == f.height)) {
        std::fprintf(stderr, "assetgen: %s is drawn at (%d, %d) %d x %d, to the edge of its %d x %d frame\n",
                     f.name.c_str(), drawn.x, drawn.y, drawn.w, drawn.h, f.width, f.height);
        return false;
    }
    return true;
}

// Shelf packing over several layers, tallest pictures first; deterministic
// because ties are broken by catalogue order.
bool pack(std::vector<Rect> const& sizes, std::vector<Frame> const& frames, int size, int layers,
          std::vector<Rect>& places, std::vector<int>& pages) {
    // Pinned slices go first; packed cells step around them on layer 0.
    std::vector<Rect> reserved;
    // The reserved area includes the padding on all sides, so the bleed of a packed neighbour
    // can't run into a pinned slice.
    for (size_t i = 0; i < sizes.size(); ++i)
        if (frames[i].pinned)
            reserved.push_back({frames[i].pinX - slicePadding, frames[i].pinY - slicePadding,
                                sizes[i].w + 2 * slicePadding, sizes[i].h + 2 * slicePadding});
    // Returns the pinned area in the way, so the caller can step to its right edge. Areas that
    // merely touch don't collide, and layers after the first have no pinned slices.
    auto blocked = [&](int page, int x, int y, int w, int h) -> Rect const* {
        if (page != 0)
            return nullptr;
        for (Rect const& r : reserved)
            if (x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h)
                return &r;
        return nullptr;
    };
    // Sorting indices instead of the sizes keeps places and pages in the frames' order.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h)
            return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    places.assign(sizes.size(), {});
    pages.assign(sizes.size(), 0);
    int page = 0, shelfY = 0, shelfH = 0, x = 0;
    for (size_t i : order) {
        Rect const& s = sizes[i];
        // Empty slices take no room and keep the zero place they were given above.
        if (s.w == 0 || s.h == 0)
            continue;
        if (frames[i].pinned) {
            places[i] = {frames[i].pinX, frames[i].pinY, s.w, s.h};
            pages[i] = 0;
            continue;
        }
        // A slice of 20 x 10 takes a cell of 24 x 14.
        int cellW = s.w + 2 * slicePadding, cellH = s.h + 2 * slicePadding;
        // Such a cell wouldn't fit even on an empty layer, so trying further ones is pointless.
        if (cellW > size || cellH > size)
            return false;
        if (x + cellW > size) {
            shelfY += shelfH;
            x = 0;
            shelfH = 0;
        }
        while (Rect const* r = blocked(page, x, shelfY, cellW, cellH)) {
            x = r->x + r->w;
            if (x + cellW > size) {
                shelfY += shelfH;
                x = 0;
                shelfH = 0;
            }
        }
        // The next layer starts at its top-left corner. The place needn't be checked against
        // pinned slices again, since those are only on layer 0.
        if (shelfY + cellH > size) {
            if (++page >= layers)
                return false;
            shelfY = 0;
            x = 0;
            shelfH = 0;
        }
        places[i] = {x + slicePadding, shelfY + slicePadding, s.w, s.h};
        pages[i] = page;
        x += cellW;
        // Heights only fall in this order, so the first cell on a shelf sets its height.
        shelfH = std::max(shelfH, cellH);
    }
    return true;
}

// Gives every transparent pixel of the padded rectangle the colour of its
// nearest visible neighbours, so linear filtering never pulls in black.
void bleed(Picture& page, PlacedSlice const& s) {
    // Pinned slices may sit at the very edge of a layer, so the padded rectangle is cut to the
    // page.
    int x0 = std::max(0, s.atlasX - slicePadding), y0 = std::max(0, s.atlasY - slicePadding);
    int x1 = std::min(page.width, s.atlasX + s.width + slicePadding);
    int y1 = std::min(page.height, s.atlasY + s.height + slicePadding);
    int w = x1 - x0, h = y1 - y0;
    // Extruded slices repeat their border pixels outwards, alpha included. For a slice from x = 10
    // to 17, columns 8 and 9 copy column 10, and 18 and 19 copy 17. Transparent pixels inside the
    // slice stay as they are.
    if (s.extrude) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int sx = std::clamp(x, s.atlasX, s.atlasX + s.width - 1);
                int sy = std::clamp(y, s.atlasY, s.atlasY + s.height - 1);
                if (sx != x || sy != y)
                    std::copy_n(page.at(sx, sy), 4, page.at(x, y));
            }
        return;
    }
    // 0 is not reached yet, 1 has its final colour, and 2 is waiting in the ring being coloured.
    // Indices count within the padded rectangle, not the page.
    std::vector<uint8_t> known(size_t(w) * h, 0);
    std::vector<int> frontier, next;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (page.at(x, y)[3] != 0) {
                known[size_t(y - y0) * w + (x - x0)] = 1;
                frontier.push_back((y - y0) * w + (x - x0));
            }
    if (frontier.empty())
        return;
    // Each pass grows the coloured area by one pixel in all eight directions, until the rectangle
    // is full.
    while (!frontier.empty()) {
        next.clear();
        for (int f : frontier) {
            int fx = f % w, fy = f / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = fx + dx, ny = fy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || known[size_t(ny) * w + nx])
                        continue;
                    // Marking at once keeps a pixel with several coloured neighbours from being
                    // queued twice.
                    known[size_t(ny) * w + nx] = 2;
                    next.push_back(ny * w + nx);
                }
        }
        // Colour the new ring from the pixels known before it, in a fixed order:
        // next to the picture take its most opaque neighbour's colour, further
        // out the average of the ring inside.
        std::sort(next.begin(), next.end());
        for (int n : next) {
            int nx = n % w, ny = n / w;
            int sum[3] = {0, 0, 0}, count = 0, bestAlpha = 0;
            uint8_t const* best = nullptr;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int mx = nx + dx, my = ny + dy;
                    // Only finished pixels count as sources, so the members of a ring don't
                    // influence each other.
                    if (mx < 0 || my < 0 || mx >= w || my >= h || known[size_t(my) * w + mx] != 1)
                        continue;
                    uint8_t const* c = page.at(x0 + mx, y0 + my);
                    // Pixels filled by earlier rings have alpha 0 and can't win here, so best
                    // stays null beyond the first ring.
                    if (c[3] > bestAlpha) {
                        bestAlpha = c[3];
                        best = c;
                    }
                    for (int k = 0; k < 3; ++k)
                        sum[k] += c[k];
                    ++count;
                }
            uint8_t* p = page.at(x0 + nx, y0 + ny);
            // count is at least 1, because a pixel enters the ring only from a finished neighbour.
            // The average rounds down.
            for (int k = 0; k < 3; ++k)
                p[k] = best ? best[k] : uint8_t(sum[k] / count);
            // The pixel stays invisible, and its colour matters only when filtering blends it with
            // a neighbour.
            p[3] = 0;
        }
        for (int n : next)
            known[n] = 1;
        std::swap(frontier, next);
    }
}

} // namespace

bool buildAtlas(std::vector<Frame> const& frames, std::vector<Picture> const& pictures, int size, int layers,
                Atlas& atlas) {
    std::vector<Rect> trims(frames.size());
    // Each frame needs a picture at the same index, with the frame's size.
    bool fitted = true;
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame const& f = frames[i];
        Rect drawn = opaqueBounds(pictures[i]);
        // A fixed trim wins over an automatic one, and without either the whole frame is kept with
        // its empty borders.
        if (f.fixedTrim)
            trims[i] = {f.trimX, f.trimY, f.trimW, f.trimH};
        else if (f.trim)
            trims[i] = drawn;
        else
            trims[i] = {0, 0, f.width, f.height};
        // The call comes before fitted, or && would skip it after the first misfit and the rest
        // would go unreported.
        fitted = drawnInPlace(f, drawn, trims[i]) && fitted;
    }
    if (!fitted)
        return false;
    std::vector<Rect> places;
    std::vector<int> pages;
    if (!pack(trims, frames, size, layers, places, pages)) {
        std::fprintf(stderr, "assetgen: the pictures do not fit on %d layers of %d x %d\n", layers, size, size);
        return false;
    }
    atlas.size = size;
    atlas.pages.assign(layers, Picture(size, size));
    atlas.slices.clear();
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame const& f = frames[i];
        PlacedSlice s;
        s.name = f.name;
        s.sourceWidth = f.width;
        s.sourceHeight = f.height;
        s.hotX = f.hotX;
        s.hotY = f.hotY;
        s.extrude = f.extrude;
        if (trims[i].w > 0 && trims[i].h > 0) {
            s.trimX = trims[i].x;
            s.trimY = trims[i].y;
            s.width = trims[i].w;
            s.height = trims[i].h;
            s.atlasX = places[i].x;
            s.atlasY = places[i].y;
            s.page = pages[i];
            Picture& page = atlas.pages[s.page];
            // Copies row by row with four bytes to a pixel, as the two pictures differ in width.
            for (int y = 0; y < s.height; ++y)
                std::copy_n(pictures[i].at(s.trimX, s.trimY + y), size_t(s.width) * 4, page.at(s.atlasX, s.atlasY + y));
        } else {
            // The width stays 0, which also keeps this slice out of the bleeding below.
            s.atlasX = 1;
            s.atlasY = 1;
        }
        atlas.slices.push_back(s);
    }
    for (PlacedSlice const& s : atlas.slices)
        if (s.width > 0)
            bleed(atlas.pages[s.page], s);
    return true;
}

std::vector<uint8_t> atlasPixels(Atlas const& atlas) {
    std::vector<uint8_t> bytes;
    // The product is worked out in size_t so that big atlases don't overflow an int. Two layers of
    // 1024 pixels take 2 x 1024 x 1024 x 4 = 8388608 bytes.
    bytes.reserve(atlas.pages.size() * size_t(atlas.size) * atlas.size * 4);
    for (Picture const& page : atlas.pages)
        bytes.insert(bytes.end(), page.rgba.begin(), page.rgba.end());
    return bytes;
}
