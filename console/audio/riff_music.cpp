/*
 * Walks the chunks of a RIFF WAVE file once, from byte 12 on, and fills a local RiffMusic that
 * reaches the caller only after the last check has passed. The fmt and smpl chunks go to their own
 * parsers, which write into that same result and refuse through one shared Refusal. Two limits run
 * through the walk: the end that the RIFF size declares, which no chunk may cross, and the end of
 * the bytes at hand, which the data chunk may cross when a track streams.
 */
#include "console/audio/riff_music.h"

#include <cstdio>
#include <cstring>

#include "console/audio/music.h"

namespace console::music {

namespace {

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Bytes outside printable ASCII become '?', so that a damaged identifier can still stand in a
// message.
std::string chunk_name(const uint8_t* id) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += (id[i] >= 0x20 && id[i] < 0x7F) ? static_cast<char>(id[i]) : '?';
    return s;
}

struct Refusal {
    // Held by reference, so a Refusal must not outlive the file name it was made with.
    const std::string& file;
    std::string* message;
    int fail(int code, const std::string& why) const {
        if (message) *message = file + ": " + why;
        return code;
    }
};

int parse_fmt(const uint8_t* c, uint32_t n, const Refusal& r, RiffMusic* m) {
    char text[160];
    if (n < 16) return r.fail(kErrorDamagedFile, "the fmt chunk is too short (" + std::to_string(n) + " bytes)");
    const uint16_t tag = u16(c);
    if (tag != kRiffFormatExtensible) {
        std::snprintf(text, sizeof text, "format tag 0x%04X is not the console's music codec (0x%04X)", tag,
                      kRiffFormatExtensible);
        return r.fail(kErrorUnknownFormat, text);
    }
    m->channels = u16(c + 2);
    m->sample_rate = u32(c + 4);
    m->block_align = u16(c + 12);
    if (n < 18) return r.fail(kErrorDamagedFile, "the fmt chunk ends before its extension size");
    const uint16_t extra = u16(c + 16);
    // The extension begins at byte 18 and needs 22 bytes, the last 16 of them the identifier at
    // byte 24. Past this test n is at least 40, which keeps the compare below inside the chunk.
    if (extra < 22 || 18u + extra > n)
        return r.fail(kErrorDamagedFile, "the fmt chunk's extension (" + std::to_string(extra) +
                                             " bytes) does not fit the extensible header in its " +
                                             std::to_string(n) + " bytes");
    if (std::memcmp(c + 24, kMusicCodecId, sizeof kMusicCodecId) != 0)
        return r.fail(kErrorUnknownFormat, "the extensible header names another codec than the console's music codec");
    if (m->block_align == 0) return r.fail(kErrorDamagedFile, "the block align is 0");
    if (m->channels != 1 && m->channels != 2)
        return r.fail(kErrorUnknownFormat, std::to_string(m->channels) + " channels (the console plays 1 or 2)");
    if (m->sample_rate != kRiffSampleRate)
        return r.fail(kErrorUnknownFormat, "sample rate " + std::to_string(m->sample_rate) + " Hz (the console plays 44100)");
    // An extension of 34 bytes leaves bytes 40 to 51 as set-up data, one of 22 leaves none.
    m->codec_data.assign(c + 40, c + 18 + extra);
    return 0;
}

int parse_smpl(const uint8_t* c, uint32_t n, const Refusal& r, RiffMusic* m) {
    if (n < 36) return r.fail(kErrorDamagedFile, "the smpl chunk is too short (" + std::to_string(n) + " bytes)");
    const uint32_t loops = u32(c + 28);
    if (loops == 0) return 0;
    // Dividing the room that is left avoids the overflow a product of loops and 24 could have: a
    // chunk of 60 bytes holds one loop, one of 84 holds two.
    if (loops > (n - 36) / 24)
        return r.fail(kErrorDamagedFile, "the smpl chunk names " + std::to_string(loops) + " loops in " +
                                             std::to_string(n) + " bytes");
    m->loop_start = u32(c + 36 + 8);
    m->loop_end = u32(c + 36 + 12);
    if (m->loop_start > m->loop_end)
        return r.fail(kErrorDamagedFile, "the loop starts at sample " + std::to_string(m->loop_start) +
                                             ", after its end at " + std::to_string(m->loop_end));
    m->has_loop = true;
    return 0;
}

}  // namespace

