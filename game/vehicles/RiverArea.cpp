/*
 * Builds the area as a box whose corner is the object's position, empty by default.
 */
#include "game/vehicles/RiverArea.h"

RiverArea::RiverArea(Game&, LevelData::Object const& object) : body(this, BodyMaterial::None) {
    body.setPosition(object.position);
    body.addBox(0, 0, object.getFloat(LevelData::PropertyKey::Width, 0),
                object.getFloat(LevelData::PropertyKey::Height, 0));
}
