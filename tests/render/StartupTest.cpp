/*
 * Runs the whole game as a child process and judges it from outside, by exit status, error output
 * and a saved picture of the back buffer. Most tests go through runAndShoot, then either search
 * the error text or compare the picture with art decoded from the atlas. Those comparisons measure
 * what share of a slice's opaque pixels appear at an expected place, and pass above one common
 * threshold. Each test first skips itself when there is no display.
 */
#include "tests/shell/ProgramRun.h"

#include "game/data/Slices.h"
#include "game/data/VariantTable.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Animations.h"
#include "game/render/Variants.h"
#include "tests/drawing/AtlasPixels.h"
#include "tests/flow/BackBufferPicture.h"

#include <gtest/gtest.h>
#include <lz4.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart. Within one process the same name
// gives the same folder with its contents kept, so callers must clear whatever could mislead them.
fs::path scratchFolder(std::string const& name) {
    fs::path dir = fs::temp_directory_path() / ("brakmoor-startup-" + std::to_string(getpid())) / name;
    fs::create_directories(dir);
    return dir;
}

// A folder holding copies of the data files, for runs with --here.
fs::path dataCopy(std::string const& name) {
    // Expects the data folder variable to be set and the folder to be flat: the iterator doesn't
    // descend, and copy_file throws on a directory. Working on copies lets a test damage a file
    // without touching the original.
    fs::path dir = scratchFolder(name);
    for (auto const& entry : fs::directory_iterator(std::getenv("BRAKMOOR_DATA_DIR")))
        fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    return dir;
}

// Runs the game until it has shown a few frames, then saves the back buffer and quits.
struct ShownRun {
    // An empty optional equals no number, so a run without a status fails the same comparison as
    // one with the wrong status.
    std::optional<int> status;
    std::string errors;
    fs::path picture;
};

// The game needs a window; without a display these tests have nothing to run.
bool noDisplay() { return !std::getenv("DISPLAY") || !*std::getenv("DISPLAY"); }

ShownRun runAndShoot(std::vector<std::string> const& args, std::string const& name, std::vector<std::string> env = {}) {
    ShownRun result;
    result.picture = scratchFolder(name) / "shot.png";
    // A picture left by an earlier run under this name would otherwise pass for the new one.
    fs::remove(result.picture);
    env.push_back("BRAKMOOR_SCREENSHOT=" + result.picture.string());
    env.push_back("BRAKMOOR_SCREENSHOT_FRAME=8");
    ProgramRun run(args, env);
    // An ASSERT can't be used in a function that returns a value, so a failed start is recorded
    // and the callers' status checks stop the test.
    EXPECT_TRUE(run.started());
    result.status = run.wait(RunLimit);
    result.errors = run.standardError();
    return result;
}

// Keeps the lines that begin with "step: ", in order and without those six characters, so "step:
// atlas" gives "atlas". Other messages in between are ignored.
std::vector<std::string> tracedSteps(std::string const& errors) {
    std::vector<std::string> steps;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("step: ", 0) == 0)
            steps.push_back(line.substr(6));
    return steps;
}

}

