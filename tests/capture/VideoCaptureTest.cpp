#include "Common/VideoCapture.h"
#include "Common/platform/HeadlessContext.h"
#include "Common/platform/SampleRate.h"
#include "tests/capture/MovieProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = SampleRate;
constexpr uint64_t BufferFrames = 1024;
constexpr double FramePeriod = 1.0 / 60.0;

double fakeNow = 0;
double fakeClock() { return fakeNow; }

// A quiet tone that never stops, as music under the game's sounds, so that
// a hole or a cut in the track shows.
constexpr double HumHz = 441.0;
constexpr float HumLevel = 0.1f;

// The audio output as the capture sees it: whole buffers of the mix pushed
// into the tap at the device's own pace, the first two at once as a device
// fills its queue. A sound started on the main thread begins with the next
// buffer, as the mixer starts voices.
struct FakeDevice {
    AudioTap* tap = nullptr;
    double opensAt = 0;
    double pace = 1.0; // above 1 the device runs fast against the clock
    uint64_t pushed = 0;
    bool opened = false;
    double nextBuffer = 0;
    uint64_t soundLeft = 0;

    void startSound() { soundLeft = Rate / 10; }

    void runUntil(double now) {
        if (!opened && now >= opensAt) {
            opened = true;
            push();
            nextBuffer = opensAt;
        }
        while (opened && nextBuffer <= now) {
            push();
            nextBuffer += double(BufferFrames) / double(Rate) / pace;
        }
    }

    void push() {
        std::vector<float> mix(2 * BufferFrames);
        for (uint64_t i = 0; i < BufferFrames; ++i) {
            double const t = double(pushed + i) / Rate;
            // On the mixer's 16-bit scale; a sound is a 1 kHz tone at eight tenths of full scale.
            float v = HumLevel * float(std::sin(2 * M_PI * HumHz * t));
            if (soundLeft > 0) {
                v += 0.8f * float(std::sin(2 * M_PI * 1000.0 * t));
                --soundLeft;
            }
            mix[2 * i] = 32767.0f * v;
            mix[2 * i + 1] = 32767.0f * v;
        }
        tap->push(mix.data(), BufferFrames);
        pushed += BufferFrames;
    }
};

class VideoCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!context.open(64, 64))
            GTEST_SKIP() << "no display (run under xvfb-run)";
        ASSERT_TRUE(gfx::setup({}));
        folder = fs::temp_directory_path() / ("brakmoor-capture-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fakeNow = 0;
        vc.clock = fakeClock;
    }

    void TearDown() override {
        StopVideoCapture(vc);
        gfx::shutdown();
        context.close();
        fs::remove_all(folder);
    }

    // One frame of the game: the clock and the audio, the update, in which a
    // flash starts its sound, then presenting the picture, white for a flash
    // and `dark` otherwise.
    void frame(double now, bool flash, std::array<float, 3> dark = {0, 0, 0}) {
        // The test runs faster than the encoder: give it the time the game's
        // frames would.
        while (vc.state && !vc.state->writer.failed() &&
               (!vc.state->writer.readyForPicture() || !vc.state->writer.readyForAudio()))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fakeNow = now;
        device.runUntil(now);
        PumpVideoCaptureAudio(vc);
        if (flash)
            device.startSound();
        // Presenting comes after the frame's update and drawing.
        fakeNow = now + 0.002;
        gfx::Attachments target = BeginVideoCaptureFrame(vc);
        if (!target.id)
            return;
        gfx::PassDesc pass;
        for (int c = 0; c < 3; ++c)
            pass.action.clear[c] = flash ? 1.0f : dark[size_t(c)];
        pass.attachments = target;
        gfx::beginPass(pass);
        gfx::endPass();
        EndVideoCaptureFrame(vc);
    }

    std::string start(std::string const& name, uint32_t width, uint32_t height) {
        std::string path = (folder / name).string();
        fakeNow = 0;
        testing::internal::CaptureStdout();
        bool started = StartVideoCapture(vc, path, width, height, Rate);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(started);
        device = {};
        device.tap = &vc.tap;
        return out;
    }

    struct Stopped {
        std::string out;
        std::string err;
    };
    Stopped stop() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        StopVideoCapture(vc);
        Stopped s;
        s.out = testing::internal::GetCapturedStdout();
        s.err = testing::internal::GetCapturedStderr();
        return s;
    }

    HeadlessContext context;
    fs::path folder;
    VideoCapture vc;
    FakeDevice device;
};

