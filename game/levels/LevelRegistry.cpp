#include "game/levels/LevelRegistry.h"

#include <cstdio>
#include <cstdlib>

// The importer's generated table, in registry order.
extern LevelData const* const levelRecords[];
extern unsigned const levelRecordCount;

int getLevelCount() { return static_cast<int>(levelRecordCount); }

LevelData const& getLevelData(unsigned index) {
    // Callers keep their index in range; stop even in release builds rather
    // than read past the table.
    if (index >= levelRecordCount) {
        std::fprintf(stderr, "getLevelData: index %u is outside the %u levels\n", index, levelRecordCount);
        std::fflush(stderr);
        std::abort();
    }
    return *levelRecords[index];
}

int findLevelFile(std::string_view file) {
    for (unsigned i = 0; i < levelRecordCount; ++i) {
        if (levelRecords[i]->file == file) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
