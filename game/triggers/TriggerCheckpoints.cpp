/*
 * Tracks checkpoint marks in one of two ways, chosen when the level is linked. In a chain, think
 * removes each reached mark and steps to its successor, and eval only looks at whether a current
 * mark is left. Otherwise think stops at once and eval searches the actors itself.
 */
#include "game/triggers/TriggerCheckpoints.h"

#include <algorithm>
#include <vector>

#include "game/squad/CheckpointMark.h"
#include "game/world/Game.h"

TriggerCheckpoints::TriggerCheckpoints(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      firstCheckpointId(uint32_t(object.getInt(LevelData::PropertyKey::FirstCheckpoint, 0))) {}

void TriggerCheckpoints::link(ActorIdMap const& byId) {
    Actor* first = findLinked(byId, int(firstCheckpointId));
    current = first && first->kind() == ActorKind::CheckpointMark ? static_cast<CheckpointMark*>(first) : nullptr;
    if (!current) {
        // A missing first checkpoint, or one that is not a checkpoint mark, selects this mode.
        mode = All;
        return;
    }
    mode = Chain;
    // A chain that loops back on itself must not hang the link pass.
    std::vector<CheckpointMark*> seen;
    for (CheckpointMark* m = current; m && std::find(seen.begin(), seen.end(), m) == seen.end(); m = m->next) {
        seen.push_back(m);
        m->waiting = false;
    }
}

void TriggerCheckpoints::actorRemoved(Actor* a) {
    // In chain mode a null current makes eval true, also when the mark was removed by something
    // other than think.
    if (a == current)
        current = nullptr;
}

float TriggerCheckpoints::think() {
    if (mode != Chain)
        return -1;
    if (current && current->reached) {
        // Held in a local because actorRemoved clears current when it is told of this mark.
        CheckpointMark* reached = current;
        game.map.remove(reached->getBody());
        game.removeActor(reached);
        current = reached->next;
    }
    if (current)
        current->waiting = false;
    return 0;
}

bool TriggerCheckpoints::eval() {
    if (mode == Chain)
        return current == nullptr;
    if (mode == All) {
        for (auto& a : game.actors)
            if (a->kind() == ActorKind::CheckpointMark)
                return false;
        return true;
    }
    return false;
}