uint64_t capturedFrames(std::string const& out, std::string const& path) {
    std::smatch m;
    std::regex const line("Captured (\\d+) frames to " +
                          std::regex_replace(path, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&") + "\n");
    return std::regex_search(out, m, line) ? std::stoull(m[1]) : UINT64_MAX;
}

// The first moment the left channel is loud, in seconds.
double soundOnset(DecodedSound const& sound, double after) {
    for (size_t i = 0; i < sound.left.size(); ++i) {
        double t = sound.start + double(i) / sound.sampleRate;
        if (t > after && std::abs(sound.left[i]) > 0.3f)
            return t;
    }
    return -1;
}

// The longest run of exact zeros after the first packet of sound, in seconds.
double longestSilence(DecodedSound const& sound) {
    return double(zeroRuns(sound.left, 1024, sound.left.size(), 1).longest) / sound.sampleRate;
}

// The largest jump in the hum's phase, in radians, over the stretches of
// sound where nothing louder plays over it. Stretching the sound turns its
// phase at a rate that changes smoothly; a cut turns it at once.
double largestPhaseJump(DecodedSound const& sound) {
    constexpr size_t Length = 400; // four periods of the hum, tapered
    constexpr size_t Step = Length / 2;
    std::vector<double> turns; // from one stretch to the next
    double last = 0;
    bool hasLast = false;
    double largest = 0;
    // Leaving out the first and the last packet.
    for (size_t at = 1024; at + Length + 1024 <= sound.left.size(); at += Step) {
        double i = 0, q = 0, peak = 0;
        for (size_t k = 0; k < Length; ++k) {
            double const taper = 0.5 - 0.5 * std::cos(2 * M_PI * double(k) / Length);
            double const w = 2 * M_PI * HumHz * double(at + k) / sound.sampleRate;
            i += taper * sound.left[at + k] * std::cos(w);
            q += taper * sound.left[at + k] * std::sin(w);
            peak = std::max(peak, double(std::abs(sound.left[at + k])));
        }
        if (peak > 1.5 * HumLevel) {
            turns.clear();
            hasLast = false;
            continue;
        }
        double const phase = std::atan2(q, i);
        if (hasLast)
            turns.push_back(std::remainder(phase - last, 2 * M_PI));
        last = phase;
        hasLast = true;
        // A turn unlike those on either side of it.
        size_t const n = turns.size();
        if (n >= 3)
            largest =
                std::max(largest, std::abs(std::remainder(turns[n - 2] - (turns[n - 1] + turns[n - 3]) / 2, 2 * M_PI)));
    }
    return largest;
}

double flashTime(std::vector<DecodedPicture> const& pictures, double after) {
    for (DecodedPicture const& p : pictures)
        if (p.time > after && p.brightness > 128)
            return p.time;
    return -1;
}

} // namespace

TEST_F(VideoCaptureTest, ShortCaptureIsHighProfileH264WithoutReorderingAndStereoAac) {
    std::string const path = (folder / "clip0001.mp4").string();
    // An odd window records the even size below it.
    EXPECT_EQ(start("clip0001.mp4", 1023, 767), "Capturing 1022x766 to " + path + "\n");
    device.opensAt = 1.0;
    for (int k = 0; k < 250; ++k)
        frame(1.5 - 0.002 + k * FramePeriod, k % 50 == 0, {0.5f, 0, 0});
    Stopped s = stop();
    // The last two frames are still on their way when the capture stops.
    uint64_t const frames = capturedFrames(s.out, path);
    EXPECT_EQ(frames, 248u) << s.out;
    EXPECT_EQ(s.err, "");

    MovieProbe probe = probeMovie(path);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.majorBrand, "isom");
    EXPECT_EQ(probe.videoCodec, "h264");
    EXPECT_EQ(probe.videoProfile, "High");
    EXPECT_EQ(probe.width, 1022);
    EXPECT_EQ(probe.height, 766);
    EXPECT_EQ(probe.videoDelay, 0);
    EXPECT_TRUE(probe.everyPtsIsDts);
    EXPECT_EQ(probe.videoPackets, frames);
    EXPECT_LE(probe.longestKeyGap, 120u);
    ASSERT_FALSE(probe.pictureTimes.empty());
    // Stamped by the clock since the capture started: the movie opens with
    // an empty lead-in.
    EXPECT_DOUBLE_EQ(probe.pictureTimes.front(), 1.5);
    // Dark red stays red, not blue.
    std::vector<DecodedPicture> const pictures = decodePictures(path);
    ASSERT_GT(pictures.size(), 1u);
    EXPECT_GT(pictures[1].redness, 40) << pictures[1].blueness;
    EXPECT_LT(pictures[1].blueness, -10) << pictures[1].redness;
    EXPECT_EQ(probe.audioCodec, "aac");
    EXPECT_EQ(probe.channels, 2);
    EXPECT_EQ(probe.sampleRate, 44100);
    EXPECT_GT(probe.audioPackets, 0u);
}

