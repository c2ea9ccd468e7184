/*
 * Asks the map for a body that touches the box and whose owner counts. Nothing is remembered, so
 * the result turns false again when the box empties.
 */
#include "game/triggers/TriggerEnter.h"

#include "game/triggers/ObjectiveText.h"
#include "game/world/Game.h"

TriggerEnter::TriggerEnter(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      x(object.getFloat(LevelData::PropertyKey::X, 0)),
      y(object.getFloat(LevelData::PropertyKey::Y, 0)),
      width(object.getFloat(LevelData::PropertyKey::Width, 0)),
      height(object.getFloat(LevelData::PropertyKey::Height, 0)),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)) {}

bool TriggerEnter::eval() {
    return game.map.anyTouchingBox({x, y}, width, height, [](Body* b) {
        Actor* owner = b->owner;
        // A body may have no owner, and the kind test below needs one.
        if (!owner)
            return false;
        ActorKind k = owner->kind();
        // Decided before the isAlive test, which would shut out dead impostors.
        if (k == ActorKind::RecruitImpostor)
            return true;
        return (k == ActorKind::Recruit || k == ActorKind::Vehicle) && owner->isAlive();
    });
}
