/*
 * Runs a small world behind the menus and points a camera at one of its sheep. update() loads on
 * first use, steps the world, then moves the camera; render() draws from the projected position
 * that update() left, so it belongs after it. The sheep is chosen once, in load(), and is not
 * replaced when it is gone.
 */
#include "game/screens/MenuBackground.h"

#include "game/effects/FXList.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Canvas.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/LevelStart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

void MenuBackground::load() {
    if (loaded)
        return;
    // Set before the lookup, so a missing level is not searched for and reported again on every
    // update.
    loaded = true;
    int const index = findLevelFile(LevelFile);
    if (index < 0) {
        std::fputs(fmt::format("No '{}' level to idle behind the menus.\n", LevelFile).c_str(), stderr);
        return;
    }
    level = getLevelData(unsigned(index));
    // A world of its own that never held a level: nothing to clear.
    startLevelWorld(world, level, uint32_t(index), roster);

    for (auto const& actor : world.actors) {
        if (actor->kind() == ActorKind::Sheep) {
            followed = actor.get();
            followedSerial = actor->serial;
            break;
        }
    }
    camera.worldSize = world.map.levelSize;
    if (followed && followed->getBody())
        camera.target = followed->getBody()->getPosition();
}

void MenuBackground::update(Vector2 screenSize) {
    if (!loaded)
        load();
    world.update();
    // The step just run may have removed the sheep, so this must come before followed is used.
    // Without a sheep the camera keeps its last target.
    checkFollowed();
    camera.viewSize = screenSize;
    if (followed && followed->getBody())
        camera.target = followed->getBody()->getPosition();
    camera.updatePosition();
    camera.updateProjectedPosition();
}

void MenuBackground::render(Renderer const& renderer, Vector2 screenSize) {
    if (!loaded)
        return;
    Canvas canvas;
    canvas.offset = -camera.projected;
    world.view = canvas.toScreen(screenSize);
    renderer.renderMap(world.tilemap, world.view, DrawLayer::Ground);
    world.render();
    renderer.renderFX(world.fx->effects, world.timer.time, world.view, screenSize);
}

void MenuBackground::checkFollowed() {
    if (!followed)
        return;
    bool const present = std::any_of(world.actors.begin(), world.actors.end(), [this](auto const& a) {
        // followed may dangle here, so only its address is compared; the serial is read from the
        // listed actor.
        return a.get() == followed && a->serial == followedSerial;
    });
    if (!present)
        followed = nullptr;
}