TEST_F(VideoCaptureTest, OnlyTheExactMovExtensionMakesAQuickTimeMovie) {
    struct Case {
        char const* name;
        char const* brand;
    } const cases[] = {{"a.mov", "qt  "}, {"b.MOV", "isom"}, {"c.mp4", "isom"}, {"d", "isom"}};
    for (Case const& c : cases) {
        start(c.name, 64, 48);
        for (int k = 0; k < 5; ++k)
            frame(k * FramePeriod, false);
        Stopped s = stop();
        EXPECT_EQ(capturedFrames(s.out, (folder / c.name).string()), 3u) << c.name << s.out << s.err;
        EXPECT_EQ(probeMovie(folder / c.name).majorBrand, c.brand) << c.name;
    }
}

TEST_F(VideoCaptureTest, StoppingTellsOnlyWhatARunningCaptureDid) {
    Stopped idle = stop();
    EXPECT_EQ(idle.out + idle.err, "");

    std::string const path = (folder / "empty.mp4").string();
    start("empty.mp4", 64, 48);
    Stopped none = stop();
    EXPECT_EQ(none.out, "Captured 0 frames to " + path + "\n");
    EXPECT_EQ(none.err, "");
    EXPECT_EQ(vc.width, 0u);
}

// The faults these guard against: audio counted from the capture's start runs
// early by everything before the first buffer, and ignoring the tap's drops
// or the device's pace moves it further with every stall and second; keeping
// in step by filling or cutting the track breaks the sound.
TEST_F(VideoCaptureTest, SoundAndPictureOfOneMomentLineUpInAnUnbrokenTrack) {
    struct Case {
        char const* name;
        double opensAt;
        double pace;
        double stallAt; // 0: no stall
    } const cases[] = {
        {"device opens after the bank has loaded", 0.8, 1.0, 0},
        {"device runs fast", 0.3, 1.09, 0},
        {"device runs slow", 0.3, 0.92, 0},
        {"main thread stalls past what the tap holds", 0.3, 1.0, 2.0},
    };
    for (Case const& c : cases) {
        start("sync.mp4", 64, 48);
        device.opensAt = c.opensAt;
        device.pace = c.pace;
        double now = 1.0;
        std::vector<double> flashes;
        bool stalled = false;
        while (now < 9.0) {
            if (c.stallAt > 0 && !stalled && now >= c.stallAt) {
                // Five seconds without a frame: the tap overflows.
                now += 5.0;
                stalled = true;
            }
            bool const flash = flashes.size() < 2 && now >= (flashes.empty() ? 3.2 : 8.0);
            if (flash)
                flashes.push_back(now + 0.002);
            frame(now, flash);
            now += FramePeriod;
        }
        Stopped s = stop();
        fs::path const file = folder / "sync.mp4";
        ASSERT_EQ(flashes.size(), 2u);
        DecodedSound sound = decodeSound(file);
        std::vector<DecodedPicture> pictures = decodePictures(file);
        for (double at : flashes) {
            double const shown = flashTime(pictures, at - 0.1);
            double const heard = soundOnset(sound, at - 0.5);
            EXPECT_NEAR(shown, at, 1e-6) << c.name;
            EXPECT_NEAR(heard, shown, FramePeriod) << c.name << " at " << at;
        }
        // What the tap lost is the only hole.
        uint64_t const lost = vc.tap.dropped.load();
        if (c.stallAt > 0) {
            EXPECT_EQ(s.err, "Capture dropped " + std::to_string(lost) + " audio frames.\n") << c.name;
            EXPECT_NEAR(longestSilence(sound), double(lost) / Rate, 0.05) << c.name;
        } else {
            EXPECT_EQ(s.err, "") << c.name;
            // A zero or two where the hum crosses it, never a run.
            EXPECT_LT(longestSilence(sound) * Rate, 8) << c.name;
            EXPECT_LT(largestPhaseJump(sound), 0.15) << c.name;
        }
    }
}