TEST(Startup, StartsAndShutsDownInItsFixedOrder) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun run = runAndShoot({"--level", "grass-2-01"}, "order", {"BRAKMOOR_TRACE_STEPS=1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    // The whole list is compared, so an added, missing or moved step fails. Audio output is the
    // last to start and the first to stop; graphics starts second and stops last.
    std::vector<std::string> expected = {"folders", "graphics", "back buffer", "sound bank", "atlas",
                                         "box and canvas renderers", "fonts", "world renderer", "mixer", "animations",
                                         "screens", "progress database", "progress and roster", "what runs",
                                         "audio output",
                                         // shutdown
                                         "audio output", "sound bank", "renderers and fonts", "graphics"};
    EXPECT_EQ(tracedSteps(run.errors), expected);
}

TEST(Startup, DebugInterfaceStartsAfterGraphicsAndStopsBeforeIt) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun run = runAndShoot({"--debug", "--level", "grass-2-01"}, "debug", {"BRAKMOOR_TRACE_STEPS=1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> steps = tracedSteps(run.errors);
    // Protects the fixed positions read below; on an empty list size() - 2 would wrap round to a
    // huge index.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[1], "graphics");
    EXPECT_EQ(steps[2], "debug interface");
    EXPECT_EQ(steps[steps.size() - 2], "debug interface");
    EXPECT_EQ(steps.back(), "graphics");
}

namespace {

// A drawn level has many colours and no black background showing through.
void expectDrawnPicture(ShownRun const& run) {
    // A failed ASSERT leaves only this helper and the calling test carries on, so callers check
    // for themselves that the picture loaded.
    ASSERT_EQ(run.status, 0) << run.errors;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes every pixel four bytes, whatever the file holds; channels
    // receives the file's own count.
    unsigned char* pixels = stbi_load(run.picture.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << run.errors;
    EXPECT_GT(width, 0);
    std::set<uint32_t> colours;
    size_t black = 0;
    for (int i = 0; i < width * height; ++i) {
        unsigned char* p = pixels + 4 * i;
        // Alpha is left out, so pixels that differ only in alpha count as one colour.
        colours.insert(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
        if (p[0] < 8 && p[1] < 8 && p[2] < 8)
            ++black;
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 50u);
    // At 800 × 600 that is fewer than 120000 of the 480000 pixels.
    EXPECT_LT(black, size_t(width * height) / 4);
}

// The saved back buffer; the window opens at the virtual screen's 800 x 600.
BackBufferPicture loadShot(fs::path const& file) {
    // If the file can't be read, rgba stays empty, and callers test for that before sampling.
    BackBufferPicture shot;
    shot.screen = {800, 600};
    int channels = 0;
    if (unsigned char* pixels = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4)) {
        shot.rgba.assign(pixels, pixels + size_t(shot.width) * size_t(shot.height) * 4);
        stbi_image_free(pixels);
    }
    return shot;
}

// The share of a slice's opaque pixels, every third across and down, that the
// shot shows in their own colour, the untrimmed picture's top-left corner at
// `corner` on the virtual screen and each pixel `scale` units wide and high.
float sliceShare(BackBufferPicture const& shot, AtlasPixels const& art, Slice const& s, Vector2 corner, Vector2 scale) {
    int points = 0, matching = 0;
    for (int y = 0; y < s.height; y += 3)
        for (int x = 0; x < s.width; x += 3) {
            // Here x and y count within the trimmed slice; the trim offset is added below to get
            // the place in the untrimmed picture.
            std::array<uint8_t, 4> const painted = art.at(s, x, y);
            // What lies behind shows through a pixel that isn't fully opaque, so its colour on
            // screen can't be predicted.
            if (painted[3] != 255)
                continue;
            // The half aims at the middle of the scaled pixel, away from its edges: with no trim,
            // x 3 at scale 1.5625 is sampled at 3.5 × 1.5625 = 5.46875.
            Vector2 const at{(float(s.trimX + x) + 0.5f) * scale.x, (float(s.trimY + y) + 0.5f) * scale.y};
            ++points;
            matching += sameColour({painted[0], painted[1], painted[2]}, shot.at(corner + at));
        }
    // With no opaque samples the share is 0, which fails the threshold instead of dividing by
    // zero.
    return points ? float(matching) / float(points) : 0;
}

// How much of a level object's picture shows where the view puts it.
float variantShare(BackBufferPicture const& shot, AtlasPixels const& art, Variant v, Vector2 onScreen) {
    // The hotspot is in unscaled picture units, so it is scaled before it moves the object's point
    // to the picture's top-left corner.
    float const scale = variantScale(v);
    return sliceShare(shot, art, *variantSlice(v), onScreen + variantHotspot(v) * scale, {scale, scale});
}

// How much shows of the frame of an animation that best matches: the one for
// the way the actor happens to face.
float bestFrameShare(BackBufferPicture const& shot, AtlasPixels const& art, Animation const& a, Vector2 onScreen) {
    // Searches all tracks and frames, since the test doesn't control the pose at the moment of the
    // shot. An animation without frames gives 0.
    float best = 0;
    for (Animation::Track const& track : a.tracks)
        for (Animation::Frame const& frame : track.frames)
            best = std::max(
                best, sliceShare(shot, art, *frame.slice, onScreen + frame.hotspot * a.scale, {a.scale, a.scale}));
    return best;
}

// Where most of a picture shows, it is drawn there; the ground, another
// screen or another place matches few of its pixels.
constexpr float Shown = 0.6f;

}

TEST(Startup, NamedLevelShowsThroughTheBackBuffer) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun const run = runAndShoot({"--level", "grass-tutorial"}, "tutorial");
    expectDrawnPicture(run);
    AtlasPixels const art;
    ASSERT_TRUE(art.decoded());
    BackBufferPicture const shot = loadShot(run.picture);
    ASSERT_FALSE(shot.rgba.empty());
    // The tutorial is exactly one screen: its world points are screen points.
    EXPECT_GT(variantShare(shot, art, Variants::Tree1, {128, 192}), Shown) << "the tree";
    EXPECT_GT(variantShare(shot, art, Variants::MetalHut, {300, 438}), Shown) << "the hut";
    EXPECT_GT(bestFrameShare(shot, art, Animations::recruitStand, {256, 160}), Shown) << "the soldier";
}

TEST(Startup, TestLevelShowsThroughTheBackBuffer) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun const run = runAndShoot({"--test"}, "test");
    expectDrawnPicture(run);
    AtlasPixels const art;
    ASSERT_TRUE(art.decoded());
    BackBufferPicture const shot = loadShot(run.picture);
    ASSERT_FALSE(shot.rgba.empty());
    // The view is centred on the soldier at the start mark (1114, 1114), so
    // the car at (800, 1152) shows at (86, 338).
    EXPECT_GT(bestFrameShare(shot, art, Animations::recruitStand, {400, 300}), Shown) << "the soldier";
    // A screen point is the world point minus (714, 814), from 1114 - 400 and 1114 - 300; the car
    // is then at 800 - 714 = 86 and 1152 - 814 = 338.
    EXPECT_GT(bestFrameShare(shot, art, Animations::car02, {86, 338}), Shown) << "the car";
}

TEST(Startup, MainMenuShowsThroughTheBackBuffer) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun const run = runAndShoot({}, "menu");
    expectDrawnPicture(run);
    AtlasPixels const art;
    ASSERT_TRUE(art.decoded());
    BackBufferPicture const shot = loadShot(run.picture);
    ASSERT_FALSE(shot.rgba.empty());
    using namespace Slices::legacy;
    EXPECT_GT(sliceShare(shot, art, mainmenu02_title_frame_0, {0, 0}, {1.5625f, 1.5625f}), Shown) << "the title";
    // Each row's caption, lit or not as the pointer happens to lie.
    struct Row {
        Slice const& normal;
        Slice const& lit;
        Vector2 at;
    } const rows[] = {
        {playmenu_play_frame_0, playmenu_play_frame_1, {275, 142}},
        {mainmenu02_credits_frame_0, mainmenu02_credits_frame_1, {301.5625f, 201}},
        {mainmenu02_quit_frame_0, mainmenu02_quit_frame_1, {301.5625f, 260}},
    };
    // At this height scale 38 art pixels become 59 on screen, the distance between the rows at
    // 142, 201 and 260.
    Vector2 const rowScale{1.5625f, 59.0f / 38.0f};
    for (Row const& row : rows)
        EXPECT_GT(std::max(sliceShare(shot, art, row.normal, row.at, rowScale),
                           sliceShare(shot, art, row.lit, row.at, rowScale)),
                  Shown)
            << "the row at " << row.at.y;
}

