// The console's music codec through libavcodec's decoder for it. Each codec
// frame is one packet; the decoder gives planar float samples, which are
// clipped to 16 bits and interleaved as stereo.
//
// The libraries are opened the first time a track of the codec is set up, not
// at every start: most runs never play such a track, and loading libavcodec
// and what it needs costs every process tens of milliseconds. The build only
// takes the headers; the names opened are the versioned ones those headers
// were made for, so the functions found have the layout compiled against.
#include "console/audio/music_codec.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/macros.h>
#include <libavutil/version.h>
}

#include "console/audio/music.h"

namespace console::music {

namespace {

constexpr const char* kUtilLibrary = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kCodecLibrary = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kNotAvailable = "the console's music codec is not available: ";

// The functions this file calls, by the library that has them.
#define SHELF_AV_UTIL_FUNCTIONS(F)                                                                 \
    F(av_strerror) F(av_log_set_level) F(av_frame_alloc) F(av_frame_free) F(av_frame_unref) F(av_mallocz) \
        F(av_channel_layout_default)
#define SHELF_AV_CODEC_FUNCTIONS(F)                                                                     \
    F(avcodec_find_decoder) F(avcodec_alloc_context3) F(avcodec_free_context) F(avcodec_open2)          \
        F(avcodec_send_packet) F(avcodec_receive_frame) F(avcodec_flush_buffers) F(av_packet_alloc) \
            F(av_packet_free)

// The opened libraries and those functions in them (each member named as its
// function). Closed when the last user lets go.
struct AvLibrary {
    void* util = nullptr;
    void* codec = nullptr;
#define SHELF_AV_MEMBER(name) decltype(&::name) name = nullptr;
    SHELF_AV_UTIL_FUNCTIONS(SHELF_AV_MEMBER)
    SHELF_AV_CODEC_FUNCTIONS(SHELF_AV_MEMBER)
#undef SHELF_AV_MEMBER

    AvLibrary() = default;
    AvLibrary(const AvLibrary&) = delete;
    AvLibrary& operator=(const AvLibrary&) = delete;
    ~AvLibrary() {
        if (codec) dlclose(codec);
        if (util) dlclose(util);
    }
};

using Library = std::shared_ptr<const AvLibrary>;

void* open_library(const std::string& name, std::string* why) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* said = dlerror();
        *why = said ? said : name + " could not be opened";
    }
    return handle;
}

template <typename F>
bool find_function(void* handle, const std::string& library, const char* name, F* out, std::string* why) {
    *out = reinterpret_cast<F>(dlsym(handle, name));
    if (*out == nullptr) *why = library + " has no function " + name;
    return *out != nullptr;
}

// Opens libavutil and the codec library `codec_name`: the library, or null
// with `*why` saying what failed.
Library load(const std::string& codec_name, std::string* why) {
    auto lib = std::make_shared<AvLibrary>();
    const std::string util_name = kUtilLibrary;
    lib->util = open_library(util_name, why);
    if (lib->util == nullptr) return nullptr;
    lib->codec = open_library(codec_name, why);
    if (lib->codec == nullptr) return nullptr;
#define SHELF_AV_FIND_UTIL(name) &&find_function(lib->util, util_name, #name, &lib->name, why)
#define SHELF_AV_FIND_CODEC(name) &&find_function(lib->codec, codec_name, #name, &lib->name, why)
    if (!(true SHELF_AV_UTIL_FUNCTIONS(SHELF_AV_FIND_UTIL) SHELF_AV_CODEC_FUNCTIONS(SHELF_AV_FIND_CODEC))) return nullptr;
#undef SHELF_AV_FIND_UTIL
#undef SHELF_AV_FIND_CODEC
    // The decoder's own log would repeat on the host's standard error what
    // a refusal says.
    lib->av_log_set_level(AV_LOG_QUIET);
    return lib;
}

std::mutex load_mutex;
std::string library_for_tests;  // guarded by load_mutex

