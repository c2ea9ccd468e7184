#pragma once

#include <cstdint>
#include <vector>

class Recruit;

// A squad's grouping number: 0 none, 1 to 6 a squad. Nothing draws it.
using TeamColor = uint8_t;

// Every soldier that is placed and alive, in placing order, and the team
// colours they use, so that no two squads share one.
class TeamList {
public:
    static constexpr TeamColor ColorCount = 6;

    void addRecruit(Recruit* r);
    // Erases the first entry equal to r; nothing when absent.
    void removeRecruit(Recruit* r);
    // The wish when no one else uses it, else the lowest colour no one else
    // uses, else 0.
    TeamColor getUnusedColor(Recruit const* self, TeamColor wish) const;
    // The first member of colour c without a leader: the head of its column.
    Recruit* getLeader(TeamColor c) const;
    void clear() { recruits.clear(); }

    std::vector<Recruit*> recruits;
};
