/*
 * Defines the objects and plain variables that the shell's functions share, each with the value it
 * holds until start-up or the level flow sets it.
 */
#include "game/shell/Globals.h"

// Construction order matters: these are built in the order written here.
Engine engine;
Game game;
CampaignRoster campaignRoster;
CampaignProgress campaignProgress;
Parameters parameters;
std::filesystem::path doc;
std::filesystem::path launchDir;
VideoCapture videoCapture;
// Keeps the address of the game's map, so game has to be defined above it.
CameraSwitcher cameraSwitcher{&game.map};
LevelData currentLevel;
ComicCaption keysHintCaption;
ComicCaption mapLevelCaption;
ComicCaption skipCaption;
ComicCaption continueCaption;
ComicCaption objectivesCaption;
std::string objectivesText;
MainMenu mainMenu;
AbortPrompt abortPrompt;
CreditsScreen creditsScreen;
CampaignCompletedScreen campaignCompletedScreen;
MissionEndScreen missionEndScreen;
MissionObjectivesScreen missionObjectivesScreen;
MenuBackground menuBackground;
CampaignMapScreen campaignMapScreen;

// Differs from previousScreen, so the first frame resets the GUI unless start-up changes either of
// them.
AppScreen appScreen = AppScreen::Playing;
AppScreen previousScreen = AppScreen::MainMenu;
PlayerControls playerControls;
Campaign::Item const* currentCampaignItem = nullptr;
int32_t queuedLevelIndex = -1;
Campaign::Item const* queuedCampaignItem = nullptr;
int32_t currentLevelIndex = 0;
uint8_t waitForMouseRelease = 0;
uint8_t testLevelActive = 0;
int32_t debugProgress = 0;
uint32_t talkLineIndex = 0;
Vector2 cameraTarget;
uint8_t cameraSettled = 0;
// The value -1 means that createCameras has not yet added the camera.
int32_t targetTrackCamera = -1;
int32_t manualCamera = -1;
int32_t freeLookCamera = -1;
