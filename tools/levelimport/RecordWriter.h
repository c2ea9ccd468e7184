#pragma once

// Writes the compiled records as C++: one source per record holding plain
// constant arrays and the record built from them, a header declaring every
// record, and the table the registry reads. Output is text only; main.cpp
// decides where it goes.

#include "tools/levelimport/SourceLevel.h"

#include <string>
#include <vector>

class RecordWriter {
public:
    static std::string header(const std::vector<SourceLevel>& levels);
    static std::string table(const std::vector<SourceLevel>& levels);
    static std::string record(const SourceLevel& level);
    // "levelData_39.cpp" for the record levelData_39.
    static std::string recordFileName(const SourceLevel& level);
};
