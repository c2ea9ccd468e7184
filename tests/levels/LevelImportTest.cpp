#include "game/levels/LevelRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ImportRun {
    int status = -1;
    std::string output;
};

ImportRun runImporter(const fs::path& source, const fs::path& output)
{
    const std::string command = std::string("'") + LEVELIMPORT_EXE + "' '" + source.string() + "' '" + output.string() +
                                "' '" + (output / "stamp").string() + "' 2>&1";
    ImportRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

json tinyLevel()
{
    return json::parse(R"({
        "index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny",
        "mineDetector": 0, "grenades": 0, "sizeInTiles": [2, 1], "tileSize": [256, 256], "levelSize": [512, 256],
        "tiles": [[0, 1]],
        "objects": [
            {"id": 3, "class": "TriggerStayAlive", "x": 10, "y": 20, "layer": 3, "variant": 0, "variantName": null,
             "properties": []},
            {"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0, "variantName": null,
             "properties": [["Trigger", "3"]]}
        ]
    })");
}

class LevelImport : public ::testing::Test {
protected:
    fs::path folder;
    fs::path source;
    fs::path output;

    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("levelimport-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        source = folder / "source";
        output = folder / "out";
        fs::remove_all(folder);
        fs::create_directories(source);
        write("index.json", R"([{"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny"}])");
        write("variant-names.json", R"({"134": "Tree01"})");
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(source / name, std::ios::binary) << text;
    }
    void writeLevel(const json& level) { write("00-tiny.json", level.dump(1)); }
};

TEST_F(LevelImport, WellFormedSourceWritesEveryRecord)
{
    writeLevel(tinyLevel());
    const ImportRun run = runImporter(source, output);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(output / "levelData_01.cpp"));
    EXPECT_TRUE(fs::exists(output / "LevelRecords.h"));
    EXPECT_TRUE(fs::exists(output / "LevelRecords.cpp"));
}

TEST_F(LevelImport, BadSourceFailsNamingTheFileAndObjectAndWritesNothing)
{
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> mentions;
    } cases[] = {
        {"unknown class", R"([{"id": 7, "class": "Alian"}])", {"00-tiny.json", "object id 7", "Alian", "class"}},
        {"unknown key", R"([{"id": 7, "class": "TriggerLose", "properties": [["Trigerr", "3"]]}])",
         {"00-tiny.json", "object id 7", "Trigerr"}},
        {"repeated key", R"([{"id": 7, "class": "TriggerLose", "properties": [["Trigger", "3"], ["Trigger", "4"]]}])",
         {"00-tiny.json", "object id 7", "Trigger"}},
        {"value not text", R"([{"id": 7, "class": "TriggerLose", "properties": [["Trigger", 3]]}])",
         {"00-tiny.json", "object id 7"}},
        {"repeated id", R"([{"id": 3, "class": "TriggerLose"}])", {"00-tiny.json", "object id 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json level = tinyLevel();
        json changed = json::parse(c.text)[0];
        json object = level["objects"][1];
        for (const auto& [k, v] : changed.items()) {
            object[k] = v;
        }
        level["objects"][1] = object;
        writeLevel(level);
        fs::remove_all(output);
        const ImportRun run = runImporter(source, output);
        EXPECT_EQ(run.status, 1) << run.output;
        for (const std::string& mention : c.mentions) {
            EXPECT_NE(run.output.find(mention), std::string::npos) << run.output;
        }
        EXPECT_FALSE(fs::exists(output / "levelData_01.cpp"));
        EXPECT_FALSE(fs::exists(output / "stamp"));
    }
}

TEST_F(LevelImport, FileThatDoesNotParseFailsNamingTheFile)
{
    write("00-tiny.json", "{\"index\": 0, \"objects\": [");
    const ImportRun run = runImporter(source, output);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("00-tiny.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("does not parse"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(output / "levelData_01.cpp"));
}

TEST_F(LevelImport, OneBadLevelKeepsTheOthersFromBeingWritten)
{
    write("index.json", R"([{"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny"},
                            {"index": 1, "record": "levelData_02", "file": "other.xml", "title": "Other"}])");
    writeLevel(tinyLevel());
    json other = tinyLevel();
    other["index"] = 1;
    other["record"] = "levelData_02";
    other["file"] = "other.xml";
    other["title"] = "Other";
    other["objects"][0]["class"] = "Nothing";
    write("01-other.json", other.dump());
    const ImportRun run = runImporter(source, output);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("01-other.json"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(output / "levelData_01.cpp"));
}

// Scenery of the first level set, as the compiled records place it.
struct Area {
    float x0, y0, x1, y1;
};

float segmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float l = dx * dx + dy * dy;
    const float t = l > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l, 0.0f, 1.0f) : 0.0f;
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

