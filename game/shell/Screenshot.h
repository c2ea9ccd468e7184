#pragma once

class BackBuffer;

// For tests and for looking at the game without a screen: when
// BRAKMOOR_SCREENSHOT names a PNG file, the back buffer of frame
// BRAKMOOR_SCREENSHOT_FRAME (default 30) is saved there and the game quits.
namespace Screenshot {

void afterPresent(BackBuffer const& backBuffer);

}
