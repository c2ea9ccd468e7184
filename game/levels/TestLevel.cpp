/*
 * Builds a small level in code, in the same LevelData form as the compiled records, the first time
 * getTestLevel() is called. Later calls return the same constant object.
 */
#include "game/levels/LevelRegistry.h"

#include "game/data/VariantTable.h"

namespace {

using Key = LevelData::PropertyKey;

LevelData makeTestLevel() {
    LevelData level;
    level.file = "test.xml";
    level.title = "Test level";
    level.mineDetector = 1;
    level.grenades = 9;
    level.width = 9;
    level.height = 9;
    level.tileWidth = 256;
    level.tileHeight = 256;
    // 9 tiles of 256 make 2304, so the level fills its grid exactly.
    level.size = Vector2{2304.0f, 2304.0f};
    // 81 ids for the 9 by 9 grid; each source line holds three rows of nine.
    level.tiles = {
        0, 1, 4, 0, 9, 5, 0, 4, 1, 5, 0, 1, 4, 9, 0, 5, 1, 0, 1, 4, 0, 5, 9, 1, 0, 4, 5,
        0, 5, 4, 1, 9, 4, 1, 0, 4, 8, 8, 8, 8, 7, 0, 4, 5, 1, 4, 0, 5, 1, 0, 5, 1, 4, 0,
        1, 5, 0, 4, 1, 0, 4, 5, 4, 0, 4, 1, 0, 5, 4, 0, 1, 5, 5, 1, 4, 5, 1, 0, 4, 0, 0,
    };
    level.objects = {
        {Class::PlayerStartMark, 1, Vector2{1114.0f, 1114.0f}, 3, 0, {{Key::RecruitCastId, "1"}}},
        {Class::Car, 2, Vector2{800.0f, 1152.0f}, 2, Variants::WhiteCar, {{Key::FlatBattery, "0"}}},
        {Class::Tank, 3, Vector2{1152.0f, 640.0f}, 2, Variants::Tank, {{Key::FlatBattery, "0"}}},
    };
    return level;
}

} // namespace

LevelData const& getTestLevel() {
    // A local static is built once, even with several threads, and the returned reference stays
    // valid until the program exits.
    static const LevelData level = makeTestLevel();
    return level;
}
