// The music decoder for the console's own track format (music_format.h) and
// for RIFF WAVE files of the console's music codec (riff_music.h, decoded by
// the host codec of music_codec.h). Both are read as units in the file: a
// PCM frame of 4 bytes after the 24-byte header, or one codec frame of the
// block align's bytes in the data chunk. The decoder reads the track in play
// order: the bytes up to the loop end, the loop part again for each jump
// back, then the rest. That order is the "play stream"; the ring holds a
// window of it (play byte v at ring[v mod ring size]), and the decoder asks
// for the window's next bytes, giving their position in the file, so the loop
// start's bytes arrive before the loop end is reached. A track that fits in
// the ring whole stays there instead and loops without more data.
#include "console/audio/music.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/audio/audio_internal.h"
#include "console/audio/music_codec.h"
#include "console/audio/riff_music.h"
#include "console/kernel/byte_sources.h"
#include "console/kernel/modules.h"
#include "console/audio/music_format.h"
#include "console/kernel/services.h"

namespace console::music {

namespace {

constexpr const char* kCodecModule = "disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX";
constexpr const char* kLibraryModule = "disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX";
constexpr uint64_t kEndless = UINT64_MAX;

// What the refusals and decode errors name: the file whose read brought the
// bytes the decoder is handed, or, for bytes no file read wrote, this.
constexpr const char* kTrackName = "the music track";

std::string track_name(const void* bytes) {
    const std::string file = file_of_bytes(bytes);
    return file.empty() ? std::string(kTrackName) : file;
}

struct Decoder {
    bool used = false;
    bool has_data = false;
    uint8_t* ring = nullptr;
    uint32_t ring_size = 0;
    // The track's units: where the first lies in the file, their size, how
    // many one Decode gives, and the loop part (units [loop_start, loop_end)).
    uint64_t first_byte = kTrackHeaderBytes;
    uint32_t unit_bytes = kTrackFrameBytes;
    uint32_t units_per_decode = kFramesPerDecode;
    uint64_t total_units = 0;
    uint64_t loop_start_unit = 0;
    uint64_t loop_end_unit = 0;
    // RIFF music: the host codec, one unit's bytes for it, and the loop points
    // in samples when the file gives them (the loop's first and last sample).
    std::unique_ptr<CFrameDecoder> codec;
    std::vector<uint8_t> unit;
    bool sample_loop = false;
    uint64_t loop_start_sample = 0;
    uint64_t loop_end_sample = 0;
    bool decode_error_told = false;
    std::string name;        // what its messages call the track
    uint64_t track_size = 0;
    bool resident = false;   // the whole track is in the ring for good (file byte p at ring[p])
    int loops = 0;           // jumps back; -1 for ever
    uint64_t pos = 0;        // next play-stream byte to decode
    uint64_t hi = 0;         // end of the play-stream bytes that have arrived
    uint64_t cut = kEndless; // play-stream end when the file ended early
    uint32_t asked = 0;      // writable bytes last reported
    bool ended = false;
};

struct State {
    Decoder decoders[kMaxIds];
    bool keep_log = false;   // for tests, on request
    std::vector<internal::MusicCallRecord> log;
    bool fail_next_decode = false;
    bool starve = false;
    std::string last_message;  // the last refusal or decode error told
};

State g;

bool modules_ready() { return module_started(kCodecModule) && module_started(kLibraryModule); }

Decoder* find(int id, int* error) {
    if (!modules_ready()) {
        *error = kErrorNotInitialised;
        return nullptr;
    }
    if (id < 0 || id >= kMaxIds || !g.decoders[id].used) {
        *error = kErrorBadId;
        return nullptr;
    }
    return &g.decoders[id];
}

void note(const char* call, int id, int64_t value, uint32_t position = 0) {
    if (g.keep_log) g.log.push_back({call, id, value, position});
}

// Tells the host what the decoder refused and why; `code` is returned.
int tell(int code, const std::string& message) {
    g.last_message = message;
    std::fprintf(stderr, "music decoder: %s\n", message.c_str());
    return code;
}

uint64_t frame_byte(const Decoder& d, uint64_t unit) { return d.first_byte + unit * d.unit_bytes; }

// File bytes of the loop's end and start; the loop part's length.
uint64_t loop_end_byte(const Decoder& d) { return d.loops != 0 ? frame_byte(d, d.loop_end_unit) : d.track_size; }
uint64_t loop_start_byte(const Decoder& d) { return frame_byte(d, d.loop_start_unit); }
uint64_t loop_length(const Decoder& d) { return loop_end_byte(d) - loop_start_byte(d); }

// Length of the play stream (kEndless when it loops for ever).
uint64_t stream_length(const Decoder& d) {
    uint64_t n = d.track_size;
    if (d.loops < 0) n = kEndless;
    else if (d.loops > 0) n = d.track_size + uint64_t(d.loops) * loop_length(d);
    return std::min(n, d.cut);
}

// The file position of play-stream byte v, and the play-stream end of the
// piece of the file that runs on from there.
uint64_t file_position(const Decoder& d, uint64_t v, uint64_t* piece_end) {
    const uint64_t e = loop_end_byte(d);
    if (d.loops == 0 || v < e) {
        *piece_end = d.loops == 0 ? d.track_size : e;
        return v;
    }
    const uint64_t k = (v - e) / loop_length(d);
    if (d.loops < 0 || k < uint64_t(d.loops)) {
        *piece_end = e + (k + 1) * loop_length(d);
        return loop_start_byte(d) + (v - e) % loop_length(d);
    }
    const uint64_t tail = e + uint64_t(d.loops) * loop_length(d);
    *piece_end = tail + (d.track_size - e);
    return e + (v - tail);
}

bool all_in_memory(const Decoder& d) { return d.resident || d.hi >= stream_length(d); }

int remain_value(const Decoder& d) {
    if (d.ended || all_in_memory(d)) return kRemainAllInMemory;
    const uint64_t units = (d.hi - d.pos) / d.unit_bytes;
    return static_cast<int>(std::min<uint64_t>(units / d.units_per_decode, 0x7FFFFFFF));
}

// Copies `bytes` bytes from play-stream byte `at` out of the ring.
void copy_out(const Decoder& d, uint64_t at, uint64_t bytes, uint8_t* dst) {
    while (bytes > 0) {
        uint64_t n = 0, off = 0;
        if (d.resident) {
            uint64_t piece_end = 0;
            off = file_position(d, at, &piece_end);
            n = std::min(bytes, piece_end - at);
        } else {
            off = at % d.ring_size;
            n = std::min<uint64_t>(bytes, d.ring_size - off);
        }
        std::memcpy(dst, d.ring + off, n);
        dst += n;
        at += n;
        bytes -= n;
    }
}

// Decodes the codec frame at the play position into `out`. Where the track
// jumps back, the loop's frames are cut to its samples: the last frame before
// a jump ends at the loop's last sample, the first after it starts at the
// loop's first.
int decode_unit(Decoder& d, int16_t* out, int* frames) {
    const uint64_t v = d.pos;
    copy_out(d, v, d.unit_bytes, d.unit.data());
    std::string why;
    if (d.codec->decode(d.unit.data(), d.unit_bytes, out, frames, &why) < 0) {
        *frames = 0;
        if (!d.decode_error_told) {
            d.decode_error_told = true;
            uint64_t piece_end = 0;
            char where[64];
            std::snprintf(where, sizeof where, " at byte %llu of the file",
                          static_cast<unsigned long long>(file_position(d, v, &piece_end)));
            tell(kErrorDecodeFailed, d.name + ": " + why + where);
        }
        return kErrorDecodeFailed;
    }
    if (!d.sample_loop || d.loops == 0) return 0;
    uint64_t piece_end = 0;
    const uint64_t p = file_position(d, v, &piece_end);
    const uint64_t first_sample = (p - d.first_byte) / d.unit_bytes * kCodecFrameSamples;
    uint64_t keep = static_cast<uint64_t>(*frames);
    uint64_t skip = 0;
    const uint64_t next = v + d.unit_bytes;
    if (p + d.unit_bytes == loop_end_byte(d) && next < stream_length(d) &&
        file_position(d, next, &piece_end) == loop_start_byte(d))
        keep = std::min(keep, d.loop_end_sample + 1 - first_sample);
    if (v >= loop_end_byte(d) && p == loop_start_byte(d))
        skip = std::min(keep, d.loop_start_sample - first_sample);
    if (skip > 0) std::memmove(out, out + 2 * skip, static_cast<size_t>(keep - skip) * 4);
    *frames = static_cast<int>(keep - skip);
    return 0;
}

}  // namespace

int GetId(uint32_t codec) {
    if (!modules_ready()) return kErrorNotInitialised;
    if (codec != kCodecMusic) return kErrorUnknownCodec;
    for (int id = 0; id < kMaxIds; ++id) {
        if (!g.decoders[id].used) {
            g.decoders[id] = Decoder{};
            g.decoders[id].used = true;
            return id;
        }
    }
    return kErrorNoFreeId;
}

int ReleaseId(int id) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    *d = Decoder{};
    note("release", id, 0);
    return 0;
}

