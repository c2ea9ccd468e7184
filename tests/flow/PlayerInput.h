#pragma once

#include "Common/Vector2.h"
#include "Common/platform/AppEvent.h"
#include "game/world/Box.h"

#include <cstdint>

// The player's mouse and keys, handed to the game's event entry point as the
// platform would hand them: points are on the virtual screen, and the events
// carry them in the window's drawable pixels, letterbox bars included.

void moveMouse(Vector2 p);
// A left button event at p.
void mouse(AppEventType type, Vector2 p);
// A left click: the move there, the button down and up, all before the next frame.
void click(Vector2 p);
void key(AppEventType type, uint32_t code, bool repeat = false);
// A key-down and its key-up, each time, all before the next frame.
void press(uint32_t code, int times = 1);
Vector2 centre(Box const& b);
