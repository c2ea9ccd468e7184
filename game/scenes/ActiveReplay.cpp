/*
 * Steps through a replay's events by game time, with nextEvent as the place kept between updates.
 */
#include "game/scenes/ActiveReplay.h"

#include "game/units/Speaker.h"
#include "game/world/Actor.h"

void ActiveReplay::update(float now) {
    if (!replay || !actor)
        return;
    Speaker* speaker = actor->getSpeaker();
    if (!speaker)
        return;
    while (size_t(nextEvent) < replay->events.size()) {
        ReplayEvent const& event = replay->events[size_t(nextEvent)];
        // Event times count from the start: begun at 10, an event at 2.5 is due at 12.5. The first
        // one not due ends the loop, so events must be in time order.
        if (startTime + event.time > now)
            break;
        // Only the pointer's path turns the figure; clicks and keys pass.
        if (event.type == 0)
            speaker->lookAt({event.x, event.y});
        nextEvent += 1;
    }
}

void ActiveReplay::actorRemoved(Actor* removed) {
    if (removed == actor)
        actor = nullptr;
}
