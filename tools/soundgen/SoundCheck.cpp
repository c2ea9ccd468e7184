/*
 * Judges the finished banks by decoding them again, so that what the Vorbis encoding did to the
 * sounds is measured too. CheckSoundBanks decodes both banks, cuts them into one span per row,
 * measures the spans on worker threads, then judges and reports on the calling thread.
 * MeasureSound gathers the numbers and SoundProblems compares them with the limits, so neither
 * needs a bank. The spans point into the decoded banks, which must stay unchanged while they are
 * in use.
 */
#include "tools/soundgen/SoundCheck.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <thread>

namespace {

// How far a sound may sit from its class's loudness.
constexpr float loudnessTolerance = 1.5f; // LU
// Decoded peaks stay under full scale, between the samples too.
constexpr float mostTruePeak = -0.5f; // dBFS
// Compared with the magnitude of the mean, so -0.006 fails just as 0.006 does.
constexpr float mostMean = 0.005f;    // of full scale
// A sound starts and ends this close to silence, so that starting or
// stopping it does not click.
constexpr float mostEdge = 0.01f; // of full scale

// A file that cannot be opened gives an empty vector, which decodeBank reports as a failure.
std::vector<uint8_t> readFile(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The decoded bank on the ±1 scale; empty when it cannot be decoded or its
// length is not the layout's.
std::vector<float> decodeBank(std::filesystem::path const& path, int channels, uint64_t bytes) {
    std::vector<uint8_t> file = readFile(path);
    int decodedChannels = 0, rate = 0;
    short* decoded = nullptr;
    // Counts frames, not single samples. An empty file skips the decoder and takes a negative
    // count, leaving decoded null.
    int frames =
        file.empty() ? -1 : stb_vorbis_decode_memory(file.data(), int(file.size()), &decodedChannels, &rate, &decoded);
    std::vector<float> samples;
    // The layout counts 16-bit samples of two bytes: the mono bank's 38021928 bytes ask for
    // exactly 19010964 frames. A bank one frame off is refused, since its sounds would no longer
    // line up with the rows.
    if (frames >= 0 && decodedChannels == channels && uint64_t(frames) * uint64_t(channels) * 2 == bytes) {
        samples.resize(size_t(frames) * size_t(channels));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(decoded[i]) / 32768.0f;
    } else {
        std::printf("soundgen check: %s cannot be decoded or does not have the layout's length\n", path.c_str());
    }
    // The decoder allocates this buffer and leaves it to the caller to free; freeing null after a
    // failure does nothing.
    std::free(decoded);
    return samples;
}

} // namespace

// Takes interleaved samples. The figures worked out here keep the worst channel, so a step or
// offset on one side of a stereo sound is not averaged away.
SoundMeasures MeasureSound(std::span<float const> s, int channels, Shape shape) {
    SoundMeasures m;
    m.loudness = MeasureLoudness(s, channels);
    m.truePeak = TruePeak(s, channels);
    size_t frames = s.size() / size_t(channels);
    // One frame has no step to measure, and the division by frames - 1 below would be by zero. The
    // mean, edge and step fields then stay 0.
    if (frames < 2)
        return m;
    auto at = [&](size_t frame, int c) { return s[frame * size_t(channels) + size_t(c)]; };
    for (int c = 0; c < channels; ++c) {
        double sum = 0, steps = 0;
        for (size_t i = 0; i < frames; ++i) {
            sum += at(i, c);
            if (i > 0)
                steps += double(at(i, c) - at(i - 1, c)) * double(at(i, c) - at(i - 1, c));
        }
        float mean = float(sum / double(frames));
        // Compares magnitudes but keeps the sign: channel means of 0.001 and -0.004 leave -0.004.
        if (std::fabs(mean) > std::fabs(m.mean))
            m.mean = mean;
        m.first = std::max(m.first, std::fabs(at(0, c)));
        m.last = std::max(m.last, std::fabs(at(frames - 1, c)));
        if (shape != Shape::OneShot) {
            m.seamStep = std::max(m.seamStep, std::fabs(at(0, c) - at(frames - 1, c)));
            // There is one step fewer than there are frames. A channel of 0, 0.1, 0, 0.1 has three
            // steps of size 0.1, so its typical step is 0.1, and so is its seam step.
            m.typicalStep = std::max(m.typicalStep, float(std::sqrt(steps / double(frames - 1))));
        }
    }
    return m;
}

std::vector<std::string> SoundProblems(SoundMeasures const& m, SoundRecipe const& recipe) {
    std::vector<std::string> problems;
    char what[160];
    // Copies whatever the buffer holds at that moment, so each message must be formatted before
    // the call and is overwritten by the next.
    auto problem = [&] { problems.push_back(what); };
    SoundClass const& c = recipe.soundClass;
    float loudness = c.loudnessOf(m.loudness);
    // The tolerance works both ways: a class at -12 LUFS accepts -13.5 to -10.5.
    if (std::fabs(loudness - c.lufs) > loudnessTolerance) {
        std::snprintf(what, sizeof what, "%.1f LUFS, where %s sounds are %.1f", loudness, std::string(c.name).c_str(),
                      c.lufs);
        problem();
    }
    if (m.truePeak > mostTruePeak) {
        std::snprintf(what, sizeof what, "true peak %.2f dBFS, above %.1f", m.truePeak, mostTruePeak);
        problem();
    }
    if (std::fabs(m.mean) > mostMean) {
        std::snprintf(what, sizeof what, "DC of %.4f of full scale", m.mean);
        problem();
    }
    // A loop of noise moves by more than that from one frame to the next anyway.
    bool loops = recipe.shape != Shape::OneShot;
    // A loop with a typical step of 0.03 may start and end as far as 0.03 from silence; one with
    // 0.002 is still allowed 0.01.
    float edge = loops ? std::max(mostEdge, m.typicalStep) : mostEdge;
    if (m.first > edge || m.last > edge) {
        std::snprintf(what, sizeof what, "starts at %.4f and ends at %.4f of full scale", m.first, m.last);
        problem();
    }
    // A seam may jump no more than the sound itself does from frame to frame.
    if (loops && m.seamStep > std::max(mostEdge, 4 * m.typicalStep)) {
        // With a typical step of 0.03 the limit is 0.12, so a seam step of 0.13 ends up here.
        std::snprintf(what, sizeof what, "its loop seam steps by %.4f, its frames by %.4f", m.seamStep, m.typicalStep);
        problem();
    }
    return problems;
}

// Strips the digits at the end, then at most one underscore before them: "GibBig_2" gives "GibBig"
// and "Walk7" gives "Walk".
std::string SetOf(std::string_view name) {
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    // Without a number the name is its own set, and an underscore at its end stays.
    if (end == name.size())
        return std::string(name);
    if (end > 0 && name[end - 1] == '_')
        --end;
    return std::string(name.substr(0, end));
}

namespace {

// As a magnitude: a take and its inverse sound alike.
float correlation(std::span<float const> a, std::span<float const> b) {
    // Takes may differ in length; the tail of the longer one is ignored.
    size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    // Dividing by both energies makes the result independent of level, from 0 to 1. A silent or
    // empty take has no energy to divide by and counts as fully alike.
    return aa > 0 && bb > 0 ? float(std::fabs(ab) / std::sqrt(aa * bb)) : 1.0f;
}

// The extremes start out of reach so that the first sound of a class replaces them.
struct ClassSummary {
    int sounds = 0;
    float quietest = 1e9f, loudest = -1e9f, mostPeak = -1e9f;
};

} // namespace

// Three takes form three pairs; correlations of 0.75, 0.5 and 0.25 average 0.5. A single take
// forms no pair and gives 0.
float SetLikeness(std::vector<std::span<float const>> const& takes) {
    double total = 0;
    int pairs = 0;
    for (size_t a = 0; a < takes.size(); ++a)
        for (size_t b = a + 1; b < takes.size(); ++b, ++pairs)
            total += correlation(takes[a], takes[b]);
    return pairs ? float(total / pairs) : 0.0f;
}

bool CheckSoundBanks(std::vector<SoundRow> const& rows, std::filesystem::path const& folder) {
    // Indexed by channel count, so slot 0 stays empty.
    std::vector<float> banks[3];
    // Each thread writes its own bank, and neither is read until after the join.
    std::thread monoDecoder([&] { banks[1] = decodeBank(folder / "audio_mono.ogg", 1, monoBankBytes); });
    banks[2] = decodeBank(folder / "audio_stereo.ogg", 2, stereoBankBytes);
    monoDecoder.join();
    if (banks[1].empty() || banks[2].empty())
        return false;

    std::vector<std::span<float const>> sounds(rows.size());
    uint64_t offset[3] = {0, 0, 0};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Offsets and counts are in samples: a stereo row of 8098 frames moves its bank's offset
        // by 16196. The rows must be those the banks were written from, in the same order, or the
        // spans cut across sounds.
        uint64_t count = rows[i].frames * rows[i].channels;
        sounds[i] = std::span<float const>(banks[rows[i].channels]).subspan(offset[rows[i].channels], count);
        offset[rows[i].channels] += count;
    }
    // Sized before the workers start, so each result has its own slot and needs no lock.
    std::vector<SoundMeasures> measured(rows.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown; the clamp still gives two
    // workers.
    for (unsigned w = 0; w < std::clamp(std::thread::hardware_concurrency(), 2u, 6u); ++w)
        workers.emplace_back([&] {
            // Each worker takes the next unclaimed row, so long sounds do not hold up the others.
            for (size_t i; (i = next++) < rows.size();)
                measured[i] = MeasureSound(sounds[i], rows[i].channels, RecipeFor(rows[i].name).shape);
        });
    for (std::thread& t : workers)
        t.join();

    bool ok = true;
    std::map<std::string_view, ClassSummary> classes;
    // The worst of each, for the report: value and sound.
    std::pair<float, size_t> mostDc{0, 0}, sharpestEdge{0, 0}, widestSeam{0, 0};
    for (size_t i = 0; i < rows.size(); ++i) {
        SoundRow const& row = rows[i];
        SoundRecipe const& recipe = RecipeFor(row.name);
        SoundMeasures const& m = measured[i];
        SoundClass const& c = recipe.soundClass;
        float loudness = c.loudnessOf(m.loudness);
        ClassSummary& summary = classes[c.name];
        ++summary.sounds;
        summary.quietest = std::min(summary.quietest, loudness);
        summary.loudest = std::max(summary.loudest, loudness);
        summary.mostPeak = std::max(summary.mostPeak, m.truePeak);
        // Pairs compare by value first and then by index, so the later row wins a tie.
        mostDc = std::max(mostDc, {std::fabs(m.mean), i});
        // Loops are left out because their ends may lawfully sit further from silence.
        if (recipe.shape == Shape::OneShot)
            sharpestEdge = std::max(sharpestEdge, {std::max(m.first, m.last), i});
        widestSeam = std::max(widestSeam, {m.seamStep, i});
        for (std::string const& problem : SoundProblems(m, recipe)) {
            std::printf("soundgen check: %u %s: %s\n", row.id, row.name.c_str(), problem.c_str());
            ok = false;
        }
    }

    std::printf("%-14s %6s %22s %10s\n", "class", "sounds", "loudness (LUFS)", "true peak");
    // Looking up a class without sounds adds an empty summary, which is then skipped.
    for (SoundClass const* c : SoundClasses::all) {
        ClassSummary const& s = classes[c->name];
        if (s.sounds == 0)
            continue;
        char range[64];
        std::snprintf(range, sizeof range, "%.1f to %.1f (%.1f)", s.quietest, s.loudest, c->lufs);
        std::printf("%-14s %6d %22s %10.1f\n", std::string(c->name).c_str(), s.sounds, range, s.mostPeak);
    }

    auto worst = [&](char const* what, std::pair<float, size_t> w) {
        std::printf("%s: at most %.4f of full scale (%u %s)\n", what, w.first, rows[w.second].id,
                    rows[w.second].name.c_str());
    };
    worst("DC", mostDc);
    worst("one-shot starts and ends", sharpestEdge);
    worst("loop seams", widestSeam);

    // Unnamed rows are left out, as they would otherwise all land in one set.
    std::map<std::string, std::vector<std::span<float const>>> sets;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].name.empty() && rows[i].channels == 1)
            sets[SetOf(rows[i].name)].push_back(sounds[i]);
    std::string alike;
    float mostAlike = 0;
    for (auto const& [name, takes] : sets) {
        float likeness = SetLikeness(takes);
        if (likeness > mostAlike) {
            mostAlike = likeness;
            alike = name;
        }
        // Reaching the limit already fails, so an average of exactly 0.5 is too alike.
        if (likeness >= mostSetLikeness) {
            std::printf("soundgen check: the %zu takes of %s correlate by %.2f on average\n", takes.size(),
                        name.c_str(), likeness);
            ok = false;
        }
    }
    std::printf("sets: the most alike takes are those of %s, correlating by %.2f on average\n", alike.c_str(),
                mostAlike);
    std::printf("soundgen check: %zu sounds %s\n", rows.size(), ok ? "pass" : "FAIL");
    return ok;
}
