#pragma once

#include "game/campaign/Campaign.h"

// The campaign's headquarters scenes, played in the world on their stage.

// Starts the item's scene in the played world, which already holds its stage;
// false when the table has no such scene.
bool startScene(Campaign::Item const& item);
// Whether Escape may end the item's scene.
bool sceneSkippable(Campaign::Item const& item);
// Escape during a scene item: ends a scene that may be skipped.
void skipScene(Campaign::Item const& item);
