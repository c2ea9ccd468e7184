/*
 * Passes the link's value on once it has held still for longer than the delay. An objective set on
 * the object itself replaces the link's text and flag.
 */
#include "game/triggers/TriggerDelayBase.h"

#include "game/triggers/ObjectiveText.h"
#include "game/world/Game.h"

TriggerDelayBase::TriggerDelayBase(Game& game, LevelData::Object const& object) : TriggerProxy(game, object) {
    if (object.find(LevelData::PropertyKey::HasObjective)) {
        ownObjective = hasObjective(object);
        ownText = objectiveText(object);
    }
}

bool TriggerDelayBase::eval() {
    if (!linked)
        return output;
    bool in = evaluate(linked);
    float t = game.timer.time;
    // A change only restarts the wait: with a delay of 2, a flip seen at 10 reaches the output at
    // the first evaluation after 12.
    if (in != bool(lastInput)) {
        lastInput = in;
        changeTime = t;
    } else if (t > changeTime + delay) {
        output = in;
    }
    return output;
}

std::string TriggerDelayBase::text() { return ownObjective ? ownText : TriggerProxy::text(); }

bool TriggerDelayBase::isObjective() { return ownObjective ? true : TriggerProxy::isObjective(); }
