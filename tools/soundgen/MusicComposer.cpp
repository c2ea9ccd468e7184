// The music: a five-minute theme in A minor that loops (every note and echo
// that runs past the end continues at the start), and three short jingles
// for the briefing, a won and a lost mission.
#include "tools/soundgen/Recipes.h"

#include <algorithm>
#include <array>
#include <thread>

using namespace synth;

namespace {

enum class Instrument { Bass, Pad, Lead, Arp, Horn, Kick, Snare, Hat };

struct Note {
    Instrument what;
    double beat, beats;
    float midi, level, pan;
};

// One note into a stereo buffer whose first frame is frame `origin` of the piece.
void render(Note const& n, double beatFrames, Noise& noise, std::vector<float>& out, uint64_t origin) {
    uint64_t start = uint64_t(n.beat * beatFrames) - origin;
    float length = float(n.beats * beatFrames) / rate;
    float left = n.level * std::fmin(1.0f, 1 - n.pan), right = n.level * std::fmin(1.0f, 1 + n.pan);
    float f = noteHz(n.midi), phase = 0, phase2 = 0;
    Instrument what = n.what;
    Biquad tone = what == Instrument::Hat ? Biquad::highpass(7000)
                                          : Biquad::lowpass(what == Instrument::Bass  ? 900
                                                            : what == Instrument::Pad ? 1400
                                                                                      : 3500,
                                                            0.9f);
    float tail = what == Instrument::Pad ? 0.4f : what == Instrument::Arp ? 0.05f : 0.08f;
    uint64_t total = std::min<uint64_t>(uint64_t((length + tail) * rate), out.size() / 2 - start);
    for (uint64_t i = 0; i < total; ++i) {
        float t = float(i) / rate, x = 0, env = 0;
        float release = t < length ? 1.0f : std::fmax(0.0f, 1 - (t - length) / tail);
        switch (what) {
        case Instrument::Bass:
            phase += f / rate;
            x = tone.run(saw(phase) + 0.5f * sine(phase * 0.5f));
            env = attackDecay(t, 0.005f, 0.5f) * 0.6f + 0.4f;
            break;
        case Instrument::Pad:
            phase += f * 1.003f / rate;
            phase2 += f * 0.997f / rate;
            x = tone.run(0.5f * saw(phase) + 0.5f * saw(phase2));
            env = std::fmin(1.0f, t / 0.3f);
            break;
        case Instrument::Lead:
            phase += f * (1 + 0.004f * sine(5.5f * t) * std::fmin(1.0f, t * 3)) / rate;
            x = tone.run(0.6f * square(phase) + 0.4f * saw(phase)) * 0.7f;
            env = attackDecay(t, 0.01f, 0.8f) * 0.5f + 0.5f;
            break;
        case Instrument::Arp:
            phase += f / rate;
            x = triangle(phase);
            env = attackDecay(t, 0.002f, 0.12f);
            break;
        case Instrument::Horn:
            phase += f / rate;
            x = tone.run(saw(phase)) * (0.6f + 0.4f * std::fmin(1.0f, t / 0.08f));
            env = std::fmin(1.0f, t / 0.04f);
            break;
        case Instrument::Kick:
            phase += (45 + 110 * decay(t, 0.03f)) / rate;
            x = sine(phase);
            env = attackDecay(t, 0.001f, 0.12f);
            break;
        case Instrument::Snare:
            phase += 190 / rate;
            x = 0.4f * sine(phase) * decay(t, 0.04f) + noise.white() * 0.8f;
            env = attackDecay(t, 0.001f, 0.09f);
            break;
        case Instrument::Hat:
            x = tone.run(noise.white());
            env = attackDecay(t, 0.0005f, 0.02f);
            break;
        }
        float y = x * env * release;
        out[2 * (start + i)] += y * left;
        out[2 * (start + i) + 1] += y * right;
    }
}

// The players: notes are written into a score, then performed into the take.
struct Band {
    Take& k;
    double beatFrames;
    bool wrap;          // the theme loops: notes past its end continue at its start
    double until = 1e9; // no note sounds past this beat
    std::vector<Note> score;

