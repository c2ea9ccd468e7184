#include "Common/platform/MovieWriter.h"

#include "Common/platform/MovieWriterShared.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <fmt/format.h>

#include <algorithm>

// The caller's side of the writer: setting up, the picture pool, the job queue
// and the wait at the end. The writing thread is in MovieWriterThread.cpp.

namespace {

// Three frames on their way through the graphics device, three with the encoder.
constexpr size_t PictureCount = 6;
// Audio the encoder may have queued before the caller is told to wait.
constexpr uint64_t QueuedAudioSeconds = 2;
constexpr int FrameRate = 60;
constexpr int KeyFrameInterval = 120;
constexpr int64_t AudioBitRate = 192000;

MovieWriter::Opened refuse(MovieWriter::Opened why, std::string& error, std::string text) {
    error = std::move(text);
    return why;
}

// A track of the movie with its encoder's context, still to be set up and opened.
AVCodec const* addTrack(MovieWriter::Shared& s, char const* encoder, AVStream*& stream, AVCodecContext*& context) {
    AVCodec const* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec)
        return nullptr;
    stream = avformat_new_stream(s.format, nullptr);
    context = avcodec_alloc_context3(codec);
    if (!stream || !context)
        return nullptr;
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return codec;
}

bool openVideo(MovieWriter::Shared& s) {
    AVCodec const* codec = addTrack(s, "libx264", s.videoStream, s.videoCodec);
    if (!codec)
        return false;
    AVCodecContext* c = s.videoCodec;
    c->width = int(s.settings.width);
    c->height = int(s.settings.height);
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // Pictures are stamped by the clock, in microseconds; 60 is what the
    // encoder's rate control expects.
    c->time_base = {1, 1000000};
    c->framerate = {FrameRate, 1};
    c->bit_rate = int64_t(s.settings.width) * int64_t(s.settings.height) * 8;
    c->gop_size = KeyFrameInterval;
    // No frame reordering: each picture is written in the order it was shown.
    c->max_b_frames = 0;
    c->color_range = AVCOL_RANGE_MPEG;
    c->colorspace = AVCOL_SPC_SMPTE170M;
    av_opt_set(c->priv_data, "profile", "high", 0);
    // Light enough that play keeps most of its frame rate while recording
    // on four cores, where the encoder shares them with software drawing.
    av_opt_set(c->priv_data, "preset", "superfast", 0);
    if (avcodec_open2(c, codec, nullptr) < 0)
        return false;
    s.videoStream->time_base = c->time_base;
    s.videoStream->avg_frame_rate = c->framerate;
    if (avcodec_parameters_from_context(s.videoStream->codecpar, c) < 0)
        return false;
    s.picture = av_frame_alloc();
    if (!s.picture)
        return false;
    s.picture->format = c->pix_fmt;
    s.picture->width = c->width;
    s.picture->height = c->height;
    if (av_frame_get_buffer(s.picture, 0) < 0)
        return false;
    s.scaler = sws_getContext(c->width, c->height, AV_PIX_FMT_RGBA, c->width, c->height, AV_PIX_FMT_YUV420P,
                              SWS_BILINEAR, nullptr, nullptr, nullptr);
    return s.scaler != nullptr;
}

bool openAudio(MovieWriter::Shared& s) {
    // FFmpeg's own AAC encoder.
    AVCodec const* codec = addTrack(s, "aac", s.audioStream, s.audioCodec);
    if (!codec)
        return false;
    AVCodecContext* c = s.audioCodec;
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = int(s.settings.sampleRate);
    c->bit_rate = AudioBitRate;
    c->time_base = {1, int(s.settings.sampleRate)};
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (av_channel_layout_copy(&c->ch_layout, &stereo) < 0)
        return false;
    if (avcodec_open2(c, codec, nullptr) < 0)
        return false;
    s.audioStream->time_base = c->time_base;
    if (avcodec_parameters_from_context(s.audioStream->codecpar, c) < 0)
        return false;
    s.sound = av_frame_alloc();
    if (!s.sound)
        return false;
    s.sound->format = c->sample_fmt;
    s.sound->sample_rate = c->sample_rate;
    s.sound->nb_samples = c->frame_size;
    if (av_channel_layout_copy(&s.sound->ch_layout, &c->ch_layout) < 0)
        return false;
    if (av_frame_get_buffer(s.sound, 0) < 0)
        return false;
    // The same rate in and out: the resampler only stretches where told to.
    // Resampling from the start keeps its delay the same throughout.
    if (swr_alloc_set_opts2(&s.resampler, &c->ch_layout, c->sample_fmt, c->sample_rate, &stereo, AV_SAMPLE_FMT_FLT,
                            c->sample_rate, 0, nullptr) < 0)
        return false;
    av_opt_set_int(s.resampler, "flags", SWR_FLAG_RESAMPLE, 0);
    return swr_init(s.resampler) >= 0;
}

} // namespace

std::string describeAvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(code, text, sizeof text) < 0)
        return fmt::format("error {}", code);
    return text;
}

MovieWriter::MovieWriter() : shared(std::make_shared<Shared>()) {}

MovieWriter::~MovieWriter() {
    if (thread.joinable()) {
        std::string ignored;
        finish(std::chrono::seconds(10), ignored);
    }
}

