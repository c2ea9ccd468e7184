/*
 * Answers campaign questions by scanning the items in order and skipping cutscenes; returned
 * pointers lead into the campaign's own list and last only while that list stays unchanged.
 */
#include "game/campaign/Progress.h"

namespace Progress {

std::vector<Campaign::Item const*> LevelsForMap(Campaign const& campaign) {
    std::vector<Campaign::Item const*> levels;
    for (Campaign::Item const& item : campaign.items)
        if (!item.isCutscene)
            levels.push_back(&item);
    return levels;
}

Campaign::Item const* NextOpeningItem(CampaignProgress const& progress, Campaign const& campaign) {
    std::vector<Campaign::Item> const& items = campaign.items;
    size_t from = 0;
    // The last finished level decides: with levels A, B, C and only B finished, from ends at 2 and
    // C is returned, though A is still open.
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].isCutscene && progress.hasFinishedLevel(items[i].level))
            from = i + 1;
    for (size_t i = from; i < items.size(); ++i)
        if (!items[i].isCutscene)
            return &items[i];
    return nullptr;
}

bool IsFinalLevel(Campaign const& campaign, std::string_view level) {
    for (auto item = campaign.items.rbegin(); item != campaign.items.rend(); ++item)
        if (!item->isCutscene)
            return item->level == level;
    return false;
}

}
