/*
 * Runs developer checks on levels and writes the results to standard error. checkLevels builds
 * each registry level in the given game, has unresolvedTriggerLinks count the proxies left
 * unlinked, and appends unresolvedText to the file name; printSoakLevelMissing only reads the
 * registry.
 */
#include "game/diagnostics/LevelCheck.h"

#include <cstdio>

#include <fmt/format.h>

#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/triggers/TriggerProxy.h"
#include "game/world/Game.h"
#include "game/world/LevelStart.h"

uint32_t unresolvedTriggerLinks(Game& game) {
    uint32_t count = 0;
    for (auto& a : game.actors) {
        Trigger* t = a->getTrigger();
        if (!t)
            continue;
        Class c = t->getClass();
        // The trigger factory makes a proxy for each of these classes.
        bool proxy = c == Class::TriggerWin || c == Class::TriggerLose || c == Class::TriggerLogicalNot ||
                     c == Class::TriggerDelay || c == Class::TriggerSwitch;
        if (!proxy)
            continue;
        // The cast is unchecked and relies on the class test above; a class added to that test
        // must have a TriggerProxy as its actor too.
        auto& p = static_cast<TriggerProxy&>(*a);
        if (p.linkId != 0 && !p.linked)
            ++count;
    }
    return count;
}

std::string unresolvedText(uint32_t count) { return count ? fmt::format(" {} UNRESOLVED", count) : std::string(); }

void checkLevels(Game& game) {
    for (int i = 0; i < getLevelCount(); ++i) {
        LevelData const& level = getLevelData(unsigned(i));
        game.clear();
        // A new roster for each level keeps recruits of one level out of the next.
        CampaignRoster roster;
        startLevelWorld(game, level, uint32_t(i), roster);
        std::fputs(fmt::format("{}{}\n", level.file, unresolvedText(unresolvedTriggerLinks(game))).c_str(), stderr);
    }
    game.clear();
}

void printSoakLevelMissing(std::string_view name) {
    std::string text = fmt::format("No level named '{}'. Levels are:\n", name);
    for (int i = 0; i < getLevelCount(); ++i)
        text += fmt::format("  {:>2}  {}\n", i, getLevelData(unsigned(i)).file);
    std::fputs(text.c_str(), stderr);
}
