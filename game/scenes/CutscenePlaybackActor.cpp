/*
 * Waits for an optional trigger, takes control once if the scene asks for it, then updates its
 * CutscenePlayer on each think until that reports done. The closing world state is set in
 * destroy(), not in think(), so a scene removed early ends the same way as one that ran out.
 */
#include "game/scenes/CutscenePlaybackActor.h"

#include "game/triggers/TriggerEvaluator.h"
#include "game/units/PlayerController.h"
#include "game/world/Game.h"

namespace {

std::string_view sceneNameOf(LevelData::Object const& object) {
    LevelData::Property const* p = object.find(LevelData::PropertyKey::Cutscene);
    return p ? p->value : std::string_view{};
}

} // namespace

CutscenePlaybackActor::CutscenePlaybackActor(Game& game, LevelData::Object const& object)
    : CutscenePlaybackActor(game, findCutscene(sceneNameOf(object))) {
    triggerId = object.getInt(LevelData::PropertyKey::Trigger, 0);
}

CutscenePlaybackActor::CutscenePlaybackActor(Game& game, Cutscene const* cutscene)
    : game(game),
      cutscene(cutscene),
      player(game, cutscene) {}

void CutscenePlaybackActor::link(ActorIdMap const& byId) {
    trigger = nullptr;
    if (Actor* a = findLinked(byId, triggerId))
        trigger = a->getTrigger();
}

float CutscenePlaybackActor::think() {
    // Must come before the player is updated, since its update reads the scene without a null
    // check.
    if (!cutscene) {
        game.removeActor(this);
        return -1;
    }
    if (!started) {
        if (trigger && !game.evaluator->eval(trigger))
            return 0;
        started = true;
        if (cutscene->takesControl) {
            game.playerController->setPlayer(nullptr);
            game.setState(GameState::Cutscene);
        }
    }
    player.update();
    if (player.isDone())
        game.removeActor(this);
    return 0;
}

void CutscenePlaybackActor::destroy() {
    player.finish();
    // Also when the scene is skipped before it began.
    if (!cutscene || !cutscene->takesControl)
        return;
    if (!cutscene->endsLevel)
        game.setState(GameState::Playing);
    else
        game.setState(cutscene->success ? GameState::Completed : GameState::CutsceneCompleted);
}

void CutscenePlaybackActor::actorRemoved(Actor* removed) {
    // Avoids keeping a pointer to a departed actor's trigger. A scene still waiting on it then
    // starts at its next think, because a null trigger holds nothing back.
    if (trigger && removed->getTrigger() == trigger)
        trigger = nullptr;
    player.actorRemoved(removed);
}
