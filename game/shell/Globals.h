#pragma once

#include "Common/Parameters.h"
#include "game/shell/AppScreen.h"
#include "game/shell/Engine.h"
#include "game/world/Game.h"

#include <filesystem>

// The shell's long-lived objects. All are defined in Globals.cpp, in the order
// they must be constructed (engine first), and destroyed in reverse at exit.
extern Engine engine;
// The world being played.
extern Game game;
extern Parameters parameters;
// The save folder, set at start-up.
extern std::filesystem::path doc;
// The working folder at start-up: --capture names are relative to it.
extern std::filesystem::path launchDir;

extern AppScreen appScreen;
