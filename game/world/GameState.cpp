/*
 * Gives each state a fixed printable name; the switch has no default, so a value outside the enum
 * falls through to "?".
 */
#include "game/world/GameState.h"

char const* GameStateName(GameState state) {
    switch (state) {
    case GameState::Playing:
        return "Playing";
    case GameState::Cutscene:
        return "Cutscene";
    case GameState::Completed:
        return "Completed";
    case GameState::CutsceneCompleted:
        return "CutsceneCompleted";
    case GameState::Failed:
        return "Failed";
    case GameState::Cancelled:
        return "Cancelled";
    }
    return "?";
}
