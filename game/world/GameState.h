#pragma once

#include <cstdint>

enum class GameState : uint8_t {
    Playing = 0,
    Cutscene = 1,
    Completed = 2,
    CutsceneCompleted = 3,
    Failed = 4,
    Cancelled = 5,
};

// "Playing" ... "Cancelled"; "?" for any other value.
char const* GameStateName(GameState state);
