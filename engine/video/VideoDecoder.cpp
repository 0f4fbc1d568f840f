#include "engine/video/VideoDecoder.h"

#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace veyra {
namespace {

static_assert(sizeof(Rgba) == 4, "texture pixels are written as packed RGBA bytes");

std::string AvText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// Opens a container and reads its stream parameters. Closes it again on failure.
bool OpenContainer(const std::filesystem::path& path, AVFormatContext*& format, std::string& error) {
    // "file:" keeps a name with a colon from being read as a protocol.
    const std::string url = "file:" + path.string();
    if (int r = avformat_open_input(&format, url.c_str(), nullptr, nullptr); r < 0) {
        error = "cannot open " + path.string() + ": " + AvText(r);
        return false;
    }
    if (int r = avformat_find_stream_info(format, nullptr); r < 0) {
        error = "cannot read the streams of " + path.string() + ": " + AvText(r);
        avformat_close_input(&format);
        return false;
    }
    return true;
}

/// Seconds of a stream timestamp, counted from the stream's start.
double StreamSeconds(const AVStream* stream, int64_t ts) {
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return static_cast<double>(ts - start) * av_q2d(stream->time_base);
}

}  // namespace

bool VideoClip::Probe(const std::filesystem::path& path, VideoInfo& info, std::string& error) {
    AVFormatContext* format = nullptr;
    if (!OpenContainer(path, format, error)) return false;
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    bool ok = false;
    if (index < 0) {
        error = index == AVERROR_DECODER_NOT_FOUND ? "no decoder for the picture stream" : "no picture stream";
    } else {
        const AVStream* stream = format->streams[index];
        info.width = stream->codecpar->width;
        info.height = stream->codecpar->height;
        AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        info.frameRate = rate.den > 0 ? av_q2d(rate) : 0.0;
        info.duration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE
                        : stream->duration > 0 ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                                               : 0.0;
        info.hasAudio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        if (info.width <= 0 || info.height <= 0) error = "the picture has no size";
        else if (!(info.duration > 0)) error = "the clip has no duration";
        else ok = true;
    }
    avformat_close_input(&format);
    return ok;
}

struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* shown = av_frame_alloc();  ///< the picture last converted
    AVFrame* next = av_frame_alloc();   ///< decoded, not yet due
    int stream = -1;
    bool hasNext = false;
    bool hasShown = false;

    ~State() {
        av_frame_free(&next);
        av_frame_free(&shown);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    double Seconds(const AVFrame* frame) const {
        int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        return ts == AV_NOPTS_VALUE ? 0.0 : StreamSeconds(format->streams[stream], ts);
    }

    /// Decodes the next picture into `into`: 1 got one, 0 none left, negative an FFmpeg error.
    int DecodeNext(AVFrame* into) {
        for (;;) {
            int r = avcodec_receive_frame(codec, into);
            if (r >= 0) return 1;
            if (r == AVERROR_EOF) return 0;
            if (r != AVERROR(EAGAIN)) return r;
            r = av_read_frame(format, packet);
            if (r == AVERROR_EOF) {
                // Every packet is in: let the decoder hand out what it still holds.
                if ((r = avcodec_send_packet(codec, nullptr)) < 0) return r;
                continue;
            }
            if (r < 0) return r;
            if (packet->stream_index == stream) r = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (r < 0) return r;
        }
    }

    bool Convert(Texture& target) {
        const int w = codec->width, h = codec->height;
        scaler = sws_getCachedContext(scaler, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
                                      w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        if (target.Width() != w || target.Height() != h) target.Resize(w, h);
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(target.TopDownPixels().data()), nullptr, nullptr, nullptr};
        int dstStride[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, dst, dstStride);
        target.Apply();
        return true;
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::filesystem::path& path, std::string& error) {
    auto s = std::make_unique<State>();
    if (!s->packet || !s->shown || !s->next) return error = "out of memory", false;
    if (!OpenContainer(path, s->format, error)) return false;
    const AVCodec* codec = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s->stream < 0 || !codec) return error = "no picture stream with a decoder", false;
    s->codec = avcodec_alloc_context3(codec);
    if (!s->codec) return error = "out of memory", false;
    if (int r = avcodec_parameters_to_context(s->codec, s->format->streams[s->stream]->codecpar); r < 0)
        return error = AvText(r), false;
    if (int r = avcodec_open2(s->codec, codec, nullptr); r < 0) return error = "cannot open the decoder: " + AvText(r), false;
    if (s->codec->width <= 0 || s->codec->height <= 0) return error = "the picture has no size", false;
    state_ = std::move(s);
    return true;
}

bool VideoDecoder::IsOpen() const { return state_ != nullptr; }
int VideoDecoder::Width() const { return state_ ? state_->codec->width : 0; }
int VideoDecoder::Height() const { return state_ ? state_->codec->height : 0; }

VideoDecoder::Result VideoDecoder::ShowFrameAt(double seconds, Texture& target, std::string& error) {
    if (!state_) return error = "no file open", Result::Error;
    State& s = *state_;
    constexpr double kSlack = 1e-6;  // a picture due exactly now counts as due
    bool got = false;
    for (;;) {
        if (!s.hasNext) {
            int r = s.DecodeNext(s.next);
            if (r < 0) return error = "damaged picture data: " + AvText(r), Result::Error;
            if (r == 0) break;
            s.hasNext = true;
        }
        // The first picture after opening or rewinding is shown even if it starts late.
        if (s.hasShown && s.Seconds(s.next) > seconds + kSlack) break;
        std::swap(s.shown, s.next);
        s.hasNext = false;
        s.hasShown = true;
        got = true;
    }
    if (got) {
        if (!s.Convert(target)) return error = "cannot convert the picture format", Result::Error;
        return Result::NewFrame;
    }
    return s.hasNext ? Result::Same : Result::End;
}

bool VideoDecoder::Rewind(std::string& error) {
    if (!state_) return error = "no file open", false;
    State& s = *state_;
    const AVStream* stream = s.format->streams[s.stream];
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    if (int r = av_seek_frame(s.format, s.stream, start, AVSEEK_FLAG_BACKWARD); r < 0)
        return error = "cannot seek: " + AvText(r), false;
    avcodec_flush_buffers(s.codec);
    s.hasNext = s.hasShown = false;
    return true;
}

}  // namespace veyra
