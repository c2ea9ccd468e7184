#pragma once

#include <cstdint>

// A fourth-order Butterworth lowpass or highpass (two state-variable
// sections). While its cutoff sits at the edge of the audible band it is
// bypassed and costs one comparison per block; engaging and disengaging fade
// over one block so that no click is heard. Audio thread only.
struct AudioFilter {
    enum Type : uint32_t { Lowpass = 0, Highpass = 1 };

    uint32_t type = Lowpass;
    float cutoff = 20000.0f;
    float bypass = 1.0f; // dry share at the end of the last block
    float state[8] = {}; // left section 1, left section 2, right section 1, right section 2

    static AudioFilter lowpass() { return AudioFilter{Lowpass, 20000.0f}; }
    static AudioFilter highpass() { return AudioFilter{Highpass, 20.0f}; }

    // Whether this block needs processing; from and to are the dry shares at
    // its start and end.
    bool begin(float& from, float& to);
    void process1(float* samples, uint64_t count, float sampleRate);
    void process2(float* frames, uint64_t frameCount, float sampleRate);

private:
    // Interleaved frames of one or two channels; channel c keeps its
    // sections in state[4c .. 4c + 3].
    void process(float* frames, uint64_t frameCount, int channels, float sampleRate);
};
