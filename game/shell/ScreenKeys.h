#pragma once

#include "Common/KeyCode.h"

struct Input;

// What the screens take as a key press from the frame's events. Auto-repeats
// of a held key never count, so one press acts once.

// A key-down of a key that is not a modifier, the menu key or Escape. Every
// Escape has been acted on by the frame's key handling before any screen
// runs, and one event moves the game by one screen only.
bool anyKeyPressed(Input const& input);
// A key-down of the given key.
bool keyPressed(Input const& input, KeyCode key);
