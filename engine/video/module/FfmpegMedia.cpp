// The video module: everything that needs FFmpeg, behind the plain function table of
// MediaModule.h. Built as libveyra_media.so and opened by the engine on first use; it
// uses nothing of the engine but that header.

#include <memory>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/MediaModule.h"

namespace veyra::media {
namespace {

// The result of av_strerror needn't be checked: it writes a generic text for a code it doesn't
// know.
std::string AvText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// Opens a container and reads its stream parameters. Closes it again on failure.
bool OpenContainer(const char* path, AVFormatContext*& format, std::string& error) {
    // "file:" keeps a name with a colon from being read as a protocol.
    const std::string url = std::string("file:") + path;
    // A failed avformat_open_input leaves the context null, so there is nothing to close here,
    // unlike after the next step.
    if (int r = avformat_open_input(&format, url.c_str(), nullptr, nullptr); r < 0) {
        error = std::string("cannot open ") + path + ": " + AvText(r);
        return false;
    }
    if (int r = avformat_find_stream_info(format, nullptr); r < 0) {
        error = std::string("cannot read the streams of ") + path + ": " + AvText(r);
        avformat_close_input(&format);
        return false;
    }
    return true;
}

/// Seconds of a stream timestamp, counted from the stream's start.
double StreamSeconds(const AVStream* stream, int64_t ts) {
    // Streams need not start at zero: with a start of 3600 and a time base of 1/90000, timestamp
    // 93600 is (93600 - 3600) / 90000 = 1 second.
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return static_cast<double>(ts - start) * av_q2d(stream->time_base);
}

bool Probe(const char* path, ClipInfo& info, std::string& error) {
    AVFormatContext* format = nullptr;
    if (!OpenContainer(path, format, error)) return false;
    const AVCodec* codec = nullptr;
    // Asking for the codec as well lets the call tell a stream without a decoder from a file
    // without a picture stream.
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    bool ok = false;
    if (index < 0) {
        error = index == AVERROR_DECODER_NOT_FOUND ? "no decoder for the picture stream" : "no picture stream";
    } else {
        const AVStream* stream = format->streams[index];
        info.width = stream->codecpar->width;
        info.height = stream->codecpar->height;
        // The average rate is preferred and the stream's base rate is the fallback. Rates are
        // fractions: 30000/1001 gives about 29.97.
        AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        info.frameRate = rate.den > 0 ? av_q2d(rate) : 0.0;
        // The container's duration counts in AV_TIME_BASE units, so 12500000 is 12.5 seconds; the
        // stream's own duration counts in its time base. An unknown duration is negative and fails
        // both tests.
        info.duration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE
                        : stream->duration > 0 ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                                               : 0.0;
        // No codec is asked for here, so this can be true for sound that DecodeSound then has no
        // decoder for.
        info.hasAudio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        if (info.width <= 0 || info.height <= 0) error = "the picture has no size";
        else if (!(info.duration > 0)) error = "the clip has no duration";
        else ok = true;
    }
    avformat_close_input(&format);
    return ok;
}

/// The objects every decoder of one open file owns.
struct OpenFile {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Serves a file that was opened only part-way too: these free functions accept pointers that
    // are still null.
    ~OpenFile() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// ---- pictures ----

struct Pictures : OpenFile {
    SwsContext* scaler = nullptr;
    // A reference to the base's pointer, not a second frame. Swapping it with `next` changes what
    // the base frees, and each frame is still freed once.
    AVFrame*& shown = frame;            ///< the picture last converted
    AVFrame* next = av_frame_alloc();  ///< decoded, not yet due
    int stream = -1;
    bool hasNext = false;
    bool hasShown = false;

    ~Pictures() {
        av_frame_free(&next);
        sws_freeContext(scaler);
    }

    double Seconds(const AVFrame* frame) const {
        int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        // A picture without any timestamp counts as time 0, so it is due at once.
        return ts == AV_NOPTS_VALUE ? 0.0 : StreamSeconds(format->streams[stream], ts);
    }

    /// Decodes the next picture into `into`: 1 got one, 0 none left, negative an FFmpeg error.
    int DecodeNext(AVFrame* into) {
        for (;;) {
            // Pictures are taken out before a packet is put in, since one packet may yield none or
            // several. Once drained, the decoder keeps answering end of file until it is flushed,
            // so further calls return 0.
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
            // Packets of other streams, such as the sound, are read and dropped.
            if (packet->stream_index == stream) r = avcodec_send_packet(codec, packet);
            // Released before the result is tested, so an error doesn't keep the packet's data.
            av_packet_unref(packet);
            if (r < 0) return r;
        }
    }

