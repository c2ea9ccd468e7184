/*
 * Reads a folder of JSON files into levels and refuses input that breaks its rules. The variant
 * names come first, then the index, then one level file per index entry; each level passes through
 * header, tiles, objects and decor in that order, because the tile rows are checked against the
 * size from the header. Reading stops at the first fault, and the stored message says where it is.
 * The caller's list is replaced only once the whole index has been read.
 */
#include "tools/levelimport/SourceReader.h"

#include "game/levels/LevelData.h"
#include "game/world/TileShapes.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

// Only a file that cannot be opened fails here. An empty one gives empty text and is refused by
// the parse instead.
bool readFile(std::string const& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool parseJson(std::string const& text, json& out) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, which
    // becomes a plain false.
    out = json::parse(text, nullptr, false);
    return !out.is_discarded();
}

// Null when the name is absent and also when `object` is not a JSON object, so it can be asked of
// any value. A member written as null still gives a pointer, which is why callers with optional
// members also test is_null. The pointer refers into `object` and must not outlive it.
json const* member(json const& object, char const* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto const it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool getInt(json const& object, char const* name, int& out) {
    json const* value = member(object, name);
    // Only numbers written as integers pass: 3 does, 3.0 does not. On failure `out` keeps its old
    // value, so defaults survive.
    if (!value || !value->is_number_integer()) {
        return false;
    }
    out = value->get<int>();
    return true;
}

// Takes a pointer so that the result of member can be passed straight in, null included. Whole
// numbers and fractions both pass.
bool getNumber(json const* value, float& out) {
    if (!value || !value->is_number()) {
        return false;
    }
    out = static_cast<float>(value->get<double>());
    return true;
}

bool getString(json const& object, char const* name, std::string& out) {
    json const* value = member(object, name);
    if (!value || !value->is_string()) {
        return false;
    }
    out = value->get_ref<std::string const&>();
    return true;
}

bool getPair(json const& object, char const* name, float& a, float& b) {
    json const* value = member(object, name);
    if (!value || !value->is_array() || value->size() != 2) {
        return false;
    }
    // When only the second number is bad, `a` has already been written, so neither value is to be
    // used after a false.
    return getNumber(&(*value)[0], a) && getNumber(&(*value)[1], b);
}

// "NextMark" or "key74" to the key number; 0 for a name no key has.
std::uint32_t keyFromName(std::string const& name) {
    // Real names are tried before the "key" form. Numbering starts at 1, which leaves 0 free to
    // mean that nothing matched.
    for (std::uint32_t key = 1; key <= LevelData::LastPropertyKey; ++key) {
        if (PropertyKeyName(static_cast<LevelData::PropertyKey>(key)) == name) {
            return key;
        }
    }
    if (name.size() > 3 && name.compare(0, 3, "key") == 0) {
        std::uint32_t key = 0;
        char const* first = name.data() + 3;
        char const* last = name.data() + name.size();
        auto const [end, error] = std::from_chars(first, last, key);
        // The conversion stops at the first character that is no digit, so "key74x" would pass as
        // 74 without the test that it reached the end. The range test turns away "key0" and
        // numbers past the last key.
        if (error == std::errc() && end == last && key >= 1 && key <= LevelData::LastPropertyKey) {
            return key;
        }
    }
    return 0;
}

// Reads [[name, text], ...]; on a fault `bad` names what is wrong.
bool readProperties(json const* list, std::vector<SourceProperty>& out, std::string& bad) {
    if (!list || !list->is_array()) {
        bad = "has no property list";
        return false;
    }
    // Holds key numbers rather than names, so a key given once by its name and once as "key" with
    // its number is still caught as a repeat.
    std::set<std::uint32_t> seen;
    for (json const& entry : *list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
            bad = "has a property that is not a [name, text] pair";
            return false;
        }
        std::string const& name = entry[0].get_ref<std::string const&>();
        const std::uint32_t key = keyFromName(name);
        if (key == 0) {
            bad = "has the unknown property key '" + name + "'";
            return false;
        }
        if (!seen.insert(key).second) {
            bad = "has the property key '" + name + "' twice";
            return false;
        }
        out.push_back({key, entry[1].get_ref<std::string const&>()});
    }
    return true;
}

