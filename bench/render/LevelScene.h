#pragma once

#include "Common/platform/HeadlessContext.h"

// The game's renderers set up over one level in a hidden window, drawing the
// world into the back buffer as the shell does: the scene of the benchmarks
// that time a played frame. Needs a display and the built data files.
class LevelScene {
public:
    LevelScene() = default;
    LevelScene(LevelScene const&) = delete;
    LevelScene& operator=(LevelScene const&) = delete;
    ~LevelScene();

    // False without a display.
    bool open(int width, int height, int levelIndex);
    // The world as it stands, drawn into the back buffer.
    void drawBackBuffer();

    HeadlessContext context;

private:
    bool opened = false;
};
