#include "Common/platform/MovieWriterShared.h"

#include <algorithm>
#include <fmt/format.h>

// The writing thread of a MovieWriter: it converts and encodes what the caller
// queued and writes the packets, then completes the file. Nothing here is
// called from the caller's thread except release, by open, before the thread
// starts.

namespace {

bool writePackets(MovieWriter::Shared& s, AVCodecContext* codec, AVStream* stream) {
    for (;;) {
        int code = avcodec_receive_packet(codec, s.packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0) {
            s.fail("encoding failed", code);
            return false;
        }
        av_packet_rescale_ts(s.packet, codec->time_base, stream->time_base);
        s.packet->stream_index = stream->index;
        code = av_interleaved_write_frame(s.format, s.packet);
        if (code < 0) {
            s.fail("", code);
            return false;
        }
    }
}

bool encode(MovieWriter::Shared& s, AVCodecContext* codec, AVStream* stream, AVFrame const* frame) {
    int code = avcodec_send_frame(codec, frame);
    if (code < 0) {
        s.fail("encoding failed", code);
        return false;
    }
    return writePackets(s, codec, stream);
}

void encodePicture(MovieWriter::Shared& s, uint8_t const* rgba, int64_t microseconds) {
    if (av_frame_make_writable(s.picture) < 0) {
        s.fail("", AVERROR(ENOMEM));
        return;
    }
    // The rows come from the bottom: start at the last and step backwards.
    int const stride = int(s.settings.width) * 4;
    uint8_t const* source[1] = {rgba + size_t(stride) * (s.settings.height - 1)};
    int const strides[1] = {-stride};
    sws_scale(s.scaler, source, strides, 0, int(s.settings.height), s.picture->data, s.picture->linesize);
    // The encoder needs rising times; two pictures in one microsecond cannot
    // both keep theirs.
    s.picture->pts = std::max(microseconds, s.lastPictureTime + 1);
    s.lastPictureTime = s.picture->pts;
    encode(s, s.videoCodec, s.videoStream, s.picture);
}

// Encodes what has gathered in left and right, whole encoder frames only
// unless this is the end.
void encodeSound(MovieWriter::Shared& s, bool last) {
    size_t const frameSize = size_t(s.audioCodec->frame_size);
    size_t done = 0;
    while (!s.hasFailed() && (s.left.size() - done >= frameSize || (last && s.left.size() > done))) {
        size_t const n = std::min(frameSize, s.left.size() - done);
        if (av_frame_make_writable(s.sound) < 0) {
            s.fail("", AVERROR(ENOMEM));
            break;
        }
        s.sound->nb_samples = int(n);
        std::copy_n(s.left.begin() + std::ptrdiff_t(done), n, reinterpret_cast<float*>(s.sound->data[0]));
        std::copy_n(s.right.begin() + std::ptrdiff_t(done), n, reinterpret_cast<float*>(s.sound->data[1]));
        s.sound->pts = s.audioSent;
        encode(s, s.audioCodec, s.audioStream, s.sound);
        s.audioSent += int64_t(n);
        done += n;
    }
    s.left.erase(s.left.begin(), s.left.begin() + std::ptrdiff_t(done));
    s.right.erase(s.right.begin(), s.right.begin() + std::ptrdiff_t(done));
}

// Gives frames to the resampler, or none to empty it at the end, and puts
// what comes out onto the end of left and right.
bool convert(MovieWriter::Shared& s, float const* samples, int64_t frames) {
    auto const* in = reinterpret_cast<uint8_t const*>(samples);
    size_t const had = s.left.size();
    int const room = std::max(swr_get_out_samples(s.resampler, int(frames)), 0);
    s.left.resize(had + size_t(room));
    s.right.resize(had + size_t(room));
    uint8_t* out[2] = {reinterpret_cast<uint8_t*>(s.left.data() + had),
                       reinterpret_cast<uint8_t*>(s.right.data() + had)};
    int const made = swr_convert(s.resampler, out, room, in ? &in : nullptr, int(frames));
    s.left.resize(had + size_t(std::max(made, 0)));
    s.right.resize(had + size_t(std::max(made, 0)));
    if (made < 0)
        s.fail("resampling failed", made);
    return made >= 0;
}

// Runs frames through the resampler, null samples being silence, and encodes
// whole encoder frames as they gather, so that a long gap never gathers in
// memory.
void resample(MovieWriter::Shared& s, float const* samples, int64_t frames) {
    static std::vector<float> const silence(2 * 1024, 0.0f);
    while (frames > 0 && !s.hasFailed()) {
        int64_t const n = samples ? frames : std::min<int64_t>(frames, int64_t(silence.size() / 2));
        if (!convert(s, samples ? samples : silence.data(), n))
            return;
        encodeSound(s, false);
        frames -= n;
        if (samples)
            samples += 2 * n;
    }
}

void addSound(MovieWriter::Shared& s, std::vector<float> const& samples, int64_t position, int64_t span) {
    if (!s.audioStarted)
        return;
    int64_t const rate = s.settings.sampleRate;
    // Where the next frame given to the resampler comes out in the track.
    auto landing = [&] { return s.audioSent + int64_t(s.left.size()) + swr_get_delay(s.resampler, rate); };
    float const* in = samples.data();
    int64_t frames = int64_t(samples.size() / 2);
    int64_t const end = position + span;
    bool const joins = s.audioBegun && position == s.audioPlacedEnd;
    s.audioPlacedEnd = end;
    if (!joins) {
        // The first piece, or one placed apart from the last (the tap
        // overflowed, or the device stopped a while): silence up to it, or
        // what it overlaps left out, such as the mix from before the first
        // picture. A track whose first sound comes after the first picture
        // begins with that sound.
        int64_t const gap = position - landing();
        if (gap < 0 && -gap >= span)
            return;
        if (gap > 0 && !s.audioBegun) {
            s.audioSent += gap;
        } else if (gap > 0) {
            resample(s, nullptr, gap);
        } else if (gap < 0) {
            int64_t const skip = -gap * frames / span;
            in += 2 * skip;
            frames -= skip;
        }
        s.audioBegun = true;
    }
    int64_t const fill = end - landing();
    if (frames <= 0 || fill <= 0)
        return;
    // Stretches or squeezes the piece to end where it was placed to; the
    // landing spot of each piece takes up what the last one missed by.
    swr_set_compensation(s.resampler, int(std::clamp(fill - frames, -fill / 2, fill / 2)), int(fill));
    resample(s, in, frames);
}

void complete(MovieWriter::Shared& s) {
    if (s.audioStarted) {
        // What the resampler still holds, then the last partial frame.
        if (s.audioBegun && !s.hasFailed())
            convert(s, nullptr, 0);
        encodeSound(s, true);
    }
    // Empty the encoders, then close the file with its index.
    if (!s.hasFailed() && encode(s, s.videoCodec, s.videoStream, nullptr) &&
        encode(s, s.audioCodec, s.audioStream, nullptr)) {
        int code = av_write_trailer(s.format);
        if (code < 0)
            s.fail("", code);
    }
    if (s.format && s.format->pb) {
        int code = avio_closep(&s.format->pb);
        if (code < 0)
            s.fail("", code);
    }
}

} // namespace

