#pragma once

// Writes the compiled records as C++: each record as plain constant arrays
// and the record built from them, in a few sources that compile side by
// side; a header declaring every record; and the table the registry reads.
// Output is text only; main.cpp decides where it goes.

#include "tools/levelimport/SourceLevel.h"

#include <string>
#include <vector>

class RecordWriter {
public:
    static std::string header(std::vector<SourceLevel> const& levels);
    static std::string table(std::vector<SourceLevel> const& levels);
    // Records are spread over this many sources, consecutive ones together:
    // few enough to spare the compiler the headers, enough to keep every
    // core busy.
    static constexpr int GroupCount = 8;

    // The source of group `part` (0 to GroupCount - 1); it may hold no record.
    static std::string group(std::vector<SourceLevel> const& levels, int part);
    // "levelRecords_1.cpp" for the first group.
    static std::string groupFileName(int part);

private:
    static std::string record(SourceLevel const& level);
};
