#pragma once

// Reads the level source (index.json, variant-names.json and one JSON file
// per record) into SourceLevel values. Every fault is reported as one line
// naming the file and, where there is one, the object; nothing is returned
// half read.

#include "tools/levelimport/SourceLevel.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class SourceReader {
public:
    explicit SourceReader(std::string folder);

    // All records in index order; false (with error() set) on any fault.
    bool readAll(std::vector<SourceLevel>& levels);
    // Variant number to the name key 84 stores.
    std::map<int, std::string> const& variantNames() const { return names; }
    std::string const& error() const { return message; }

private:
    std::string folder;
    std::map<int, std::string> names;
    std::string message;

    enum class JsonShape { Object, List };

    // Reads and parses one source file; false (with error() set) on a fault.
    bool readJson(std::string const& path, JsonShape shape, nlohmann::json& root);
    bool readVariantNames();
    bool readLevel(std::string const& fileName, int index, std::string const& record, std::string const& levelFile,
                   std::string const& title, SourceLevel& level);
    // The parts of one level file, in the order they are read; each reports
    // its fault by the file's path.
    bool readHeader(nlohmann::json const& root, SourceLevel& level);
    bool readTiles(nlohmann::json const& root, SourceLevel& level);
    bool readObjects(nlohmann::json const& root, SourceLevel& level);
    // Adds the object's id to ids, which must not hold it yet.
    bool readObject(nlohmann::json const& o, std::string const& where, std::set<std::uint32_t>& ids,
                    SourceObject& object);
    bool readDecor(nlohmann::json const& root, SourceLevel& level);
    bool readDecorGroup(nlohmann::json const& g, std::string const& where, DecorGroup& group);
    bool readDecorArea(nlohmann::json const& g, std::string const& named, DecorGroup& group);
    bool readDecorPositions(nlohmann::json const& g, std::string const& named, DecorGroup& group);
    bool readDecorLines(nlohmann::json const& g, std::string const& named, DecorGroup& group);
    bool fail(std::string const& text);
};
