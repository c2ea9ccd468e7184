#pragma once

// The frames of the screens around the missions. Each handles its keys and
// clicks first and draws only when it stays the current screen.
void runMenus(); // the main menu or the campaign map, over the menu backdrop
void runCredits();
void runCampaignCompleted();
void runMissionObjectives();
void runMissionEnd();
