#pragma once

#include <string>
#include <string_view>
#include <vector>

// The finished levels of one campaign, in the order they were won, each once.
// A plain record: the progress database fills and stores it.
class CampaignProgress {
public:
    bool hasFinishedLevel(std::string_view level) const;
    // Adds the level unless it is already there (names compare byte for byte).
    void finishLevel(std::string_view level);

    std::vector<std::string> finished;
};
