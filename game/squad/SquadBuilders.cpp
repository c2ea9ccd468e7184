/*
 * Turns level objects and recruit data into squad actors. An object goes to the mark factory, then
 * to the pickup factory, and only then to a switch on its class; recruits are built directly from
 * their identity.
 */
#include "game/world/ActorBuilders.h"

#include "game/squad/Mark.h"
#include "game/squad/Pickup.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitImpostor.h"
#include "game/weapons/Mine.h"
#include "game/world/Actor.h"

std::unique_ptr<Actor> buildSquadActor(Game& game, LevelData::Object const& object) {
    if (auto mark = createMark(game, object))
        return mark;
    if (auto pickup = createPickup(game, object))
        return pickup;
    switch (object.cls) {
    case Class::Mine: {
        auto mine = std::make_unique<Mine>(game, object);
        // Placing is a separate step after construction, done here so that the caller receives an
        // actor already placed.
        mine->place();
        return mine;
    }
    case Class::RecruitImpostor: {
        auto impostor = std::make_unique<RecruitImpostor>(game, object);
        impostor->place();
        return impostor;
    }
    default:
        // Null means that the object is of no class handled here.
        return nullptr;
    }
}

std::unique_ptr<Actor> buildRecruit(Game& game, Vector2 position, int castId, RecruitIdentity const& identity,
                                    bool stillFigure) {
    auto recruit = std::make_unique<Recruit>(game, position, castId, identity, stillFigure);
    recruit->place();
    return recruit;
}
