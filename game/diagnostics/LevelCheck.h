#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Game;

// The developer runs that exercise the simulation without drawing.

// Builds every level of the registry once, with all its actors, links and
// search nodes, and writes one line per level to standard error: its file
// name and, when some trigger links name nothing, " {} UNRESOLVED". Leaves
// the world cleared.
void checkLevels(Game& game);

// The triggers (win, lose, not, delay, switch) whose link id is set but
// names no trigger.
uint32_t unresolvedTriggerLinks(Game& game);

// " {} UNRESOLVED" for a count above 0, else the empty text.
std::string unresolvedText(uint32_t count);

// Standard error gets "No level named '{}'. Levels are:" and the level list,
// for a soak run whose level is not found.
void printSoakLevelMissing(std::string_view name);
