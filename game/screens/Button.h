#pragma once

#include "game/world/Box.h"

#include <cstdint>

struct GUI;
struct Input;

// One clickable area of a screen, built by its caller for one frame: a menu
// row, a map marker, the map's close box, a page clicked anywhere to go on.
struct Button {
    int64_t id = 0; // fixed per widget, never 0
    Box rect;       // in virtual-screen units, the units of the input positions
    uint32_t disabled = 0;
};

// Runs the frame's input events against the button; true when it was clicked
// on this frame: pressed on it and released over it (possibly frames later),
// or Enter pressed while it is hot, again on each auto-repeat of a held
// Enter. A caller that must not be clicked by a held key leaves the repeats
// out of the events it passes.
bool ProcessButton(GUI& gui, Input const& input, Button const& button);
