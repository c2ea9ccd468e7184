#include "game/world/Tileset.h"

#include <cmath>

#include "game/data/Slices.h"

namespace {

Tileset makeTileset1() {
    // Shape codes of ids 0..31; sand, snow and airfield follow by rule.
    static const uint8_t shapes[32] = {1,  1, 19, 20, 1, 1, 18, 17, 16, 15, 16, 15, 16, 15, 16, 15,
                                       10, 9, 5,  13, 8, 7, 4,  11, 3,  2,  6,  0,  12, 11, 14, 13};
    namespace t = Slices::tileset;
    static Slice const* const art[62] = {
        &t::green01, &t::green02, &t::green03, &t::green04, &t::green05,    &t::green06,    &t::green07, &t::green08,
        &t::green09, &t::green10, &t::green11, &t::green12, &t::green13,    &t::green14,    &t::green15, &t::green16,
        &t::water01, &t::water02, &t::water03, &t::water04, &t::water05,    &t::water06,    &t::water07, &t::water08,
        &t::water09, &t::water10, &t::water11, &t::water12, &t::water13,    &t::water14,    &t::water15, &t::water16,
        &t::sand01,  &t::sand02,  &t::sand03,  &t::sand04,  &t::sand05,     &t::sand06,     &t::sand07,  &t::sand08,
        &t::sand09,  &t::sand10,  &t::sand11,  &t::sand12,  &t::sand13,     &t::sand14,     &t::sand15,  &t::sand16,
        &t::snow01,  &t::snow02,  &t::snow03,  &t::snow04,  &t::snow05,     &t::snow06,     &t::snow07,  &t::snow08,
        &t::snow09,  &t::snow10,  &t::snow11,  &t::snow12,  &t::airfield01, &t::airfield02,
    };
    Tileset set;
    for (int id = 0; id < 62; ++id) {
        uint8_t shape = id < 32 ? shapes[id] : id < 48 ? 21 : id < 60 ? 22 : 23;
        set.tiles.push_back({art[id], shape});
    }
    return set;
}

float cornerDistance(Vector2 uv, float cx, float cy) {
    return std::sqrt((uv.x - cx) * (uv.x - cx) + (uv.y - cy) * (uv.y - cy));
}

}

Tileset tileset1 = makeTileset1();

Material Tileset::material(int tile, Vector2 uv) const {
    if (tile < 0 || tile >= int(tiles.size()))
        return Material::None;
    return shapeMaterial(tiles[size_t(tile)].shape, uv);
}

Material Tileset::shapeMaterial(uint8_t shape, Vector2 uv) {
    float u = uv.x, v = uv.y;
    auto grassIf = [](bool c) { return c ? Material::Grass : Material::Water; };
    auto waterIf = [](bool c) { return c ? Material::Water : Material::Grass; };
    auto pathIf = [](bool c) { return c ? Material::Path : Material::Grass; };
    auto band = [](float r) { return r >= 0.18f && r <= 0.82f; };
    switch (shape) {
    case 1:
        return Material::Grass;
    case 2:
        return grassIf(u < 0.25f);
    case 3:
        return grassIf(1 - u < 0.25f);
    case 4:
        return grassIf(v < 0.25f);
    case 5:
        return grassIf(1 - v < 0.25f);
    case 6:
        return grassIf(cornerDistance(uv, 0.41f, 0.45f) < 0.2f);
    case 7:
        return waterIf(cornerDistance(uv, 1, 1) < 0.75f);
    case 8:
        return waterIf(cornerDistance(uv, 0, 1) < 0.75f);
    case 9:
        return waterIf(cornerDistance(uv, 1, 0) < 0.75f);
    case 10:
        return waterIf(cornerDistance(uv, 0, 0) < 0.75f);
    case 11:
        return grassIf(cornerDistance(uv, 0, 0) < 0.25f);
    case 12:
        return grassIf(cornerDistance(uv, 1, 0) < 0.25f);
    case 13:
        return grassIf(cornerDistance(uv, 0, 1) < 0.25f);
    case 14:
        return grassIf(cornerDistance(uv, 1, 1) < 0.25f);
    case 15:
        return pathIf(band(u));
    case 16:
        return pathIf(band(v));
    case 17:
        return pathIf(band(cornerDistance(uv, 0, 0)));
    case 18:
        return pathIf(band(cornerDistance(uv, 1, 0)));
    case 19:
        return pathIf(band(cornerDistance(uv, 1, 1)));
    case 20:
        return pathIf(band(cornerDistance(uv, 0, 1)));
    case 21:
        return Material::Sand;
    case 22:
        return Material::Snow;
    case 23:
        return Material::Airfield;
    default:
        return Material::Water;
    }
}