// Runs before the object has been checked, so it relies on nothing: the position in the list
// serves until a usable id is found, and the class is added only when it is text.
std::string objectLabel(json const& object, std::size_t position) {
    std::string label = "object " + std::to_string(position);
    if (json const* id = member(object, "id"); id && id->is_number_integer()) {
        label = "object id " + std::to_string(id->get<long long>());
    }
    std::string cls;
    if (getString(object, "class", cls)) {
        label += " (" + cls + ")";
    }
    return label;
}

} // namespace

SourceReader::SourceReader(std::string folder) : folder(std::move(folder)) {}

// The result is false in all cases, so a caller can record the message and leave with one return
// statement.
bool SourceReader::fail(std::string const& text) {
    message = text;
    return false;
}

bool SourceReader::readJson(std::string const& path, JsonShape shape, json& root) {
    std::string text;
    if (!readFile(path, text)) {
        return fail(path + ": cannot be read");
    }
    bool const list = shape == JsonShape::List;
    // The parse has to come first, since the shape test looks at the root it fills in.
    if (!parseJson(text, root) || (list ? !root.is_array() : !root.is_object())) {
        return fail(path + (list ? ": does not parse as a JSON list" : ": does not parse as a JSON object"));
    }
    return true;
}

bool SourceReader::readVariantNames() {
    const std::string path = folder + "/variant-names.json";
    json root;
    if (!readJson(path, JsonShape::Object, root)) {
        return false;
    }
    for (auto const& [number, name] : root.items()) {
        int variant = 0;
        auto const [end, error] = std::from_chars(number.data(), number.data() + number.size(), variant);
        // The whole text must be a number: "12a" converts to 12 but stops short of the end and is
        // refused. The range 0 to 255 is the one that objects and decor groups are held to as
        // well.
        if (error != std::errc() || end != number.data() + number.size() || variant < 0 || variant > 255 ||
            !name.is_string()) {
            return fail(path + ": entry '" + number + "' is not a variant number with a name");
        }
        names[variant] = name.get<std::string>();
    }
    return true;
}

bool SourceReader::readAll(std::vector<SourceLevel>& levels) {
    if (!readVariantNames()) {
        return false;
    }
    const std::string indexPath = folder + "/index.json";
    json index;
    if (!readJson(indexPath, JsonShape::List, index)) {
        return false;
    }
    // Levels gather here and are moved out at the end, so a fault halfway leaves the caller's list
    // as it was.
    std::vector<SourceLevel> result;
    for (std::size_t i = 0; i < index.size(); ++i) {
        json const& entry = index[i];
        int number = 0;
        std::string record, file, title;
        if (!getInt(entry, "index", number) || !getString(entry, "record", record) || !getString(entry, "file", file) ||
            !getString(entry, "title", title)) {
            return fail(indexPath + ": entry " + std::to_string(i) + " lacks index, record, file or title");
        }
        // Entries must be listed in order without gaps, which makes a level's place in the result
        // equal to its index.
        if (number != static_cast<int>(i)) {
            return fail(indexPath + ": entry " + std::to_string(i) + " has index " + std::to_string(number));
        }
        // Five characters are the least that leave a name in front of the ending.
        if (file.size() < 5 || file.compare(file.size() - 4, 4, ".xml") != 0) {
            return fail(indexPath + ": file name '" + file + "' does not end in .xml");
        }
        char prefix[8];
        // The number is padded to two digits: index 7 with the file "meadow.xml" leads to
        // "07-meadow.json".
        std::snprintf(prefix, sizeof prefix, "%02d-", number);
        const std::string fileName = prefix + file.substr(0, file.size() - 4) + ".json";
        SourceLevel level;
        if (!readLevel(fileName, number, record, file, title, level)) {
            return false;
        }
        result.push_back(std::move(level));
    }
    levels = std::move(result);
    return true;
}

