#pragma once

#include <cstdint>

// The frame clock in seconds of real time. Screens and interface timers run on
// it; the world keeps its own fixed-step game clock. Main thread only.
namespace Realtime {

// Seconds since init, as of the last update.
extern double now;
// now minus the previous now.
extern double dt;
// When above 0, each update moves now on by exactly this many seconds instead
// of reading the clock, so that a frame's picture can be repeated.
extern double steadyStep;

void init();
// Called first in every frame.
void update();
// Sleeps on through interrupting signals.
void sleep(uint32_t ms);

}
