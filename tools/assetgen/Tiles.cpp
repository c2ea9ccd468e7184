// Ground tiles of 256 x 256: grass with paths, water with shores, sand, snow
// and airfield. Every tile's texture repeats with the tile (the airfield's
// with the step its levels lay it at), so neighbours of any kind join without
// a seam; variety is kept away from the edges.
#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/Paint.h"

#include "game/world/TileShapes.h"

#include <functional>

namespace {

constexpr int tileSize = 256;

// The headquarters apron lays its tiles 176 x 144 apart, each over the
// next one's overflow: the airfield's texture repeats at that step instead.
constexpr int apronStepX = 176;
constexpr int apronStepY = 144;

// Value noise on a lattice of cells that wraps every `periodX` by `periodY` cells.
double latticeValue(int x, int y, int periodX, int periodY, uint32_t seed) {
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// Smooth noise of cells `cellW` x `cellH` that repeats every `repeatX` by
// `repeatY` pixels (each a whole number of cells).
double wrappedNoise(double px, double py, int cellW, int cellH, int repeatX, int repeatY, uint32_t seed) {
    int periodX = repeatX / cellW, periodY = repeatY / cellH;
    double x = px / cellW, y = py / cellH;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = latticeValue(x0, y0, periodX, periodY, seed), b = latticeValue(x0 + 1, y0, periodX, periodY, seed);
    double c = latticeValue(x0, y0 + 1, periodX, periodY, seed),
           d = latticeValue(x0 + 1, y0 + 1, periodX, periodY, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double tileNoise(double px, double py, int cell, uint32_t seed) {
    return wrappedNoise(px, py, cell, cell, tileSize, tileSize, seed);
}

double fractal(double x, double y, uint32_t seed) {
    return 0.5 * tileNoise(x, y, 64, seed) + 0.3 * tileNoise(x, y, 16, seed + 1) + 0.2 * tileNoise(x, y, 4, seed + 2);
}

using TileShapes::Ground;

// Writes straight colour into the frame's surface, pixel by pixel.
void paintPixels(cairo_t* cr, std::function<Rgb(int x, int y)> const& colourAt) {
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < tileSize; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < tileSize; ++x) {
            Rgb c = colourAt(x, y);
            auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            row[x] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

Rgb grassColour(double x, double y) {
    double n = fractal(x, y, 3);
    double blades = tileNoise(x, y, 2, 9);
    return palette::grass.mix(hex(0x78b04a), n * 0.8).mix(hex(0x477a2c), blades * 0.25);
}

Rgb pathColour(double x, double y) {
    double n = fractal(x, y, 5);
    return palette::dirt.lighter(0.15).mix(hex(0x6e5232), n * 0.6);
}

Rgb waterColour(double x, double y) {
    double n = fractal(x, y, 7);
    double waves = tileNoise(x * 1.0, y * 1.0, 8, 8);
    return palette::water.mix(hex(0x3f8ccc), n * 0.7).mix(hex(0x8cc4e6), waves > 0.82 ? (waves - 0.82) * 3 : 0);
}

// Coverage of each ground kind per pixel, from 4 x 4 samples.
struct Coverage {
    std::vector<float> water, path;
};

Coverage measure(int shape) {
    Coverage c{std::vector<float>(tileSize * tileSize), std::vector<float>(tileSize * tileSize)};
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < tileSize; ++x) {
            int w = 0, p = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    Ground g =
                        TileShapes::groundAt(shape, (x + (sx + 0.5) / 4) / tileSize, (y + (sy + 0.5) / 4) / tileSize);
                    w += g == Ground::Water;
                    p += g == Ground::Path;
                }
            c.water[y * tileSize + x] = w / 16.0f;
            c.path[y * tileSize + x] = p / 16.0f;
        }
    return c;
}

// Box blur with edge clamping: how near each pixel is to water.
std::vector<float> blur(std::vector<float> const& in, int radius) {
    std::vector<float> tmp(in.size()), out(in.size());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<float> const& src = pass == 0 ? in : tmp;
        std::vector<float>& dst = pass == 0 ? tmp : out;
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int sx = pass == 0 ? std::clamp(x + k, 0, tileSize - 1) : x;
                    int sy = pass == 1 ? std::clamp(y + k, 0, tileSize - 1) : y;
                    sum += src[sy * tileSize + sx];
                }
                dst[y * tileSize + x] = sum / (2 * radius + 1);
            }
    }
    return out;
}

