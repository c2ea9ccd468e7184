#pragma once

// The game clock every actor schedules against. It is never reset, so it runs
// on across levels; a speed factor above 1 makes each step cover less time.
struct GameTimer {
    float time = 0;
    float stepsPerSecond = 60;
    float speedFactor = 1.0f;

    // The game time one step covers.
    float stepLength() const { return 1.0f / (stepsPerSecond * speedFactor); }
};