TEST(Startup, UnknownLevelNameListsTheLevelsAndPlaysTheFirst) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun run = runAndShoot({"--level", "no-such-place"}, "unknown");
    // A wrong name isn't fatal: the run must still end normally.
    ASSERT_EQ(run.status, 0) << run.errors;
    std::string expected =
        "\n*** No level named 'no-such-place'. Loading '" + getLevelData(0).file + "' instead. Levels are:\n";
    // The message and the list are built as one string, so the game has to print the levels in
    // registry order with nothing in between. Index 0 is padded to two places and lines up with
    // two-digit ones.
    for (int i = 0; i < getLevelCount(); ++i) {
        char line[256];
        std::snprintf(line, sizeof line, "  %2d  %s\n", i, getLevelData(unsigned(i)).file.c_str());
        expected += line;
    }
    EXPECT_NE(run.errors.find(expected), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::exists(run.picture)); // it played instead of stopping
}

// The name differs from grass-2-01 in its capital and in having spaces for hyphens; the missing
// complaint is what shows that it was matched.
TEST(Startup, LooseLevelNameFindsTheLevel) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    ShownRun run = runAndShoot({"--level", "Grass 2 01"}, "loose");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("No level named"), std::string::npos) << run.errors;
}

TEST(Startup, SaveFolderThatIsAFileIsNamedAndTheGamePlaysOnWithoutSaving) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    fs::path const home = scratchFolder("file-home");
    fs::path const inTheWay = home / "Quillstone Games";
    // Clears either a file or a folder left under this name, so that the plain file can be
    // created.
    fs::remove_all(inTheWay);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(inTheWay) << "not a folder";
    ShownRun run = runAndShoot({"--level", "grass-2-01"}, "file-home", {"XDG_DATA_HOME=" + home.string()});
    expectDrawnPicture(run);
    std::string const told = "Progress will not be saved: '" + inTheWay.string() + "' is a file, not a folder.\n";
    size_t const at = run.errors.find(told);
    EXPECT_NE(at, std::string::npos) << run.errors;
    // The second search starts just past the first hit. If there was no hit, npos + 1 wraps to 0
    // and this search finds nothing either, so only the check above fails.
    EXPECT_EQ(run.errors.find(told, at + 1), std::string::npos) << "said once: " << run.errors;
    EXPECT_EQ(run.errors.find("unable to open"), std::string::npos) << run.errors;
    // The game must leave the user's file as it is, not replace it with a folder.
    EXPECT_TRUE(fs::is_regular_file(inTheWay));
}

