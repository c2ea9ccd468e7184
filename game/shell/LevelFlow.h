#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Animation;

// Moving the played world from level to level: finding a level by name,
// copying its record and starting it, and what every level start needs.
// Main thread only.

// The ASCII letters and digits of the text, in order, letters in lower case.
std::string normalizeLevelName(std::string_view name);
// The first level whose file name is name + ".xml"; failing that, the first
// whose normalised file name is the normalised name + "xml"; else -1.
int32_t findLevel(std::string const& name);
// Plays the record at index, wrapped into the registry (-1 is the last level).
void loadLevel(int32_t index);
void loadTestLevel();
// Puts the shell's copy of the current level into the world.
void startLevel();
// Gives the camera switcher its three cameras; the tracking one is current.
void createCameras();
// The current level's file name without its ".xml".
std::string levelBaseName();
// One line per level on standard error: "  {:>2}  {}".
void printLevels();
// Records the squad after a mission: survivors of a won one are promoted.
void updateRoster(bool won);
// Replaces every frame's slice by its hotspot-folded copy.
void resolveAnimation(Animation& animation);
