#pragma once

#include <string_view>
#include <vector>

#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignProgress.h"

// The questions the map and the mission flow ask of a campaign and its
// progress. Pure queries: nothing here reads or writes the database.
namespace Progress {

// The items that are no scenes, in item order: the levels with map markers.
std::vector<Campaign::Item const*> LevelsForMap(Campaign const& campaign);

// The map level after the last finished one in item order (earlier gaps stay
// open); the first map level when none is finished; null after the last.
Campaign::Item const* NextOpeningItem(CampaignProgress const& progress, Campaign const& campaign);

// Whether level is the campaign's last map level.
bool IsFinalLevel(Campaign const& campaign, std::string_view level);

}
