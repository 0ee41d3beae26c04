// Writes the binary seeds of the console-side targets into fuzz/seeds/ (run
// from the tree's root: build/fuzz/fuzz/make_seeds fuzz/seeds). The seeds are
// kept in the tree; this program says how they were made and remakes them.
// Text seeds (pad scripts, start words, program starts) are written by hand.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/audio/music_format.h"
#include "console/audio/riff_music.h"
#include "console/utility/savedata_side_file.h"
#include "tools/testdisc/adpcm_writer.h"
#include "tools/testdisc/file_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An input for a target that reads it with FuzzedDataProvider: byte runs and
// strings are taken from the front, numbers and flags from the back.
class ProviderInput {
public:
    void bytes(const Bytes& b) { front_.insert(front_.end(), b.begin(), b.end()); }
    void string(const std::string& s) {
        for (char c : s) {
            front_.push_back(static_cast<uint8_t>(c));
            if (c == '\\') front_.push_back('\\');
        }
        front_.push_back('\\');
        front_.push_back(0);
    }
    // A number in [min, max], as ConsumeIntegralInRange reads it.
    void number(uint64_t value, uint64_t min, uint64_t max) {
        const uint64_t range = max - min;
        uint64_t v = value - min;
        std::vector<uint8_t> digits;
        for (int offset = 0; offset < 64 && (range >> offset) > 0; offset += 8) digits.push_back(0);
        // Read most significant byte first.
        for (size_t i = digits.size(); i-- > 0;) {
            digits[i] = static_cast<uint8_t>(v);
            v >>= 8;
        }
        back_.insert(back_.end(), digits.begin(), digits.end());
    }
    void flag(bool on) { back_.push_back(on ? 1 : 0); }
    Bytes done() const {
        Bytes out = front_;
        out.insert(out.end(), back_.rbegin(), back_.rend());
        return out;
    }

private:
    Bytes front_, back_;
};

Bytes track(uint32_t frames, uint32_t loop_start, uint32_t loop_end) {
    console::music::TrackHeader h;
    h.total_frames = frames;
    h.loop_start = loop_start;
    h.loop_end = loop_end;
    Bytes b(console::music::kTrackHeaderBytes + frames * 4);
    console::music::write_track_header(h, b.data());
    for (uint32_t f = 0; f < frames; ++f) {
        const auto s = static_cast<uint16_t>((f % 50) * 600);
        b[24 + 4 * f] = b[24 + 4 * f + 2] = static_cast<uint8_t>(s);
        b[24 + 4 * f + 1] = b[24 + 4 * f + 3] = static_cast<uint8_t>(s >> 8);
    }
    return b;
}