    bool Convert(PixelsFor pixels, void* target) {
        const int w = codec->width, h = codec->height;
        // The context is reused while sizes and format stay the same and rebuilt when they change.
        // The output keeps the codec's size, so a frame of another size is scaled to fit.
        scaler = sws_getCachedContext(scaler, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
                                      w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        // Asked for after the scaler is known to exist, because this call may resize the target.
        uint8_t* dst[4] = {pixels(target, w, h), nullptr, nullptr, nullptr};
        // Rows are packed, four bytes to a pixel: a width of 640 gives a stride of 2560.
        int dstStride[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, dst, dstStride);
        return true;
    }
};

void* OpenPictures(const char* path, std::string& error) {
    // Owned here until the release at the end, so each early return frees whatever was opened.
    auto s = std::make_unique<Pictures>();
    if (!s->packet || !s->shown || !s->next) return error = "out of memory", nullptr;
    if (!OpenContainer(path, s->format, error)) return nullptr;
    const AVCodec* codec = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s->stream < 0 || !codec) return error = "no picture stream with a decoder", nullptr;
    s->codec = avcodec_alloc_context3(codec);
    if (!s->codec) return error = "out of memory", nullptr;
    if (int r = avcodec_parameters_to_context(s->codec, s->format->streams[s->stream]->codecpar); r < 0)
        return error = AvText(r), nullptr;
    if (int r = avcodec_open2(s->codec, codec, nullptr); r < 0)
        return error = "cannot open the decoder: " + AvText(r), nullptr;
    if (s->codec->width <= 0 || s->codec->height <= 0) return error = "the picture has no size", nullptr;
    // The caller now owns the object and must hand it to ClosePictures.
    return s.release();
}

// The cast must name the very type that was released, as the base's destructor is not virtual.
void ClosePictures(void* decoder) { delete static_cast<Pictures*>(decoder); }

void PictureSize(void* decoder, int& width, int& height) {
    const auto& s = *static_cast<Pictures*>(decoder);
    width = s.codec->width;
    height = s.codec->height;
}

FrameResult ShowFrameAt(void* decoder, double seconds, PixelsFor pixels, void* target, std::string& error) {
    Pictures& s = *static_cast<Pictures*>(decoder);
    constexpr double kSlack = 1e-6;  // a picture due exactly now counts as due
    bool got = false;
    // Takes every picture already due and converts just the last. With pictures at 0, 0.04 and
    // 0.08 and a time of 0.05, the first two are taken in turn, 0.08 waits in `next`, and 0.04 is
    // converted. Asking for 0.06 afterwards gives Same.
    for (;;) {
        if (!s.hasNext) {
            int r = s.DecodeNext(s.next);
            if (r < 0) return error = "damaged picture data: " + AvText(r), FrameResult::Error;
            if (r == 0) break;
            s.hasNext = true;
        }
        // The first picture after opening or rewinding is shown even if it starts late.
        if (s.hasShown && s.Seconds(s.next) > seconds + kSlack) break;
        // The picture shown before becomes the buffer for the next decode.
        std::swap(s.shown, s.next);
        s.hasNext = false;
        s.hasShown = true;
        got = true;
    }
    if (got) {
        if (!s.Convert(pixels, target)) return error = "cannot convert the picture format", FrameResult::Error;
        return FrameResult::NewFrame;
    }
    // Reached when no new picture was due. If the last picture was taken in this call, it is
    // returned as NewFrame and End follows at the next call.
    return s.hasNext ? FrameResult::Same : FrameResult::End;
}

bool Rewind(void* decoder, std::string& error) {
    Pictures& s = *static_cast<Pictures*>(decoder);
    const AVStream* stream = s.format->streams[s.stream];
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // Backward lets the seek land on a key frame at or before the start, from which decoding can
    // begin.
    if (int r = av_seek_frame(s.format, s.stream, start, AVSEEK_FLAG_BACKWARD); r < 0)
        return error = "cannot seek: " + AvText(r), false;
    // Discards pictures from before the seek and takes a drained decoder out of its end state, so
    // it accepts packets again.
    avcodec_flush_buffers(s.codec);
    // Clearing `hasShown` makes the next ShowFrameAt show a picture whatever its time.
    s.hasNext = s.hasShown = false;
    return true;
}

// ---- sound ----

/// Owns the decoder objects of one sound file.
struct Sound : OpenFile {
    SwrContext* resampler = nullptr;
    int channels = 2;
    ~Sound() { swr_free(&resampler); }
};

/// Converts what the decoder holds in `frame` (null: flushes the resampler) and appends it.
bool Convert(Sound& d, const AVFrame* frame, std::vector<int16_t>& out) {
    int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound that includes samples the resampler still holds, so a flush with no input can
    // also give output.
    int capacity = swr_get_out_samples(d.resampler, inSamples);
    if (capacity <= 0) return true;
    size_t at = out.size();
    out.resize(at + static_cast<size_t>(capacity) * d.channels);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
    int got = swr_convert(d.resampler, &dst, capacity, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                          inSamples);
    if (got < 0) return false;
    // Trims the guess to what was written: in stereo, room for 1200 frames adds 2400 values, and
    // 1114 frames written leave 2228 of them.
    out.resize(at + static_cast<size_t>(got) * d.channels);
    return true;
}

bool Drain(Sound& d, std::vector<int16_t>& out) {
    for (;;) {
        int r = avcodec_receive_frame(d.codec, d.frame);
        // Wanting more input and being at the end both mean nothing is left for now, so this
        // serves between packets and after the last one.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        bool ok = Convert(d, d.frame, out);
        av_frame_unref(d.frame);
        if (!ok) return false;
    }
}

bool DecodeSound(const char* path, int rate, int channels, std::vector<int16_t>& out, std::string& error) {
    // Its destructor cleans up at every return below.
    Sound d;
    d.channels = channels;
    // "file:" keeps a name with a colon from being read as a protocol.
    std::string url = std::string("file:") + path;
    if (int r = avformat_open_input(&d.format, url.c_str(), nullptr, nullptr); r < 0) return error = AvText(r), false;
    if (int r = avformat_find_stream_info(d.format, nullptr); r < 0) return error = AvText(r), false;
    const AVCodec* codec = nullptr;
    int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return error = "no audio stream", false;
    d.codec = avcodec_alloc_context3(codec);
    if (!d.codec) return error = "out of memory", false;
    avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar);
    if (int r = avcodec_open2(d.codec, codec, nullptr); r < 0) return error = AvText(r), false;
    // Some files give a channel count but no layout; the resampler is then told the usual layout
    // for that count.
    if (d.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&d.codec->ch_layout, d.codec->ch_layout.nb_channels);
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    if (swr_alloc_set_opts2(&d.resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &d.codec->ch_layout,
                            d.codec->sample_fmt, d.codec->sample_rate, 0, nullptr) < 0)
        return error = "can't convert the sample format", false;
    // A mono sound plays at full level on every side, as the direct WAV reader gives it.
    if (d.codec->ch_layout.nb_channels == 1) {
        const std::vector<double> every(static_cast<size_t>(channels), 1.0);
        // One row for each output channel and one column for the mono input: for stereo, {1, 1}
        // copies a sample of 1000 to both sides. It has to be set before swr_init.
        swr_set_matrix(d.resampler, every.data(), 1);
    }
    if (swr_init(d.resampler) < 0) return error = "can't convert the sample format", false;

    while (av_read_frame(d.format, d.packet) >= 0) {
        bool ok = true;
        // Emptying the decoder after each packet makes room for the next one.
        if (d.packet->stream_index == stream) ok = avcodec_send_packet(d.codec, d.packet) >= 0 && Drain(d, out);
        av_packet_unref(d.packet);
        if (!ok) return error = "corrupt audio data", false;
    }
    // The null packet makes the decoder give up its last frames. They must go through the
    // resampler before it is flushed, or the tail would be out of order.
    avcodec_send_packet(d.codec, nullptr);
    if (!Drain(d, out) || !Convert(d, nullptr, out)) return error = "corrupt audio data", false;
    return true;
}

// Filled by position, so the order must match the fields of Api.
constexpr Api kApi{kApiVersion, Probe, OpenPictures, ClosePictures, PictureSize, ShowFrameAt, Rewind, DecodeSound};

}  // namespace
}  // namespace veyra::media

// C linkage keeps the name unmangled, so it can be found as kEntryPoint, and default visibility
// exports it from the library.
extern "C" __attribute__((visibility("default"))) const veyra::media::Api* VeyraMediaApi() {
    return &veyra::media::kApi;
}
