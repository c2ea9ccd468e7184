#pragma once

#include "Common/Vector2.h"

class ComicCaption;

// The frames of the screens around the missions. Each handles its keys and
// clicks first and draws only when it stays the current screen.
void runMenus(); // the main menu or the campaign map, over the menu backdrop
void runCredits();
void runCampaignCompleted();
void runMissionObjectives();
void runMissionEnd();
// A caption centred at the bottom of the screen: the hovered level's name on
// the map, and the line that asks for a key at the campaign's end.
void drawCaptionAtBottom(ComicCaption const& caption, Vector2 screenSize);
