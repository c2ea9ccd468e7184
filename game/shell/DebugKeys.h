#pragma once

#include "Common/KeyCode.h"

// The developer's keys while a level is played with --debug, and the two
// status lines drawn over the played world.
void handleDebugKey(KeyCode key);
void drawStatusLines();
