#pragma once

// The frames of a played mission: the squad takes the player's input, the
// world steps, the end of the mission is waited for, and the world is drawn
// with its captions; and the abort prompt over the frozen mission.
void runPlaying();
void runAbortPrompt();
// The abort prompt pauses the whole mix and the music; play resumes both.
void pauseMission(bool paused);
