/*
 * Draws a tile map by turning each cell into an id, the id into a slice, and the slice into a
 * sprite on the given layer. Cells without a valid id or picture are skipped.
 */
#include "game/render/Renderer.h"

#include "Common/SpriteRenderer.h"
#include "game/world/Tilemap.h"
#include "game/world/Tileset.h"

void Renderer::renderMap(Tilemap const& map, Affine2 const& view, Layer layer) const {
    // Every tile is queued every frame, seen or not: the batcher is cheap and levels are small.
    for (int r = 0; r < map.size.y; ++r) {
        for (int c = 0; c < map.size.x; ++c) {
            size_t index = size_t(map.getTileIndex(c, r));
            // A negative index turns into a huge size_t, so this one test catches both ends.
            if (index >= map.tiles.size())
                continue;
            uint16_t id = map.tiles[index];
            if (id >= map.tileset.tiles.size())
                continue;
            Slice const* art = map.tileset.tiles[id].art;
            if (!art)
                continue;
            Sprite sprite;
            sprite.transform = view.translated(float(c * map.tileSize.x), float(r * map.tileSize.y));
            sprite.slice = art;
            sprite.layer = layer;
            sprite.anchor = Left | Top;
            sprites->draw(sprite);
        }
    }
}
