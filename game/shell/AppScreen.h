#pragma once

#include <cstdint>

// Which screen the frame runs and draws. Every change of it happens in the
// frame loop or in the level flow it calls.
enum class AppScreen : int32_t {
    MainMenu = 0,
    CampaignMap = 1,
    Playing = 2,
    AbortPrompt = 3,
    Credits = 4,
    CampaignCompleted = 5,
    MissionObjectives = 6,
    MissionEnd = 7,
};
