/*
 * Keeps the list of soldiers and answers colour and leader queries by scanning it afresh, so no
 * separate tally has to follow a change of colour.
 */
#include "game/squad/TeamList.h"

#include "game/squad/Recruit.h"

#include <algorithm>

void TeamList::addRecruit(Recruit* r) { recruits.push_back(r); }

void TeamList::removeRecruit(Recruit* r) {
    auto it = std::find(recruits.begin(), recruits.end(), r);
    if (it != recruits.end())
        recruits.erase(it);
}

TeamColor TeamList::getUnusedColor(Recruit const* self, TeamColor wish) const {
    // One slot more than there are colours, so a colour indexes it directly.
    bool used[ColorCount + 1] = {};
    for (Recruit const* r : recruits)
        if (r != self && r->getTeamColor() != 0 && r->getTeamColor() <= ColorCount)
            used[r->getTeamColor()] = true;
    if (wish != 0 && wish <= ColorCount && !used[wish])
        return wish;
    // With 1 and 3 used by others and a wish of 3, this gives 2.
    for (TeamColor c = 1; c <= ColorCount; ++c)
        if (!used[c])
            return c;
    return 0;
}

Recruit* TeamList::getLeader(TeamColor c) const {
    for (Recruit* r : recruits)
        if (r->getTeamColor() == c && !r->getLeader())
            return r;
    return nullptr;
}
