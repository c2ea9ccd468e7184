/*
 * Checks the sound bank from its table down to the samples in memory: looking up ids, the placing
 * of sounds within a mono and a stereo bank, decoding Ogg files, using raw files in place, and the
 * exit message for a damaged bank. Several cases share the global soundBank. The round trip opens
 * it in the test process and closes it again, while the death cases open banks in a child process
 * and so leave the parent's tables alone. Generated banks are read from dataDir(), and banks made
 * for one case live in a BankFolder.
 */
#include "Common/audio/SoundBank.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Without the environment variable the result is the relative path "data", which depends on the
// working directory at the moment it is used.
fs::path dataDir() {
    char const* dir = std::getenv("BRAKMOOR_DATA_DIR");
    return dir ? fs::path(dir) : fs::path("data");
}

// A file that cannot be opened gives an empty vector, because file_size would throw on a missing
// path. Callers have to check for empty before they index into the result.
std::vector<char> readFile(fs::path const& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes(in ? fs::file_size(path) : 0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

// The stream is flushed and closed when it goes out of scope, so the bank is complete on disk when
// this returns.
void writeFile(fs::path const& path, std::vector<char> const& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A scratch folder with bank files made for one case.
class BankFolder {
public:
    fs::path dir;

    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart.
    BankFolder() {
        dir = fs::temp_directory_path() /
              ("brakmoor-banks-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
    }
    // The folder has to outlive every use of its files. A child process that ends through exit
    // does not unwind its stack, so removal is left to the parent.
    ~BankFolder() { fs::remove_all(dir); }
    // The paths carry no extension. The loader adds .ogg or .raw according to the bank's format,
    // so a case must write its files with the matching ending.
    SoundBank::SoundBankFiles files() const { return {dir / "audio_mono", dir / "audio_stereo"}; }

private:
    static inline int counter = 0;
};

} // namespace

// The result is an index into the table, not an id: 1212 - 939 = 273. Ids just outside the range
// must give notFound, not the nearest entry.
TEST(SoundBank, LookupFindsExactlyTheTableIds) {
    EXPECT_EQ(soundBank.lookup(939), 0u);
    EXPECT_EQ(soundBank.lookup(1212), 273u);
    EXPECT_EQ(soundBank.lookup(938), SoundBank::notFound);
    EXPECT_EQ(soundBank.lookup(1213), SoundBank::notFound);
    EXPECT_EQ(soundBank.lookup(Assets::Sound::MenuBlip), 1075u - 939u);
}

TEST(SoundBank, TableKeepsTheBankLayout) {
    // byteOffset counts within the bank chosen by channels, so 939 (mono) and 1075 (stereo) both
    // start at 0. sampleCount includes the samples of both channels. Sound 939 has 14544 samples
    // of two bytes, which puts 940 at 29088.
    struct Row {
        uint32_t id;
        uint8_t channels;
        uint64_t sampleCount;
        uint64_t byteOffset;
    };
    const Row rows[] = {
        {939, 1, 14544, 0},           {940, 1, 11296, 29088},      {944, 1, 331776, 100556},
        {1075, 2, 16196, 0},          {1076, 1, 2009, 14285272},   {1176, 2, 744448, 32392},
        {1180, 2, 26704250, 5353096}, {1209, 1, 705600, 35187040}, {1212, 1, 3016, 38015896},
    };
    for (Row const& r : rows) {
        SoundBankEntry const& e = soundBank.buffers[soundBank.lookup(r.id)];
        EXPECT_EQ(e.channels, r.channels) << r.id;
        EXPECT_EQ(e.sampleCount, r.sampleCount) << r.id;
        EXPECT_EQ(e.byteOffset, r.byteOffset) << r.id;
    }
    // Indexed by channel count, so slot 0 stays unused. Each slot holds the byte where the last
    // sound of that bank ended, and the next one must start exactly there, without gap or overlap.
    uint64_t end[3] = {};
    int stereo = 0;
    for (size_t i = 0; i < soundBank.bufferCount; ++i) {
        SoundBankEntry const& e = soundBank.buffers[i];
        // Stops at the first mismatch, since the running ends would be wrong for the entries after
        // it.
        ASSERT_EQ(e.byteOffset, end[e.channels]) << soundBank.ids[i];
        end[e.channels] += 2 * e.sampleCount;
        stereo += e.channels == 2;
    }
    // The last sound has to finish the bank: 1212 starts at 38015896 and takes 2 * 3016 bytes,
    // which gives 38021928.
    EXPECT_EQ(end[1], soundBank.monoBytes);
    EXPECT_EQ(end[2], soundBank.stereoBytes);
    EXPECT_EQ(soundBank.monoBytes, 38021928u);
    EXPECT_EQ(soundBank.stereoBytes, 58761596u);
    EXPECT_EQ(stereo, 6);
}

TEST(SoundBank, GeneratedBanksRoundTripThroughTheLoader) {
    fs::path cwd = fs::current_path();
    // The names given to open are relative, so the data folder must be the working directory
    // meanwhile. It is restored before dataDir() is called again, as that path may be relative
    // too.
    fs::current_path(dataDir());
    soundBank.open({"audio_mono", "audio_stereo"});
    fs::current_path(cwd);

    // Measured through char pointers to get bytes; int16_t pointers would give 14544 samples.
    EXPECT_EQ(reinterpret_cast<char const*>(soundBank.buffers[1].samples) -
                  reinterpret_cast<char const*>(soundBank.buffers[0].samples),
              29088);
    EXPECT_EQ(soundBank.buffers[soundBank.lookup(Assets::Sound::MenuBlip)].samples, soundBank.stereoSamples);
    // Each bank decoded in halves at once, the second found by seeking, is exactly one decode from the top.
    struct Bank {
        char const* file;
        uint32_t channels, bytes;
        int16_t const* samples;
    };
    for (Bank const& b : {Bank{"audio_mono.ogg", 1, soundBank.monoBytes, soundBank.monoSamples},
                          Bank{"audio_stereo.ogg", 2, soundBank.stereoBytes, soundBank.stereoSamples}}) {
        File::Loaded file = File(dataDir() / b.file).load();
        EXPECT_TRUE(pagesAreWhole(file)) << b.file;
        int16_t* whole = nullptr;
        // A null result means success; otherwise it is the reason for the failure. The decoded
        // buffer passes to the caller, who releases it with free.
        EXPECT_EQ(decodeOgg(file, b.channels, b.bytes, &whole), nullptr) << b.file;
        EXPECT_EQ(std::memcmp(whole, b.samples, b.bytes), 0) << b.file;
        std::free(whole);
        file.unload();
    }
    // Every sound was made: none of them is silence.
    for (size_t i = 0; i < soundBank.bufferCount; ++i) {
        SoundBankEntry const& e = soundBank.buffers[i];
        int peak = 0;
        // Scanning ends at the first sample above 3000, so only a quiet sound is read to its end.
        for (uint64_t s = 0; s < e.sampleCount && peak <= 3000; ++s)
            peak = std::max(peak, std::abs(int(e.samples[s])));
        EXPECT_GT(peak, 3000) << "sound " << soundBank.ids[i] << " is (nearly) silent";
    }
    // Loops meet themselves without a click: the step over the seam is no
    // bigger than the steps inside the sound.
    namespace S = Assets::Sound;
    for (uint32_t id :
         {S::CarEngineLoop, S::TankEngineLoop, S::LaserTurretHum, S::RocketLoop, S::FurBallRolling, S::RobotIdle1,
          S::RobotWalk1, S::AtmoGrass01, S::AtmoGrass02, S::AtmoDesert1, S::AtmoSnow01, S::cricket, S::rain2,
          S::SaucerBackground1, S::SaucerBackground4, S::AirportTraffic, S::tuckaGold, S::music_theme}) {
        SoundBankEntry const& e = soundBank.buffers[soundBank.lookup(id)];
        // Samples of the channels alternate, so channel c of frame i sits at i * channels + c, and
        // each channel is measured by itself.
        uint64_t frames = e.sampleCount / e.channels;
        for (uint64_t c = 0; c < e.channels; ++c) {
            // Steps near the seam, two seconds on either side, are the measure.
            int largest = 0;
            // A sound shorter than four seconds uses half its frames, so the two windows meet in
            // the middle without running past either end.
            uint64_t window = std::min<uint64_t>(88200, frames / 2);
            // Takes the frames from "from" up to but not including "to", and reads pairs within
            // them only. largest keeps growing over both calls.
            auto widen = [&](uint64_t from, uint64_t to) {
                for (uint64_t i = from; i + 1 < to; ++i)
                    largest = std::max(largest,
                                       std::abs(e.samples[(i + 1) * e.channels + c] - e.samples[i * e.channels + c]));
            };
            widen(0, window);
            widen(frames - window, frames);
            // The step playback makes when it wraps from the last frame to the first.
            int seam = std::abs(e.samples[c] - e.samples[(frames - 1) * e.channels + c]);
            EXPECT_LE(seam, largest) << "sound " << id << " clicks at its loop point";
        }
    }
    // Closing also clears the sample pointers in the table, so no entry keeps pointing into a
    // released bank.
    soundBank.close();
    EXPECT_EQ(soundBank.buffers[0].samples, nullptr);
}

TEST(SoundBankDeathTest, DamagedBanksAreFatalWithTheirReason) {
    std::vector<char> mono = readFile(dataDir() / "audio_mono.ogg");
    std::vector<char> stereo = readFile(dataDir() / "audio_stereo.ogg");
    // The arithmetic below steps back from the end and divides the size, so it needs real bytes.
    ASSERT_FALSE(mono.empty());
    ASSERT_FALSE(stereo.empty());

    // A stream cut in the middle that keeps its last page still claims the
    // right length, but its decoding stops early.
    std::vector<char> cut(mono.begin(), mono.begin() + std::ptrdiff_t(mono.size() / 3));
    // Every Ogg page starts with "OggS", so the last match in the tail is the start of the last
    // page. If that page were longer than 8192 bytes, the assertion below would stop the case.
    std::string tail(mono.end() - 8192, mono.end());
    size_t lastPage = tail.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    cut.insert(cut.end(), tail.begin() + std::ptrdiff_t(lastPage), tail.end());

    // The decoder plays through these without a complaint; the pages' checksums do not.
    auto flipped = [](std::vector<char> bytes, size_t at) {
        bytes[at] = char(bytes[at] ^ 0x10);
        return bytes;
    };
    std::vector<char> shortByOne(mono.begin(), mono.end() - 1);
    std::vector<char> trailing = mono;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', '\n'});

    // Three reasons are told apart: bytes that are no Ogg stream, a sound stream of the wrong
    // shape for this bank, and the right stream with damaged, missing or extra bytes.
    struct Case {
        char const* what;
        std::vector<char> mono, stereo;
        char const* message;
    };
    // When both banks are damaged the mono bank's reason is reported, so the
    // mono cases pair with a broken stereo bank that fails at once.
    std::vector<char> garbage(4096, 'x');
    const Case cases[] = {
        {"garbage mono", garbage, stereo, "audio_mono.ogg cannot be decoded"},
        {"stereo given as mono", stereo, garbage, "audio_mono.ogg does not match the generated code"},
        {"mono given as stereo", mono, mono, "audio_stereo.ogg does not match the generated code"},
        {"cut mono", cut, garbage, "audio_mono.ogg is truncated or corrupt"},
        {"mono a byte short", shortByOne, garbage, "audio_mono.ogg is truncated or corrupt"},
        {"mono with bytes after its end", trailing, garbage, "audio_mono.ogg is truncated or corrupt"},
        {"mono with a byte changed an eighth in", flipped(mono, mono.size() / 8), garbage,
         "audio_mono.ogg is truncated or corrupt"},
        {"mono with a byte changed in the middle", flipped(mono, mono.size() / 2), garbage,
         "audio_mono.ogg is truncated or corrupt"},
        {"mono with a byte changed near its end", flipped(mono, mono.size() - 100), garbage,
         "audio_mono.ogg is truncated or corrupt"},
        {"stereo with a byte changed", mono, flipped(stereo, stereo.size() / 3),
         "audio_stereo.ogg is truncated or corrupt"},
    };
    for (Case const& c : cases) {
        BankFolder folder;
        writeFile(folder.dir / "audio_mono.ogg", c.mono);
        writeFile(folder.dir / "audio_stereo.ogg", c.stereo);
        // open runs in a child process, so its exit does not end the test and each case starts
        // from an unopened bank. The message is matched as a regular expression against what the
        // child wrote to stderr.
        EXPECT_EXIT(soundBank.open(folder.files()), testing::ExitedWithCode(1), c.message) << c.what;
    }
    // The folder exists but holds no files.
    BankFolder missing;
    EXPECT_EXIT(soundBank.open(missing.files()), testing::ExitedWithCode(1), "audio_mono.ogg cannot be opened");
}

// A damaged bank is never sought through: it is read once from its start.
TEST(SoundBank, DamageAnywhereBreaksThePages) {
    std::vector<char> mono = readFile(dataDir() / "audio_mono.ogg");
    ASSERT_FALSE(mono.empty());
    auto damaged = [&](size_t at) {
        std::vector<char> copy = mono;
        copy[at] = char(copy[at] ^ 0x40);
        return copy;
    };
    struct Case {
        char const* what;
        std::vector<char> bytes;
        bool whole;
    };
    // An empty file counts as damaged, even though it holds no broken page.
    Case const cases[] = {
        {"as generated", mono, true},
        {"a byte changed in the middle", damaged(mono.size() / 2), false},
        {"a byte changed in the last page", damaged(mono.size() - 3), false},
        {"the end cut off", std::vector<char>(mono.begin(), mono.end() - 1000), false},
        {"nothing", {}, false},
        {"not Ogg at all", std::vector<char>(4096, 'x'), false},
    };
    for (Case const& c : cases) {
        // Wraps memory that the vector still owns, so unload must not be called on it. The cast is
        // needed because the case is const.
        File::Loaded file{const_cast<char*>(c.bytes.data()), c.bytes.size()};
        EXPECT_EQ(pagesAreWhole(file), c.whole) << c.what;
    }
}

TEST(SoundBankDeathTest, OneSampleTooManyDoesNotMatch) {
    // The same files against a table that expects one mono sample more.
    SoundBankEntry entry{1, 1, 0, nullptr};
    uint32_t id = 1;
    // Two bytes are one 16-bit sample. The stereo size stays right, so only the mono bank can fail
    // to match.
    SoundBank longer(SoundBank::oggFormat, soundBank.monoBytes + 2, soundBank.stereoBytes, &entry, &id, 1);
    fs::path dir = dataDir();
    EXPECT_EXIT(longer.open({dir / "audio_mono", dir / "audio_stereo"}), testing::ExitedWithCode(1),
                "audio_mono.ogg does not match the generated code");
}

TEST(SoundBank, RawBanksAreUsedInPlace) {
    BankFolder folder;
    // Eight bytes are four 16-bit samples. Bytes 2 and 6 are the low bytes of samples 1 and 3 on a
    // little-endian machine, so these read back as 7 and 9.
    std::vector<char> mono(8, 0), stereo(8, 0);
    mono[2] = 7;   // second mono sample
    stereo[6] = 9; // right sample of the second stereo frame
    writeFile(folder.dir / "audio_mono.raw", mono);
    writeFile(folder.dir / "audio_stereo.raw", stereo);
    // The last record lies beyond the table and must stay untouched.
    SoundBankEntry entries[] = {{1, 2, 0, nullptr}, {1, 2, 4, nullptr}, {2, 4, 0, nullptr}, {1, 2, 0, nullptr}};
    uint32_t ids[] = {1, 2, 3};
    SoundBank raw(0, 8, 8, entries, ids, 3);
    raw.open(folder.files());
    EXPECT_EQ(entries[0].samples[1], 7);
    EXPECT_EQ(entries[2].samples[3], 9);
    EXPECT_EQ(entries[1].samples - entries[0].samples, 2);
    EXPECT_EQ(entries[3].samples, nullptr);
    raw.close();
    // The banks were the mapped files themselves: closing lets both go.
    EXPECT_EQ(raw.monoFile.data, nullptr);
    EXPECT_EQ(raw.stereoFile.data, nullptr);
}

TEST(SoundBankDeathTest, AShortRawBankIsRefusedBeforeAnyEntryPointsIntoIt) {
    BankFolder folder;
    writeFile(folder.dir / "audio_mono.raw", std::vector<char>(8, 0));
    writeFile(folder.dir / "audio_stereo.raw", std::vector<char>(6, 0));
    // The stereo sound needs 4 samples, or 8 bytes, but its file has 6. The mono file has the
    // right size, so the message must name the stereo one.
    SoundBankEntry entries[] = {{1, 4, 0, nullptr}, {2, 4, 0, nullptr}};
    uint32_t ids[] = {1, 2};
    SoundBank raw(0, 8, 8, entries, ids, 2);
    EXPECT_EXIT(raw.open(folder.files()), testing::ExitedWithCode(1),
                "audio_stereo.raw is 6 bytes where 8 were expected, so it is truncated or corrupt");
}
