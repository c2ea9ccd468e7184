#include "tools/soundgen/SoundBanks.h"

#include "tools/soundgen/Recipes.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <latch>
#include <thread>

namespace {

// Fixed so that every build writes the same bytes.
constexpr int monoSerial = 0x4d4f4e4f;
constexpr int stereoSerial = 0x53544552;
// High enough that the codec's error stays far under the sounds' edges and
// peaks: a short sound smeared by it clicks where it should end in silence.
// The mono bank, all the short sounds, gets the most; decoding it still takes
// less time than decoding the stereo bank beside it.
constexpr float monoQuality = 1.0f;
constexpr float stereoQuality = 0.7f;

std::vector<int16_t> quantize(std::vector<float> const& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = int16_t(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

bool writePages(ogg_stream_state& stream, FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, file) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, file) != size_t(page.body_len))
            return false;
    }
    return true;
}

// One Vorbis stream of all the samples, in a file of its own.
bool encode(std::vector<int16_t> const& samples, int channels, float quality, int serial,
            std::filesystem::path const& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, int(sampleRate), quality) != 0) {
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", channels == 1 ? "Brakmoor mono sounds" : "Brakmoor stereo sounds");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    bool ok = writePages(stream, file, true);

    size_t frames = samples.size() / channels, done = 0;
    bool finished = false;
    while (ok && !finished) {
        size_t count = std::min<size_t>(4096, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = float(samples[(done + i) * channels + c]) / 32768.0f;
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(stream, file, false);
                finished |= bool(packet.e_o_s);
            }
        }
    }
    ok = ok && writePages(stream, file, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(file) == 0 && ok;
}

} // namespace

bool WriteSoundBanks(std::vector<SoundRow> const& rows, std::filesystem::path const& folder) {
    // The stereo sounds first, so that their bank (nearly all of it the
    // music) is encoded while the mono sounds are still being made; longest
    // first within each, so that no long sound finishes last on one thread.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rows[a].channels != rows[b].channels)
            return rows[a].channels > rows[b].channels;
        return rows[a].frames > rows[b].frames;
    });
    ptrdiff_t stereoCount = std::count_if(rows.begin(), rows.end(), [](SoundRow const& r) { return r.channels == 2; });
    std::vector<std::vector<float>> made(rows.size());
    std::latch stereoMade(stereoCount);
    std::atomic<size_t> next{0};
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t j; (j = next++) < order.size();) {
                made[order[j]] = SynthesizeSound(rows[order[j]]);
                if (rows[order[j]].channels == 2)
                    stereoMade.count_down();
            }
        });
    // One bank: the sounds of a channel count in id order, end to end.
    auto bankOf = [&](int channels) {
        std::vector<int16_t> bank;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].channels != channels)
                continue;
            std::vector<int16_t> q = quantize(made[i]);
            bank.insert(bank.end(), q.begin(), q.end());
            made[i] = {};
        }
        return bank;
    };
    std::filesystem::create_directories(folder);
    bool lengthsOk = true, stereoOk = false, monoOk = false;
    stereoMade.wait();
    std::thread stereoEncoder([&] {
        std::vector<int16_t> stereo = bankOf(2);
        lengthsOk = stereo.size() * 2 == stereoBankBytes;
        stereoOk = lengthsOk && encode(stereo, 2, stereoQuality, stereoSerial, folder / "audio_stereo.ogg");
    });
    for (std::thread& t : threads)
        t.join();
    std::vector<int16_t> mono = bankOf(1);
    monoOk = mono.size() * 2 == monoBankBytes && encode(mono, 1, monoQuality, monoSerial, folder / "audio_mono.ogg");
    stereoEncoder.join();
    if (!lengthsOk || mono.size() * 2 != monoBankBytes) {
        std::fprintf(stderr, "soundgen: the synthesised banks have the wrong length\n");
        return false;
    }
    if (!monoOk || !stereoOk)
        std::fprintf(stderr, "soundgen: cannot write the sound banks into %s\n", folder.c_str());
    return monoOk && stereoOk;
}
