#include "game/shell/Globals.h"

// Construction order matters: these are built in the order written here.
Engine engine;
Game game;
Parameters parameters;
std::filesystem::path doc;
std::filesystem::path launchDir;

AppScreen appScreen = AppScreen::Playing;
