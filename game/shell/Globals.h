#pragma once

#include "Common/Parameters.h"
#include "Common/Vector2.h"
#include "Common/VideoCapture.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignProgress.h"
#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelData.h"
#include "game/render/CameraSwitcher.h"
#include "game/scenes/ComicCaption.h"
#include "game/screens/AbortPrompt.h"
#include "game/screens/CampaignCompletedScreen.h"
#include "game/screens/CampaignMapScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MenuBackground.h"
#include "game/screens/MissionEndScreen.h"
#include "game/screens/MissionObjectivesScreen.h"
#include "game/shell/AppScreen.h"
#include "game/shell/Engine.h"
#include "game/squad/PlayerControls.h"
#include "game/world/Game.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The shell's long-lived objects. All are defined in Globals.cpp, in the order
// they must be constructed (engine first), and destroyed in reverse at exit.
extern Engine engine;
// The world being played.
extern Game game;
// The main campaign's roster and finished levels.
extern CampaignRoster campaignRoster;
extern CampaignProgress campaignProgress;
extern Parameters parameters;
// The save folder, set at start-up.
extern std::filesystem::path doc;
// The working folder at start-up: --capture names are relative to it.
extern std::filesystem::path launchDir;
// The movie capture of --capture; idle otherwise.
extern VideoCapture videoCapture;
// The shell's own copy of the level being played; the world reads this one.
extern LevelData currentLevel;
extern ComicCaption keysHintCaption;
extern ComicCaption mapLevelCaption;
extern ComicCaption skipCaption;
extern ComicCaption continueCaption;
extern ComicCaption objectivesCaption;
extern std::string objectivesText;
extern MainMenu mainMenu;
extern AbortPrompt abortPrompt;
extern CreditsScreen creditsScreen;
extern CampaignCompletedScreen campaignCompletedScreen;
extern MissionEndScreen missionEndScreen;
extern MissionObjectivesScreen missionObjectivesScreen;
// Owns a second world, behind the menus.
extern MenuBackground menuBackground;
extern CampaignMapScreen campaignMapScreen;

extern AppScreen appScreen;
extern AppScreen previousScreen;
extern PlayerControls playerControls;
// The campaign item being played (a level or a scene), or null.
extern Campaign::Item const* currentCampaignItem;
// The level that follows the scene being played, or -1 and null.
extern int32_t queuedLevelIndex;
extern Campaign::Item const* queuedCampaignItem;
extern int32_t currentLevelIndex;
extern uint8_t waitForMouseRelease;
extern uint8_t testLevelActive;
// How many map levels the debug keys "-" and "=" count as finished.
extern int32_t debugProgress;
extern uint32_t talkLineIndex;
// Where the camera looks, in world units, and whether it has settled there since the level started.
extern Vector2 cameraTarget;
extern uint8_t cameraSettled;
// The played world's cameras and the indices createCameras gave them.
extern CameraSwitcher cameraSwitcher;
extern int32_t targetTrackCamera;
extern int32_t manualCamera;
extern int32_t freeLookCamera;
