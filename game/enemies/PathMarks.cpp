/*
 * Tests and casts actors along a mark chain; both functions accept null and return null for it.
 */
#include "game/enemies/PathMarks.h"

#include "game/squad/LinkedMark.h"

Mark* asPathMark(Actor* actor) {
    if (!actor || actor->kind() != ActorKind::Mark) {
        return nullptr;
    }
    return dynamic_cast<Mark*>(actor);
}

Mark* nextPathMark(Mark* mark) {
    auto* linked = dynamic_cast<LinkedMark*>(mark);
    return linked ? linked->next : nullptr;
}