bool SourceReader::readLevel(std::string const& fileName, int index, std::string const& record,
                             std::string const& levelFile, std::string const& title, SourceLevel& level) {
    const std::string path = folder + "/" + fileName;
    json root;
    if (!readJson(path, JsonShape::Object, root)) {
        return false;
    }
    // These are set before the sections are read: the path opens each of their messages, and the
    // header is compared with the other four.
    level.path = path;
    level.index = index;
    level.record = record;
    level.file = levelFile;
    level.title = title;
    // Evaluation stops at the first section that fails, so readTiles can count on width and height
    // being set and in range.
    return readHeader(root, level) && readTiles(root, level) && readObjects(root, level) && readDecor(root, level);
}

bool SourceReader::readHeader(json const& root, SourceLevel& level) {
    std::string const& path = level.path;
    int ownIndex = -1;
    std::string ownFile, ownTitle, ownRecord;
    if (!getInt(root, "index", ownIndex) || !getString(root, "file", ownFile) || !getString(root, "title", ownTitle) ||
        !getString(root, "record", ownRecord)) {
        return fail(path + ": lacks index, record, file or title");
    }
    // The level file repeats its index entry, so one that was renamed or swapped with another is
    // noticed here.
    if (ownIndex != level.index || ownFile != level.file || ownTitle != level.title || ownRecord != level.record) {
        return fail(path + ": header does not match its entry in index.json");
    }
    float width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    if (!getInt(root, "mineDetector", level.mineDetector) || !getInt(root, "grenades", level.grenades) ||
        !getPair(root, "sizeInTiles", width, height) || !getPair(root, "tileSize", tileWidth, tileHeight) ||
        !getPair(root, "levelSize", level.sizeX, level.sizeY)) {
        return fail(path + ": lacks mineDetector, grenades, sizeInTiles, tileSize or levelSize");
    }
    level.width = static_cast<int>(width);
    level.height = static_cast<int>(height);
    level.tileWidth = static_cast<int>(tileWidth);
    level.tileHeight = static_cast<int>(tileHeight);
    if (level.width < 1 || level.height < 1 || level.width > 256 || level.height > 256 || level.tileWidth < 1 ||
        level.tileHeight < 1 || (level.mineDetector != 0 && level.mineDetector != 1)) {
        return fail(path + ": header values are out of range");
    }
    // The level may be smaller than its grid but not larger: 20 tiles of 32 allow a width up to
    // and including 640.
    if (level.sizeX <= 0.0f || level.sizeY <= 0.0f || level.sizeX > static_cast<float>(level.width * level.tileWidth) ||
        level.sizeY > static_cast<float>(level.height * level.tileHeight)) {
        return fail(path + ": level size is not inside its tile grid");
    }
    return true;
}

bool SourceReader::readTiles(json const& root, SourceLevel& level) {
    std::string const& path = level.path;
    json const* rows = member(root, "tiles");
    if (!rows || !rows->is_array() || static_cast<int>(rows->size()) != level.height) {
        return fail(path + ": tiles do not have " + std::to_string(level.height) + " rows");
    }
    for (std::size_t r = 0; r < rows->size(); ++r) {
        json const& row = (*rows)[r];
        // Tiles are stored as one flat list, row after row, and found again at row * width +
        // column; with a width of 20, row 2 and column 3 is entry 43. A single short row would
        // shift all tiles after it.
        if (!row.is_array() || static_cast<int>(row.size()) != level.width) {
            return fail(path + ": tile row " + std::to_string(r) + " does not have " + std::to_string(level.width) +
                        " ids");
        }
        for (json const& tile : row) {
            if (!tile.is_number_integer() || tile.get<int>() < 0 || tile.get<int>() >= TileShapes::tileCount) {
                return fail(path + ": tile row " + std::to_string(r) + " holds an id outside 0 to " +
                            std::to_string(TileShapes::tileCount - 1));
            }
            level.tiles.push_back(static_cast<std::uint16_t>(tile.get<int>()));
        }
    }
    return true;
}