    void play(Instrument what, double beat, double beats, float midi, float level, float pan) {
        if (beat < until)
            score.push_back({what, beat, std::min(beats, until - beat), midi, level, pan});
    }

    // Long pieces are played by several threads, each the notes that start in
    // its stretch of the piece, into a buffer of its own; the buffers are then
    // added in order, and every note draws from its own noise, so the result
    // does not depend on the threads.
    void perform() {
        constexpr double longestNote = 12 * rate; // frames, with its release
        uint64_t frames = k.row.frames;
        unsigned parts = frames > uint64_t(60 * rate) ? 4 : 1;
        std::vector<std::vector<float>> buffers(parts);
        std::vector<std::thread> players;
        for (unsigned p = 0; p < parts; ++p)
            players.emplace_back([&, p] {
                uint64_t from = frames * p / parts, to = frames * (p + 1) / parts;
                buffers[p].assign(2 * (to - from + uint64_t(longestNote)), 0.0f);
                for (size_t i = 0; i < score.size(); ++i) {
                    uint64_t start = uint64_t(score[i].beat * beatFrames);
                    if (start < from || start >= to)
                        continue;
                    Noise noise(k.row.id * 7919u + uint32_t(i));
                    render(score[i], beatFrames, noise, buffers[p], from);
                }
            });
        for (std::thread& t : players)
            t.join();
        for (unsigned p = 0; p < parts; ++p) {
            uint64_t from = frames * p / parts;
            std::vector<float> const& b = buffers[p];
            for (uint64_t i = 0; i < b.size() / 2; ++i) {
                if (wrap)
                    k.addWrapped(from + i, b[2 * i], b[2 * i + 1]);
                else
                    k.add(from + i, b[2 * i], b[2 * i + 1]);
            }
        }
        score.clear();
    }
};

// Chords as scale roots in A minor: each a triad of MIDI notes.
using Triad = std::array<float, 3>;
constexpr Triad Am{57, 60, 64}, F{53, 57, 60}, C{48, 52, 55}, G{55, 59, 62}, E{52, 56, 59}, Dm{50, 53, 57},
    Em{52, 55, 59};

struct Section {
    std::array<Triad, 8> chords;
};

const Section sectionA{{Am, F, C, G, Am, F, E, E}};
const Section sectionB{{Dm, Am, F, G, Dm, Am, E, E}};
const Section sectionC{{F, G, Em, Am, F, G, E, E}};

// A two-bar phrase of chord tones and steps, fixed for each section so that
// the tune comes back recognisably; `variation` changes its ending.
void melody(Band& band, Section const& s, double bar0, uint32_t seed, int variation, float level) {
    Noise pick(seed);
    int const rhythm[][8] = {{2, 1, 1, 2, 2, 0, 0, 0}, {1, 1, 1, 1, 2, 2, 0, 0}, {3, 1, 2, 2, 0, 0, 0, 0}};
    for (int bar = 0; bar < 8; ++bar) {
        Triad const& chord = s.chords[bar];
        int const* r = rhythm[(bar + (bar >= 4 ? variation : 0)) % 3];
        double beat = 0;
        Noise barPick(seed * 31 + uint32_t(bar % 4));
        for (int n = 0; n < 8 && r[n]; ++n) {
            float midi = chord[barPick.next() % 3] + 12;
            if (barPick.uniform() < 0.3f)
                midi += barPick.uniform() < 0.5f ? 2 : -1;
            if (bar >= 4 && variation && n == 0)
                midi = chord[0] + 12;
            double length = r[n] * 0.5;
            band.play(Instrument::Lead, (bar0 + bar) * 4 + beat, length * 0.9, midi, level, -0.2f);
            beat += length;
        }
    }
    (void)pick;
}

void accompany(Band& band, Section const& s, double bar0, int layers) {
    for (int bar = 0; bar < 8; ++bar) {
        Triad const& chord = s.chords[bar];
        double b = (bar0 + bar) * 4;
        for (int v = 0; v < 3; ++v)
            band.play(Instrument::Pad, b, 4, chord[v], 0.12f, v == 0 ? -0.5f : v == 1 ? 0.0f : 0.5f);
        if (layers >= 1) {
            double const bassBeats[] = {0, 1.5, 2, 3};
            for (double bb : bassBeats)
                band.play(Instrument::Bass, b + bb, 0.45, chord[0] - 12, 0.35f, 0.0f);
        }
        if (layers >= 2) {
            for (int beat = 0; beat < 4; ++beat) {
                band.play(beat % 2 ? Instrument::Snare : Instrument::Kick, b + beat, 0.3, 0, beat % 2 ? 0.25f : 0.6f,
                          0.0f);
                band.play(Instrument::Hat, b + beat + 0.5, 0.05, 0, 0.08f, 0.3f);
            }
        }
        if (layers >= 3) {
            for (int step = 0; step < 8; ++step)
                band.play(Instrument::Arp, b + step * 0.5, 0.25, chord[step % 3] + 24, 0.08f, 0.5f);
        }
    }
}

// A stereo echo that runs around the loop: two laps settle it at the seam.
void echo(Take& k, uint64_t delay, float feedback, float mix, bool wrap) {
    uint64_t n = k.frames;
    std::vector<float> line(2 * delay, 0.0f);
    int laps = wrap ? 2 : 1;
    uint64_t slot = 0;
    for (int lap = 0; lap < laps; ++lap) {
        for (uint64_t i = 0; i < n; ++i) {
            float* s = &k.samples[2 * i];
            float* d = &line[2 * slot];
            // Ping-pong: each echo comes back on the other side.
            float l = d[1], r = d[0];
            if (lap == laps - 1) {
                s[0] += mix * l;
                s[1] += mix * r;
            }
            d[0] = s[0] * 0.5f + l * feedback;
            d[1] = s[1] * 0.5f + r * feedback;
            if (++slot == delay)
                slot = 0;
        }
    }
}

} // namespace

