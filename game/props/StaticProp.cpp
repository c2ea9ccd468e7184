/*
 * Gives level objects a fixed body and a sprite. The factory builds the prop for the object's
 * class and then calls place(); a prop that is only constructed has its boxes but is not yet on
 * the map.
 */
#include "game/props/StaticProp.h"

#include "game/props/Barrel.h"
#include "game/props/Barrier.h"
#include "game/props/Building.h"
#include "game/props/Decal.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/world/Game.h"

StaticProp::StaticProp(Game& game, LevelData::Object const& object, BodyMaterial material, uint16_t layer)
    : StaticProp(game, object.position, object.variant, material, layer) {}

StaticProp::StaticProp(Game& game, Vector2 position, Variant variant, BodyMaterial material, uint16_t layer)
    : game(game),
      body(this, material),
      variant(variant),
      layer(layer) {
    body.setPosition(position);
    for (Box const& box : variantBoxes(variant))
        body.addBox(box);
}

// The map receives the address of a member, so the prop must not be moved in memory while the map
// uses it.
void StaticProp::place() { game.map.addStatic(&body); }

void StaticProp::render() { renderer.drawVariantSprite(game.view, body.getPosition(), variant, layer, 1.0f, 1.0f); }

std::unique_ptr<Actor> createStaticProp(Game& game, LevelData::Object const& object) {
    std::unique_ptr<StaticProp> prop;
    switch (object.cls) {
    case Class::Barrel:
        prop = std::make_unique<Barrel>(game, object);
        break;
    case Class::Barrier:
        prop = std::make_unique<Barrier>(game, object);
        break;
    case Class::Building:
        prop = std::make_unique<Building>(game, object);
        break;
    // A Decal is not a StaticProp and has no body to place, so it leaves before place().
    case Class::Decal:
        return std::make_unique<Decal>(game, object);
    default:
        return nullptr;
    }
    prop->place();
    return prop;
}
