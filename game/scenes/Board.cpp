/*
 * Shows a frame and the chosen picture at the body's position. place() puts the body into the map,
 * and showPicture() only stores an index that the next render() uses.
 */
#include "game/scenes/Board.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Game.h"

Board::Board(Game& game, LevelData::Object const& object) : game(game), body(this, BodyMaterial::Item) {
    body.setPosition(object.position);
    // The board frame's picture covers exactly this box.
    body.addBox(-203, -52, 288, 160);
}

void Board::place() { game.map.add(&body); }

void Board::showPicture(int32_t p) {
    if (p >= 0 && p < PictureCount)
        picture = p;
}

void Board::render() {
    Vector2 const p = body.getPosition();
    renderer.drawStaticSprite(game.view, p, renderer.board, DrawLayer::Actors, 1.0f, 1.0f, {});
    // PictureCount limits the index, but the loaded set may be shorter; then only the frame is
    // drawn.
    if (size_t(picture) < renderer.boardPictures.size())
        renderer.drawStaticSprite(game.view, p, renderer.boardPictures[size_t(picture)], DrawLayer::BoardPictures, 1.0f,
                                  1.0f, {});
}
