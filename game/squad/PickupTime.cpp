/*
 * Changes the speed of time and leaves a PickupTimeReset actor behind to undo it. The duration is
 * 10 / factor in game time: about 3.3 for factor 3 and about 33.3 for factor 0.3.
 */
#include "game/squad/PickupTime.h"

#include "game/squad/PickupTimeReset.h"
#include "game/units/Controllable.h"
#include "game/world/Game.h"

#include <algorithm>
#include <memory>

bool PickupTime::pickup(Controllable& collector) {
    if (!collector.isControlled())
        return false;
    collector.playPickupSound(factor <= 1 ? PickupSoundType::TimeSlow : PickupSoundType::TimeFast);
    game.timer.speedFactor = std::clamp(factor, 0.1f, 100.0f);
    // Must run before the new reset is added, or it would remove that one as well.
    PickupTimeReset::removePreviousInstances(game);
    game.addActor(std::make_unique<PickupTimeReset>(game, game.timer.time, 10 / factor));
    return true;
}
