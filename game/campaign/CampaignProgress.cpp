/*
 * Keeps the list free of repeats by searching it before each append, which also preserves winning
 * order.
 */
#include "game/campaign/CampaignProgress.h"

#include <algorithm>

bool CampaignProgress::hasFinishedLevel(std::string_view level) const {
    return std::find(finished.begin(), finished.end(), level) != finished.end();
}

void CampaignProgress::finishLevel(std::string_view level) {
    if (!hasFinishedLevel(level))
        finished.emplace_back(level);
}
