/*
 * Turns a chain of linked marks into legs and answers, for a point, how strongly and in which
 * direction the water flows there. Link resolves the ids, think then walks the chain, and
 * getStreamVector reads only the finished legs, so the current is zero until think has run.
 */
#include "game/vehicles/River.h"

#include "Common/Segment.h"
#include "game/squad/Mark.h"
#include "game/vehicles/RiverArea.h"
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <cmath>

River::River(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Obstacle),
      firstMarkId(object.getInt(LevelData::PropertyKey::FirstRiverMark, 0)),
      exitAreaId(object.getInt(LevelData::PropertyKey::ExitArea, 0)),
      entryAreaId(object.getInt(LevelData::PropertyKey::EntryArea, 0)) {
    body.setPosition(object.position);
}

void River::link(ActorIdMap const& byId) {
    firstMark = asMark(findLinked(byId, firstMarkId));
    Actor* exit = findLinked(byId, exitAreaId);
    // An id that leads to nothing or to another kind of actor leaves the area null.
    exitArea = exit && exit->kind() == ActorKind::RiverArea ? static_cast<RiverArea*>(exit) : nullptr;
    Actor* entry = findLinked(byId, entryAreaId);
    entryArea = entry && entry->kind() == ActorKind::RiverArea ? static_cast<RiverArea*>(entry) : nullptr;
}

float River::think() {
    segments.clear();
    Mark* m = firstMark;
    // A chain may close on any of its marks, not only the first: each mark is
    // a leg's start at most once, so the walk always ends.
    std::vector<Mark*> visited;
    // For a chain A, B, C that leads back to B, the legs are AB, BC and CB; B then comes up again
    // and the walk stops.
    while (m && std::find(visited.begin(), visited.end(), m) == visited.end()) {
        visited.push_back(m);
        Mark* n = m->getNext();
        if (n)
            segments.emplace_back(m, n);
        m = n;
    }
    return -1;
}

Vector2 River::getStreamVector(Vector2 p) const {
    Vector2 stream;
    for (auto const& [from, to] : segments) {
        Vector2 a = from->getPosition();
        Vector2 b = to->getPosition();
        float d = GameGeometry::Distance(p, closestPointOnSegment(p, a, b));
        if (d >= Reach)
            continue;
        Vector2 ab = b - a;
        float l = std::sqrt(ab.lengthSquared());
        Vector2 unit = l > 0 ? ab / l : ab;
        // The flow falls off evenly: 40 units from a leg it is 50 * (1 - 0.4) = 30. Contributions
        // of several legs add up.
        stream = stream + unit * (Strength * (1 - d / Reach));
    }
    return stream;
}

void River::actorRemoved(Actor* a) {
    if (a == firstMark) {
        firstMark = nullptr;
        segments.clear();
    }
    if (a == exitArea)
        exitArea = nullptr;
    if (a == entryArea)
        entryArea = nullptr;
    // Losing a later mark drops just the legs that touch it.
    std::erase_if(segments, [a](auto const& s) { return s.first == a || s.second == a; });
}