MovieWriter::Opened MovieWriter::open(Settings const& settings, std::string& error) {
    Shared& s = *shared;
    s.settings = settings;
    // Only FFmpeg's errors reach the terminal; the caller reports its own.
    av_log_set_level(AV_LOG_ERROR);
    std::string const path = settings.path.string();
    if (avformat_alloc_output_context2(&s.format, nullptr, settings.quickTime ? "mov" : "mp4", path.c_str()) < 0 ||
        !s.format)
        return refuse(Opened::CannotCreate, error, "the movie format is not available");
    int code = avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (code < 0) {
        s.release();
        return refuse(Opened::CannotCreate, error, describeAvError(code));
    }
    auto abandon = [&](Opened why, std::string text) {
        s.release();
        std::error_code ignored;
        std::filesystem::remove(settings.path, ignored);
        return refuse(why, error, std::move(text));
    };
    if (!openVideo(s) || !openAudio(s))
        return abandon(Opened::InputsRefused, "");
    code = avformat_write_header(s.format, nullptr);
    if (code < 0)
        return abandon(Opened::CannotStart, describeAvError(code));
    s.packet = av_packet_alloc();
    if (!s.packet)
        return abandon(Opened::CannotStart, describeAvError(AVERROR(ENOMEM)));
    s.pictures.resize(PictureCount);
    s.pictureFree.assign(PictureCount, 1);
    std::shared_ptr<Shared> keep = shared;
    thread = std::thread([keep] { keep->run(); });
    return Opened::Writing;
}

bool MovieWriter::readyForPicture() const {
    Shared const& s = *shared;
    std::lock_guard lock(s.mutex);
    return std::find(s.pictureFree.begin(), s.pictureFree.end(), 1) != s.pictureFree.end();
}

int32_t MovieWriter::takePicture() {
    Shared& s = *shared;
    std::lock_guard lock(s.mutex);
    for (size_t i = 0; i < s.pictureFree.size(); ++i) {
        if (!s.pictureFree[i])
            continue;
        s.pictureFree[i] = 0;
        s.pictures[i].resize(size_t(s.settings.width) * size_t(s.settings.height) * 4);
        return int32_t(i);
    }
    return -1;
}

uint8_t* MovieWriter::pixels(int32_t picture) {
    Shared& s = *shared;
    std::lock_guard lock(s.mutex);
    return s.pictures[size_t(picture)].data();
}

void MovieWriter::releasePicture(int32_t picture) {
    Shared& s = *shared;
    std::lock_guard lock(s.mutex);
    s.pictureFree[size_t(picture)] = 1;
}

bool MovieWriter::appendPicture(int32_t picture, int64_t microseconds) {
    Shared& s = *shared;
    std::lock_guard lock(s.mutex);
    if (s.failed || !thread.joinable()) {
        s.pictureFree[size_t(picture)] = 1;
        return false;
    }
    Shared::Job job;
    job.kind = Shared::JobKind::Picture;
    job.picture = picture;
    job.time = microseconds;
    s.jobs.push_back(std::move(job));
    s.jobQueued.notify_one();
    return true;
}

bool MovieWriter::failed() const { return shared->hasFailed(); }

bool MovieWriter::readyForAudio() const {
    Shared const& s = *shared;
    std::lock_guard lock(s.mutex);
    return !s.failed && s.queuedAudioFrames < QueuedAudioSeconds * s.settings.sampleRate;
}

void MovieWriter::startAudioAt(int64_t position) {
    Shared& s = *shared;
    std::lock_guard lock(s.mutex);
    Shared::Job job;
    job.kind = Shared::JobKind::AudioStart;
    job.time = position;
    s.jobs.push_back(std::move(job));
    s.jobQueued.notify_one();
}

bool MovieWriter::appendAudio(float const* samples, uint64_t frames, int64_t position, int64_t span) {
    Shared& s = *shared;
    Shared::Job job;
    job.kind = Shared::JobKind::Audio;
    job.time = position;
    job.span = span;
    job.samples.assign(samples, samples + 2 * frames);
    std::lock_guard lock(s.mutex);
    if (s.failed || !thread.joinable())
        return false;
    s.queuedAudioFrames += frames;
    s.jobs.push_back(std::move(job));
    s.jobQueued.notify_one();
    return true;
}

MovieWriter::Finished MovieWriter::finish(std::chrono::milliseconds wait, std::string& error) {
    Shared& s = *shared;
    if (!thread.joinable()) {
        error = "the movie was not started";
        return Finished::Failed;
    }
    std::unique_lock lock(s.mutex);
    s.jobs.push_back(Shared::Job{});
    s.jobQueued.notify_one();
    if (!s.writingEnded.wait_for(lock, wait, [&] { return s.ended; })) {
        // The thread finishes on its own and removes the file then; the name
        // goes now, so no unfinished movie is left for the player to find.
        s.abandoned = true;
        lock.unlock();
        thread.detach();
        std::error_code ignored;
        std::filesystem::remove(s.settings.path, ignored);
        error = fmt::format("the movie writer did not finish within {:g} s", double(wait.count()) / 1000.0);
        return Finished::TimedOut;
    }
    bool const failed = s.failed;
    error = s.error;
    lock.unlock();
    thread.join();
    return failed ? Finished::Failed : Finished::Completed;
}