void MusicTheme(Take& k) {
    constexpr int bars = 126;
    Band band{k, double(k.frames) / (bars * 4), true};
    // Six bars of intro, then fifteen sections of eight bars.
    Section const* order[] = {&sectionA, &sectionA, &sectionB, &sectionA, &sectionC, &sectionB, &sectionA, &sectionA,
                              &sectionC, &sectionB, &sectionA, &sectionA, &sectionC, &sectionB, &sectionA};
    // The intro has the bass and, after two bars, the arpeggio, so that a
    // player arriving at the menu hears the theme at its level from the start.
    const Triad intro[] = {Am, Am, F, F, G, E};
    for (int bar = 0; bar < 6; ++bar) {
        for (int v = 0; v < 3; ++v)
            band.play(Instrument::Pad, bar * 4, 4, intro[bar][v], 0.12f, float(v - 1) * 0.5f);
        for (double beat : {0.0, 1.5, 2.0, 3.0})
            band.play(Instrument::Bass, bar * 4 + beat, 0.45, intro[bar][0] - 12, 0.3f, 0.0f);
        for (int step = 0; bar >= 2 && step < 8; ++step)
            band.play(Instrument::Arp, bar * 4 + step * 0.5, 0.25, intro[bar][step % 3] + 24, 0.06f, 0.5f);
    }
    // The last bar is one chord and its dying away, so that the loop comes
    // round to the intro out of near silence.
    band.until = (bars - 1) * 4;
    for (int i = 0; i < 15; ++i) {
        Section const& s = *order[i];
        double bar0 = 6 + 8 * i;
        // The arrangement thickens, thins out in the middle and builds again.
        int layers = i == 0 ? 1 : i == 7 ? 1 : i == 8 ? 2 : 3;
        accompany(band, s, bar0, layers);
        uint32_t seed = &s == &sectionA ? 11 : &s == &sectionB ? 23 : 37;
        if (i != 0 && i != 7)
            melody(band, s, bar0, seed, i % 2, 0.22f);
        if (&s == &sectionC)
            for (int bar = 0; bar < 8; bar += 2)
                band.play(Instrument::Horn, (bar0 + bar) * 4, 7.5, s.chords[bar][1], 0.12f, 0.3f);
    }
    band.until = 1e9;
    for (int v = 0; v < 3; ++v)
        band.play(Instrument::Pad, (bars - 1) * 4, 1, Am[v], 0.14f, float(v - 1) * 0.5f);
    band.play(Instrument::Bass, (bars - 1) * 4, 1, Am[0] - 12, 0.35f, 0.0f);
    band.play(Instrument::Kick, (bars - 1) * 4, 0.3, 0, 0.6f, 0.0f);
    band.perform();
    echo(k, uint64_t(band.beatFrames * 0.75), 0.35f, 0.35f, true);
}

