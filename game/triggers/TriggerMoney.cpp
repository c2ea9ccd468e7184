#include "game/triggers/TriggerMoney.h"

#include "game/triggers/ObjectiveText.h"
#include "game/world/Game.h"

TriggerMoney::TriggerMoney(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)),
      amount(uint32_t(object.getInt(LevelData::PropertyKey::Amount, 0))) {}

bool TriggerMoney::eval() {
    // Both unsigned: a negative amount in a level reads as a huge one.
    return game.money >= amount;
}
