#pragma once

#include "Common/Vector2.h"

// The frames of a played mission: the squad takes the player's input, the
// world steps, the end of the mission is waited for, and the world is drawn
// with its captions; and the abort prompt over the frozen mission.
void runPlaying();
void runAbortPrompt();
// What the played world shows over itself while a camera looks at it: the
// keys hint, the world's hint, and the grenade count and objectives in play
// or the skip line of a skippable scene.
void drawPlayedCaptions(Vector2 screenSize);
// The abort prompt pauses the whole mix and the music; play resumes both.
void pauseMission(bool paused);
