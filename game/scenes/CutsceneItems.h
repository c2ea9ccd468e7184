#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/scenes/Cutscene.h"

// Builders of the cutscene table's entries, one a type; every field the type
// does not use stays zero or empty.
namespace CutsceneItems {

// The roles go to the soldiers at hand, so the identities are never read.
Cutscene::Item talk(float time, std::string_view dialog, std::vector<int32_t> roles);
// Each role goes to the speaker with the entry's id.
Cutscene::Item talkCast(float time, std::string_view dialog, std::vector<Cutscene::CastEntry> cast);
Cutscene::Item caption(float time, float duration, std::string_view text);
Cutscene::Item camera(float time, Vector2 point);
Cutscene::Item replay(float time, std::string_view name, uint32_t identity);
// Entries of the other types keep their place in the timing and do nothing.
Cutscene::Item inert(uint32_t type, float time);

}