void MovieWriter::Shared::fail(std::string const& what, int code) {
    std::lock_guard lock(mutex);
    if (failed)
        return;
    failed = true;
    error = what.empty() ? describeAvError(code) : fmt::format("{} ({})", what, describeAvError(code));
}

bool MovieWriter::Shared::hasFailed() const {
    std::lock_guard lock(mutex);
    return failed;
}

void MovieWriter::Shared::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            jobQueued.wait(lock, [&] { return !jobs.empty(); });
            job = std::move(jobs.front());
            jobs.pop_front();
            if (job.kind == JobKind::Audio)
                queuedAudioFrames -= job.samples.size() / 2;
        }
        switch (job.kind) {
        case JobKind::Picture:
            if (!hasFailed())
                encodePicture(*this, pictures[size_t(job.picture)].data(), job.time);
            {
                std::lock_guard lock(mutex);
                pictureFree[size_t(job.picture)] = 1;
            }
            break;
        case JobKind::AudioStart:
            audioStarted = true;
            audioSent = job.time;
            break;
        case JobKind::Audio:
            if (!hasFailed())
                addSound(*this, job.samples, job.time, job.span);
            break;
        case JobKind::Finish: {
            complete(*this);
            release();
            std::lock_guard lock(mutex);
            if (failed || abandoned) {
                std::error_code ignored;
                std::filesystem::remove(settings.path, ignored);
            }
            ended = true;
            writingEnded.notify_all();
            return;
        }
        }
    }
}

void MovieWriter::Shared::release() {
    if (format && format->pb)
        avio_closep(&format->pb);
    avformat_free_context(format);
    format = nullptr;
    avcodec_free_context(&videoCodec);
    avcodec_free_context(&audioCodec);
    sws_freeContext(scaler);
    scaler = nullptr;
    swr_free(&resampler);
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
    videoStream = nullptr;
    audioStream = nullptr;
}
