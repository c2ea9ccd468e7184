#pragma once

class BackBuffer;

// For tests and for looking at the game without a screen: when
// BRAKMOOR_SCREENSHOT names a PNG file, the back buffer of frame
// BRAKMOOR_SCREENSHOT_FRAME (default 30) is saved there and the game quits.
// BRAKMOOR_SCREENSHOT_STEADY=1 runs the frame clock at exactly 60 frames a
// second whatever the real pace, so that a frame shows the same picture on
// every run: what comparing the pictures of two builds needs. Start-up then
// lets the frames consume the mix instead of a sound device
// (SteadyAudioOutput), since sounds end at the pace of whatever consumes it.
namespace Screenshot {

// Before the first frame.
void setupClock();

void afterPresent(BackBuffer const& backBuffer);

}
