/*
 * Raises the rank of all living soldiers, not just the collector's, by writing to their
 * identities. Each soldier notices the change by itself when it is next drawn.
 */
#include "game/squad/PickupRankBoost.h"

#include "game/squad/Recruit.h"
#include "game/units/Controllable.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

bool PickupRankBoost::pickup(Controllable& collector) {
    if (!collector.isControlled())
        return false;
    bool rose = false;
    for (auto const& actor : game.actors) {
        // The kind is tested first, because the cast below and the energy access rely on it.
        if (actor->kind() != ActorKind::Recruit || !actor->getEnergy()->isAlive())
            continue;
        RecruitIdentity& identity = static_cast<Recruit&>(*actor).getIdentity();
        RecruitRank next = NextRank(identity.rank);
        // NextRank giving back the same rank means no rise; one soldier that rises is enough for
        // the first message.
        rose = rose || next != identity.rank;
        identity.rank = next;
    }
    collector.playPickupSound(PickupSoundType::RankBoost);
    game.showHint(rose ? "All skills boosted!" : "All skills already at max!", 2.5f);
    // Used up even when nobody rose.
    return true;
}
