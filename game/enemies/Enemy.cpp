/*
 * Builds the shared parts of an enemy in its constructor and hands it a path afterwards. The path
 * agent and the target filter work through pointers to the body and the two blocking checks held
 * in the same object, so an enemy must stay at one address. The path arrives either from the level
 * through link or from a generator through setPathMark, and both end in the subclass's startPath.
 */
#include "game/enemies/Enemy.h"

#include "game/render/Variants.h"
#include "game/squad/Mark.h"
#include "game/weapons/TargetFilterEnemyVisible.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentDirect.h"
#include "game/world/PathFindingAgentSliding.h"

#include <span>

namespace {

// A variant may have several boxes, and all are added; the fallback square is used only when there
// are none.
void addVariantBoxes(Body& body, Variant variant, float fallbackSize) {
    std::span<Box const> boxes = variantBoxes(variant);
    if (boxes.empty()) {
        body.addBox(fallbackSize, fallbackSize);
        return;
    }
    for (Box const& box : boxes) {
        body.addBox(box);
    }
}

// Solid things and the map's border; what stops a flying enemy.
void addSolidBlocking(MapBlockingCheck& check) {
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::LaserTurret, BodyMaterial::Vehicle,
                           BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer, BodyMaterial::Border}) {
        check.addBlockingMaterial(m);
    }
}

// Vehicles and the map's border stop movement but not sight, so they are absent here.
void addSightBlocking(MapBlockingCheck& check) {
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer,
                           BodyMaterial::LaserTurret}) {
        check.addBlockingMaterial(m);
    }
}

} // namespace

Enemy::Enemy(Game& game, LevelData::Object const& object, Build const& build)
    : game(game),
      body(this, build.material, std::make_unique<MotionModelLinear>(object.position, build.speed)),
      energy(build.energy, build.damageThreshold),
      moveCheck(&game.map),
      sightCheck(&game.map),
      previousPosition(body.getPosition()),
      position(body.getPosition()),
      pathMarkId(object.getInt(LevelData::PropertyKey::PathMark, 0)) {
    body.getMotion().setPosition(object.position);
    addVariantBoxes(body, object.variant, build.boxSize);
    addSolidBlocking(moveCheck);
    // Water goes into the movement check only; sight passes over it for walkers and flyers alike.
    if (build.walks) {
        moveCheck.addBlockingMaterial(BodyMaterial::DeepWater);
        moveCheck.addBlockingMaterial(BodyMaterial::ShallowWater);
    }
    addSightBlocking(sightCheck);
    if (build.direct)
        agent = std::make_unique<PathFindingAgentDirect>(&body, &moveCheck);
    else
        agent = std::make_unique<PathFindingAgentSliding>(&body, &moveCheck);
    agent->stop();
    // Built on the sight check, not the movement check, so a target across water can still be
    // seen.
    targetFilter = std::make_unique<TargetFilterEnemyVisible>(&body, &sightCheck);
}

// Defined here, where the agent and filter types are complete; the header only declares them,
// which is not enough for unique_ptr to delete them.
Enemy::~Enemy() = default;

void Enemy::place() { game.map.add(&body); }

// Calls startPath even for a null mark, so the subclass can settle into having no path.
void Enemy::setPathMark(Mark* mark) {
    pathMark = mark;
    startPath(PathFrom::Generator);
}

// Without a mark startPath is not called and the subclass keeps its initial state.
void Enemy::link(ActorIdMap const& byId) {
    pathMark = asMark(findLinked(byId, pathMarkId));
    if (pathMark)
        startPath(PathFrom::Level);
}

// Overrides must pass the call on, or pathMark would be left dangling.
void Enemy::actorRemoved(Actor* removed) {
    if (removed == pathMark)
        pathMark = nullptr;
}