// At the stop, what the tap holds is the end of the sound track: an encoder
// with no room for it is given time to make some, and nothing is lost.
TEST_F(VideoCaptureTest, StoppingWaitsForABusyEncoderToTakeTheLastAudio) {
    std::string const path = (folder / "busy.mp4").string();
    start("busy.mp4", 64, 48);
    device.opensAt = 0.3;
    double now = 1.0;
    for (int k = 0; k < 60; ++k, now += FramePeriod)
        frame(now, false);
    // The audio of the frames that follow, not yet taken.
    device.runUntil(now + 0.2);
    ASSERT_LT(vc.tap.read.load(), vc.tap.written.load());
    // The encoder makes room as it takes a piece up, not as it encodes it:
    // it is kept busy by a long piece waiting behind one it is still
    // encoding (of the hum: silence goes much quicker). They cover the
    // track's end, so the movie cuts the tap's audio; what counts here is
    // that the capture hands it over.
    MovieWriter& writer = vc.state->writer;
    int64_t const piece = 4 * int64_t(Rate);
    std::vector<float> hum(size_t(2 * piece));
    for (size_t i = 0; i < hum.size(); ++i)
        hum[i] = HumLevel * float(std::sin(2 * M_PI * HumHz * double(i / 2) / Rate));
    int64_t const at = std::llround(now * Rate);
    ASSERT_TRUE(writer.appendAudio(hum.data(), uint64_t(piece), at, piece));
    ASSERT_TRUE(writer.appendAudio(hum.data(), uint64_t(piece), at + piece, piece));
    ASSERT_FALSE(writer.readyForAudio());

    Stopped s = stop();
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(vc.tap.read.load(), vc.tap.written.load());
    EXPECT_EQ(capturedFrames(s.out, path), 58u) << s.out;
}

TEST_F(VideoCaptureTest, FolderThatCannotHoldTheFileIsReportedAndNothingRuns) {
    fs::path const notFolder = folder / "plain-file";
    std::ofstream(notFolder) << "x";
    std::string const path = (notFolder / "clip0001.mp4").string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartVideoCapture(vc, path, 64, 48, Rate));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not write '" + path + "': Not a directory\n");
    EXPECT_EQ(vc.state, nullptr);
    EXPECT_EQ(BeginVideoCaptureFrame(vc).id, 0u);
}

TEST_F(VideoCaptureTest, EmptyFrameIsRefused) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartVideoCapture(vc, (folder / "x.mp4").string(), 1, 600, Rate));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Video capture needs a non-empty frame, got 0x600.\n");
    EXPECT_FALSE(fs::exists(folder / "x.mp4"));
}

// A movie that can no longer be written is given up when that happens, said
// once, removed, and the game plays on; its lost frames are nobody's drops.
TEST_F(VideoCaptureTest, MovieThatFailsWhileWritingIsReportedAtOnceAndRemoved) {
    std::string const path = (folder / "full.mp4").string();
    start("full.mp4", 64, 48);
    // The file may grow no further than a few kilobytes: writes beyond fail
    // as on a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8 * 1024;
    auto const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    device.opensAt = 0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int frames = 0;
    // The writer holds a quarter of a megabyte before it writes: half a
    // minute of sound fills it.
    for (; frames < 1800 && vc.state; ++frames)
        frame(frames * FramePeriod, frames % 10 == 0);
    // The frames after it play on without a capture.
    for (int k = 0; k < 10; ++k)
        frame((frames + k) * FramePeriod, false);
    std::string const out = testing::internal::GetCapturedStdout();
    std::string const err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(vc.state, nullptr) << "still capturing after " << frames << " frames";
    EXPECT_EQ(err, "Capture of '" + path + "' failed: File too large\n");
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(path));
    Stopped s = stop();
    EXPECT_EQ(s.out + s.err, "");
}

TEST_F(VideoCaptureTest, WriterThatDoesNotFinishInTimeIsReportedAndRemoved) {
    std::string const path = (folder / "slow.mp4").string();
    start("slow.mp4", 320, 240);
    for (int k = 0; k < 30; ++k)
        frame(k * FramePeriod, k % 2 == 0);
    vc.stopWait = std::chrono::milliseconds(0);
    Stopped s = stop();
    EXPECT_EQ(s.err, "Capture of '" + path + "' failed: the movie writer did not finish within 0 s\n");
    EXPECT_FALSE(fs::exists(path));
}
