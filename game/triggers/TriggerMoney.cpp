#include "game/triggers/TriggerMoney.h"

#include "game/triggers/ObjectiveText.h"
#include "game/world/Game.h"

TriggerMoney::TriggerMoney(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      ownText(objectiveText(object)),
      ownObjective(hasObjective(object)),
      amount(object.getInt(LevelData::PropertyKey::Amount, 0)) {}

bool TriggerMoney::eval() {
    // Signed, so that a negative amount in a level is met from the start.
    return int64_t(game.money) >= int64_t(amount);
}
