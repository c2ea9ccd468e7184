/*
 * Takes the game from one level to the next and records how each mission ended. A campaign level
 * enters through playCampaignLevel, which may put a scene in front of it and keep the level in the
 * queue globals; playLevel then loads the record, rebuilds the world and chooses the screen. When
 * a scene ends, endSceneItem takes the queued level and goes through playLevel again. When a
 * mission ends, finishMission updates progress first, then the roster, and last the screen. The
 * functions work on the shell's globals, so a level must be loaded before anything reads the world
 * or currentLevel.
 */
#include "game/shell/LevelFlow.h"

#include "Common/IVector2.h"
#include "Common/Realtime.h"
#include "game/campaign/Progress.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Animation.h"
#include "game/render/CameraFreeLook.h"
#include "game/render/CameraManual.h"
#include "game/render/CameraTargetTrack.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/shell/SceneItems.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitRank.h"
#include "game/world/ActorKind.h"
#include "game/world/LevelStart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Anything else, including spaces, dots and non-ASCII bytes, is dropped: "Level_01.xml" becomes
// "level01xml".
std::string normalizeLevelName(std::string_view name) {
    std::string normal;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            normal.push_back(char(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            normal.push_back(c);
    }
    return normal;
}

int32_t findLevel(std::string const& name) {
    int count = getLevelCount();
    std::string exact = name + ".xml";
    for (int i = 0; i < count; ++i)
        if (getLevelData(unsigned(i)).file == exact)
            return i;
    // The suffix has no dot because normalising the file names removes theirs. The name "Level 01"
    // gives "level01xml" and so finds "level_01.xml", but only after no exact match was found in
    // the whole registry.
    std::string loose = normalizeLevelName(name) + "xml";
    for (int i = 0; i < count; ++i)
        if (normalizeLevelName(getLevelData(unsigned(i)).file) == loose)
            return i;
    return -1;
}

void loadLevel(int32_t index) {
    testLevelActive = 0;
    int32_t count = getLevelCount();
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With 10 levels, -1 gives 9 and -13 gives -3, then 7. The registry must hold at
    // least one level, as count is the divisor.
    currentLevelIndex = ((count + index) % count + count) % count;
    currentLevel = getLevelData(unsigned(currentLevelIndex));
    startLevel();
}

// currentLevelIndex keeps its old value, so stepping to the next level goes on from the registry
// level played before.
void loadTestLevel() {
    testLevelActive = 1;
    currentLevel = getTestLevel();
    startLevel();
}

void startLevel() {
    LevelData const& level = currentLevel;
    game.clear();
    keysHintCaption.clear();
    startLevelWorld(game, level, uint32_t(currentLevelIndex), campaignRoster);

    // The camera target is refined in steps: the middle of the level, then the first player start
    // mark if there is one, then the target of the player controls if they have one. A level
    // without marks or a held unit still gets a usable view.
    cameraTarget = level.size * 0.5f;
    for (LevelData::Object const& object : level.objects) {
        if (object.cls == Class::PlayerStartMark) {
            cameraTarget = object.position;
            break;
        }
    }
    cameraSwitcher.setTarget(cameraTarget);

    playerControls.resetForLevel();
    Vector2 target;
    if (playerControls.getCameraTarget(*game.playerController, target)) {
        cameraTarget = target;
        cameraSwitcher.setTarget(target);
    }
    cameraSwitcher.settle(float(Realtime::now), engine.screen.size);
    // The first played frame settles again, on the player's own target.
    cameraSettled = 0;
}

void createCameras() {
    Vector2 size = engine.screen.size;
    targetTrackCamera = cameraSwitcher.addCamera(std::make_unique<CameraTargetTrack>(&engine.input), size);
    manualCamera = cameraSwitcher.addCamera(std::make_unique<CameraManual>(), size);
    freeLookCamera = cameraSwitcher.addCamera(std::make_unique<CameraFreeLook>(&engine.input), size);
    cameraSwitcher.current = targetTrackCamera;
}

std::string levelBaseName() {
    std::string const& file = currentLevel.file;
    // The length is tested first, because size() - 4 would wrap round to a huge position for a
    // shorter name. Names without the ending are returned whole.
    if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".xml") == 0)
        return file.substr(0, file.size() - 4);
    return file;
}

void printLevels() {
    int count = getLevelCount();
    for (int i = 0; i < count; ++i)
        std::fputs(fmt::format("  {:>2}  {}\n", i, getLevelData(unsigned(i)).file).c_str(), stderr);
}

void updateRoster(bool won, std::string_view wonLevel) {
    std::vector<uint64_t> survivors;
    for (auto const& actor : game.actors) {
        if (actor->kind() != ActorKind::Recruit)
            continue;
        RecruitIdentity& identity = static_cast<Recruit&>(*actor).getIdentity();
        if (identity.dead)
            continue;
        // The promotion comes before the roster update, so the saved copy has the new rank. The
        // identity is a reference, so the recruit in the world is promoted too.
        if (won)
            identity.rank = NextRank(identity.rank);
        survivors.push_back(identity.uniqueId);
        campaignRoster.update(identity);
    }
    // Losses are worked out against the list of survivors before the dead are removed, and saving
    // comes last so that it stores the finished roster.
    campaignRoster.recordLosses(survivors);
    campaignRoster.removeDead();
    engine.preferences.saveMission(MainCampaignName, wonLevel, campaignRoster);
}

