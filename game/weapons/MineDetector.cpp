/*
 * Compares two successive readings of the map around a point to notice mines that have just come
 * into reach, and draws markers for the latest reading. After a beep, readings pause for the
 * interval and the markers keep to the last one. The lists hold plain pointers to actors, so
 * actorRemoved has to be called for a mine before it is destroyed.
 */
#include "game/weapons/MineDetector.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Actor.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

#include <algorithm>

namespace {

void eraseFirst(std::vector<Actor*>& list, Actor* a) {
    auto it = std::find(list.begin(), list.end(), a);
    if (it != list.end())
        list.erase(it);
}

}

void MineDetector::read(Game& game, Vector2 p) {
    previous = current;
    current.clear();
    for (Body* b : game.map.getInRadius(p, Radius))
        if (b->owner && b->owner->kind() == ActorKind::Mine)
            current.push_back(b->owner);
}

void MineDetector::update(Game& game, Vector2 p) {
    float now = game.timer.time;
    // lastBeep moves only when a beep sounds, so without a new mine each call past the interval
    // takes a reading.
    if (!enabled || !(now > lastBeep + BeepInterval))
        return;
    read(game, p);
    if (current.empty())
        return;
    newest = nullptr;
    for (Actor* mine : current) {
        if (std::find(previous.begin(), previous.end(), mine) == previous.end()) {
            newest = mine;
            PlaySound(Sounds::MineBeep(), p, 1.0f);
            lastBeep = now;
            // One beep per reading, however many mines are new.
            break;
        }
    }
}

float MineDetector::markerAlpha(float d) {
    if (d >= Radius)
        return 0;
    if (d < 120)
        return 0.5f;
    // Falls in a line from 0.5 at 120 units to 0 at 160, so 140 gives 0.25.
    return 0.5f * (1 - (d - 120) / 40);
}

float MineDetector::markerOpacity(Game& game, Actor* mine, Vector2 p) const {
    Body* body = mine->getBody();
    if (!enabled || !body)
        return 0;
    float a = markerAlpha(GameGeometry::Distance(body->getPosition(), p));
    if (mine == newest) {
        // the beep flashes the newest mine and decays over 0.3 s
        float e = game.timer.time - lastBeep;
        // Halfway through, at 0.15 s, this adds 0.5.
        if (e < 0.3f)
            a += 1 - e / 0.3f;
    }
    return std::min(a, 1.0f);
}

void MineDetector::render(Game& game, Vector2 p) const {
    if (!enabled)
        return;
    for (Actor* mine : current)
        if (Body* body = mine->getBody())
            renderer.drawStaticSprite(game.view, body->getPosition(), renderer.mineIndicator, DrawLayer::Actors, 1.0f,
                                      markerOpacity(game, mine, p), {});
}

void MineDetector::actorRemoved(Actor* a) {
    eraseFirst(current, a);
    eraseFirst(previous, a);
    if (newest == a)
        newest = nullptr;
}
