#pragma once

#include "Common/Input.h"
#include "Common/Screen.h"

// The per-process services of the shell, bundled in one record. The shell only
// holds and wires them; each member's own class says what it does.
struct Engine {
    Input input;
    Screen screen;
};
