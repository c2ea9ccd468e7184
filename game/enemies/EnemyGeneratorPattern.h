#pragma once

// The spawn-script language of enemy generators: statements separated by
// commas, words by spaces and tabs ("spawn Alien 3 2, delay 5, run 0").
// Scripts are level text, so parsing never fails: a statement it does not
// understand is dropped, an unknown class reads as Unknown and an unreadable
// number as 0.

#include "game/enemies/EnemyGeneratorInstruction.h"

#include <string_view>
#include <vector>

std::vector<EnemyGeneratorInstruction> ParseEnemyGeneratorPattern(std::string_view text);

// The number words of a script. Whole numbers read like integer level
// properties; seconds read like the C library's strtof in the C locale,
// whatever the process locale is, with a non-finite result reading as 0.
std::int32_t ParseEnemyGeneratorInt(std::string_view word);
float ParseEnemyGeneratorSeconds(std::string_view word);
