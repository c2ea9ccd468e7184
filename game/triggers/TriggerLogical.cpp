/*
 * Gathers the children that the and and or types evaluate: the constructor collects ids, link
 * turns them into pointers, and actorRemoved takes out a child that leaves. The text joins those
 * of the objective children, one below the other, in input order.
 */
#include "game/triggers/TriggerLogical.h"

#include <algorithm>

TriggerLogical::TriggerLogical(Game& game, LevelData::Object const& object) : TriggerActor(game, object.cls) {
    // Relies on the keys Input1 to Input10 having consecutive values.
    for (uint32_t k = uint32_t(LevelData::PropertyKey::Input1); k <= uint32_t(LevelData::PropertyKey::Input10); ++k) {
        int id = object.getInt(LevelData::PropertyKey(k), 0);
        if (id > 0)
            inputIds.push_back(uint32_t(id));
    }
}

void TriggerLogical::link(ActorIdMap const& byId) {
    // An id that leads to no trigger adds no child, so it cannot make an and false.
    for (uint32_t id : inputIds)
        if (Trigger* t = linkedTrigger(byId, int(id)))
            children.push_back(t);
    // The ids are used up, so linking again adds no child twice.
    inputIds.clear();
    anyChildObjective = std::any_of(children.begin(), children.end(), [](Trigger* t) { return t->isObjective(); });
}

void TriggerLogical::actorRemoved(Actor* a) {
    Trigger* t = a->getTrigger();
    if (!t)
        return;
    auto it = std::find(children.begin(), children.end(), t);
    if (it != children.end())
        children.erase(it);
}

std::string TriggerLogical::text() {
    std::string joined;
    bool first = true;
    for (Trigger* t : children) {
        if (!t->isObjective())
            continue;
        if (!first)
            joined += "\n";
        joined += t->text();
        first = false;
    }
    return joined;
}
