/*
 * Builds the built-in tile set and turns a tile id and a point inside the tile into a ground
 * material. The id selects a shape code, TileShapes::groundAt() evaluates that shape's rule at the
 * point, and shapeMaterial() translates the resulting ground into the game's Material.
 */
#include "game/world/Tileset.h"

#include "game/data/Slices.h"
#include "game/world/TileShapes.h"

#include <iterator>

namespace {

Tileset makeTileset1() {
    namespace t = Slices::tileset;
    // The position in this list is the tile id and must follow the order of TileShapes::tiles,
    // since pictures and shapes are paired by index. The assertion below catches a wrong count but
    // not two swapped entries.
    static Slice const* const art[] = {
        &t::green01, &t::green02, &t::green03, &t::green04, &t::green05,    &t::green06,    &t::green07, &t::green08,
        &t::green09, &t::green10, &t::green11, &t::green12, &t::green13,    &t::green14,    &t::green15, &t::green16,
        &t::water01, &t::water02, &t::water03, &t::water04, &t::water05,    &t::water06,    &t::water07, &t::water08,
        &t::water09, &t::water10, &t::water11, &t::water12, &t::water13,    &t::water14,    &t::water15, &t::water16,
        &t::sand01,  &t::sand02,  &t::sand03,  &t::sand04,  &t::sand05,     &t::sand06,     &t::sand07,  &t::sand08,
        &t::sand09,  &t::sand10,  &t::sand11,  &t::sand12,  &t::sand13,     &t::sand14,     &t::sand15,  &t::sand16,
        &t::snow01,  &t::snow02,  &t::snow03,  &t::snow04,  &t::snow05,     &t::snow06,     &t::snow07,  &t::snow08,
        &t::snow09,  &t::snow10,  &t::snow11,  &t::snow12,  &t::airfield01, &t::airfield02,
    };
    static_assert(int(std::size(art)) == TileShapes::tileCount, "a picture for each tile");
    Tileset set;
    for (int id = 0; id < TileShapes::tileCount; ++id)
        set.tiles.push_back({art[id], TileShapes::tiles[id].shape});
    return set;
}

}

Tileset tileset1 = makeTileset1();

Material Tileset::material(int tile, Vector2 uv) const {
    if (tile < 0 || tile >= int(tiles.size()))
        return Material::None;
    // For example, tile 25 has shape 2, grass along the left quarter: u = 0.1 gives Grass and u =
    // 0.3 gives Water.
    return shapeMaterial(tiles[size_t(tile)].shape, uv);
}

Material Tileset::shapeMaterial(uint8_t shape, Vector2 uv) {
    // There is no default case, so compilers that check enum switches can report a Ground added
    // without a material.
    switch (TileShapes::groundAt(shape, uv.x, uv.y)) {
    case TileShapes::Ground::Grass:
        return Material::Grass;
    case TileShapes::Ground::Path:
        return Material::Path;
    case TileShapes::Ground::Sand:
        return Material::Sand;
    case TileShapes::Ground::Snow:
        return Material::Snow;
    case TileShapes::Ground::Airfield:
        return Material::Airfield;
    case TileShapes::Ground::Water:
        break;
    }
    return Material::Water;
}
