/*
 * Picks the trigger type that fits the class of a level object and builds it from that object.
 * Constructors only read properties, and references to other actors are still ids at this point.
 * The types that have such references resolve them later, in link, so an object may be created
 * before the one it refers to.
 */
#include "game/triggers/TriggerFactory.h"

#include "game/triggers/TriggerCheckpoints.h"
#include "game/triggers/TriggerDelay.h"
#include "game/triggers/TriggerDelayRandom.h"
#include "game/triggers/TriggerDestroyEnemyGenerators.h"
#include "game/triggers/TriggerEnergy.h"
#include "game/triggers/TriggerEnter.h"
#include "game/triggers/TriggerKillAllEnemy.h"
#include "game/triggers/TriggerLogicalAnd.h"
#include "game/triggers/TriggerLogicalNot.h"
#include "game/triggers/TriggerLogicalOr.h"
#include "game/triggers/TriggerLose.h"
#include "game/triggers/TriggerMoney.h"
#include "game/triggers/TriggerPickup.h"
#include "game/triggers/TriggerRemoveMines.h"
#include "game/triggers/TriggerRunOverCount.h"
#include "game/triggers/TriggerSheepAlive.h"
#include "game/triggers/TriggerSheepInPen.h"
#include "game/triggers/TriggerStayAlive.h"
#include "game/triggers/TriggerSwitch.h"
#include "game/triggers/TriggerTimeLimit.h"
#include "game/triggers/TriggerWin.h"

// The caller owns the result. A new trigger class needs both its header and a case here, or its
// objects come out as null.
std::unique_ptr<Actor> createTrigger(Game& game, LevelData::Object const& o) {
    switch (o.cls) {
    case Class::TriggerCheckpoints:
        return std::make_unique<TriggerCheckpoints>(game, o);
    case Class::TriggerDelay:
        return std::make_unique<TriggerDelay>(game, o);
    case Class::TriggerDelayRandom:
        return std::make_unique<TriggerDelayRandom>(game, o);
    // Gets only the class, not the object, because its text is fixed and it reads no properties.
    // The same goes for TriggerKillAllEnemy, TriggerRemoveMines, TriggerSheepInPen and
    // TriggerStayAlive.
    case Class::TriggerDestroyEnemyGenerators:
        return std::make_unique<TriggerDestroyEnemyGenerators>(game, o.cls);
    case Class::TriggerEnergy:
        return std::make_unique<TriggerEnergy>(game, o);
    case Class::TriggerEnter:
        return std::make_unique<TriggerEnter>(game, o);
    case Class::TriggerKillAllEnemy:
        return std::make_unique<TriggerKillAllEnemy>(game, o.cls);
    // And and or gather their inputs through TriggerLogical, while not has a single link through
    // TriggerProxy.
    case Class::TriggerLogicalAnd:
        return std::make_unique<TriggerLogicalAnd>(game, o);
    case Class::TriggerLogicalNot:
        return std::make_unique<TriggerLogicalNot>(game, o);
    case Class::TriggerLogicalOr:
        return std::make_unique<TriggerLogicalOr>(game, o);
    // TriggerLose and TriggerWin add no behaviour to TriggerProxy, so their type and class are
    // what tells them apart.
    case Class::TriggerLose:
        return std::make_unique<TriggerLose>(game, o);
    case Class::TriggerMoney:
        return std::make_unique<TriggerMoney>(game, o);
    case Class::TriggerPickup:
        return std::make_unique<TriggerPickup>(game, o);
    case Class::TriggerRemoveMines:
        return std::make_unique<TriggerRemoveMines>(game, o.cls);
    case Class::TriggerRunOverCount:
        return std::make_unique<TriggerRunOverCount>(game, o);
    case Class::TriggerSheepAlive:
        return std::make_unique<TriggerSheepAlive>(game, o);
    case Class::TriggerSheepInPen:
        return std::make_unique<TriggerSheepInPen>(game, o.cls);
    case Class::TriggerStayAlive:
        return std::make_unique<TriggerStayAlive>(game, o.cls);
    // TriggerSwitch and TriggerTimeLimit advance in think, so evaluating them is not enough to
    // make them change.
    case Class::TriggerSwitch:
        return std::make_unique<TriggerSwitch>(game, o);
    case Class::TriggerTimeLimit:
        return std::make_unique<TriggerTimeLimit>(game, o);
    case Class::TriggerWin:
        return std::make_unique<TriggerWin>(game, o);
    // Null means that the class has no case above, not that building a trigger failed.
    default:
        return nullptr;
    }
}
