/*
 * Turns a level object into its actor: structures get the first try, then the class picks an
 * enemy, a generator or an air strike, and an unknown class gives null.
 */
#include "game/world/ActorBuilders.h"

#include "game/enemies/Alien.h"
#include "game/enemies/Brain.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/FurBall.h"
#include "game/enemies/Robot.h"
#include "game/installations/StructureFactory.h"
#include "game/strikes/AirStrike.h"

namespace {

// Enemy is just the template's parameter here, so FurBall fits although it does not derive from
// the Enemy class. The body is on the map before the caller receives the actor.
template <class Enemy>
std::unique_ptr<Actor> placed(Game& game, LevelData::Object const& object) {
    auto enemy = std::make_unique<Enemy>(game, object);
    enemy->place();
    return enemy;
}

} // namespace

std::unique_ptr<Actor> buildEnemyActor(Game& game, LevelData::Object const& object) {
    if (auto structure = createStructure(game, object)) {
        return structure;
    }
    switch (object.cls) {
    case Class::AirStrike:
        return std::make_unique<AirStrike>(game, object);
    case Class::Alien:
        return placed<Alien>(game, object);
    case Class::Brain:
        return placed<Brain>(game, object);
    case Class::EnemyGenerator:
        return std::make_unique<EnemyGenerator>(game, object);
    case Class::FurBall:
        return placed<FurBall>(game, object);
    case Class::Robot:
        return placed<Robot>(game, object);
    default:
        return nullptr;
    }
}
