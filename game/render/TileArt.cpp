/*
 * Points the tiles of a tile set at their atlas slices, using a fixed table indexed by tile id.
 * Renderer::renderMap reads these pointers later and skips tiles whose pointer is null, so this
 * has to run before the ground can show.
 */
#include "game/render/TileArt.h"

#include "game/data/Slices.h"
#include "game/world/Tileset.h"

#include <cstddef>

// The position in the table is the tile id: 0 to 15 green, 16 to 31 water, 32 to 47 sand, 48 to 59
// snow, 60 and 61 airfield. An entry put in the middle would shift the picture of every later id.
void loadTileArt(Tileset& tiles) {
    using namespace Slices;
    // Tile ids in order: green, water, sand, snow, airfield.
    static Slice const* const art[62] = {
        &tileset::green01,    &tileset::green02,    &tileset::green03, &tileset::green04, &tileset::green05,
        &tileset::green06,    &tileset::green07,    &tileset::green08, &tileset::green09, &tileset::green10,
        &tileset::green11,    &tileset::green12,    &tileset::green13, &tileset::green14, &tileset::green15,
        &tileset::green16,    &tileset::water01,    &tileset::water02, &tileset::water03, &tileset::water04,
        &tileset::water05,    &tileset::water06,    &tileset::water07, &tileset::water08, &tileset::water09,
        &tileset::water10,    &tileset::water11,    &tileset::water12, &tileset::water13, &tileset::water14,
        &tileset::water15,    &tileset::water16,    &tileset::sand01,  &tileset::sand02,  &tileset::sand03,
        &tileset::sand04,     &tileset::sand05,     &tileset::sand06,  &tileset::sand07,  &tileset::sand08,
        &tileset::sand09,     &tileset::sand10,     &tileset::sand11,  &tileset::sand12,  &tileset::sand13,
        &tileset::sand14,     &tileset::sand15,     &tileset::sand16,  &tileset::snow01,  &tileset::snow02,
        &tileset::snow03,     &tileset::snow04,     &tileset::snow05,  &tileset::snow06,  &tileset::snow07,
        &tileset::snow08,     &tileset::snow09,     &tileset::snow10,  &tileset::snow11,  &tileset::snow12,
        &tileset::airfield01, &tileset::airfield02,
    };
    // Stops at the shorter of the two lists; tiles from id 62 on keep the art they had.
    for (std::size_t id = 0; id < tiles.tiles.size() && id < 62; ++id)
        tiles.tiles[id].art = art[id];
}
