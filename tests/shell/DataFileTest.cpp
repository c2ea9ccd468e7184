/*
 * Runs the built program as a separate process in a temporary folder whose data files are missing,
 * damaged or linked to good ones, and checks that it exits with status 1 and a message naming the
 * file at fault. The fixture makes the folder before each test and deletes it after. A test fills
 * the folder first, starts the run, and reads standard error once the run has ended. It expects
 * the exact text where the reason is known, and a pattern where any reason will do.
 */
#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// An empty folder to start the game in with --here, so that it reads its data
// files from there; each test puts in what it needs.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        char pattern[] = "/tmp/brakmoor-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    // This runs after a skip or a failed mkdtemp too, when folder is still empty and there is
    // nothing to delete. The linked data files survive, since remove_all removes a symbolic link
    // and not what it points to.
    void TearDown() override {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    void linkBuilt(char const* name) {
        std::filesystem::create_symlink(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / name, folder / name);
    }

    // Builds the whole of standard error, so a test that compares with it also fails on extra
    // output. For a missing atlas it starts "textures.lz4 cannot be opened." and ends with the
    // file's full path in brackets.
    std::string expectedLine(std::string const& name, std::string const& reason) {
        return name + " " + reason + ".\n\nMissing or damaged data files. Try reinstalling. (" +
               (folder / name).string() + ")\n";
    }

    // The fatal line for the file at path, whatever its reason.
    static std::regex damagedLine(std::filesystem::path const& path) {
        // Dots and brackets would otherwise act as pattern syntax: textures.lz4 becomes
        // textures\.lz4 and matches only itself. In the replacement, $& stands for the character
        // found.
        auto escaped = [](std::string const& text) { return std::regex_replace(text, std::regex("[.()]"), "\\$&"); };
        return std::regex("^" + escaped(path.filename().string()) +
                          " [^\n]+\\.\n\nMissing or damaged data files\\. Try reinstalling\\. \\(" +
                          escaped(path.string()) + "\\)\n$");
    }

    std::filesystem::path folder;
};

std::string builtFile(char const* name) {
    std::ifstream in(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}

TEST_F(DataFileTest, AMissingAtlasEndsWithStatusOneAndTheMessage) {
    ProgramRun run({"--here"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_EQ(run.standardError(), expectedLine("textures.lz4", "cannot be opened"));
}

TEST_F(DataFileTest, AMissingFontIsNamedInTheMessage) {
    // The other font and the sound banks are missing as well; with the atlas in place,
    // font_din.lz4 is the one the run has to name.
    linkBuilt("textures.lz4");
    ProgramRun run({"--here"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_EQ(run.standardError(), expectedLine("font_din.lz4", "cannot be opened"));
}

TEST_F(DataFileTest, ADamagedAtlasEndsWithStatusOneAndTheMessage) {
    {
        std::ofstream out(folder / "textures.lz4", std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(char(i * 37));
    }
    ProgramRun run({"--here"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    std::string const err = run.standardError();
    std::regex const layout("^textures\\.lz4 [^\n]+\\.\n\nMissing or damaged data files\\. Try reinstalling\\. \\(" +
                            std::regex_replace((folder / "textures.lz4").string(), std::regex("[.]"), "\\.") +
                            "\\)\n$");
    EXPECT_TRUE(std::regex_match(err, layout)) << err;
}

// A headless run checks its banks before its work, so the message is all it prints.
TEST_F(DataFileTest, ADamagedSoundBankStopsASoakRunBeforeItsTrace) {
    for (char const* name : {"textures.lz4", "font_din.lz4", "font_comic.lz4", "audio_stereo.ogg"})
        linkBuilt(name);
    std::ifstream in(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / "audio_mono.ogg", std::ios::binary);
    std::string bank{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bank.empty());
    // One changed bit in the sound data: the decoder plays through it.
    bank[bank.size() / 2] = char(bank[bank.size() / 2] ^ 0x10);
    // The stream is a temporary, closed at the end of this statement, so the whole bank is written
    // before the run starts.
    std::ofstream(folder / "audio_mono.ogg", std::ios::binary) << bank;

    ProgramRun run({"--here", "--soak", "grass-2-01"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_EQ(run.standardError(), expectedLine("audio_mono.ogg", "is truncated or corrupt"));
}

// Damage where each decoder would still take the file, as much as where it
// would not: eight bytes changed at points through the file and at its end.
TEST_F(DataFileTest, EightChangedBytesAnywhereInADataFileEndTheGameNamingIt) {
    char const* const files[] = {"textures.lz4", "font_din.lz4", "font_comic.lz4", "audio_mono.ogg",
                                 "audio_stereo.ogg"};
    double const places[] = {0.05, 0.33, 0.66, 0.90, 1.0}; // fractions of the file; 1: its last eight bytes
    for (char const* damaged : files) {
        std::string const good = builtFile(damaged);
        ASSERT_GT(good.size(), 16u) << damaged;
        std::vector<std::filesystem::path> folders;
        std::vector<std::unique_ptr<ProgramRun>> runs;
        for (double place : places) {
            // All the runs for one file are created before the first is waited for, so each needs
            // a folder of its own, such as textures.lz4-90 for the place 0.90.
            std::filesystem::path const here = folder / (std::string(damaged) + "-" + std::to_string(int(place * 100)));
            std::filesystem::create_directory(here);
            for (char const* name : files)
                if (name != damaged)
                    std::filesystem::create_symlink(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / name,
                                                    here / name);
            std::string bytes = good;
            // In a file of 1000 bytes the places give 50, 330, 660, 900 and 992: the last would be
            // 1000, past the end, and is held to the size minus 8. The size check above keeps that
            // subtraction from wrapping below zero.
            size_t const at = std::min(bytes.size() - 8, size_t(double(bytes.size()) * place));
            // An exclusive or with a value other than zero changes a byte whatever it held, so all
            // eight differ from the good file.
            for (size_t i = at; i < at + 8; ++i)
                bytes[i] = char(bytes[i] ^ 0xa5);
            std::ofstream(here / damaged, std::ios::binary) << bytes;
            folders.push_back(here);
            runs.push_back(std::make_unique<ProgramRun>(std::vector<std::string>{"--here", "--checklevels"},
                                                        std::vector<std::string>{}, here.string()));
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            ASSERT_TRUE(runs[i]->started());
            EXPECT_EQ(runs[i]->wait(RunLimit), 1) << folders[i];
            std::string const err = runs[i]->standardError();
            EXPECT_TRUE(std::regex_match(err, damagedLine(folders[i] / damaged))) << folders[i] << ": " << err;
        }
    }
}