TEST(Startup, DamagedAtlasEndsWithTheDataFileMessage) {
    if (noDisplay())
        GTEST_SKIP() << "no display";
    fs::path folder = dataCopy("atlas");
    fs::path atlas = folder / "textures.lz4";
    struct Case {
        std::string what;
        std::vector<char> block;
        std::string reason;
    };
    // One byte less than the 67108864 the game expects. It compresses to a valid block, so
    // decoding succeeds and only the length is wrong.
    std::vector<char> raw(67108863, 0);
    // The bound is the largest size the compressed data can take, so compression can't run out of
    // room; the buffer is then cut to the size really written.
    std::vector<char> oneShort(static_cast<size_t>(LZ4_compressBound(int(raw.size()))));
    oneShort.resize(size_t(LZ4_compress_default(raw.data(), oneShort.data(), int(raw.size()), int(oneShort.size()))));
    std::ifstream good(fs::path(std::getenv("BRAKMOOR_DATA_DIR")) / "textures.lz4", std::ios::binary);
    std::vector<char> truncated((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
    // Half the file, cut back until the decoder refuses it: a cut that happens
    // to end on a sequence boundary decodes instead to a short picture.
    truncated.resize(truncated.size() / 2);
    // Exactly the expected full size, so the trial decoding has the room a complete picture needs.
    std::vector<char> scratch(raw.size() + 1);
    // The decoder returns the byte count on success and a negative number for malformed data.
    // Bytes come off the end one at a time until the result is negative.
    while (!truncated.empty() &&
           LZ4_decompress_safe(truncated.data(), scratch.data(), int(truncated.size()), int(scratch.size())) >= 0)
        truncated.pop_back();
    for (auto const& [block, reason] : {std::pair{oneShort, std::string("decodes to 67108863 bytes where 67108864")},
                                        std::pair{truncated, std::string("decodes to -")}}) {
        // Each case replaces the copied atlas completely, and the temporary stream closes before
        // the game is started.
        std::ofstream(atlas, std::ios::binary | std::ios::trunc).write(block.data(), std::streamsize(block.size()));
        // Started directly, not through runAndShoot, because the game should stop during startup
        // and leave no picture.
        ProgramRun run({"--here", "--level", "grass-2-01"}, {"BRAKMOOR_NO_ALERT=1"}, folder.string());
        ASSERT_TRUE(run.started());
        EXPECT_EQ(run.wait(RunLimit), 1);
        std::string errors = run.standardError();
        // rfind from position 0 matches only at the very start, so this must be the first thing
        // printed. For the truncated block the reason ends at the minus sign, which accepts any
        // negative decoder result.
        EXPECT_EQ(errors.rfind("textures.lz4 " + reason, 0), 0u) << errors;
        // The path in the message is that of the copy, which shows that the game read its data
        // from this folder.
        EXPECT_NE(errors.find(" were expected.\n\nMissing or damaged data files. Try reinstalling. (" + atlas.string() +
                              ")\n"),
                  std::string::npos)
            << errors;
    }
}
