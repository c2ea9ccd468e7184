#include "game/squad/LinkedMark.h"

void LinkedMark::link(ActorIdMap const& byId) {
    Actor* a = findLinked(byId, nextId);
    next = a && a->kind() == ActorKind::Mark ? static_cast<Mark*>(a) : nullptr;
}

void LinkedMark::actorRemoved(Actor* a) {
    if (a == next)
        next = nullptr;
}