bool looks_like_riff_wave(const uint8_t* bytes, uint32_t size) {
    return bytes != nullptr && size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 &&
           std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

int parse_riff_music(const uint8_t* bytes, uint32_t size, const std::string& file, RiffMusic* out,
                     std::string* message) {
    const Refusal r{file, message};
    if (!looks_like_riff_wave(bytes, size)) return r.fail(kErrorUnknownFormat, "not a RIFF WAVE file");
    const uint32_t riff_size = u32(bytes + 4);
    // The size counts from byte 8, so it includes the 4 bytes of "WAVE". The upper limit keeps the
    // addition of 8 below from wrapping.
    if (riff_size < 4 || riff_size > UINT32_MAX - 8)
        return r.fail(kErrorDamagedFile, "the RIFF chunk's size " + std::to_string(riff_size) + " cannot hold a file");
    RiffMusic m;
    m.file_size = riff_size + 8;
    // What of the file is here to read.
    const uint32_t present = size < m.file_size ? size : m.file_size;
    bool have_fmt = false, have_data = false;
    uint32_t at = 12;
    while (uint64_t{at} + 8 <= present) {
        const uint8_t* id = bytes + at;
        const uint32_t n = u32(bytes + at + 4);
        // Added in 64 bits: a damaged size near 4 GB would wrap in 32 and slip under the file's
        // end.
        const uint64_t body = uint64_t{at} + 8;
        const uint64_t end = body + n;
        const std::string name = chunk_name(id);
        if (end > m.file_size)
            return r.fail(kErrorDamagedFile, "the " + name + " chunk at byte " + std::to_string(at) + " (" +
                                                 std::to_string(n) + " bytes) runs past the file's end at " +
                                                 std::to_string(m.file_size));
        if (std::memcmp(id, "data", 4) == 0) {
            // The first data chunk counts and later ones are passed over, as with fmt below.
            if (!have_data) {
                have_data = true;
                m.data_offset = static_cast<uint32_t>(body);
                m.data_size = n;
            }
        } else if (std::memcmp(id, "fmt ", 4) == 0 || std::memcmp(id, "smpl", 4) == 0 ||
                   std::memcmp(id, "fact", 4) == 0) {
            if (end > present) {
                // Only the data chunk may run on past the bytes read so far.
                if (have_data) break;  // after the data: left unread, as the data is streamed
                return r.fail(kErrorDamagedFile, "the " + name + " chunk at byte " + std::to_string(at) +
                                                     " runs past the first " + std::to_string(present) + " bytes");
            }
            const uint8_t* c = bytes + body;
            int rc = 0;
            if (name == "fmt ") {
                if (!have_fmt) rc = parse_fmt(c, n, r, &m);
                have_fmt = true;
            } else if (name == "smpl") {
                rc = parse_smpl(c, n, r, &m);
            } else if (n >= 4) {
                m.total_samples = u32(c);
            }
            if (rc < 0) return rc;
        }
        // Chunks are padded to an even length.
        const uint64_t next = end + (n & 1);
        // A data chunk that streams ends the walk here, its offset and size already noted. Going
        // on only up to the bytes at hand also means the cast below loses nothing.
        if (next > present) break;
        at = static_cast<uint32_t>(next);
    }
    if (!have_fmt) return r.fail(kErrorDamagedFile, "no fmt chunk before the data");
    if (!have_data) return r.fail(kErrorDamagedFile, "no data chunk");
    // The loop's last sample must lie in a codec frame that exists: with 10 frames, sample 20479
    // is in frame 9 and passes, while 20480 would need frame 10. Tested after the walk because it
    // needs the block align, the data size and the loop, whose chunks may come in different
    // orders.
    if (m.has_loop && uint64_t{m.loop_end} / kCodecFrameSamples >= m.frame_count())
        return r.fail(kErrorDamagedFile, "the loop ends at sample " + std::to_string(m.loop_end) +
                                             ", past the data's " + std::to_string(m.frame_count()) + " frames");
    *out = std::move(m);
    return 0;
}

}  // namespace console::music