void drawShapeTile(cairo_t* cr, int shape, uint32_t seed) {
    Coverage c = measure(shape);
    std::vector<float> near = blur(c.water, 10);
    paintPixels(cr, [&](int x, int y) {
        size_t i = size_t(y) * tileSize + x;
        double w = c.water[i], p = c.path[i], n = near[i];
        Rgb land = grassColour(x, y).mix(pathColour(x, y), p);
        // A sandy shore on the land side, a lighter shallow band on the water side.
        Rgb shore = palette::sand.mix(hex(0xb8a070), fractal(x, y, 11) * 0.5);
        land = land.mix(shore, std::clamp((n - 0.05) * 3.0, 0.0, 1.0) * (1 - p));
        Rgb wet = waterColour(x, y).mix(palette::shallow, std::clamp((1 - n) * 2.2, 0.0, 1.0));
        return land.mix(wet, w);
    });
    // Tufts and flowers on plain grass, away from the edges.
    if (shape == 1) {
        Dice dice(seed);
        for (int i = 0; i < 14; ++i) {
            double x = dice.range(24, 232), y = dice.range(24, 232);
            bool flower = dice.unit() < 0.35;
            if (flower) {
                ellipsePath(cr, x, y, 2.2, 2.2);
                fillOnly(cr, dice.unit() < 0.5 ? hex(0xf4e04a) : palette::white);
            } else {
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, x, y + 4);
                    cairo_line_to(cr, x + k * 3, y - 3);
                }
                cairo_set_line_width(cr, 1.3);
                setColour(cr, hex(0x3a6a24));
                cairo_stroke(cr);
            }
        }
    }
}

void drawSandTile(cairo_t* cr, int variant) {
    paintPixels(cr, [&](int x, int y) {
        double n = fractal(x, y, 21);
        double ripple = 0.5 + 0.5 * std::sin((y + 10 * tileNoise(x, y, 32, 22)) * 2 * M_PI / 16);
        return palette::sand.mix(hex(0xc4a868), n * 0.6).mix(hex(0xe8d8a8), ripple * 0.15);
    });
    Dice dice(100 + variant);
    int stones = variant % 4 == 0 ? 0 : variant % 5 + 2;
    for (int i = 0; i < stones; ++i) {
        double x = dice.range(28, 228), y = dice.range(28, 228), r = dice.range(2.5, 6);
        ellipsePath(cr, x, y, r * 1.3, r);
        fillOutlined(cr, hex(0xa89878), 1.2);
    }
}

void drawSnowTile(cairo_t* cr, int variant) {
    paintPixels(cr, [&](int x, int y) {
        double n = fractal(x, y, 31);
        return palette::snow.mix(hex(0xc6d6e6), n * 0.7);
    });
    Dice dice(200 + variant);
    for (int i = 0; i < variant % 4 + 1; ++i) {
        double x = dice.range(32, 224), y = dice.range(32, 224);
        ellipsePath(cr, x, y, dice.range(8, 20), dice.range(5, 10));
        fillOnly(cr, hex(0xb4c8dc), 0.45);
    }
}

void drawAirfieldTile(cairo_t* cr, int variant) {
    // Both tiles share the concrete and the joints, so any two join; only the
    // slabs' tones and the stains inside them differ.
    constexpr int slabW = apronStepX / 2, slabH = apronStepY / 2;
    auto noise = [](double x, double y, int w, int h, uint32_t seed) {
        return wrappedNoise(x, y, w, h, apronStepX, apronStepY, seed);
    };
    paintPixels(cr, [&](int x, int y) {
        double n = 0.5 * noise(x, y, 44, 36, 41) + 0.3 * noise(x, y, 16, 16, 42) + 0.2 * noise(x, y, 4, 4, 43);
        Rgb c = hex(0x8a8d8f).mix(hex(0x6e7174), n * 0.6);
        int slab = (x / slabW) % 2 + 2 * ((y / slabH) % 2);
        c = c.mix(hex(0x7c7f82), 0.12 + 0.1 * latticeValue(slab, variant, 4, 2, 44));
        if (x % slabW < 2 || y % slabH < 2)
            c = c.darker(0.25);
        return c;
    });
    // Oil dropped where planes stood, kept inside the part of the tile that shows.
    if (variant == 1) {
        Dice dice(61);
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, dice.range(28, apronStepX - 28), dice.range(20, apronStepY - 20));
            cairo_scale(cr, dice.range(12, 20), dice.range(7, 11));
            Rgb const oil = hex(0x4a4c4e);
            fillSoftDisc(cr, {{0, oil, 0.2}, {0.6, oil, 0.1}, {1, oil, 0}});
            cairo_restore(cr);
        }
    }
}

} // namespace

void addTiles(Catalogue& c) {
    auto name = [](char const* kind, int i) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "tileset::%s%02d", kind, i + 1);
        return std::string(buffer);
    };
    auto tile = [&](std::string const& n, std::function<void(cairo_t*)> draw) {
        Frame& f = c.add(n, tileSize, tileSize, 0, 0, std::move(draw));
        f.trim = false;
        f.extrude = true;
    };
    for (int i = 0; i < 16; ++i) {
        // Green and water tiles take the ids 0 to 31 of the tile set, in that order.
        int g = TileShapes::tiles[i].shape, w = TileShapes::tiles[16 + i].shape;
        tile(name("green", i), [g, i](cairo_t* cr) { drawShapeTile(cr, g, uint32_t(i + 1)); });
        tile(name("water", i), [w, i](cairo_t* cr) { drawShapeTile(cr, w, uint32_t(i + 31)); });
        tile(name("sand", i), [i](cairo_t* cr) { drawSandTile(cr, i); });
    }
    for (int i = 0; i < 12; ++i)
        tile(name("snow", i), [i](cairo_t* cr) { drawSnowTile(cr, i); });
    for (int i = 0; i < 2; ++i)
        tile(name("airfield", i), [i](cairo_t* cr) { drawAirfieldTile(cr, i); });
}
