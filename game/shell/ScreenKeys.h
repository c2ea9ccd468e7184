#pragma once

#include "Common/KeyCode.h"

struct Input;

// What the screens take as a key press from the frame's events. Auto-repeats
// of a held key never count, so one press acts once.

// A key-down of a key that is not a modifier or the menu key; Escape counts
// only when asked for, since on some screens it leads elsewhere.
bool anyKeyPressed(Input const& input, bool escapeCounts);
// A key-down of the given key.
bool keyPressed(Input const& input, KeyCode key);
