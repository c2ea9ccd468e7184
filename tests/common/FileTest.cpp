#include "Common/File.h"
#include "Common/FileLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A scratch folder per test, under the system's temporary folder.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brakmoor-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(char const* name, size_t bytes) {
        std::filesystem::path const p = folder / name;
        std::ofstream out(p, std::ios::binary);
        for (size_t i = 0; i < bytes; ++i)
            out.put(char(i));
        return p;
    }

    std::filesystem::path folder;
};

using FileDeathTest = FileTest;

std::string fatalPattern(std::string const& name, std::string const& reason) {
    return "^" + name + " " + reason + "\\.\n\nMissing or damaged data files\\. Try reinstalling\\. \\(/tmp/.*/" +
           name + "\\)\n$";
}

}

TEST_F(FileTest, LoadsTheExpectedBytesOrTheWholeFile) {
    std::filesystem::path const p = write("block.lz4", 64);
    File::Loaded part = File(p).load(32);
    ASSERT_NE(part.data, nullptr);
    EXPECT_EQ(part.size, 32u);
    EXPECT_EQ(static_cast<unsigned char const*>(part.data)[31], 31);
    part.unload();
    EXPECT_EQ(part.data, nullptr);
    EXPECT_EQ(part.size, 0u);

    File::Loaded whole = File(p).load(0);
    EXPECT_EQ(whole.size, 64u);
    whole.unload();
    // Unloading twice is harmless.
    whole.unload();

    // A file that cannot be had leaves the value empty, as a default one is.
    File::Loaded missing;
    EXPECT_EQ(File(folder / "none.ogg").tryLoad(missing), "cannot be opened");
    EXPECT_EQ(missing.data, nullptr);
    EXPECT_EQ(missing.size, 0u);
}

TEST_F(FileDeathTest, DataFileProblemsEndWithStatusOneAndTheMessage) {
    std::filesystem::path const short16 = write("font_din.lz4", 16);
    std::filesystem::path const empty = write("audio_mono.ogg", 0);
    EXPECT_EXIT(File(short16).load(32), ::testing::ExitedWithCode(1),
                fatalPattern("font_din\\.lz4", "is 16 bytes where 32 were expected, so it is truncated or corrupt"));
    // Opened by bare name, as from the resource folder: the line still gives the full path.
    EXPECT_EXIT(
        {
            std::filesystem::current_path(folder);
            File("textures.lz4").load(4);
        },
        ::testing::ExitedWithCode(1), fatalPattern("textures\\.lz4", "cannot be opened"));
    EXPECT_EXIT(File(empty).load(0), ::testing::ExitedWithCode(1),
                fatalPattern("audio_mono\\.ogg", "cannot be mapped into memory"));
}

TEST(FileFolders, SaveFolderIsNamedFromOrganisationThenApplication) {
    char const* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr) << "the test environment sets XDG_DATA_HOME";
    EXPECT_EQ(File::documentsPath("Quillstone Games", "Brakmoor"),
              std::filesystem::path(xdg) / "Quillstone Games" / "Brakmoor");
    EXPECT_EQ(File::bundlePath().filename(), "data");
}

// The lock makes the save file when it is missing, so the file must be one its
// owner can read and write back at the next start.
TEST_F(FileTest, LockOnAMissingFileMakesOneItsOwnerCanReadAndWrite) {
    using std::filesystem::perms;
    std::filesystem::path const save = folder / "save.db";
    FileLock lock;
    ASSERT_EQ(lock.take(save), FileLock::Result::Taken);
    perms const mode = std::filesystem::status(save).permissions();
    EXPECT_EQ(mode & (perms::owner_all | perms::group_write | perms::others_write | perms::sticky_bit),
              perms::owner_read | perms::owner_write);

    FileLock second;
    EXPECT_EQ(second.take(save), FileLock::Result::HeldElsewhere);
    lock.release();
    EXPECT_EQ(second.take(save), FileLock::Result::Taken);
}
