// The console's music codec through libavcodec's decoder for it. Each codec
// frame is one packet; the decoder gives planar float samples, which are
// clipped to 16 bits and interleaved as stereo.
#include "console/audio/music_codec.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include "console/audio/music.h"

namespace console::music {

namespace {

std::string av_text(int rc) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(rc, text, sizeof text);
    return text;
}

int16_t to_pcm(float v) {
    if (!(v == v)) return 0;  // not a number
    const float s = std::round(v * 32768.0f);
    return static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
}

class CAvFrameDecoder final : public CFrameDecoder {
public:
    ~CAvFrameDecoder() override {
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&context_);
    }

    bool open(const RiffMusic& m, std::string* error) {
        // The decoder's own log would repeat on the host's standard error
        // what the refusal says.
        av_log_set_level(AV_LOG_QUIET);
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ATRAC3P);
        if (codec == nullptr) {
            *error = "this build's libavcodec has no decoder for the console's music codec";
            return false;
        }
        context_ = avcodec_alloc_context3(codec);
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (context_ == nullptr || packet_ == nullptr || frame_ == nullptr) {
            *error = "out of host memory for the music codec";
            return false;
        }
        context_->sample_rate = static_cast<int>(m.sample_rate);
        context_->block_align = m.block_align;
        av_channel_layout_default(&context_->ch_layout, m.channels);
        if (!m.codec_data.empty()) {
            context_->extradata = static_cast<uint8_t*>(av_mallocz(m.codec_data.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            if (context_->extradata == nullptr) {
                *error = "out of host memory for the music codec";
                return false;
            }
            std::copy(m.codec_data.begin(), m.codec_data.end(), context_->extradata);
            context_->extradata_size = static_cast<int>(m.codec_data.size());
        }
        const int rc = avcodec_open2(context_, codec, nullptr);
        if (rc < 0) {
            *error = "the music codec refused the track's set-up (" + av_text(rc) + ")";
            return false;
        }
        return true;
    }

    int decode(const uint8_t* bytes, uint32_t size, int16_t* out, int* frames, std::string* error) override {
        *frames = 0;
        // The codec reads a little past a packet's end: give it padded room.
        buffer_.assign(bytes, bytes + size);
        buffer_.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        packet_->data = buffer_.data();
        packet_->size = static_cast<int>(size);
        int rc = avcodec_send_packet(context_, packet_);
        if (rc < 0) return fail(rc, error);
        int written = 0;
        for (;;) {
            rc = avcodec_receive_frame(context_, frame_);
            if (rc == AVERROR(EAGAIN)) break;
            if (rc < 0) return fail(rc, error);
            written += take(frame_, out + 2 * written, kFramesPerDecode - written);
            av_frame_unref(frame_);
        }
        *frames = written;
        return 0;
    }

private:
    int fail(int rc, std::string* error) {
        if (error) *error = "the music codec could not decode a frame (" + av_text(rc) + ")";
        // A packet may still sit in the codec: start again clean.
        avcodec_flush_buffers(context_);
        return kErrorDecodeFailed;
    }

    static int take(const AVFrame* f, int16_t* out, int room) {
        const int n = std::min(f->nb_samples, room);
        const int channels = f->ch_layout.nb_channels;
        if (n <= 0 || channels < 1) return 0;
        const bool planar = f->format == AV_SAMPLE_FMT_FLTP;
        const bool packed = f->format == AV_SAMPLE_FMT_FLT;
        if (!planar && !packed) return 0;
        for (int i = 0; i < n; ++i) {
            float l = 0, r = 0;
            if (planar) {
                l = reinterpret_cast<const float*>(f->extended_data[0])[i];
                r = channels > 1 ? reinterpret_cast<const float*>(f->extended_data[1])[i] : l;
            } else {
                const auto* s = reinterpret_cast<const float*>(f->extended_data[0]) + i * channels;
                l = s[0];
                r = channels > 1 ? s[1] : l;
            }
            out[2 * i] = to_pcm(l);
            out[2 * i + 1] = to_pcm(r);
        }
        return n;
    }

    AVCodecContext* context_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    std::vector<uint8_t> buffer_;
};

}  // namespace

bool host_codec_available() { return avcodec_find_decoder(AV_CODEC_ID_ATRAC3P) != nullptr; }

std::unique_ptr<CFrameDecoder> open_frame_decoder(const RiffMusic& m, std::string* error) {
    auto d = std::make_unique<CAvFrameDecoder>();
    std::string why;
    if (!d->open(m, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    return d;
}

}  // namespace console::music
