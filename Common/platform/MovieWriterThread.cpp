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

void encodePicture(MovieWriter::Shared& s, uint8_t const* bgra, int64_t microseconds) {
    if (av_frame_make_writable(s.picture) < 0) {
        s.fail("", AVERROR(ENOMEM));
        return;
    }
    // The rows come from the bottom: start at the last and step backwards.
    int const stride = int(s.settings.width) * 4;
    uint8_t const* source[1] = {bgra + size_t(stride) * (s.settings.height - 1)};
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

void addSound(MovieWriter::Shared& s, std::vector<float> const& samples, int64_t position) {
    if (!s.audioStarted)
        return;
    size_t const frameSize = size_t(s.audioCodec->frame_size);
    int64_t next = s.audioSent + int64_t(s.left.size());
    // Silence up to the audio's place, an encoder frame at a time, so that a
    // long gap never gathers in memory.
    while (position > next && !s.hasFailed()) {
        size_t const n = size_t(std::min<int64_t>(position - next, int64_t(frameSize)));
        s.left.insert(s.left.end(), n, 0.0f);
        s.right.insert(s.right.end(), n, 0.0f);
        next += int64_t(n);
        encodeSound(s, false);
    }
    size_t const frames = samples.size() / 2;
    // Audio already covered, such as the mix from before the first picture.
    size_t const skip = size_t(std::clamp<int64_t>(next - position, 0, int64_t(frames)));
    for (size_t i = skip; i < frames; ++i) {
        s.left.push_back(samples[2 * i]);
        s.right.push_back(samples[2 * i + 1]);
    }
    encodeSound(s, false);
}

void complete(MovieWriter::Shared& s) {
    if (s.audioStarted)
        encodeSound(s, true);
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
                addSound(*this, job.samples, job.time);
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
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
    videoStream = nullptr;
    audioStream = nullptr;
}
