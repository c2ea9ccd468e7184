#include "game/shell/LevelFlow.h"

#include "Common/IVector2.h"
#include "Common/Realtime.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Animation.h"
#include "game/render/CameraFreeLook.h"
#include "game/render/CameraManual.h"
#include "game/render/CameraTargetTrack.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitRank.h"
#include "game/world/ActorKind.h"
#include "game/world/LevelLoader.h"

#include <fmt/format.h>

#include <cstdio>
#include <vector>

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
    std::string loose = normalizeLevelName(name) + "xml";
    for (int i = 0; i < count; ++i)
        if (normalizeLevelName(getLevelData(unsigned(i)).file) == loose)
            return i;
    return -1;
}

void loadLevel(int32_t index) {
    testLevelActive = 0;
    int32_t count = getLevelCount();
    currentLevelIndex = ((count + index) % count + count) % count;
    currentLevel = getLevelData(unsigned(currentLevelIndex));
    startLevel();
}

void loadTestLevel() {
    testLevelActive = 1;
    currentLevel = getTestLevel();
    startLevel();
}

void startLevel() {
    LevelData const& level = currentLevel;
    game.tilemap.create({level.width, level.height}, {level.tileWidth, level.tileHeight}, level.tiles);
    game.clear();
    keysHintCaption.clear();
    game.map.levelSize = level.size;

    cameraTarget = level.size * 0.5f;
    for (LevelData::Object const& object : level.objects) {
        if (object.cls == Class::PlayerStartMark) {
            cameraTarget = object.position;
            break;
        }
    }
    cameraSwitcher.setTarget(cameraTarget);

    game.levelIndex = uint32_t(currentLevelIndex);
    game.mineDetector = level.mineDetector;
    game.grenades = level.grenades;
    game.money = 0;
    createLevelActors(game, currentLevel, campaignRoster);
    game.map.buildSearchNodes();

    playerControls.resetForLevel();
    Vector2 target;
    if (playerControls.getCameraTarget(game.playerController, target))
        cameraTarget = target;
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
    if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".xml") == 0)
        return file.substr(0, file.size() - 4);
    return file;
}

void printLevels() {
    int count = getLevelCount();
    for (int i = 0; i < count; ++i)
        std::fputs(fmt::format("  {:>2}  {}\n", i, getLevelData(unsigned(i)).file).c_str(), stderr);
}

void updateRoster(bool won) {
    for (auto const& actor : game.actors) {
        if (actor->kind() != ActorKind::Recruit)
            continue;
        RecruitIdentity& identity = static_cast<Recruit&>(*actor).getIdentity();
        if (identity.dead)
            continue;
        if (won)
            identity.rank = NextRank(identity.rank);
        campaignRoster.update(identity);
    }
}

void resolveAnimation(Animation& animation) {
    for (Animation::Track& track : animation.tracks)
        for (Animation::Frame& frame : track.frames)
            frame.slice = renderer.foldHotspot(frame.slice, frame.hotspot);
}
