#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/units/Speaker.h"
#include "game/units/Speech.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MovementTracker.h"
#include "game/world/PathFindingAgent.h"

#include <memory>
#include <string>
#include <vector>

class Game;

class Mark;
class Trigger;

// A figure drawn like a soldier that is not one of the squad: it cannot be
// hurt or controlled, talks and turns its head for dialogues, walks a path of
// linked marks once its trigger is true, and is hidden while its hide trigger
// is true. Its own logic never removes it.
class RecruitImpostor : public Actor, public Speaker {
public:
    RecruitImpostor(Game& game, LevelData::Object const& object);

    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::RecruitImpostor; }
    Speaker* getSpeaker() override { return this; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* a) override;

    uint32_t getSpeakerId() const override { return speakerId; }
    bool isHidden() const override { return hidden; }
    void say(std::string_view text, float seconds) override;
    void stopSaying() override;
    void lookAt(Vector2 p) override;

    bool isWalking() const { return walking; }
    float getFacing() const { return facing; }
    bool movedByItself() const { return moved; }
    Speech const& getSpeech() const { return speech; }

private:
    void walkTo(Mark* mark);

    uint32_t speakerId;
    Speech speech;
    Game& game;
    Body body;
    MapBlockingCheck blockingCheck;
    std::unique_ptr<PathFindingAgent> agent;
    MovementTracker tracker;
    bool walking = false;
    int pathMarkId;
    int triggerId;
    int hideTriggerId;
    Mark* pathMark = nullptr;
    Trigger* trigger = nullptr;
    Trigger* hideTrigger = nullptr;
    bool hidden = false;
    float speed;
    float phase = 0;
    float facing = 0;
    bool moved = false;
};
