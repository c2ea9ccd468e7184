/*
 * Resolves the stored id to the next mark through asMark, and forgets that mark when its actor is
 * removed.
 */
#include "game/squad/LinkedMark.h"

void LinkedMark::link(ActorIdMap const& byId) { next = asMark(findLinked(byId, nextId)); }

void LinkedMark::actorRemoved(Actor* a) {
    if (a == next)
        next = nullptr;
}