bool SourceReader::readObjects(json const& root, SourceLevel& level) {
    json const* objects = member(root, "objects");
    if (!objects || !objects->is_array()) {
        return fail(level.path + ": has no object list");
    }
    // Made anew for each level, so ids must differ within a level but may recur in another.
    std::set<std::uint32_t> ids;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        json const& o = (*objects)[i];
        const std::string where = level.path + ": " + objectLabel(o, i);
        SourceObject object;
        if (!readObject(o, where, ids, object)) {
            return false;
        }
        level.objects.push_back(std::move(object));
    }
    return true;
}

bool SourceReader::readObject(json const& o, std::string const& where, std::set<std::uint32_t>& ids,
                              SourceObject& object) {
    int id = 0;
    std::string cls;
    // With the id at least 1, the conversion to unsigned below cannot wrap.
    if (!getInt(o, "id", id) || id < 1) {
        return fail(where + ": has no id of 1 or more");
    }
    object.id = static_cast<std::uint32_t>(id);
    if (!ids.insert(object.id).second) {
        return fail(where + ": repeats an id");
    }
    if (!getString(o, "class", cls) || !ClassFromName(cls, object.cls)) {
        return fail(where + ": names an unknown class");
    }
    if (!getNumber(member(o, "x"), object.x) || !getNumber(member(o, "y"), object.y)) {
        return fail(where + ": has no x and y");
    }
    json const* layer = member(o, "layer");
    // A layer that is absent or null leaves the -1 in place, which RecordConventions replaces in
    // the first level set and refuses in later ones.
    if (layer && !layer->is_null()) {
        if (!layer->is_number_integer() || layer->get<int>() < 1 || layer->get<int>() > 4) {
            return fail(where + ": has a layer outside 1 to 4");
        }
        object.layer = layer->get<int>();
    }
    if (!getInt(o, "variant", object.variant) || object.variant < 0 || object.variant > 255) {
        return fail(where + ": has no variant from 0 to 255");
    }
    json const* name = member(o, "variantName");
    // Absent and null both mean that no name was given. An empty text counts as a given name and
    // sets the flag, which keeps RecordConventions from looking one up.
    if (name && !name->is_null()) {
        if (!name->is_string()) {
            return fail(where + ": has a variant name that is not text");
        }
        object.variantName = name->get<std::string>();
        object.hasVariantName = true;
    }
    std::string bad;
    if (!readProperties(member(o, "properties"), object.properties, bad)) {
        return fail(where + ": " + bad);
    }
    return true;
}

bool SourceReader::readDecor(json const& root, SourceLevel& level) {
    json const* decor = member(root, "decor");
    // Decor is optional, and a level without it simply has no groups.
    if (!decor || decor->is_null()) {
        return true;
    }
    if (!decor->is_array()) {
        return fail(level.path + ": decor is not a list");
    }
    for (std::size_t i = 0; i < decor->size(); ++i) {
        DecorGroup group;
        if (!readDecorGroup((*decor)[i], level.path + ": decor group " + std::to_string(i), group)) {
            return false;
        }
        level.decor.push_back(std::move(group));
    }
    return true;
}

