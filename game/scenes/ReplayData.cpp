/*
 * Holds the replay table and looks up a track by exact name, scanning from the front and handing
 * out a pointer into the table itself, so a caller owns nothing and frees nothing.
 */
#include "game/scenes/Replay.h"
#include "game/scenes/TutorialReplays.h"

#include <algorithm>
#include <iterator>

std::vector<Replay> const replayData = {
    // The headquarters scenes turn their two speakers toward each other.
    {"hq-blueaimright.xml", {{0, 0, 1850.53f, 341.58f}}},
    {"hq-greenaimleft.xml", {{0, 0, 0.53f, 341.58f}}},
    {"tutorial1.xml", {std::begin(tutorial1Track), std::end(tutorial1Track)}},
    {"tutorial2.xml", {std::begin(tutorial2Track), std::end(tutorial2Track)}},
};

Replay const* findReplay(std::string_view name) {
    auto it =
        std::find_if(replayData.begin(), replayData.end(), [name](Replay const& r) { return r.levelFile == name; });
    return it == replayData.end() ? nullptr : &*it;
}