TEST(LevelScenery, PiecesFillTheirAreasAndKeepPathsMarksPickupsAndTriggersClear)
{
    int pieces = 0;
    for (unsigned index = 0; index < 26; ++index) {
        const LevelData& level = getLevelData(index);
        SCOPED_TRACE(level.file);
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02u-", index);
        const std::string stem = level.file.substr(0, level.file.size() - 4);
        std::ifstream in(fs::path(LEVEL_SOURCE_DIR) / (prefix + stem + ".json"));
        ASSERT_TRUE(in) << "source of " << level.file;
        const json source = json::parse(in);

        std::set<std::uint32_t> listed;
        for (const json& o : source["objects"]) {
            listed.insert(o["id"].get<std::uint32_t>());
        }
        std::map<std::pair<Class, int>, int> wanted;
        std::map<std::pair<Class, int>, std::vector<Area>> areas;
        std::set<std::pair<float, float>> given;
        for (const json& g : source["decor"]) {
            Class cls{};
            ASSERT_TRUE(ClassFromName(g["class"].get<std::string>(), cls));
            const auto key = std::make_pair(cls, g["variant"].get<int>());
            wanted[key] += g["count"].get<int>();
            if (!g["bbox"].is_null()) {
                areas[key].push_back({g["bbox"][0].get<float>(), g["bbox"][1].get<float>(), g["bbox"][2].get<float>(),
                                      g["bbox"][3].get<float>()});
            }
            for (const json& p : g["positions"]) {
                given.insert({p[0].get<float>(), p[1].get<float>()});
                areas[key].push_back({p[0].get<float>(), p[1].get<float>(), p[0].get<float>(), p[1].get<float>()});
            }
        }

        std::map<std::uint32_t, const LevelData::Object*> byId;
        for (const LevelData::Object& o : level.objects) {
            byId[o.id] = &o;
        }
        std::map<std::pair<Class, int>, int> found;
        for (const LevelData::Object& o : level.objects) {
            if (listed.count(o.id)) {
                continue;
            }
            ++pieces;
            const auto key = std::make_pair(o.cls, static_cast<int>(o.variant));
            ++found[key];
            const float x = o.position.x, y = o.position.y;
            const auto& own = areas[key];
            EXPECT_TRUE(std::any_of(own.begin(), own.end(),
                                    [&](const Area& a) { return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1; }))
                << ClassName(o.cls) << " " << o.id << " at " << x << ", " << y << " lies outside its areas";
            if (given.count({x, y})) {
                continue;
            }
            for (const LevelData::Object& other : level.objects) {
                if (!listed.count(other.id)) {
                    continue;
                }
                const Vector2 p = other.position;
                const bool startOrPickup = other.cls == Class::PlayerStartMark ||
                                           (other.cls >= Class::PickupGrenades && other.cls <= Class::PickupTimeSlow);
                if (startOrPickup) {
                    EXPECT_GE(std::hypot(p.x - x, p.y - y), 40.0f) << o.id << " crowds " << other.id;
                }
                if (other.cls == Class::TriggerEnter) {
                    const float w = other.getFloat(LevelData::PropertyKey::Width, 0);
                    const float h = other.getFloat(LevelData::PropertyKey::Height, 0);
                    EXPECT_FALSE(x >= p.x && x <= p.x + w && y >= p.y && y <= p.y + h)
                        << o.id << " stands in trigger area " << other.id;
                }
                const int next = other.getInt(LevelData::PropertyKey::NextMark, 0);
                if (o.cls != Class::Decal && next > 0 && byId.count(static_cast<std::uint32_t>(next))) {
                    const Vector2 q = byId[static_cast<std::uint32_t>(next)]->position;
                    EXPECT_GE(segmentDistance(x, y, p.x, p.y, q.x, q.y), 32.0f)
                        << o.id << " stands across the path " << other.id << " to " << next;
                }
            }
        }
        EXPECT_EQ(found, wanted);
    }
    EXPECT_GT(pieces, 0);
}

}  // namespace
