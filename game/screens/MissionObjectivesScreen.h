#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"
#include "game/campaign/RecruitIdentity.h"
#include "game/scenes/ComicCaption.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Game;
class Renderer;

// The briefing page before a mission: the title in quotes, the objectives of
// the level's win trigger, the squad that goes in with rank and name, and a
// prompt to start. Built from the world as it will be played, which does not
// run while the page shows.
class MissionObjectivesScreen {
public:
    static constexpr int64_t PageId = 0xd1c0100;

    Slice const* background = nullptr;
    ComicCaption prompt;
    // Top to bottom; an empty string is a blank line.
    std::vector<std::string> lines;

    void load();
    void open(Game const& world, std::string_view title, std::vector<RecruitIdentity> const& squad);
    // Page, lines and prompt all go through the renderer's sprite batcher and comic font.
    void render(Renderer& renderer, Vector2 screenSize) const;
};