namespace {

// Reads the console's own track header into `fresh`: 0 or a refusal.
int set_up_own_track(const uint8_t* bytes, uint32_t size, Decoder* fresh) {
    const std::string& name = fresh->name;
    TrackHeader h;
    if (!parse_track_header(bytes, size, &h) || h.sample_rate != 44100 || h.channels != 2)
        return tell(kErrorUnknownFormat, name + ": neither a track of the stand-in's own format nor a RIFF WAVE file");
    if (h.loop_start == h.loop_end) {
        h.loop_start = 0;
        h.loop_end = h.total_frames;
    }
    fresh->total_units = h.total_frames;
    fresh->loop_start_unit = h.loop_start;
    fresh->loop_end_unit = h.loop_end;
    return 0;
}

// Reads a RIFF music file's header into `fresh` and opens the host codec for
// it: 0 or a refusal.
int set_up_riff_track(const uint8_t* bytes, uint32_t size, Decoder* fresh) {
    RiffMusic m;
    std::string message;
    const int rc = parse_riff_music(bytes, size, fresh->name, &m, &message);
    if (rc < 0) return tell(rc, message);
    fresh->codec = open_frame_decoder(m, &message);
    if (!fresh->codec) return tell(kErrorUnknownFormat, fresh->name + ": " + message);
    fresh->first_byte = m.data_offset;
    fresh->unit_bytes = m.block_align;
    fresh->units_per_decode = 1;
    fresh->unit.resize(m.block_align);
    fresh->total_units = m.frame_count();
    if (m.has_loop) {
        // The loop part is the codec frames that hold its samples; the samples
        // before its first and after its last are cut where it jumps.
        fresh->sample_loop = true;
        fresh->loop_start_sample = m.loop_start;
        fresh->loop_end_sample = m.loop_end;
        fresh->loop_start_unit = m.loop_start / kCodecFrameSamples;
        fresh->loop_end_unit = m.loop_end / kCodecFrameSamples + 1;
    } else {
        // Without loop points a looping track loops whole.
        fresh->loop_start_unit = 0;
        fresh->loop_end_unit = fresh->total_units;
    }
    return 0;
}

}  // namespace

