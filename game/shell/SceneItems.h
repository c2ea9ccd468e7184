#pragma once

#include "game/campaign/Campaign.h"

// Where the campaign's headquarters scenes play. The game has no scenes to
// play yet, so both calls find none: the flow then goes on as it does when a
// scene has ended.

// Starts the item's scene in the played world, which already holds its stage;
// false when there is no such scene.
bool startScene(Campaign::Item const& item);
// Escape during a scene item: ends a scene that may be skipped.
void skipScene(Campaign::Item const& item);
