#pragma once

#include <cstdint>
#include <string>

class Game;
class PlayerControls;

// The headless soak run: 3600 fixed steps of the loaded level with a scripted
// player that walks, boards vehicles, rides rafts, uses teleports, throws
// grenades, splits the squad and takes damage on a fixed schedule. Every 600
// steps and at the end it writes a trace line to standard error (state name,
// soldiers' and aliens' energies), so that two runs can be compared.
void runSoak(Game& game, PlayerControls& controls);

// The trace line of one step.
std::string soakTrace(Game& game, int step);