void finishMission(bool won) {
    Campaign const* campaign = findCampaign(MainCampaignName);
    // Stays empty for a lost mission or a missing campaign; the empty name tells updateRoster that
    // there is no win to save.
    std::string const level = won && campaign ? levelBaseName() : std::string();
    if (!level.empty()) {
        campaignProgress.finishLevel(level);
        campaignMapScreen.update(*campaign, campaignProgress);
    }
    updateRoster(won, level);
    float const now = float(Realtime::now);
    if (won && campaign && Progress::IsFinalLevel(*campaign, level)) {
        campaignCompletedScreen.openTime = now;
        appScreen = AppScreen::CampaignCompleted;
        return;
    }
    missionEndScreen.open(game, won, currentLevel.title, now);
    appScreen = AppScreen::MissionEnd;
}

void resumePlay() {
    game.started = 0;
    game.accumulator = 0;
}

void playLevel(int32_t index, Campaign::Item const* item) {
    // Loading comes first, since the scene and the briefing below both work on the new world and
    // currentLevel.
    loadLevel(index);
    currentCampaignItem = item;
    waitForMouseRelease = 1;
    if (item && item->isCutscene) {
        // Without its scene the stage would wait for ever: on as after the scene.
        if (!startScene(*item)) {
            endSceneItem();
            return;
        }
    } else if (item && item->showsObjectives) {
        std::vector<RecruitIdentity> squad;
        for (auto const& actor : game.actors)
            if (actor->kind() == ActorKind::Recruit)
                squad.push_back(static_cast<Recruit&>(*actor).getIdentity());
        // The briefing gets copies of the squad's identities. Play is not resumed here, as the
        // screen is now MissionObjectives.
        missionObjectivesScreen.open(game, currentLevel.title, squad);
        appScreen = AppScreen::MissionObjectives;
        return;
    }
    appScreen = AppScreen::Playing;
    resumePlay();
}

namespace {

// The main campaign's scene item that plays just before item, or null.
Campaign::Item const* sceneBefore(Campaign::Item const* item) {
    Campaign const* campaign = findCampaign(MainCampaignName);
    if (!campaign || !item)
        return nullptr;
    std::vector<Campaign::Item> const& items = campaign->items;
    // Starts at 1 because the first item has nothing before it. Items are compared by address, so
    // item must point into the campaign's own list; a copy would find no scene.
    for (size_t k = 1; k < items.size(); ++k)
        if (&items[k] == item)
            return items[k - 1].isCutscene && items[k - 1].playsBeforeNext ? &items[k - 1] : nullptr;
    return nullptr;
}

}

void playCampaignLevel(int32_t index, Campaign::Item const* item) {
    queuedLevelIndex = -1;
    queuedCampaignItem = nullptr;
    if (Campaign::Item const* scene = sceneBefore(item)) {
        int32_t const stage = findLevel(std::string(scene->level));
        // A scene whose stage is not in the registry is left out, and the level is played
        // directly.
        if (stage != -1) {
            queuedLevelIndex = index;
            queuedCampaignItem = item;
            playLevel(stage, scene);
            return;
        }
    }
    playLevel(index, item);
}

void endSceneItem() {
    if (queuedLevelIndex == -1) {
        currentCampaignItem = nullptr;
        appScreen = AppScreen::CampaignMap;
        return;
    }
    int32_t const index = queuedLevelIndex;
    Campaign::Item const* item = queuedCampaignItem;
    // The queue is emptied before playLevel, which can call back into this function when a scene
    // fails to start. A queue still filled would start the same item again and again.
    queuedLevelIndex = -1;
    queuedCampaignItem = nullptr;
    playLevel(index, item);
}

void setCampaignProgress(int32_t n) {
    Campaign const* campaign = findCampaign(MainCampaignName);
    if (!campaign)
        return;
    std::vector<Campaign::Item const*> const levels = Progress::LevelsForMap(*campaign);
    // With 12 map levels, 13 is stored as 12 and -1 as 0, so extra key presses at either end do
    // not add up. The finished list is then rebuilt from nothing, replacing progress earned by
    // play.
    debugProgress = std::clamp(n, 0, int32_t(levels.size()));
    campaignProgress.finished.clear();
    for (int32_t i = 0; i < debugProgress; ++i)
        campaignProgress.finishLevel(levels[size_t(i)]->level);
    engine.preferences.setProgress(MainCampaignName, campaignProgress);
    campaignMapScreen.update(*campaign, campaignProgress);
}

void resolveAnimation(Animation& animation) {
    for (Animation::Track& track : animation.tracks)
        for (Animation::Frame& frame : track.frames)
            frame.slice = renderer.foldHotspot(frame.slice, frame.hotspot);
}
