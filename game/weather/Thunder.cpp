/*
 * Waits out the delay in game time, then plays the sound and removes itself.
 */
#include "game/weather/Thunder.h"

#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/world/Game.h"

float Thunder::think() {
    if (game.timer.time - startTime < delay)
        return 0;
    PlaySound(Sounds::Thunder(), 1.0f);
    game.removeActor(this);
    return -1;
}
