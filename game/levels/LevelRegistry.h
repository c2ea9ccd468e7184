#pragma once

// The compiled levels, found by index or by file name, and the small
// built-in test level, which is not one of them. Index order is the order
// the records are built in, not alphabetical.

#include "game/levels/LevelData.h"

#include <string_view>

int getLevelCount();

// index must be below getLevelCount(); anything else stops the program.
LevelData const& getLevelData(unsigned index);

// The index of the level whose file name is exactly `file` ("menu.xml"),
// or -1.
int findLevelFile(std::string_view file);

LevelData const& getTestLevel();