void MusicJingle(Take& k) {
    std::string_view name = k.row.name;
    double seconds = k.seconds();
    if (name == "music_misevyhrana") {
        // Won: a bright fanfare in C, then a held chord with a drum roll.
        Band band{k, rate * 0.25, false};
        float const notes[] = {60, 64, 67, 72, 67, 72};
        double const when[] = {0, 1, 2, 3, 4.5, 5};
        for (int n = 0; n < 6; ++n)
            band.play(Instrument::Horn, when[n], n == 5 ? 10 : 0.9, notes[n], 0.3f, -0.2f);
        for (float m : {48.0f, 55.0f, 64.0f, 67.0f})
            band.play(Instrument::Pad, 5, seconds / 0.25 - 7, m, 0.15f, 0.0f);
        for (int r = 0; r < 16; ++r)
            band.play(Instrument::Snare, 5 + r * 0.25, 0.1, 0, 0.1f + 0.01f * float(r), 0.2f);
        band.play(Instrument::Kick, 9, 1, 0, 0.6f, 0);
        band.perform();
        echo(k, uint64_t(rate * 0.19), 0.3f, 0.25f, false);
    } else if (name == "music_miseprohrana") {
        // Lost: a slow fall down the A minor scale over a dark chord.
        Band band{k, rate * 0.5, false};
        float const notes[] = {76, 74, 72, 71, 69};
        for (int n = 0; n < 5; ++n)
            band.play(Instrument::Lead, n * 1.5, n == 4 ? 4 : 1.4, notes[n], 0.25f, -0.1f);
        for (float m : {45.0f, 52.0f, 57.0f, 60.0f})
            band.play(Instrument::Pad, 0, seconds / 0.5 - 1.5, m, 0.13f, 0.0f);
        band.play(Instrument::Bass, 6, 4, 33, 0.3f, 0);
        band.perform();
        echo(k, uint64_t(rate * 0.3), 0.35f, 0.3f, false);
    } else {
        // The briefing: a tense march in D minor that ends waiting on the dominant.
        Band band{k, rate * 0.3, false};
        int beats = int(seconds / 0.3) - 2;
        for (int b = 0; b < beats; ++b) {
            float root = b < beats - 8 ? 38 : 45;
            band.play(Instrument::Bass, b, 0.4, root, 0.35f, 0);
            band.play(Instrument::Bass, b + 0.5, 0.4, root, 0.25f, 0);
            band.play(b % 4 == 0 ? Instrument::Kick : Instrument::Snare, b, 0.2, 0, b % 4 == 0 ? 0.5f : 0.15f, 0.1f);
        }
        float const motif[] = {62, 65, 69, 67, 65, 64, 62, 61};
        for (int n = 0; n < 8; ++n)
            band.play(Instrument::Horn, 4 + n * 2, 1.8, motif[n], 0.25f, -0.2f);
        for (float m : {50.0f, 57.0f, 62.0f})
            band.play(Instrument::Pad, 0, beats - 8, m, 0.1f, 0.0f);
        for (float m : {45.0f, 52.0f, 57.0f, 61.0f})
            band.play(Instrument::Pad, beats - 8, 8, m, 0.1f, 0.0f);
        band.perform();
        echo(k, uint64_t(rate * 0.225), 0.3f, 0.25f, false);
    }
}
