#pragma once

#include <cstdint>
#include <vector>

#include "Common/Vector2.h"
#include "game/scenes/ActiveReplay.h"
#include "game/scenes/Cutscene.h"

class Actor;
class Game;

// Plays one cutscene inside a running world, one update a step: its items
// come due by the scene's own clock, at most one a step, and start dialogues
// through the world's director, show captions in the world's hint caption,
// hold the manual camera on a point and turn figures by input replays. It
// never changes the world's state; its CutscenePlaybackActor does.
class CutscenePlayer {
public:
    CutscenePlayer(Game& game, Cutscene const* cutscene) : game(game), cutscene(cutscene) {}

    void update();
    // Ends the playback where it is; its caption goes with it.
    void finish();
    // A figure leaving the world drops out of the replays it performs.
    void actorRemoved(Actor* removed);

    bool isDone() const { return done; }

private:
    void play(Cutscene::Item const& item);
    Actor* findActor(uint32_t speakerId) const;
    void playDialog(Cutscene::Item const& item);
    void playReplay(Cutscene::Item const& item);

    Game& game;
    Cutscene const* cutscene;
    int32_t nextItem = 0;
    bool begun = false;
    // World game time of the first update.
    float startTime = 0;
    bool done = false;
    Cutscene::Item const* caption = nullptr;
    // In the order started.
    std::vector<ActiveReplay> replays;
    // This scene's own camera request; a scene without one leaves the
    // world's request to whichever scene made it.
    bool cameraOn = false;
    Vector2 camera;
};