// The host's libraries, opened at the first call and kept for the process's
// life (a failure too: the reason is told again at every set-up). Under a test's
// library name, opened afresh and kept only by the caller.
Library library(std::string* why) {
    std::lock_guard<std::mutex> lock(load_mutex);
    if (!library_for_tests.empty()) {
        Library lib = load(library_for_tests, why);
        if (!lib) *why = kNotAvailable + *why;
        return lib;
    }
    struct Host {
        Library lib;
        std::string why;
    };
    // Never destroyed: a console thread may still decode while the process exits.
    static const Host* const host = [] {
        auto* h = new Host;
        h->lib = load(kCodecLibrary, &h->why);
        if (!h->lib) h->why = kNotAvailable + h->why;
        return h;
    }();
    if (!host->lib) *why = host->why;
    return host->lib;
}

int16_t to_pcm(float v) {
    if (!(v == v)) return 0;  // not a number
    const float s = std::round(v * 32768.0f);
    return static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
}

class CAvFrameDecoder final : public CFrameDecoder {
public:
    explicit CAvFrameDecoder(Library av) : av_(std::move(av)) {}
    ~CAvFrameDecoder() override {
        av_->av_frame_free(&frame_);
        av_->av_packet_free(&packet_);
        av_->avcodec_free_context(&context_);
    }

    bool open(const RiffMusic& m, std::string* error) {
        const AVCodec* codec = av_->avcodec_find_decoder(AV_CODEC_ID_ATRAC3P);
        if (codec == nullptr) {
            *error = "this build's libavcodec has no decoder for the console's music codec";
            return false;
        }
        context_ = av_->avcodec_alloc_context3(codec);
        packet_ = av_->av_packet_alloc();
        frame_ = av_->av_frame_alloc();
        if (context_ == nullptr || packet_ == nullptr || frame_ == nullptr) {
            *error = "out of host memory for the music codec";
            return false;
        }
        context_->sample_rate = static_cast<int>(m.sample_rate);
        context_->block_align = m.block_align;
        av_->av_channel_layout_default(&context_->ch_layout, m.channels);
        if (!m.codec_data.empty()) {
            context_->extradata =
                static_cast<uint8_t*>(av_->av_mallocz(m.codec_data.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            if (context_->extradata == nullptr) {
                *error = "out of host memory for the music codec";
                return false;
            }
            std::copy(m.codec_data.begin(), m.codec_data.end(), context_->extradata);
            context_->extradata_size = static_cast<int>(m.codec_data.size());
        }
        const int rc = av_->avcodec_open2(context_, codec, nullptr);
        if (rc < 0) {
            *error = "the music codec refused the track's set-up (" + text(rc) + ")";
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
        int rc = av_->avcodec_send_packet(context_, packet_);
        if (rc < 0) return fail(rc, error);
        int written = 0;
        for (;;) {
            rc = av_->avcodec_receive_frame(context_, frame_);
            if (rc == AVERROR(EAGAIN)) break;
            if (rc < 0) return fail(rc, error);
            written += take(frame_, out + 2 * written, kFramesPerDecode - written);
            av_->av_frame_unref(frame_);
        }
        *frames = written;
        return 0;
    }

private:
    std::string text(int rc) const {
        char said[AV_ERROR_MAX_STRING_SIZE] = {};
        av_->av_strerror(rc, said, sizeof said);
        return said;
    }

    int fail(int rc, std::string* error) {
        if (error) *error = "the music codec could not decode a frame (" + text(rc) + ")";
        // A packet may still sit in the codec: start again clean.
        av_->avcodec_flush_buffers(context_);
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

    const Library av_;
    AVCodecContext* context_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    std::vector<uint8_t> buffer_;
};

}  // namespace

bool host_codec_available() {
    std::string why;
    const Library av = library(&why);
    return av && av->avcodec_find_decoder(AV_CODEC_ID_ATRAC3P) != nullptr;
}

std::unique_ptr<CFrameDecoder> open_frame_decoder(const RiffMusic& m, std::string* error) {
    std::string why;
    Library av = library(&why);
    if (!av) {
        if (error) *error = why;
        return nullptr;
    }
    auto d = std::make_unique<CAvFrameDecoder>(std::move(av));
    if (!d->open(m, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    return d;
}

void load_codec_library_for_tests(const std::string& name) {
    std::lock_guard<std::mutex> lock(load_mutex);
    library_for_tests = name;
}

}  // namespace console::music
