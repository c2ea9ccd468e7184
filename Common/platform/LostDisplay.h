#pragma once

// A display that goes away under the running game, as when its X server
// ends: the X library would end the process from inside the frame, with the
// sound device still pulling from the mixer. Watched, the loss is told once
// on standard error and the run quits with status 1 through its own
// shutdown. Nothing on a window system other than X.
void watchForLostDisplay(void* sdlWindow);

// True once the display went away: the window and its context went with it,
// and nothing may wait for the server's answer any more.
bool displayLost();