int SetData(int id, void* buffer, uint32_t size) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (buffer == nullptr || size == 0) return kErrorBadArgument;
    note("set_data", id, size);
    auto* bytes = static_cast<uint8_t*>(buffer);
    Decoder fresh;
    fresh.name = track_name(bytes);
    const int rc = looks_like_riff_wave(bytes, size) ? set_up_riff_track(bytes, size, &fresh)
                                                     : set_up_own_track(bytes, size, &fresh);
    if (rc < 0) return rc;
    if (fresh.unit_bytes > size)
        return tell(kErrorUnknownFormat, fresh.name + ": its codec frames of " +
                                             std::to_string(fresh.unit_bytes) + " bytes do not fit the ring of " +
                                             std::to_string(size));
    fresh.used = true;
    fresh.has_data = true;
    fresh.ring = bytes;
    fresh.ring_size = size;
    fresh.track_size = frame_byte(fresh, fresh.total_units);
    fresh.resident = fresh.track_size <= size;
    fresh.pos = fresh.first_byte;
    // Bytes past the track's end belong to whatever follows it in the file.
    fresh.hi = std::min<uint64_t>(size, fresh.track_size);
    *d = std::move(fresh);
    return 0;
}

int SetLoopNum(int id, int loops) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (!d->has_data) return kErrorNoData;
    if (loops < -1) return kErrorBadArgument;
    // A track without a loop part plays once; so does one already past its loop end.
    const bool can_loop = d->loop_end_unit > d->loop_start_unit && d->pos <= frame_byte(*d, d->loop_end_unit);
    d->loops = can_loop ? loops : 0;
    // The bytes after the loop end come later in the play stream than the loop part.
    if (!d->resident) d->hi = std::min(d->hi, loop_end_byte(*d));
    note("loop_num", id, loops);
    return 0;
}

