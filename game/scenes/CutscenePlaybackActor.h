#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/CutscenePlayer.h"
#include "game/world/Actor.h"

class Game;
class Trigger;

// Carries one cutscene in a world, from a level object (which may wait for a
// trigger) or from the campaign flow for a headquarters scene. It starts the
// playback, steps it and leaves the world when it is done; removing it ends
// the scene. A scene that takes control holds the world in the "Cutscene"
// state and, when its actor goes, leaves it "Completed", "CutsceneCompleted"
// or "Playing" as the scene says. It has no body and draws nothing.
class CutscenePlaybackActor : public Actor {
public:
    // The scene named by the object's Cutscene property; none when no scene has that name.
    CutscenePlaybackActor(Game& game, LevelData::Object const& object);
    // A scene of the campaign flow: no trigger, never linked.
    CutscenePlaybackActor(Game& game, Cutscene const* cutscene);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::CutscenePlaybackActor; }
    void actorRemoved(Actor* removed) override;

    Cutscene const* getCutscene() const { return cutscene; }
    bool isStarted() const { return started; }

private:
    Game& game;
    Cutscene const* cutscene;
    CutscenePlayer player;
    int triggerId = 0;
    Trigger* trigger = nullptr;
    bool started = false;
};
