/*
 * Counts on the processor which pixels a list of sprites would cover, by rasterising their quads
 * in software. loadAtlas comes before add if transparent texels are to be found by their alpha;
 * add then accumulates into per-layer totals and a write count per pixel, and the remaining
 * methods only read those. Nothing resets the totals, so one object stands for one frame.
 */
#include "bench/render/PixelCount.h"

#include "Common/TextureArray.h"
#include "game/data/Slices.h"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

namespace {

// The numbers are written out by hand, so a change to the draw layers' numbering must be repeated
// here. A number without a name still gets a row in the table, labelled with a question mark.
char const* layerName(int layer) {
    switch (layer) {
    case 0:
        return "clear";
    case 1:
        return "Ground";
    case 2:
        return "Floating";
    case 3:
        return "SunkDebris";
    case 4:
        return "Rafts";
    case 5:
        return "Decals";
    case 6:
        return "Scorches";
    case 8:
        return "BloodStains";
    case 9:
        return "GroundMarks";
    case 10:
        return "TeleportsAndCheckpoints";
    case 11:
        return "SonicBooms";
    case 12:
        return "Shadows";
    case 13:
        return "LandedDebris";
    case 14:
        return "BulletChips";
    case 15:
        return "HitSprays";
    case 16:
        return "Actors";
    case 17:
        return "Turrets";
    case 18:
        return "BoardPictures";
    case 19:
        return "CarryIcons";
    case 20:
        return "Projectiles";
    case 21:
        return "LaserBeads";
    case 25:
        return "FlyingDebris";
    case 26:
        return "Smoke";
    case 27:
        return "SkyShadows";
    case 28:
        return "Explosions";
    case 29:
        return "RankBadges";
    case 30:
        return "Weather";
    case 31:
        return "Clouds";
    case 32:
        return "ScreenFlash";
    case 33:
        return "BubbleFrames";
    case 34:
        return "BubbleText";
    case 35:
        return "DebugOverlays";
    case 36:
        return "DebugText";
    case 41:
        return "MapPicture";
    case 42:
        return "MapPath";
    case 43:
        return "MapMarkers";
    case 44:
        return "MapOverlay";
    case 45:
        return "Page";
    case 46:
        return "MenuBands";
    case 47:
        return "PageContent";
    case 48:
        return "CaptionFrames";
    case 49:
        return "CaptionText";
    case PixelCount::FontLayer:
        return "glyphs (font passes)";
    default:
        return "?";
    }
}

}

// The write counts start at 1 for the clear. The scales turn view units into back buffer pixels:
// 1600 pixels over a view 800 wide give scaleX 2.
PixelCount::PixelCount(int32_t width, int32_t height, Vector2 viewSize)
    : width(width),
      height(height),
      scaleX(float(width) / viewSize.x),
      scaleY(float(height) / viewSize.y),
      writes(size_t(width) * size_t(height), 1) {}

void PixelCount::loadAtlas(IVector2 size, int32_t pages) {
    atlasSize = size;
    atlas.resize(size_t(size.x) * size_t(size.y) * size_t(pages) * 4);
    decompressLz4File("textures.lz4", atlas.data(), atlas.size(), atlasFileHash);
}

// Takes s and t as fractions of the slice's width and height. A colour with zero alpha hides any
// texel, so it is tested first. Glyphs do not use this atlas, and without a loaded atlas there is
// nothing to look up, so both count as visible.
bool PixelCount::transparentAt(Sprite const& sprite, float s, float t) const {
    if ((sprite.color >> 24) == 0)
        return true;
    if (atlas.empty() || sprite.layer == FontLayer)
        return false;
    Slice const& slice = *sprite.slice;
    int32_t const u = std::clamp(slice.atlasX + int32_t(s * float(slice.width)), 0, atlasSize.x - 1);
    int32_t const v = std::clamp(slice.atlasY + int32_t(t * float(slice.height)), 0, atlasSize.y - 1);
    // Pages lie one after another, four bytes a texel. With 4 x 4 pages, page 1, v 2, u 3 is texel
    // (1 * 4 + 2) * 4 + 3 = 27, so its alpha is byte 111.
    size_t const at = ((size_t(slice.page) * size_t(atlasSize.y) + size_t(v)) * size_t(atlasSize.x) + size_t(u)) * 4;
    return atlas[at + 3] == 0;
}

