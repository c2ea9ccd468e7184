#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// The picture board of the headquarters stages: a frame on the ground that
// shows one of the board pictures. It never thinks; a BoardPlaybackActor
// changes its picture. Its body blocks nothing.
class Board : public Actor {
public:
    static constexpr int32_t PictureCount = 11;

    // Reads only the object's position.
    Board(Game& game, LevelData::Object const& object);

    void place();

    float think() override { return -1; }
    void render() override;
    ActorKind kind() const override { return ActorKind::Board; }
    Body* getBody() override { return &body; }

    int32_t getPicture() const { return picture; }
    // Pictures outside 0 to PictureCount - 1 leave the board as it is.
    void showPicture(int32_t p);

private:
    Game& game;
    Body body;
    int32_t picture = 0;
};
