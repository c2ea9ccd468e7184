#pragma once

#include <string>

#include "game/levels/LevelData.h"

// The object's ObjectiveText, read whether or not HasObjective is set; empty when absent.
inline std::string objectiveText(LevelData::Object const& object) {
    LevelData::Property const* p = object.find(LevelData::PropertyKey::ObjectiveText);
    return p ? std::string(p->value) : std::string();
}

inline bool hasObjective(LevelData::Object const& object) {
    return object.getBool(LevelData::PropertyKey::HasObjective, false);
}
