/*
 * Builds the points that a level places, each with a 20 by 20 body at the object's position.
 * createMark() picks the class, puts the body on the map and hands the actor to the caller.
 */
#include "game/squad/Mark.h"

#include "game/squad/CheckpointMark.h"
#include "game/squad/LinkedMark.h"
#include "game/squad/PlayerStartMark.h"
#include "game/squad/SheepPenMark.h"
#include "game/world/Game.h"

Mark::Mark(Game& game, LevelData::Object const& object) : game(game), body(this, BodyMaterial::Mark) {
    body.setPosition(object.position);
    body.addBox(20, 20);
}

// Linked, start and pen marks share the kind of a plain mark, so they pass this test too; a
// checkpoint mark gives null.
Mark* asMark(Actor* actor) { return actor && actor->kind() == ActorKind::Mark ? static_cast<Mark*>(actor) : nullptr; }

std::unique_ptr<Actor> createMark(Game& game, LevelData::Object const& object) {
    std::unique_ptr<Mark> mark;
    switch (object.cls) {
    case Class::CheckpointMark:
        mark = std::make_unique<CheckpointMark>(game, object);
        break;
    case Class::LinkedMark:
    case Class::RiverMark:
        mark = std::make_unique<LinkedMark>(game, object);
        break;
    case Class::Mark:
        mark = std::make_unique<Mark>(game, object);
        break;
    case Class::PlayerStartMark:
        mark = std::make_unique<PlayerStartMark>(game, object);
        break;
    case Class::SheepPenMark:
        mark = std::make_unique<SheepPenMark>(game, object);
        break;
    // Returning here keeps the code below from reading an empty pointer.
    default:
        return nullptr;
    }
    // The map receives the address of a body inside the mark, so the body must leave the map
    // before the mark is destroyed.
    game.map.add(&mark->body);
    return mark;
}
