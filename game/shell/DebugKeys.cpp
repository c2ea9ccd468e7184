/*
 * Acts on single key presses while a level is played in debug mode and writes two lines of text
 * over the picture. The key handler is called from the frame's key loop before the screen is run,
 * so a change to the world, the level or the screen already counts in the same frame. Stepping
 * through levels and progress goes through the level flow, which wraps or clamps the number; other
 * keys change the shared state in place. The text is built anew from that state at each draw, so
 * nothing has to be kept in step with it.
 */
#include "game/shell/DebugKeys.h"

#include "game/render/DrawLayer.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitRank.h"
#include "game/strikes/AirStrike.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "game/world/ActorKind.h"

#include <fmt/format.h>

namespace {

char const* const keyHelp =
    "WASD/arrows walk   left mouse fire   right mouse or space grenade   E enter/exit vehicle   G +1 grenade   "
    "M mine detector   B air strike   R rank boost   U talk   Y hint   O overlays   L line walk   C camera   "
    "K shake   , . level   - = progress   P map";
char const* const talkLines[4] = {"Those morons are|having a party.", "Let's kill them.", "Ssssh!",
                                  "One of your comrades has|been captured by aliens.|We should do something."};
char const* const keysHint =
    "WASD or the arrows walk.|Left click fires, right click or space throws.|E gets you in and out of vehicles.";

// The test for -1 comes first because the three camera indices are also -1 until createCameras has
// run; without it an unset switcher would be reported as TargetTrack.
char const* cameraName() {
    int32_t const current = cameraSwitcher.current;
    if (current == -1)
        return "?";
    if (current == targetTrackCamera)
        return "TargetTrack";
    if (current == manualCamera)
        return "Manual";
    if (current == freeLookCamera)
        return "FreeLook";
    return "?";
}

// Looks for the recruit whose controllable is the held unit and gives it the next line. When no
// unit is held, or the unit is no recruit's, nothing is said and talkLineIndex stays, so no line
// is skipped.
void talk() {
    // Only soldiers speak.
    Controllable* unit = game.playerController->getPlayer();
    if (!unit)
        return;
    for (auto const& actor : game.actors) {
        if (actor->kind() != ActorKind::Recruit || actor->getControllable() != unit)
            continue;
        static_cast<Recruit&>(*actor).say(talkLines[talkLineIndex % 4], 3.0f);
        talkLineIndex += 1;
        return;
    }
}

}

void handleDebugKey(KeyCode key) {
    switch (key) {
    // At 0 this stays at 0: setCampaignProgress clamps the number before storing it in
    // debugProgress.
    case KeyCode::Minus:
        setCampaignProgress(debugProgress - 1);
        break;
    case KeyCode::Equal:
        setCampaignProgress(debugProgress + 1);
        break;
    // From level 0 this goes to the last level, since loadLevel wraps the index.
    case KeyCode::Comma:
        loadLevel(currentLevelIndex - 1);
        break;
    case KeyCode::Period:
        loadLevel(currentLevelIndex + 1);
        break;
    case KeyCode::B:
        for (auto const& actor : game.actors)
            if (actor->kind() == ActorKind::AirStrike)
                static_cast<AirStrike&>(*actor).startNow();
        break;
    case KeyCode::C:
        cameraSwitcher.next();
        break;
    case KeyCode::G:
        game.grenades += 1;
        break;
    case KeyCode::K:
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->shake(1.0f, 40.0f, 0.6f);
        break;
    case KeyCode::L:
        game.map.lineWalk = game.map.lineWalk == Map::LineWalk::Fixed ? Map::LineWalk::Original : Map::LineWalk::Fixed;
        break;
    case KeyCode::M:
        game.mineDetector = game.mineDetector ? 0 : 1;
        // The held unit picks the detector up when it is taken over again.
        if (Controllable* unit = game.playerController->getPlayer()) {
            unit->stopControlling();
            unit->startControlling();
        }
        break;
    case KeyCode::O:
        parameters.overlays = parameters.overlays ? 0 : 1;
        break;
    case KeyCode::P:
        appScreen = AppScreen::CampaignMap;
        break;
    case KeyCode::R:
        for (auto const& actor : game.actors) {
            if (actor->kind() != ActorKind::Recruit || !actor->isAlive())
                continue;
            // Taken by reference, so the new rank stays with the recruit in the world. The
            // campaign roster learns it when updateRoster copies the survivors at the end of a
            // mission.
            RecruitIdentity& identity = static_cast<Recruit&>(*actor).getIdentity();
            identity.rank = NextRank(identity.rank);
        }
        break;
    case KeyCode::U:
        talk();
        break;
    case KeyCode::Y:
        if (keysHintCaption.lines.empty())
            keysHintCaption.setTextWithBreaks(keysHint);
        else
            keysHintCaption.clear();
        break;
    default:
        break;
    }
}

void drawStatusLines() {
    auto line = [](std::string const& text, Vector2 position) {
        Label label;
        label.text = text;
        label.position = position;
        label.size = 15;
        label.align = Left | Top;
        label.color = 0xffffffff;
        label.layer = DrawLayer::DebugText;
        engine.fontDin.draw(label);
    };
    line(keyHelp, {16, 38});
    std::string const status =
        fmt::format("{}  |  camera {}  |  {} actors, state {}  |  grenades {}  |  sight {}", currentLevel.file,
                    cameraName(), game.actors.size(), GameStateName(game.state), game.grenades,
                    game.map.lineWalk == Map::LineWalk::Fixed ? "fixed" : "original");
    line(status, {16, 16});
}
