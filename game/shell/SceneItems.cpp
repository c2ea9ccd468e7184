/*
 * Plays a campaign item's scene as an actor in the world. Each function looks the scene up again
 * by the item's cutscene name, so an unknown name starts nothing and cannot be skipped.
 */
#include "game/shell/SceneItems.h"

#include "game/scenes/Cutscene.h"
#include "game/scenes/CutscenePlaybackActor.h"
#include "game/shell/Globals.h"

#include <memory>

bool startScene(Campaign::Item const& item) {
    Cutscene const* scene = findCutscene(item.cutscene);
    if (!scene)
        return false;
    game.addActor(std::make_unique<CutscenePlaybackActor>(game, scene));
    return true;
}

bool sceneSkippable(Campaign::Item const& item) {
    Cutscene const* scene = findCutscene(item.cutscene);
    return scene && scene->skippable;
}

void skipScene(Campaign::Item const& item) {
    if (!sceneSkippable(item))
        return;
    // Removing the scene's actor ends the scene, which then sets the world's state.
    for (auto const& actor : game.actors) {
        if (actor->kind() == ActorKind::CutscenePlaybackActor) {
            // Return straight after the removal: the loop must not go on over a list that
            // removeActor may have changed.
            game.removeActor(actor.get());
            return;
        }
    }
}
