/*
 * Draws a brief flash that follows its shooter. The constructor sets the first position, think
 * updates it and removes the flash once Lifetime has passed, and actorRemoved drops the shooter
 * pointer so that think does not follow a removed actor.
 */
#include "game/effects/MuzzleFlash.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/world/Body.h"
#include "game/world/Game.h"

MuzzleFlash::MuzzleFlash(Game& game, Actor* shooter, Vector2 offset) : game(game), shooter(shooter), offset(offset) {
    Body* body = shooter ? shooter->getBody() : nullptr;
    // With no shooter or no body, the offset itself becomes the position.
    position = (body ? body->getPosition() : Vector2()) + offset;
    birth = game.timer.time;
    // Drawn whether or not frames are loaded, so headless and drawn runs stay in step.
    frameDraw = Random::xorshift128();
}

float MuzzleFlash::think() {
    if (shooter)
        if (Body* body = shooter->getBody())
            position = body->getPosition() + offset;
    if (game.timer.time > birth + Lifetime) {
        game.removeActor(this);
        return -1;
    }
    // Asks to think again at once, since the shooter may move at any step.
    return 0;
}

void MuzzleFlash::render() {
    auto const& frames = renderer.muzzleFlashFrames;
    if (!frames.empty())
        renderer.drawStaticSprite(game.view, position, frames[size_t(frameOf(int(frames.size())))], DrawLayer::Actors,
                                  1.2f, 1.0f, {});
}

void MuzzleFlash::actorRemoved(Actor* a) {
    if (a == shooter)
        shooter = nullptr;
}
