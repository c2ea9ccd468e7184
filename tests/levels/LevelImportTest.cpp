/*
 * Runs the importer as a separate process on small JSON sources built from strings, then judges it
 * by its exit status, its messages and the files it leaves. The fixture makes a temporary folder
 * with an index and a table of variant names; a test adds the level file, or breaks one of the
 * three, before the run. A refused source must give status 1 and no record file, an accepted one
 * status 0 and its records. Cases of one table share the folder, so old output is cleared between
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that no exit code could be had, so it fails a check for 0 as well as one
// for 1. The output holds standard output and standard error together.
struct ImportRun {
    int status = -1;
    std::string output;
};

ImportRun runImporter(fs::path const& source, fs::path const& output) {
    // The quotes keep a path with spaces as one argument for the shell that popen starts. The
    // redirection sends error messages into the pipe too; without it the checks on the printed
    // text would miss them.
    const std::string command = std::string("'") + LEVELIMPORT_EXE + "' '" + source.string() + "' '" + output.string() +
                                "' '" + (output / "stamp").string() + "' 2>&1";
    ImportRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 512> buffer{};
    // fgets takes at most 511 characters a turn, so a longer line arrives in parts that are joined
    // again here. Reading to the end before pclose keeps the importer from writing to a pipe that
    // is already closed.
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        run.output += buffer.data();
    }
    int const status = pclose(pipe);
    // pclose gives a wait status, not an exit code, and WEXITSTATUS has a meaning only after
    // WIFEXITED. An importer killed by a signal shows as -1 or as a shell code above 128, so a
    // crash is not mistaken for a refusal, which exits with 1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A two-object level; `changed` replaces the second object.
std::string tinyLevel(std::string const& changed = "", std::string const& header = "") {
    // The default object links to the first one: its Trigger names id 3. A replacement that takes
    // id 3 itself collides with that object.
    const std::string second = changed.empty() ? R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3,
         "variant": 0, "variantName": null, "properties": [["Trigger", "3"]]})"
                                               : changed;
    // The header is spliced in as bare members without an outer comma, since the next piece begins
    // with one. Its default repeats the entry that SetUp puts in index.json; a level listed under
    // another entry needs its own header, as the two must agree.
    return R"({)" +
           (header.empty() ? std::string(R"("index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny")")
                           : header) +
           R"(, "mineDetector": 0, "grenades": 0, "sizeInTiles": [2, 1], "tileSize": [256, 256], "levelSize": [512, 256],
        "tiles": [[0, 1]],
        "objects": [
            {"id": 3, "class": "TriggerStayAlive", "x": 10, "y": 20, "layer": 3, "variant": 0, "variantName": null,
             "properties": []},
            )" +
           second + R"(
        ]
    })";
}

// Gives a test its own source folder and the path of an output folder, which the importer creates,
// and removes both afterwards.
class LevelImport : public ::testing::Test {
protected:
    fs::path folder;
    fs::path source;
    fs::path output;

    void SetUp() override {
        folder = fs::temp_directory_path() / ("levelimport-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        source = folder / "source";
        output = folder / "out";
        // Clears what an earlier run under the same name left, and what the previous case left
        // when a test calls SetUp again.
        fs::remove_all(folder);
        fs::create_directories(source);
        write("index.json", R"([{"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny"}])");
        write("variant-names.json", R"({"134": "Tree01"})");
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(std::string const& name, std::string const& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the importer starts.
        std::ofstream(source / name, std::ios::binary) << text;
    }
    void writeLevel(std::string const& level) { write("00-tiny.json", level); }

    // Imports the one level: it fails naming what it says, or (says null) writes its records.
    void expectImport(std::string const& level, char const* says) {
        writeLevel(level);
        // A record file from an earlier call would otherwise make the last check pass or fail for
        // the wrong reason.
        fs::remove_all(output);
        const ImportRun run = runImporter(source, output);
        // A null message stands for success, so the same pointer picks the expected status, the
        // search for the text and whether the record file must exist.
        EXPECT_EQ(run.status, says ? 1 : 0) << run.output;
        if (says) {
            EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
        }
        EXPECT_EQ(fs::exists(output / "levelRecords_1.cpp"), !says);
    }
};

TEST_F(LevelImport, WellFormedSourceWritesEveryRecord) {
    writeLevel(tinyLevel());
    const ImportRun run = runImporter(source, output);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(output / "levelRecords_1.cpp"));
    EXPECT_TRUE(fs::exists(output / "LevelRecords.h"));
    EXPECT_TRUE(fs::exists(output / "LevelRecords.cpp"));
    std::ifstream stamp(output / "stamp");
    std::string stampText((std::istreambuf_iterator<char>(stamp)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stampText, "1 records\n");

    // A second import of the same source leaves every file as it was, so
    // nothing is compiled again; a changed level rewrites its records.
    auto const old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Dating the files back a day makes a rewrite visible even when the runs follow within one
    // tick of the file clock.
    for (fs::directory_entry const& entry : fs::directory_iterator(output)) {
        fs::last_write_time(entry.path(), old);
    }
    ASSERT_EQ(runImporter(source, output).status, 0);
    for (fs::directory_entry const& entry : fs::directory_iterator(output)) {
        if (entry.path().filename() != "stamp") {
            EXPECT_EQ(fs::last_write_time(entry.path()), old) << entry.path().filename();
        }
    }
    writeLevel(tinyLevel(R"({"id": 7, "class": "TriggerLose", "x": 31, "y": 40, "layer": 3, "variant": 0,
         "variantName": null, "properties": [["Trigger", "3"]]})"));
    ASSERT_EQ(runImporter(source, output).status, 0);
    int rewritten = 0;
    for (fs::directory_entry const& entry : fs::directory_iterator(output)) {
        // A true comparison adds 1. The one level fills one record file, so a needless rewrite of
        // LevelRecords.h or LevelRecords.cpp would raise the sum above 1.
        rewritten += entry.path().filename() != "stamp" && fs::last_write_time(entry.path()) != old;
    }
    EXPECT_EQ(rewritten, 1) << "the one record's source";
}

TEST_F(LevelImport, BadSourceFailsNamingTheFileAndObjectAndWritesNothing) {
    // Several rules are probed at their edges: layers 0 and 5 lie just outside 1 to 4, variant 256
    // just past 255. Layer 2 is in range but still refused for TriggerLose, which stands in layer
    // 3 in the good level. Layer, VariantName, X and Y are refused as properties because the
    // object's own fields supply them; 11, 84, 88 and 89 are their key numbers.
    const struct {
        char const* what;
        char const* text;
        // Every text listed must appear in the output, in any order. An id of 0 cannot identify
        // its object, so that case asks for the file name and the message alone.
        std::vector<std::string> mentions;
    } cases[] = {
        {"unknown class",
         R"({"id": 7, "class": "Alian", "x": 30, "y": 40, "layer": 3, "variant": 0, "properties": []})",
         {"00-tiny.json", "object id 7", "Alian", "class"}},
        {"unknown key",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["Trigerr", "3"]]})",
         {"00-tiny.json", "object id 7", "Trigerr"}},
        {"repeated key",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["Trigger", "3"], ["Trigger", "4"]]})",
         {"00-tiny.json", "object id 7", "Trigger"}},
        {"value not text",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["Trigger", 3]]})",
         {"00-tiny.json", "object id 7"}},
        {"repeated id",
         R"({"id": 3, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0, "properties": []})",
         {"00-tiny.json", "object id 3"}},
        {"layer against its class",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 2, "variant": 0, "properties": []})",
         {"00-tiny.json", "object id 7", "layer"}},
        {"layer above 4",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 5, "variant": 0, "properties": []})",
         {"00-tiny.json", "object id 7", "has a layer outside 1 to 4"}},
        {"layer below 1",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 0, "variant": 0, "properties": []})",
         {"00-tiny.json", "object id 7", "has a layer outside 1 to 4"}},
        {"id 0",
         R"({"id": 0, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0, "properties": []})",
         {"00-tiny.json", "has no id of 1 or more"}},
        {"variant past 255",
         R"({"id": 7, "class": "Barrel", "x": 30, "y": 40, "layer": 2, "variant": 256, "properties": []})",
         {"00-tiny.json", "object id 7", "has no variant from 0 to 255"}},
        {"variant without a name",
         R"({"id": 7, "class": "Barrel", "x": 30, "y": 40, "layer": 2, "variant": 5, "variantName": null,
             "properties": []})",
         {"00-tiny.json", "object id 7", "variant 5 has no name"}},
        {"layer key given",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["Layer", "3"]]})",
         {"00-tiny.json", "object id 7", "gives key 11, which the importer derives"}},
        {"variant name key given",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["VariantName", "Tree01"]]})",
         {"00-tiny.json", "object id 7", "gives key 84"}},
        {"x key given",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["X", "30"]]})",
         {"00-tiny.json", "object id 7", "gives key 88"}},
        {"y key given",
         R"({"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0,
             "properties": [["Y", "40"]]})",
         {"00-tiny.json", "object id 7", "gives key 89"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        writeLevel(tinyLevel(c.text));
        fs::remove_all(output);
        const ImportRun run = runImporter(source, output);
        EXPECT_EQ(run.status, 1) << run.output;
        for (std::string const& mention : c.mentions) {
            EXPECT_NE(run.output.find(mention), std::string::npos) << run.output;
        }
        EXPECT_FALSE(fs::exists(output / "levelRecords_1.cpp"));
        // The stamp must be missing too, so that a failed import cannot pass for a finished one.
        EXPECT_FALSE(fs::exists(output / "stamp"));
    }
}

TEST_F(LevelImport, FileThatDoesNotParseFailsNamingTheFile) {
    // Text that is cut off and valid JSON of the wrong kind must give the same message:
    // 00-tiny.json needs an object, so [] is refused, while index.json needs a list, so {} is.
    const struct {
        char const* file;
        char const* text; // null: the file is missing
        char const* says;
    } cases[] = {
        {"00-tiny.json", "{\"index\": 0, \"objects\": [", "00-tiny.json: does not parse as a JSON object"},
        {"00-tiny.json", "[]", "00-tiny.json: does not parse as a JSON object"},
        {"00-tiny.json", nullptr, "00-tiny.json: cannot be read"},
        {"index.json", "{}", "index.json: does not parse as a JSON list"},
        {"index.json", nullptr, "index.json: cannot be read"},
        {"variant-names.json", "[]", "variant-names.json: does not parse as a JSON object"},
        {"variant-names.json", nullptr, "variant-names.json: cannot be read"},
    };
    for (auto const& c : cases) {
        // Repeats what the test framework already ran, because a case leaves a source file broken
        // or gone. It also removes the output folder, so that needs no clearing of its own.
        SetUp(); // a fresh source for each case
        // The good level is written first, so a case about another file meets no second fault. A
        // text then replaces the file in question and null deletes it.
        writeLevel(tinyLevel());
        if (c.text)
            write(c.file, c.text);
        else
            fs::remove(source / c.file);
        const ImportRun run = runImporter(source, output);
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(output / "levelRecords_1.cpp"));
    }
}

// One level of two is good, and its records must still be held back, so the importer has to check
// both before it writes either.
TEST_F(LevelImport, OneBadLevelKeepsTheOthersFromBeingWritten) {
    write("index.json", R"([{"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny"},
                            {"index": 1, "record": "levelData_02", "file": "other.xml", "title": "Other"}])");
    writeLevel(tinyLevel());
    // The header has to repeat the second index entry, or the level would be refused for a
    // mismatch instead of its unknown class.
    write("01-other.json",
          tinyLevel(R"({"id": 7, "class": "Nothing", "x": 30, "y": 40, "layer": 3, "variant": 0, "properties": []})",
                    R"("index": 1, "record": "levelData_02", "file": "other.xml", "title": "Other")"));
    const ImportRun run = runImporter(source, output);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("01-other.json"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(output / "levelRecords_1.cpp"));
}

TEST_F(LevelImport, BadHeaderOrTilesFailNamingTheFile) {
    // The fixed text stops right after the title key, so a header has to begin with the title's
    // value and go on with the remaining members.
    auto level = [](std::string const& header, std::string const& grid) {
        return R"({"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": )" + header + R"(,
            "tiles": )" +
               grid + R"(, "objects": []})";
    };
    // The level size equals the grid, 2 times 256 by 1 times 256, which is the largest allowed: a
    // width of 513 is refused below. Likewise tile 61 passes and 62 does not.
    std::string const fine = R"("Tiny", "mineDetector": 0, "grenades": 0, "sizeInTiles": [2, 1],
        "tileSize": [256, 256], "levelSize": [512, 256])";
    const struct {
        char const* what;
        std::string text;
        char const* says; // null: it imports
    } cases[] = {
        {"the largest level its grid holds", level(fine, "[[0, 61]]"), nullptr},
        {"a title unlike the index's",
         level(R"("Tinny", "mineDetector": 0, "grenades": 0, "sizeInTiles": [2, 1], "tileSize": [256, 256],
             "levelSize": [512, 256])",
               "[[0, 1]]"),
         "00-tiny.json: header does not match its entry in index.json"},
        {"a mine detector flag of 2",
         level(R"("Tiny", "mineDetector": 2, "grenades": 0, "sizeInTiles": [2, 1], "tileSize": [256, 256],
             "levelSize": [512, 256])",
               "[[0, 1]]"),
         "00-tiny.json: header values are out of range"},
        {"a level wider than its grid",
         level(R"("Tiny", "mineDetector": 0, "grenades": 0, "sizeInTiles": [2, 1], "tileSize": [256, 256],
             "levelSize": [513, 256])",
               "[[0, 1]]"),
         "00-tiny.json: level size is not inside its tile grid"},
        {"tile 62", level(fine, "[[0, 62]]"), "00-tiny.json: tile row 0 holds an id outside 0 to 61"},
        {"tile -1", level(fine, "[[-1, 0]]"), "00-tiny.json: tile row 0 holds an id outside 0 to 61"},
        {"a short row", level(fine, "[[0]]"), "00-tiny.json: tile row 0 does not have 2 ids"},
        {"a row too many", level(fine, "[[0, 1], [0, 1]]"), "00-tiny.json: tiles do not have 1 rows"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        expectImport(c.text, c.says);
    }
}

// The tiny level with one scenery group.
std::string withDecor(std::string const& group, std::string const& second = "") {
    std::string level = tinyLevel(second);
    // The last closing brace in the text ends the whole level, so the new member lands after the
    // objects and still inside the level.
    level.insert(level.rfind('}'), R"(, "decor": [)" + group + "]\n");
    return level;
}

// A refusal must name the group by its place in the decor list, and by its class where that is
// known.
TEST_F(LevelImport, SceneryGroupsAndVariantsAreCheckedBeforeAnythingIsWritten) {
    auto fence = [](std::string const& rest) {
        return R"({"class": "Barrier", "variant": 134, "count": 2, "properties": [], )" + rest + "}";
    };
    // A box and a line both run x0, y0, x1, y1, and the edges belong to the box: a line may reach
    // x 100 but not 101, and a position at y 51 falls outside. Positions may be fewer than the
    // count when there is a box to place the rest in. Lines without a box fail even where two
    // positions cover the count of 2 and the list of lines is empty.
    const struct {
        char const* what;
        std::string text;
        char const* says; // null: it imports
    } cases[] = {
        {"two pieces on a line in their box", withDecor(fence(R"("bbox": [0, 0, 100, 50], "positions": [],
             "lines": [[0, 0, 100, 50]])")),
         nullptr},
        {"more pieces than a small box can space", withDecor(R"({"class": "Barrier", "variant": 134, "count": 6,
             "properties": [], "bbox": [100, 100, 110, 110], "positions": []})"),
         nullptr},
        {"a line of three numbers",
         withDecor(fence(R"("bbox": [0, 0, 100, 50], "positions": [], "lines": [[0, 0, 100]])")),
         "00-tiny.json: decor group 0 (Barrier): has a line that is not [x0, y0, x1, y1] inside its bbox"},
        {"a line that is no list", withDecor(fence(R"("bbox": [0, 0, 100, 50], "positions": [],
             "lines": [{"a": 0, "b": 0, "c": 100, "d": 50}])")),
         "00-tiny.json: decor group 0 (Barrier): has a line that is not [x0, y0, x1, y1] inside its bbox"},
        {"a line past its box",
         withDecor(fence(R"("bbox": [0, 0, 100, 50], "positions": [], "lines": [[0, 0, 101, 50]])")),
         "00-tiny.json: decor group 0 (Barrier): has a line that is not [x0, y0, x1, y1] inside its bbox"},
        {"lines without a box", withDecor(fence(R"("bbox": null, "positions": [[1, 1], [2, 2]], "lines": [])")),
         "00-tiny.json: decor group 0 (Barrier): lines need a bbox and must be a list"},
        {"a box inside out", withDecor(fence(R"("bbox": [100, 0, 0, 50], "positions": [])")),
         "00-tiny.json: decor group 0 (Barrier): bbox is inside out"},
        {"a position outside the box", withDecor(fence(R"("bbox": [0, 0, 100, 50], "positions": [[0, 51]])")),
         "00-tiny.json: decor group 0 (Barrier): has a position outside its bbox"},
        {"fewer positions than pieces and no box", withDecor(fence(R"("bbox": null, "positions": [[1, 1]])")),
         "00-tiny.json: decor group 0 (Barrier): count does not fit its positions and bbox"},
        {"no pieces", withDecor(R"({"class": "Barrier", "variant": 134, "count": 0, "properties": [], "bbox": null,
             "positions": []})"),
         "00-tiny.json: decor group 0 (Barrier): has no count of 1 or more"},
        {"an unknown class",
         withDecor(R"({"class": "Barier", "variant": 134, "count": 1, "properties": [], "bbox": null,
             "positions": [[1, 1]]})"),
         "00-tiny.json: decor group 0: names an unknown class"},
        {"an object of variant 255",
         tinyLevel(R"({"id": 7, "class": "Barrel", "x": 30, "y": 40, "layer": 2, "variant": 255,
             "variantName": "Last", "properties": []})"),
         nullptr},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        expectImport(c.text, c.says);
    }
}

// A file that cannot be opened yields an empty text. The bytes are copied as they are, white space
// included.
std::string readAll(fs::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(LevelImport, SceneryStandsOnItsLinesOrReachesItsSidesAndSpreadsOverItsArea) {
    // The listed ids are 3 and 7, so the pieces take 4, 5, 6, 8, ...
    const struct {
        // In the first case each line gets a piece, and lengths 300 and 100 share the other four
        // as 3 and 1. Four pieces on 300 units stand 100 apart, at x 100, 200, 300 and 400; two on
        // the short line stand at its ends. In the second, two corners come first, then (1/2, 1/3)
        // and (1/4, 2/3) of 300 by 240 give 150, 80 and 75, 160.
        char const* what;
        char const* group;
        // A piece is matched from its opening brace through class, id, x and y, so a changed order
        // or an id already taken by a listed object fails as well.
        std::vector<std::string> pieces;
    } cases[] = {
        {"one piece a line, the other four by length 300 : 100, end to end",
         R"({"class": "Barrier", "variant": 134, "count": 6, "properties": [], "bbox": [100, 100, 400, 200],
             "positions": [], "lines": [[100, 100, 400, 100], [100, 200, 200, 200]]})",
         {"{Class(6), 4, 100.0f, 100.0f,", "{Class(6), 5, 200.0f, 100.0f,", "{Class(6), 6, 300.0f, 100.0f,",
          "{Class(6), 8, 400.0f, 100.0f,", "{Class(6), 9, 100.0f, 200.0f,", "{Class(6), 10, 200.0f, 200.0f,"}},
        {"two opposite corners reach the four sides, the rest go by the 2-3 Halton sequence",
         R"({"class": "Barrier", "variant": 134, "count": 4, "properties": [], "bbox": [0, 0, 300, 240],
             "positions": []})",
         {"{Class(6), 4, 0.0f, 0.0f,", "{Class(6), 5, 300.0f, 240.0f,", "{Class(6), 6, 150.0f, 80.0f,",
          "{Class(6), 8, 75.0f, 160.0f,"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        expectImport(withDecor(c.group), nullptr);
        std::string records;
        for (fs::directory_entry const& entry : fs::directory_iterator(output)) {
            records += readAll(entry.path());
        }
        for (std::string const& piece : c.pieces) {
            EXPECT_NE(records.find(piece), std::string::npos) << piece;
        }
    }
}

// Four tiles in a row, `tiles` their ids, with the tiny level's two objects
// and the given scenery groups.
std::string fenceLevel(std::string const& tiles, std::string const& groups) {
    // The tiles come with their own brackets, as the one row of the grid. Four tiles of 256 make
    // the level 1024 wide.
    return R"({"index": 0, "record": "levelData_01", "file": "tiny.xml", "title": "Tiny", "mineDetector": 0,
        "grenades": 0, "sizeInTiles": [4, 1], "tileSize": [256, 256], "levelSize": [1024, 256],
        "tiles": [)" +
           tiles + R"(],
        "objects": [
            {"id": 3, "class": "TriggerStayAlive", "x": 10, "y": 20, "layer": 3, "variant": 0, "variantName": null,
             "properties": []},
            {"id": 7, "class": "TriggerLose", "x": 30, "y": 40, "layer": 3, "variant": 0, "variantName": null,
             "properties": [["Trigger", "3"]]}
        ],
        "decor": [)" +
           groups + "]}";
}

// Follows fence pieces along a line where a gate or water takes up part of it. A piece for which
// no place remains is still written, on top of the first one, so a group keeps as many records as
// its count.
TEST_F(LevelImport, FencePiecesLieEndToEndOnDryGroundWithTheirGateInTheLine) {
    write("variant-names.json", R"({"140": "SheepPenHorizontal", "144": "SheepPenGateOpenRight"})");
    // A fence piece fills 234 units of its row (-122 to 112 from its
    // position), the gate 55 (-29 to 26). The listed ids are 3 and 7.
    const struct {
        // First case: the piece at 122 fills 0 to 234, the gate at 263 fills 234 to 289, the piece
        // at 409 fills 287 to 521 and the one at 643 starts at 521; the fourth goes back to 122.
        // Second case: steps of 234 give 122, 356, 590 and 824. Tile 27 covers 256 to 512, so 356,
        // filling 234 to 468, and 590, filling 468 to 702, drop out, and the third piece returns
        // to 122.
        char const* what;
        std::string level;
        std::vector<std::string> pieces;
        // Places where no piece may stand. They are given without class or id, so a piece of
        // whichever number would be found.
        std::vector<std::string> absent;
    } cases[] = {
        {"pieces from the line's ends meet the gate standing between them, the fourth lies on the first",
         fenceLevel("[0, 1, 0, 1]", R"(
             {"class": "Barrier", "variant": 140, "count": 4, "properties": [], "bbox": [122, 120, 643, 120],
              "positions": [], "lines": [[122, 120, 643, 120]]},
             {"class": "Barrier", "variant": 144, "count": 1, "properties": [], "bbox": [263, 124, 263, 124],
              "positions": [], "lines": [[263, 124, 263, 124]]})"),
         {"{Class(6), 4, 122.0f, 120.0f,", "{Class(6), 5, 409.0f, 120.0f,", "{Class(6), 6, 643.0f, 120.0f,",
          "{Class(6), 8, 122.0f, 120.0f,", "{Class(6), 9, 263.0f, 124.0f,"},
         {}},
        {"the pieces that would stand in or reach into the water are left out, the extra lies on the first",
         fenceLevel("[0, 27, 0, 0]", R"(
             {"class": "Barrier", "variant": 140, "count": 3, "properties": [], "bbox": [122, 120, 824, 120],
              "positions": [], "lines": [[122, 120, 824, 120]]})"),
         {"{Class(6), 4, 122.0f, 120.0f,", "{Class(6), 5, 824.0f, 120.0f,", "{Class(6), 6, 122.0f, 120.0f,"},
         {"356.0f, 120.0f", "590.0f, 120.0f"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        expectImport(c.level, nullptr);
        std::string records;
        for (fs::directory_entry const& entry : fs::directory_iterator(output)) {
            records += readAll(entry.path());
        }
        for (std::string const& piece : c.pieces) {
            EXPECT_NE(records.find(piece), std::string::npos) << piece;
        }
        for (std::string const& place : c.absent) {
            EXPECT_EQ(records.find(place), std::string::npos) << place;
        }
    }
}

// Imports the full level source twice into separate folders and compares the results byte by byte,
// so output that varies with the clock or the output path would fail.
TEST_F(LevelImport, ImportOfTheLevelSourceIsTheSameEveryTime) {
    const fs::path first = folder / "first";
    const fs::path second = folder / "second";
    ASSERT_EQ(runImporter(LEVEL_SOURCE_DIR, first).status, 0);
    ASSERT_EQ(runImporter(LEVEL_SOURCE_DIR, second).status, 0);
    int files = 0;
    for (fs::directory_entry const& entry : fs::directory_iterator(first)) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            ++files;
            EXPECT_EQ(readAll(entry.path()), readAll(second / entry.path().filename())) << entry.path().filename();
        }
    }
    // The fixed count also stops the test from passing on an empty folder. It has to follow when
    // the importer writes a different number of files.
    EXPECT_EQ(files, 10);
}

} // namespace
