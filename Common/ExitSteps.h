#pragma once

// The steps that must be done before the process ends, however it ends: a
// quit, a return from main, a call of exit() from inside a library, or the
// fatal path, which leaves by _exit. They stop what runs on threads of its
// own and writes what would otherwise be lost (the sound device, a movie
// being recorded), so they must run before the static objects those use are
// destroyed. Main thread only.
namespace ExitSteps {

// Sets the steps. The first call also has them run at exit(): made after the
// static objects the steps use were built, it runs before those are destroyed.
void set(void (*steps)());
// Runs the steps unless they already ran; later calls do nothing.
void run();

}
