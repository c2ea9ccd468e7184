#pragma once

#include "game/scenes/Replay.h"

// The pointer tracks recorded over the tutorial level: the pointer's path
// (type 0), clicks where it stood (type 1) and key actions (types 2 to 4).
// Constant data, ready before any initialiser reads it.
extern ReplayEvent const tutorial1Track[980];
extern ReplayEvent const tutorial2Track[175];
