#include "game/shell/MenuFrames.h"

#include "Common/Input.h"
#include "Common/Realtime.h"
#include "Common/platform/App.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Renderer.h"
#include "game/screens/Button.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/ScreenKeys.h"
#include "game/sound/UISound.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

float realTime() { return float(Realtime::now); }

// The whole screen as one button, for the pages that any click dismisses.
// The page is always under the pointer, so it sees no auto-repeats: a key
// held from the screen before never dismisses it, while the menu's buttons
// click on every repeat.
bool pageClicked(int64_t id) {
    Vector2 const s = engine.screen.size;
    Input fresh;
    for (InputEvent const& e : engine.input.events)
        if (e.type != InputEventType::KeyDown || !e.repeat)
            fresh.events.push_back(e);
    return ProcessButton(engine.gui, fresh, {id, {0, 0, s.x, s.y}, 0});
}

void openMainMenu() {
    appScreen = AppScreen::MainMenu;
    mainMenu.enter(engine.gui);
}

void openCredits() {
    appScreen = AppScreen::Credits;
    creditsScreen.startTime = realTime();
}

// A marker clicked: its level starts, after the scene that the campaign plays before it.
void startMarker(int marker) {
    Campaign::Item const* item = campaignMapScreen.mapLevels[size_t(marker)];
    std::string const name(item->level);
    int32_t const index = findLevel(name);
    if (index == -1) {
        std::fputs(fmt::format("Campaign names level '{}', which is not in the imported set.\n", name).c_str(), stderr);
        return;
    }
    playCampaignLevel(index, item);
}

// Hover, caption and clicks of the map; false when the map is left.
bool handleMap(Vector2 s) {
    Vector2 const mouse = engine.input.mousePosition;
    bool const hovered = campaignMapScreen.closeAt(s, mouse);
    if (hovered && !campaignMapScreen.closeHovered)
        UISound::hot();
    campaignMapScreen.closeHovered = hovered;

    mapLevelCaption.clear();
    int const m = campaignMapScreen.markerAt(s, mouse);
    if (m >= 0 && size_t(m) < campaignMapScreen.mapLevels.size() &&
        campaignMapScreen.markerStates[size_t(m)] != CampaignMapScreen::MarkerState::Locked) {
        int32_t const index = findLevel(std::string(campaignMapScreen.mapLevels[size_t(m)]->level));
        if (index != -1 && !getLevelData(unsigned(index)).title.empty())
            mapLevelCaption.setText(std::string(getLevelData(unsigned(index)).title));
    }

    if (ProcessButton(engine.gui, engine.input, {CampaignMapScreen::CloseId, campaignMapScreen.closeBox(s), 0})) {
        UISound::press();
        openMainMenu();
        return false;
    }
    // The topmost marker under a click starts its level, whatever its state.
    for (int i = int(campaignMapScreen.markerStates.size()) - 1; i >= 0; --i) {
        Button const marker{CampaignMapScreen::FirstMarkerId + i, campaignMapScreen.markerBox(s, i), 0};
        if (!ProcessButton(engine.gui, engine.input, marker))
            continue;
        if (size_t(i) < campaignMapScreen.mapLevels.size())
            startMarker(i);
        break;
    }
    return appScreen == AppScreen::CampaignMap;
}

}

void drawCaptionAtBottom(ComicCaption const& caption, Vector2 s) {
    Vector2 const size = caption.size();
    caption.render(renderer, Affine2(), {(s.x - size.x) / 2, s.y - size.y - 24}, 1, 1);
}

void runMenus() {
    Vector2 const s = engine.screen.size;
    menuBackground.update(s);
    if (appScreen == AppScreen::CampaignMap && !handleMap(s))
        return;

    beginScreenPass();
    menuBackground.render(renderer, s);
    if (appScreen == AppScreen::MainMenu) {
        switch (mainMenu.process(s, engine.input, engine.gui, engine.sprites)) {
        case 1:
            appScreen = AppScreen::CampaignMap;
            break;
        case 2:
            openCredits();
            break;
        case 3:
            requestQuit();
            break;
        default:
            break;
        }
    } else {
        campaignMapScreen.render(engine.sprites, s, realTime());
        if (!mapLevelCaption.lines.empty())
            drawCaptionAtBottom(mapLevelCaption, s);
    }
    endScreenPass();
}

void runCredits() {
    if (pageClicked(CreditsScreen::PageId) || anyKeyPressed(engine.input)) {
        openMainMenu();
        return;
    }
    beginScreenPass();
    creditsScreen.render(engine.sprites, engine.fontDin, engine.screen.size, realTime());
    endScreenPass();
}

void runCampaignCompleted() {
    float const elapsed = realTime() - campaignCompletedScreen.openTime;
    bool const ready = elapsed > CampaignCompletedScreen::QuietTime;
    // Before then the page's button is not run, so an early press cannot click it later.
    if (ready && (pageClicked(CampaignCompletedScreen::PageId) || anyKeyPressed(engine.input))) {
        openCredits();
        return;
    }
    beginScreenPass();
    campaignCompletedScreen.render(engine.sprites, engine.screen.size);
    if (ready) {
        if (continueCaption.lines.empty())
            continueCaption.setText("Press any key to continue.");
        drawCaptionAtBottom(continueCaption, engine.screen.size);
    }
    endScreenPass();
}

void runMissionObjectives() {
    if (pageClicked(MissionObjectivesScreen::PageId) || anyKeyPressed(engine.input)) {
        appScreen = AppScreen::Playing;
        resumePlay();
        // The click that closed the page must not fire.
        waitForMouseRelease = 1;
        return;
    }
    beginScreenPass();
    missionObjectivesScreen.render(renderer, engine.screen.size);
    endScreenPass();
}

void runMissionEnd() {
    bool const clicked = pageClicked(MissionEndScreen::PageId);
    if (!missionEndScreen.process(anyKeyPressed(engine.input), clicked, realTime())) {
        beginScreenPass();
        renderGame();
        missionEndScreen.render(renderer, engine.screen.size);
        endScreenPass();
        return;
    }
    waitForMouseRelease = 1;
    if (!missionEndScreen.success) {
        loadLevel(currentLevelIndex);
        appScreen = AppScreen::Playing;
        resumePlay();
        return;
    }
    std::string const next(campaignMapScreen.currentLevelName());
    int32_t const index = next.empty() ? -1 : findLevel(next);
    if (index == -1) {
        appScreen = AppScreen::CampaignMap;
        return;
    }
    Campaign::Item const* item = nullptr;
    for (Campaign::Item const* level : campaignMapScreen.mapLevels)
        if (level->level == next) {
            item = level;
            break;
        }
    // Straight on: the scene before the level plays only when it is picked on the map.
    playLevel(index, item);
}
