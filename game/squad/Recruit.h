#pragma once

#include "Common/Vector2.h"
#include "game/campaign/RecruitIdentity.h"
#include "game/sound/SoundHandle.h"
#include "game/squad/MachineGun.h"
#include "game/squad/RecruitRank.h"
#include "game/squad/TeamList.h"
#include "game/units/Controllable.h"
#include "game/units/Speaker.h"
#include "game/units/Speech.h"
#include "game/weapons/MineDetector.h"
#include "game/weapons/TargetFilterRecruit.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MovementTracker.h"
#include "game/world/PathFindingAgent.h"
#include "game/world/WaterState.h"

#include <memory>
#include <string>
#include <vector>

class Game;

class Raft;

// The squad soldier. It is either the player's unit, steered directly, or run
// by its squad behaviour: following a leader in a column, fighting on its own
// and looking for a column to join. Either way it walks, wades and swims at
// the speeds of its rank, rides rafts, boards vehicles, carries one portable
// item, bleeds, dies and leaves a tombstone on dry land. Only the level loader
// makes soldiers.
class Recruit : public Actor, public Controllable, public Speaker {
public:
    enum class AiState : uint32_t {
        Follow = 0, // walks behind its leader
        Move = 1,   // walks to a point it was sent to
        Free = 2,   // no leader: fights on its own, looks for a column
    };

    static constexpr float DeathDuration = 2.6f;
    // Game-time lengths of one footstep and one wading sound (their real
    // lengths at the game's usual speed of 1.35).
    static constexpr float WalkSoundLength = 0.3f;
    static constexpr float WadeSoundLength = 0.54f;

    Recruit(Game& game, Vector2 position, int speakerId, RecruitIdentity identity, bool stillFigure);

    void place();
    void hide();
    void show();

    // Actor
    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::Recruit; }
    BloodColor getBloodType() const override { return BloodColor::Red; }
    Controllable* getControllable() override { return this; }
    Speaker* getSpeaker() override { return this; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }
    MovementTracker* getMovementTracker() override { return &tracker; }
    void actorRemoved(Actor* a) override;

    // Controllable
    void goTo(Vector2 p) override;
    void aimAt(Vector2 p) override;
    void startShooting() override;
    void stopShooting() override;
    bool isShooting() const override { return gun.firing; }
    void throwGrenade() override;
    bool isControlled() const override { return controlled; }
    bool onClick() override;
    std::vector<Controllable*> getControlGroup() override;
    void startControlling() override;
    void stopControlling() override;
    void requestBoarding() override;
    bool carry(Pickup* item) override;
    bool isCarrying(Variant v) const override;
    bool drop(Variant v, bool leaveItem) override;
    void playPickupSound(PickupSoundType type) override;
    void splitSquad() override;
    void leaveVehicle() override {}

    // Speaker
    bool isHidden() const override { return hidden; }
    uint32_t getSpeakerId() const override { return speakerId; }
    void say(std::string_view text, float seconds) override;
    void stopSaying() override;
    void lookAt(Vector2 p) override;

    // Squad
    std::vector<Recruit*> getGroup();
    void followLeader();
    void findNewLeader();
    void shootWithLeader();
    void shootIndependently();

    bool wantsToBoard(float now) const { return now - boardingRequestTime < 0.5f && boardingRequestTime >= 0; }
    void useBoardingRequest() { boardingRequestTime = -1; }
    float getSpeed() const;
    bool isMovingByItself() const;
    // The rank badge shows for the player's own column and after a promotion.
    bool shouldRenderRank() const;
    float rankScale() const;
    void noticeRank();

    RecruitRank getRank() const { return identity.rank; }
    RecruitIdentity& getIdentity() { return identity; }
    RecruitIdentity const& getIdentity() const { return identity; }
    TeamColor getTeamColor() const { return teamColor; }
    void setTeamColor(TeamColor c) { teamColor = c; }
    Recruit* getLeader() const { return leader; }
    void setLeader(Recruit* r) { leader = r; }
    Recruit* getSplitFrom() const { return splitFrom; }
    AiState getAiState() const { return aiState; }
    void setAiState(AiState s) { aiState = s; }
    MachineGun& getGun() { return gun; }
    MachineGun const& getGun() const { return gun; }
    MineDetector& getMineDetector() { return mineDetector; }
    WaterState const& getWaterState() const { return water; }
    PathFindingAgent& getAgent() { return *agent; }
    Variant getCarriedItem() const { return carriedItem; }
    float getFacing() const { return facing; }
    float getDeathTime() const { return deathTime; }
    bool isStillFigure() const { return stillFigure; }
    bool isDead() const { return !energy.isAlive(); }
    Speech const& getSpeech() const { return speech; }

private:
    void die();
    void updateSquad();
    void updateStepSound();
    void updateRaft();
    void updateFacing();
    bool shouldBleed();
    bool followsMe(Recruit const* other) const;
    bool chainIsControlled() const;
    void leaveRaft();

    float boardingRequestTime = -1;
    Game& game;
    Body body;
    EnergyReplenishing energy;
    MapBlockingCheck blockingCheck;
    std::unique_ptr<PathFindingAgent> agent;
    std::unique_ptr<TargetFilterRecruit> targetFilter;
    MovementTracker tracker;
    WaterState water;
    RecruitIdentity identity;
    uint32_t speakerId;
    bool stillFigure;
    AiState aiState = AiState::Free;
    Recruit* leader = nullptr;
    TeamColor teamColor = 0;
    Recruit* splitFrom = nullptr;
    MachineGun gun;
    MineDetector mineDetector;
    Variant carriedItem = 0;
    float carryWalkTime = 0;
    RecruitRank lastSeenRank = 0;
    double promotionTime = 0;
    Raft* currentRaft = nullptr;
    float facing = 0;
    bool lookAtActive = false;
    bool controlled = false;
    bool hidden = false;
    float deathTime = 0;
    float lastPlanTime = 0;
    float phase = 0;
    Speech speech;
    float rippleInterval = 0;
    float lastRippleTime = 0;
    SoundHandle stepSound;
    float nextStepSoundTime = 0;
};