// A RIFF music file of `frames` codec frames of 64 bytes, each a frame the
// codec reads as silence (0x7F...), with a smpl loop when `loop_end` > 0.
Bytes riff_music(uint32_t frames, uint32_t loop_start, uint32_t loop_end) {
    auto put = [](Bytes& b, uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto chunk = [&](Bytes& f, const char* id, const Bytes& body) {
        f.insert(f.end(), id, id + 4);
        put(f, static_cast<uint32_t>(body.size()), 4);
        f.insert(f.end(), body.begin(), body.end());
    };
    Bytes fmt;
    put(fmt, console::music::kRiffFormatExtensible, 2);
    put(fmt, 2, 2);
    put(fmt, 44100, 4);
    put(fmt, 44100 / 2048 * 64, 4);
    put(fmt, 64, 2);
    put(fmt, 0, 2);
    put(fmt, 28, 2);  // extension: the extensible header and 6 set-up bytes
    put(fmt, 0, 2);
    put(fmt, 3, 4);
    fmt.insert(fmt.end(), console::music::kMusicCodecId, console::music::kMusicCodecId + 16);
    fmt.insert(fmt.end(), {0x00, 0x10, 0x28, 0x5C, 0x00, 0x00});
    Bytes f = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    chunk(f, "fmt ", fmt);
    if (loop_end > 0) {
        Bytes smpl(28, 0);
        put(smpl, 1, 4);
        put(smpl, 0, 4);
        put(smpl, 0, 8);
        put(smpl, loop_start, 4);
        put(smpl, loop_end, 4);
        put(smpl, 0, 8);
        chunk(f, "smpl", smpl);
    }
    chunk(f, "data", Bytes(size_t{frames} * 64, 0x7F));
    const auto riff_size = static_cast<uint32_t>(f.size() - 8);
    for (int i = 0; i < 4; ++i) f[4 + i] = static_cast<uint8_t>(riff_size >> (8 * i));
    return f;
}

// The RIFF header target's input: how many bytes are read, then the file.
Bytes riff_seed(uint16_t given, const Bytes& file) {
    Bytes b = {static_cast<uint8_t>(given), static_cast<uint8_t>(given >> 8)};
    b.insert(b.end(), file.begin(), file.end());
    return b;
}

Bytes music_seed(int8_t loops, uint16_t ring, const Bytes& file) {
    Bytes b = {static_cast<uint8_t>(loops), static_cast<uint8_t>(ring), static_cast<uint8_t>(ring >> 8)};
    b.insert(b.end(), file.begin(), file.end());
    return b;
}

Bytes sas_seed(int voices, bool loop, int pitch) {
    const Bytes bank = testdisc::encode_adpcm(testdisc::tone(28 * 40, 40, 8000), {loop});
    ProviderInput in;
    in.number(8, 1, 16);  // grain 256
    in.number(static_cast<uint64_t>(voices), 1, 8);
    for (int v = 0; v < voices; ++v) {
        in.number(static_cast<uint64_t>(v * 160), 0, 65535);  // offset
        in.number(bank.size(), 0, 65535);                      // size
        in.flag(loop);
        in.number(static_cast<uint64_t>(pitch + v * 512), 1, 16384);
        for (int r = 0; r < 4; ++r) in.number(0x10000000u >> (r * 4), 0, 0x40000000);
        in.number(4096, 0, 4096);
        in.number(2048, 0, 4096);
        in.number(static_cast<uint64_t>(10 + v), 0, 64);  // key off
    }
    in.bytes(bank);
    return in.done();
}

// A well-formed save (side record from fields, data that check) and a request.
Bytes savedata_seed(int mode_index, uint8_t side_flags, bool standard_names, uint32_t buffer) {
    ProviderInput in;
    in.number(side_flags, 0, 255);
    in.flag(true);  // the data file is SAVE.DAT
    const Bytes contents(1000, 0x5A);
    in.number(contents.size(), 0, 6000);
    in.bytes(contents);
    if (side_flags & 1) {
        console::internal::SideRecord r;
        r.title = "Shelf";
        r.data_file = "SAVE.DAT";
        const Bytes side = console::internal::encode_side_record(r);
        in.number(side.size(), 0, 2000);
        in.bytes(side);
    } else {
        in.string("Shelf");
        in.string("SYSTEM DATA");
        in.string("line 1\nline 2");
        in.number(5, 0, 255);
        in.number(0, 0, 0xFFFFFFFFu);
    }
    in.number(static_cast<uint64_t>(mode_index), 0, 6);
    in.flag(standard_names);
    if (!standard_names) {
        for (const char* s : {"GAME00001", "U000", "SAVE.DAT"}) {
            const std::string t = s;
            in.number(t.size(), 0, t == "U000" ? 20 : 13);
            in.bytes(Bytes(t.begin(), t.end()));
        }
    }
    in.flag(false);  // no second list name
    in.number(buffer, 0, 8192);
    in.flag(false);  // the key as saved
    in.flag(true);   // stick data names the save
    return in.done();
}

// A gzip target's input: the buffer's capacity in three bytes, then a member
// of `data` (cut to `keep` bytes when it is not 0).
Bytes gzip_seed(uint32_t capacity, const Bytes& data, size_t keep = 0) {
    z_stream s{};
    deflateInit2(&s, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes member(deflateBound(&s, static_cast<uLong>(data.size())) + 64);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = member.data();
    s.avail_out = static_cast<uInt>(member.size());
    deflate(&s, Z_FINISH);
    member.resize(keep != 0 ? keep : s.total_out);
    deflateEnd(&s);
    Bytes out = {static_cast<uint8_t>(capacity), static_cast<uint8_t>(capacity >> 8),
                 static_cast<uint8_t>(capacity >> 16)};
    out.insert(out.end(), member.begin(), member.end());
    return out;
}

Bytes tiles(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i / 128 * 17 + (i & 7));
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "fuzz/seeds";
    using testdisc::write_file;
    write_file(dir + "/music/once", music_seed(0, 4096, track(600, 0, 0)));
    write_file(dir + "/music/loop_part", music_seed(3, 1024, track(500, 100, 400)));
    write_file(dir + "/music/loop_whole", music_seed(-1, 2000, track(300, 0, 0)));
    write_file(dir + "/music/cut_short", music_seed(0, 512, [] {
        Bytes t = track(700, 0, 0);
        t.resize(1500);
        return t;
    }()));
    write_file(dir + "/music/riff_loop", music_seed(2, 1024, riff_music(30, 2048 * 3 + 5, 2048 * 20 + 7)));
    write_file(dir + "/riff_music/whole", riff_seed(0, riff_music(4, 0, 0)));
    write_file(dir + "/riff_music/loop_first_bytes", riff_seed(200, riff_music(20, 100, 2048 * 9)));
    write_file(dir + "/sas_adpcm/one_voice", sas_seed(1, false, 4096));
    write_file(dir + "/sas_adpcm/looped_voices", sas_seed(4, true, 3000));
    write_file(dir + "/savedata/auto_load", savedata_seed(0, 0, true, 4096));
    write_file(dir + "/savedata/load_small_buffer", savedata_seed(1, 0, false, 100));
    write_file(dir + "/savedata/delete", savedata_seed(4, 0, true, 4096));
    write_file(dir + "/savedata/sizes", savedata_seed(5, 0, true, 4096));
    write_file(dir + "/savedata/raw_side_file", savedata_seed(0, 1, true, 4096));
    write_file(dir + "/gzip/whole", gzip_seed(8192, tiles(4096)));
    write_file(dir + "/gzip/small_buffer", gzip_seed(1000, tiles(4096)));
    write_file(dir + "/gzip/cut_short", gzip_seed(8192, tiles(4096), 40));
    return 0;
}