int GetRemainFrame(int id, int* remain) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (!d->has_data) return kErrorNoData;
    if (remain == nullptr) return kErrorBadArgument;
    *remain = remain_value(*d);
    return 0;
}

int Decode(int id, int16_t* out, int* frames, int* end, int* remain) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (!d->has_data) return kErrorNoData;
    if (out == nullptr || frames == nullptr || end == nullptr) return kErrorBadArgument;
    *frames = 0;
    *end = 0;
    if (g.fail_next_decode) {
        g.fail_next_decode = false;
        note("decode", id, -1);
        return kErrorInjected;
    }
    if (d->ended) {
        *end = 1;
        if (remain) *remain = kRemainAllInMemory;
        note("decode", id, 0);
        return kAllDataDecoded;
    }
    const uint64_t length = stream_length(*d);
    const uint64_t limit = d->resident ? length : std::min(d->hi, length);
    const uint64_t available = limit > d->pos ? (limit - d->pos) / d->unit_bytes : 0;
    const auto n = static_cast<uint32_t>(std::min<uint64_t>(available, d->units_per_decode));
    int rc = 0;
    int written = 0;
    if (n > 0 && !d->codec) {
        copy_out(*d, d->pos, uint64_t{n} * d->unit_bytes, reinterpret_cast<uint8_t*>(out));
        written = static_cast<int>(n);
    } else if (n > 0) {
        rc = decode_unit(*d, out, &written);
    }
    d->pos += uint64_t{n} * d->unit_bytes;
    if (d->pos + d->unit_bytes > length) {
        d->ended = true;
        *end = 1;
    }
    *frames = written;
    if (remain) *remain = remain_value(*d);
    note("decode", id, rc < 0 ? -1 : written);
    return rc;
}

int GetStreamDataInfo(int id, uint8_t** write_pointer, uint32_t* writable_bytes, uint32_t* file_pos) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (!d->has_data) return kErrorNoData;
    if (write_pointer == nullptr || writable_bytes == nullptr || file_pos == nullptr)
        return kErrorBadArgument;
    const uint64_t off = d->hi % d->ring_size;
    uint64_t piece_end = 0;
    const uint64_t position = file_position(*d, d->hi, &piece_end);
    uint64_t writable = 0;
    if (!d->resident && !d->ended && !g.starve) {
        const uint64_t held = d->hi - d->pos;
        const uint64_t free_bytes = d->ring_size - std::min<uint64_t>(held, d->ring_size);
        const uint64_t wanted = std::min(piece_end, stream_length(*d)) - std::min(d->hi, piece_end);
        writable = std::min({free_bytes, d->ring_size - off, wanted});
    }
    d->asked = static_cast<uint32_t>(writable);
    *write_pointer = d->ring + off;
    *writable_bytes = d->asked;
    *file_pos = static_cast<uint32_t>(position);
    note("stream_info", id, d->asked, *file_pos);
    return 0;
}

int AddStreamData(int id, uint32_t bytes) {
    int error = 0;
    Decoder* d = find(id, &error);
    if (d == nullptr) return error;
    if (!d->has_data) return kErrorNoData;
    if (bytes > d->asked) return kErrorTooMuchData;
    note("add", id, bytes, static_cast<uint32_t>(d->hi));
    if (bytes == 0 && d->asked > 0 && d->hi - d->pos < d->unit_bytes) {
        // Nothing came where data was wanted and nothing is left to decode:
        // the file ends early. The track ends after what has arrived.
        d->cut = d->hi;
    }
    d->hi += bytes;
    d->asked -= bytes;
    return 0;
}

}  // namespace console::music

namespace console::internal {

void music_reset() { music::g = music::State{}; }

std::vector<MusicCallRecord> music_calls_kept() { return music::g.log; }
void music_fail_next_decode_once() { music::g.fail_next_decode = true; }
void music_starve_on(bool on) { music::g.starve = on; }
std::string music_last_message() { return music::g.last_message; }

const TestLog kMusicDecoderLog{"music decoder",
                               [](bool on) {
                                   if (on) music::g.log.clear();
                                   music::g.keep_log = on;
                               },
                               [] { return music::g.log.size(); }};

}  // namespace console::internal