bool SourceReader::readDecorGroup(json const& g, std::string const& where, DecorGroup& group) {
    std::string cls;
    if (!getString(g, "class", cls) || !ClassFromName(cls, group.cls)) {
        return fail(where + ": names an unknown class");
    }
    // The class is known to be valid from here on, so later messages can name it beside the
    // group's number.
    const std::string named = where + " (" + cls + ")";
    if (!getInt(g, "variant", group.variant) || group.variant < 0 || group.variant > 255) {
        return fail(named + ": has no variant from 0 to 255");
    }
    // Both texts are optional: the results are ignored, and a missing one stays empty.
    getString(g, "variantName", group.variantName);
    getString(g, "description", group.description);
    if (!getInt(g, "count", group.count) || group.count < 1) {
        return fail(named + ": has no count of 1 or more");
    }
    std::string bad;
    if (!readProperties(member(g, "properties"), group.properties, bad)) {
        return fail(named + ": " + bad);
    }
    // The bbox must be read first, because the positions and lines are checked against it.
    if (!readDecorArea(g, named, group) || !readDecorPositions(g, named, group) || !readDecorLines(g, named, group)) {
        return false;
    }
    int const fixed = static_cast<int>(group.positions.size());
    // Pieces without a position need a bbox to stand in: a count of 10 with 4 positions passes
    // only with one, for the other 6. Without a bbox the positions must match the count exactly,
    // and there may never be more positions than pieces.
    if (fixed > group.count || (!group.hasArea && fixed != group.count)) {
        return fail(named + ": count does not fit its positions and bbox");
    }
    return true;
}

bool SourceReader::readDecorArea(json const& g, std::string const& named, DecorGroup& group) {
    json const* area = member(g, "bbox");
    if (!area || area->is_null()) {
        return true;
    }
    if (!area->is_array() || area->size() != 4) {
        return fail(named + ": bbox is not [xmin, ymin, xmax, ymax]");
    }
    for (int k = 0; k < 4; ++k) {
        if (!getNumber(&(*area)[k], group.area[k])) {
            return fail(named + ": bbox is not [xmin, ymin, xmax, ymax]");
        }
    }
    // Equal edges are allowed, so a bbox may shrink to a line or a single point.
    if (group.area[0] > group.area[2] || group.area[1] > group.area[3]) {
        return fail(named + ": bbox is inside out");
    }
    // Set only after all four numbers have passed, since the later checks take it as leave to use
    // the area.
    group.hasArea = true;
    return true;
}

bool SourceReader::readDecorPositions(json const& g, std::string const& named, DecorGroup& group) {
    json const* positions = member(g, "positions");
    // Unlike bbox and lines, this list must be present, though it may be empty.
    if (!positions || !positions->is_array()) {
        return fail(named + ": has no position list");
    }
    for (json const& p : *positions) {
        float x = 0, y = 0;
        if (!p.is_array() || p.size() != 2 || !getNumber(&p[0], x) || !getNumber(&p[1], y)) {
            return fail(named + ": has a position that is not [x, y]");
        }
        // The edges count as inside, so pieces may stand right on the border of the bbox.
        if (group.hasArea && (x < group.area[0] || x > group.area[2] || y < group.area[1] || y > group.area[3])) {
            return fail(named + ": has a position outside its bbox");
        }
        group.positions.emplace_back(x, y);
    }
    return true;
}

bool SourceReader::readDecorLines(json const& g, std::string const& named, DecorGroup& group) {
    json const* lines = member(g, "lines");
    if (!lines || lines->is_null()) {
        return true;
    }
    if (!lines->is_array() || !group.hasArea) {
        return fail(named + ": lines need a bbox and must be a list");
    }
    for (json const& line : *lines) {
        std::array<float, 4> l{};
        // Once `ok` turns false the loops below do not run, so a line of the wrong shape is never
        // indexed.
        bool ok = line.is_array() && line.size() == 4;
        for (int k = 0; ok && k < 4; ++k) {
            ok = getNumber(&line[k], l[k]);
        }
        for (int k = 0; ok && k < 4; k += 2) {
            ok = l[k] >= group.area[0] && l[k] <= group.area[2] && l[k + 1] >= group.area[1] &&
                 l[k + 1] <= group.area[3];
        }
        if (!ok) {
            return fail(named + ": has a line that is not [x0, y0, x1, y1] inside its bbox");
        }
        group.lines.push_back(l);
    }
    return true;
}
