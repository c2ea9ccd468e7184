/*
 * Moves actors that touch the pad to a free spot near its destination pad. Each think first
 * updates the list of arrivals, which must not be sent on yet, then collects the newcomers and
 * teleports them. A successful teleport enters the actor in the destination's list, and this is
 * what keeps two pads linked to each other from tossing it back and forth.
 */
#include "game/vehicles/Teleport.h"

#include "Common/Random.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Recruit.h"
#include "game/units/Controllable.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"
#include "game/world/MotionModelStatic.h"

#include <algorithm>
#include <cmath>

Teleport::Teleport(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Mark, std::make_unique<MotionModelStatic>(object.position)),
      destinationId(object.getInt(LevelData::PropertyKey::Destination, 0)),
      phase(3 * randomFraction()) {
    body.addBox(-21, -22, 40, 44);
}

void Teleport::place() { game.map.add(&body); }

void Teleport::link(ActorIdMap const& byId) {
    Actor* a = findLinked(byId, destinationId);
    destination = a && a->kind() == ActorKind::Teleport ? static_cast<Teleport*>(a) : nullptr;
}

bool Teleport::arrived(Actor const* a) const {
    return std::any_of(arrivals.begin(), arrivals.end(), [a](Arrival const& e) { return e.actor == a; });
}

// A recruit who is not controlled is taken only while in the Move state, the state that teleport
// gives to a follower it calls.
bool Teleport::accept(Actor const& a) const {
    if (arrived(&a))
        return false;
    if (a.kind() == ActorKind::Recruit) {
        auto const& r = static_cast<Recruit const&>(a);
        if (!r.isControlled())
            return r.getAiState() == Recruit::AiState::Move;
    }
    return true;
}

float Teleport::think() {
    if (!destination)
        return -1;
    float t = game.timer.time;
    Box const& pad = body.boxes.front();
    Vector2 corner = body.getPosition() + Vector2(pad.x, pad.y);

    // Arrivals that still touch the pad are carried over with their old time; newcomers are only
    // collected, so no body moves during the scan. An actor found twice is entered once.
    std::vector<Arrival> still;
    std::vector<Actor*> candidates;
    for (Body* b : game.map.getTouchingBox(corner, pad.w, pad.h)) {
        Actor* a = b->owner;
        if (!a || a == this || !a->getBlockingCheck())
            continue;
        auto old = std::find_if(arrivals.begin(), arrivals.end(), [a](Arrival const& e) { return e.actor == a; });
        if (old != arrivals.end()) {
            if (std::none_of(still.begin(), still.end(), [a](Arrival const& e) { return e.actor == a; }))
                still.push_back(*old);
        } else if (accept(*a) && std::find(candidates.begin(), candidates.end(), a) == candidates.end()) {
            candidates.push_back(a);
        }
    }
    // Those who have stepped off stay listed until the grace is over: an arrival at 10.0 is
    // dropped from 11.0 on.
    for (Arrival const& e : arrivals)
        if (e.time + ArrivalGrace > t &&
            std::none_of(still.begin(), still.end(), [&e](Arrival const& s) { return s.actor == e.actor; }))
            still.push_back(e);
    arrivals = std::move(still);

    if (candidates.empty())
        return 0;
    bool small = std::all_of(candidates.begin(), candidates.end(), [](Actor* a) {
        return a->kind() == ActorKind::Grenade || a->kind() == ActorKind::Projectile;
    });
    PlaySound(small ? Sounds::TeleportShort() : Sounds::Teleport(), body.getPosition(), 1.0f);
    for (Actor* a : candidates)
        teleport(*a, t);
    return 0;
}

// Without a free spot the actor stays where it is and is not listed as an arrival, so the next
// think can try again.
void Teleport::teleport(Actor& a, float time) {
    Body* moving = a.getBody();
    MapBlockingCheck* check = a.getBlockingCheck();
    if (!destination || !moving || !check)
        return;
    float u0 = randomFraction();
    float u1 = randomFraction();
    float u2 = randomFraction();
    float r = 35 + 10 * u0;
    // The search centre is spread around the destination, wider across than down: u1 = 0.75 and u2
    // = 0.5 move it 10 units right and none down.
    Vector2 c = destination->body.getPosition() + Vector2((u1 - 0.5f) * 40, (u2 - 0.5f) * 10);
    FreeSpot spot = findFreeSpot(*moving, *check, c, r);
    if (!spot.found)
        return;
    moving->setPosition(spot.position);
    if (Controllable* unit = a.getControllable()) {
        float u3 = randomFraction();
        float u4 = randomFraction();
        // The unit walks on 30 units or more down the screen, which makes room for the next
        // arrival.
        unit->goTo(spot.position + Vector2((u3 - 0.5f) * 40, 30 + 5 * u4));
    }
    if (a.kind() == ActorKind::Recruit) {
        // Only the first follower in team order is called to this pad. When he goes through, his
        // own first follower is called in turn.
        for (Recruit* follower : game.teamList->recruits) {
            if (follower->getLeader() == &a) {
                follower->setAiState(Recruit::AiState::Move);
                follower->goTo(body.getPosition());
                break;
            }
        }
    }
    destination->arrivals.push_back({&a, time});
}

void Teleport::render() {
    // The sine swings the frame index between 0 and 10 and the scale between 0.95 and 1.05; the
    // phase keeps pads from pulsing together.
    float s = std::sin(4 * game.timer.time + phase);
    renderer.drawTeleport(game.view, body.getPosition(), int(5 * s + 5), 1 + 0.05f * s);
}

// Both the link and the arrivals are raw pointers and must be dropped before the actor is gone.
void Teleport::actorRemoved(Actor* a) {
    if (a == destination)
        destination = nullptr;
    auto it = std::find_if(arrivals.begin(), arrivals.end(), [a](Arrival const& e) { return e.actor == a; });
    if (it != arrivals.end())
        arrivals.erase(it);
}
