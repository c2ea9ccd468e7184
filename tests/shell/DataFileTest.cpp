#include "tests/shell/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <unistd.h>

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
    void TearDown() override {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    void linkBuilt(char const* name) {
        std::filesystem::create_symlink(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / name, folder / name);
    }

    std::string expectedLine(std::string const& name, std::string const& reason) {
        return name + " " + reason + ".\n\nMissing or damaged data files. Try reinstalling. (" +
               (folder / name).string() + ")\n";
    }

    std::filesystem::path folder;
};

}

TEST_F(DataFileTest, AMissingAtlasEndsWithStatusOneAndTheMessage) {
    ProgramRun run({"--here"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_EQ(run.standardError(), expectedLine("textures.lz4", "cannot be opened"));
}

TEST_F(DataFileTest, AMissingFontIsNamedInTheMessage) {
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
    std::ofstream(folder / "audio_mono.ogg", std::ios::binary) << bank;

    ProgramRun run({"--here", "--soak", "grass-2-01"}, {}, folder.string());
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(RunLimit), 1);
    EXPECT_EQ(run.standardError(), expectedLine("audio_mono.ogg", "is truncated or corrupt"));
}
