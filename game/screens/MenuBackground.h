#pragma once

#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelData.h"
#include "game/screens/MenuCamera.h"
#include "game/world/Game.h"

#include <cstdint>

class Actor;
class Renderer;

// The live farm behind the main menu and the campaign map: a second world of
// its own playing the level "menu.xml", with a camera that follows its first
// sheep. It shares no actor or state with the played world, but both draw
// from the one random generator, so how long the backdrop has run decides
// where in that sequence the next mission starts. It advances only on the
// frames that show it. Main thread only.
class MenuBackground {
public:
    static constexpr char const* LevelFile = "menu.xml";

    Game world;
    LevelData level;
    // Stays empty: the backdrop level places no squad.
    CampaignRoster roster;
    MenuCamera camera;
    Actor* followed = nullptr;
    bool loaded = false;

    // Builds the backdrop world once; a missing level is reported once and
    // leaves an empty world.
    void load();
    // Advances the world by whole fixed steps and moves the camera.
    void update(Vector2 screenSize);
    void render(Renderer const& renderer, Vector2 screenSize);

private:
    // Told apart from a later actor at the same address.
    uint64_t followedSerial = 0;

    // Forgets the followed sheep once it has left the world.
    void checkFollowed();
};
