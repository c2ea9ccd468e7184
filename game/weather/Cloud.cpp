/*
 * Moves a cloud with the wind and wraps it round the level. The constructor works out a margin
 * from the graphics, link() finds the wind, and think() uses both to shift the position. Without a
 * wind the cloud stays where it is but is still drawn.
 */
#include "game/weather/Cloud.h"

#include <algorithm>

#include "game/data/Slices.h"
#include "game/data/VariantTable.h"
#include "game/render/Renderer.h"
#include "game/weather/Wind.h"
#include "game/world/Game.h"
#include "game/world/MotionModelStatic.h"

namespace {
// The drawing enlarges the shadow 13 times and the cloud 5 times.
constexpr float shadowScale = 13;
constexpr float cloudScale = 5;
}

Slice const* Cloud::cloudSlice(Variant v, bool shadow) {
    if (v == Variants::Cloud1)
        return shadow ? &Slices::legacy::cloud_frame_1 : &Slices::legacy::cloud_frame_0;
    if (v == Variants::Cloud2)
        return shadow ? &Slices::legacy::cloud_frame_3 : &Slices::legacy::cloud_frame_2;
    return nullptr;
}

Cloud::Cloud(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::None, std::make_unique<MotionModelStatic>(object.position)),
      variant(object.variant),
      altitude(object.getFloat(LevelData::PropertyKey::Altitude, 0)),
      opacity(object.getFloat(LevelData::PropertyKey::Opacity, 1.0f)) {
    Slice const* cloud = cloudSlice(variant, false);
    // The margin is the larger reach of shadow and cloud on each axis. A shadow 40 wide at
    // altitude 1 reaches 40 x 13 + 250 = 770, against 200 for a cloud of the same width.
    Slice const* shadow = cloudSlice(variant, true);
    // A variant without cloud graphics draws nothing; it still wraps, at the level's edge.
    if (cloud && shadow)
        margin = {
            std::max(float(shadow->sourceWidth) * shadowScale + altitude * 250, float(cloud->sourceWidth) * cloudScale),
            std::max(float(shadow->sourceHeight) * shadowScale + altitude * 400,
                     float(cloud->sourceHeight) * cloudScale)};
}

void Cloud::link(ActorIdMap const& byId) {
    // Clearing first means a level without wind leaves null; with several winds, the first in the
    // map's order is taken.
    wind = nullptr;
    for (auto const& [id, actor] : byId) {
        if (actor && actor->kind() == ActorKind::Wind) {
            wind = static_cast<Wind*>(actor);
            break;
        }
    }
}

float Cloud::think() {
    if (!wind)
        return -1;
    float const dt = game.timer.stepLength();
    Vector2 const w = game.map.levelSize;
    Vector2 const v = wind->velocity * dt;
    Vector2 p = body.getPosition() + v;
    // The wind's sign decides which edge counts, so a cloud waiting beyond the edge it drifts in
    // from is not thrown across. In a level 1000 wide with margin 770, drifting left past -770
    // brings it back at 1770.
    if (v.x <= 0 && p.x + margin.x < 0)
        p.x = w.x + margin.x;
    else if (v.x > 0 && p.x - margin.x > w.x)
        p.x = -margin.x;
    if (v.y <= 0 && p.y + margin.y < 0)
        p.y = w.y + margin.y;
    else if (v.y > 0 && p.y - margin.y > w.y)
        p.y = -margin.y;
    body.setPosition(p);
    return 0;
}

void Cloud::render() { renderer.drawCloud(game.view, body.getPosition(), variant, altitude, opacity); }

void Cloud::actorRemoved(Actor* removed) {
    // Prevents think() from reading the velocity of a wind that is gone.
    if (removed == wind)
        wind = nullptr;
}
