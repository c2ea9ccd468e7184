/*
 * Turns a level object into one of four concrete installations and hands its ownership to the
 * caller as a plain Actor. Each case builds the actor first and calls place() second, since
 * constructing a turret or saucer does not put its body in the map.
 */
#include "game/installations/StructureFactory.h"

#include "game/installations/Bulb.h"
#include "game/installations/LaserTurret.h"
#include "game/installations/Saucer.h"
#include "game/weapons/Mine.h"

std::unique_ptr<Actor> createStructure(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::Bulb: {
        auto bulb = std::make_unique<Bulb>(game, object);
        bulb->place();
        return bulb;
    }
    case Class::LaserTurret: {
        auto turret = std::make_unique<LaserTurret>(game, object);
        turret->place();
        return turret;
    }
    case Class::Mine: {
        auto mine = std::make_unique<Mine>(game, object);
        mine->place();
        return mine;
    }
    case Class::Saucer: {
        auto saucer = std::make_unique<Saucer>(game, object);
        saucer->place();
        return saucer;
    }
    default:
        return nullptr;
    }
}
