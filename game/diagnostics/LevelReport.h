#pragma once

#include "game/levels/LevelData.h"

#include <cstdint>
#include <string>
#include <string_view>

// The developer's consistency check of a campaign against the compiled
// levels, printed to standard output: one line per campaign item (the level
// it plays with counts of the objects that matter and warnings about missing
// essentials, the scene it plays, or that its level is not compiled in), then
// the compiled levels the campaign never plays. It reads constant tables and
// changes nothing.
void printLevelReport(std::string_view campaign);

// The report's line for one level: its running number among the level lines,
// its registry index, its object counts and its notes.
std::string levelReportLine(uint32_t number, int index, LevelData const& level);
