/*
 * Reads a movie back through libavformat and libavcodec and turns it into plain figures that tests
 * can compare. probeMovie counts and times the stored packets, while decodeSound and
 * decodePictures hand a callback to decodeStream, which opens the file anew and passes on each
 * decoded frame. A file that cannot be opened gives a default or empty result, not an error.
 * zeroRuns needs no file, only samples such as those decodeSound returns.
 */
#include "tests/capture/MovieProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>

namespace {

// An opened input with its streams found; closes itself.
class Input {
public:
    // On either failure format ends up null, which is what callers check before touching a stream.
    // A stream that is not found leaves a negative error code as its index, so callers test for
    // below zero, not for -1.
    explicit Input(std::filesystem::path const& file) {
        if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) {
            format = nullptr;
            return;
        }
        if (avformat_find_stream_info(format, nullptr) < 0) {
            avformat_close_input(&format);
            return;
        }
        video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    ~Input() {
        if (format)
            avformat_close_input(&format);
    }
    // A copy would close the same context a second time.
    Input(Input const&) = delete;
    Input& operator=(Input const&) = delete;

    AVFormatContext* format = nullptr;
    int video = -1;
    int audio = -1;
};

double seconds(int64_t t, AVRational base) { return double(t) * av_q2d(base); }

// Decodes every frame of one stream, calling use(frame, stream) for each.
template <typename Use>
void decodeStream(std::filesystem::path const& file, AVMediaType type, Use use) {
    Input in(file);
    if (!in.format)
        return;
    int const index = type == AVMEDIA_TYPE_VIDEO ? in.video : in.audio;
    if (index < 0)
        return;
    AVStream* stream = in.format->streams[index];
    AVCodec const* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, stream->codecpar);
    context->pkt_timebase = stream->time_base;
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // One packet can yield no frame or several, so frames are taken until the decoder has none
    // ready. The same frame is refilled each time, so the callback must copy whatever it keeps.
    auto drain = [&] {
        while (avcodec_receive_frame(context, frame) == 0)
            use(*frame, *stream);
    };
    while (av_read_frame(in.format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(context, packet) == 0)
            drain();
        av_packet_unref(packet);
    }
    // A null packet marks the end of input and makes the decoder release the frames it still holds
    // back; without it the last ones would be missing.
    avcodec_send_packet(context, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

} // namespace

MovieProbe probeMovie(std::filesystem::path const& file) {
    MovieProbe probe;
    Input in(file);
    if (!in.format)
        return probe;
    probe.opened = true;
    if (AVDictionaryEntry* brand = av_dict_get(in.format->metadata, "major_brand", nullptr, 0))
        probe.majorBrand = brand->value;
    if (in.video >= 0) {
        AVCodecParameters const* p = in.format->streams[in.video]->codecpar;
        probe.videoCodec = avcodec_get_name(p->codec_id);
        // The name is null for an unknown profile, and a std::string must not be assigned null.
        if (char const* profile = avcodec_profile_name(p->codec_id, p->profile))
            probe.videoProfile = profile;
        probe.width = p->width;
        probe.height = p->height;
        probe.videoDelay = p->video_delay;
        probe.frameRate = av_q2d(in.format->streams[in.video]->avg_frame_rate);
        probe.videoBitRate = p->bit_rate;
    }
    if (in.audio >= 0) {
        AVCodecParameters const* p = in.format->streams[in.audio]->codecpar;
        probe.audioCodec = avcodec_get_name(p->codec_id);
        probe.channels = p->ch_layout.nb_channels;
        probe.sampleRate = p->sample_rate;
        probe.audioBitRate = p->bit_rate;
    }
    AVPacket* packet = av_packet_alloc();
    uint64_t sinceKey = 0;
    while (av_read_frame(in.format, packet) >= 0) {
        if (packet->stream_index == in.video) {
            ++probe.videoPackets;
            probe.everyPtsIsDts = probe.everyPtsIsDts && packet->pts == packet->dts;
            probe.pictureTimes.push_back(seconds(packet->pts, in.format->streams[in.video]->time_base));
            if (packet->flags & AV_PKT_FLAG_KEY)
                sinceKey = 0;
            // The key frame itself counts as 1, and the maximum is updated at each packet, so the
            // stretch after the last key frame counts too. With 300 packets and key frames at 0,
            // 120 and 240, the stretches are 120, 120 and 60, giving 120.
            probe.longestKeyGap = std::max(probe.longestKeyGap, ++sinceKey);
        } else if (packet->stream_index == in.audio) {
            ++probe.audioPackets;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return probe;
}

DecodedSound decodeSound(std::filesystem::path const& file) {
    DecodedSound sound;
    bool first = true;
    // Only the first frame's time is kept and later samples are simply appended, so a gap between
    // frame times does not show in the result.
    decodeStream(file, AVMEDIA_TYPE_AUDIO, [&](AVFrame const& frame, AVStream const& stream) {
        if (first) {
            sound.start = seconds(frame.best_effort_timestamp, stream.time_base);
            sound.sampleRate = frame.sample_rate;
            first = false;
        }
        // The decoder gives planar float; channel 0 is the left.
        auto const* left = reinterpret_cast<float const*>(frame.extended_data[0]);
        sound.left.insert(sound.left.end(), left, left + frame.nb_samples);
    });
    return sound;
}

ZeroRuns zeroRuns(std::vector<float> const& samples, size_t from, size_t to, size_t hole) {
    ZeroRuns runs;
    size_t run = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) {
        run = samples[i] == 0.0f ? run + 1 : 0;
        // Equality holds once in a run, so a long run is one hole. With hole 2, the samples 0 0 0
        // 1 0 0 give two holes and a longest run of 3 starting at index 0.
        runs.holes += run == hole;
        if (run > runs.longest) {
            runs.longest = run;
            runs.longestStart = i + 1 - run;
        }
    }
    return runs;
}

std::vector<DecodedPicture> decodePictures(std::filesystem::path const& file) {
    std::vector<DecodedPicture> pictures;
    decodeStream(file, AVMEDIA_TYPE_VIDEO, [&](AVFrame const& frame, AVStream const& stream) {
        double sum = 0;
        uint64_t bright = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Rows are linesize bytes apart, which can exceed the width because of padding.
                uint8_t const luma = frame.data[0][size_t(y) * size_t(frame.linesize[0]) + size_t(x)];
                sum += luma;
                bright += luma > 225;
            }
        }
        // The decoder gives 4:2:0: a colour difference for each two by two pixels.
        double red = 0, blue = 0;
        for (int y = 0; y < frame.height / 2; ++y) {
            for (int x = 0; x < frame.width / 2; ++x) {
                // 128 stands for no colour, so a grey picture sums to zero in both planes.
                blue += frame.data[1][size_t(y) * size_t(frame.linesize[1]) + size_t(x)] - 128.0;
                red += frame.data[2][size_t(y) * size_t(frame.linesize[2]) + size_t(x)] - 128.0;
            }
        }
        double const quarter = double(frame.width / 2) * double(frame.height / 2);
        pictures.push_back({seconds(frame.best_effort_timestamp, stream.time_base),
                            sum / (double(frame.width) * double(frame.height)), bright, red / quarter, blue / quarter});
    });
    return pictures;
}
