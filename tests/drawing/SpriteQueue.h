#pragma once

#include "Common/SpriteRenderer.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"

#include <gtest/gtest.h>

#include <vector>

// Gives a sprite renderer one pass roomy enough for a whole frame, so sprites
// queue without a GPU and a test can read them back.
inline void openQueue(SpriteRenderer& sprites) {
    sprites.passes.assign(1, {});
    sprites.passes[0].capacity = 10000;
    sprites.pass = 0;
}

// The renderer loaded against the engine's sprites, queueing into one pass.
struct SpriteQueue : ::testing::Test {
    void SetUp() override {
        renderer.load(engine.sprites, engine.fontComic, engine.screen);
        openQueue(engine.sprites);
    }
    void TearDown() override { engine.sprites.passes.clear(); }

    static std::vector<Sprite>& queued() { return engine.sprites.passes[0].sprites; }
};
