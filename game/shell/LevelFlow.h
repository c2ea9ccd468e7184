#pragma once

#include "game/campaign/Campaign.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Animation;

// The main campaign's name, also its key in the progress database.
inline constexpr std::string_view MainCampaignName = "brakmoor";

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
// Starts a level the way the campaign asks for it: a scene item plays its
// scene on its stage, a level with objectives opens its briefing, any other
// level (or a null item) is played at once.
void playLevel(int32_t index, Campaign::Item const* item);
// Starts a map level at index (item may be null): when the main campaign
// plays a scene just before the item, that scene comes first on its stage and
// the level waits in the queue; otherwise the level is played at once.
void playCampaignLevel(int32_t index, Campaign::Item const* item);
// A scene item is over: the level queued behind it starts, else the map shows.
void endSceneItem();
// Play goes on without simulating the time spent on other screens.
void resumePlay();
// The debug keys: the first n map levels count as finished, and are saved so.
void setCampaignProgress(int32_t n);
// Gives the camera switcher its three cameras; the tracking one is current.
void createCameras();
// The current level's file name without its ".xml".
std::string levelBaseName();
// One line per level on standard error: "  {:>2}  {}".
void printLevels();
// Records the squad after a won or lost mission and saves the roster:
// survivors of a won one are promoted, the soldiers lost leave the roster.
// The level won, when not empty, is saved with it in one transaction, so that
// a kill keeps the win and the promotions together or neither.
void updateRoster(bool won, std::string_view wonLevel);
// The end of a mission, once its wait is over: a win is recorded and the
// map updated; the roster learns the squad's fate; then the debriefing, or
// the campaign's end after its final level.
void finishMission(bool won);
// Replaces every frame's slice by its hotspot-folded copy.
void resolveAnimation(Animation& animation);