void PixelCount::add(std::vector<Sprite> const& sprites) {
    for (Sprite const& sprite : sprites) {
        SpriteVertex quad[4];
        SpriteRenderer::writeQuad(quad, sprite);
        // Corners 3 -> 2 run along the slice's width, 3 -> 0 down its height.
        float const ox = quad[3].x * scaleX, oy = quad[3].y * scaleY;
        float const ux = quad[2].x * scaleX - ox, uy = quad[2].y * scaleY - oy;
        float const vx = quad[0].x * scaleX - ox, vy = quad[0].y * scaleY - oy;
        // Twice the signed area of the triangle the two sides span; near zero the quad is flat and
        // the divisions by it further down would fail.
        float const det = ux * vy - uy * vx;
        PerLayer& layer = layers[std::min<int>(sprite.layer, FontLayer)];
        // Counted before the quad is tested or clipped, so a layer can have sprites and no pixels.
        ++layer.sprites;
        if (std::fabs(det) < 1e-6f)
            continue;
        float ys[4], xs[4];
        for (int i = 0; i < 4; ++i) {
            xs[i] = quad[i].x * scaleX;
            ys[i] = quad[i].y * scaleY;
        }
        float const top = std::max(0.0f, *std::min_element(ys, ys + 4));
        float const bottom = std::min(float(height), *std::max_element(ys, ys + 4));
        // A row counts when its centre lies from top up to, but not including, bottom: 2.3 to 5.5
        // gives rows 2, 3 and 4. Quads that share an edge therefore do not both claim a row.
        for (int y = int(std::ceil(top - 0.5f)); y < int(std::ceil(bottom - 0.5f)); ++y) {
            float const cy = float(y) + 0.5f;
            float left = 1e30f, right = -1e30f;
            for (int i = 0; i < 4; ++i) {
                int const j = (i + 1) % 4;
                // Skips edges that do not cross this row's centre line. Level edges are among
                // them, which keeps the division below from being by zero.
                if ((ys[i] <= cy) == (ys[j] <= cy))
                    continue;
                float const x = xs[i] + (cy - ys[i]) / (ys[j] - ys[i]) * (xs[j] - xs[i]);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            int const x0 = std::max(0, int(std::ceil(left - 0.5f)));
            int const x1 = std::min(width, int(std::ceil(right - 0.5f)));
            for (int x = x0; x < x1; ++x) {
                float const px = float(x) + 0.5f - ox, py = cy - oy;
                // Solves for the point as s times the width side plus t times the height side.
                // With sides (10, 0) and (0, 20), det is 200 and the point (5, 5) gives s 0.5 and
                // t 0.25.
                float const s = (px * vy - py * vx) / det;
                float const t = (ux * py - uy * px) / det;
                ++layer.shaded;
                layer.transparent += transparentAt(sprite, s, t);
                ++writes[size_t(y) * size_t(width) + size_t(x)];
            }
        }
    }
}

uint64_t PixelCount::shaded(int first, int last) const {
    uint64_t n = 0;
    // The second bound keeps a range that runs past the last layer inside the array.
    for (int l = first; l <= last && l <= FontLayer; ++l)
        n += layers[l].shaded;
    return n;
}

uint64_t PixelCount::transparent(int first, int last) const {
    uint64_t n = 0;
    for (int l = first; l <= last && l <= FontLayer; ++l)
        n += layers[l].transparent;
    return n;
}

double PixelCount::writesPerPixel() const {
    uint64_t total = 0;
    for (uint16_t w : writes)
        total += w;
    return double(total) / double(writes.size());
}

std::string PixelCount::table() const {
    std::string out;
    double const screen = double(width) * double(height);
    out += fmt::sprintf("  %-26s %8s %10s %8s %12s\n", "layer", "sprites", "pixels", "screens", "transparent");
    out += fmt::sprintf("  %-26s %8s %10.0f %8.2f %12s\n", layerName(0), "", screen, 1.0, "");
    // Starts at 1 because the row for 0 is the clear, printed above from the buffer's size.
    for (int l = 1; l <= FontLayer; ++l) {
        PerLayer const& p = layers[l];
        if (p.sprites == 0)
            continue;
        out += fmt::sprintf("  %2d %-23s %8llu %10llu %8.2f %11.0f%%\n", l, layerName(l), (unsigned long long)p.sprites,
                            (unsigned long long)p.shaded, double(p.shaded) / screen,
                            p.shaded ? 100.0 * double(p.transparent) / double(p.shaded) : 0.0);
    }
    size_t histogram[6] = {};
    uint16_t most = 0;
    for (uint16_t w : writes) {
        // Slot 5 gathers five writes or more. Slot 0 is left out of the printout, since counting
        // starts at 1.
        ++histogram[std::min<size_t>(w, 5)];
        most = std::max(most, w);
    }
    out +=
        fmt::sprintf("  overdraw: %.2f writes per pixel, at most %u; pixels written", writesPerPixel(), unsigned(most));
    for (int i = 1; i <= 5; ++i)
        out += fmt::sprintf(" %s%d: %.1f%%", i == 5 ? ">=" : "", i, 100.0 * double(histogram[i]) / screen);
    out += "\n";
    return out;
}
