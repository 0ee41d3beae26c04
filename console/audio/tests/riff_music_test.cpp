// Music files of a user's disc: RIFF WAVE headers of the console's music
// codec built in memory, read by the parser (every field variant it accepts,
// and damaged or foreign headers refused with the file named), then handed
// to the music decoder the way the music thread hands a track over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "console/audio/music.h"
#include "console/audio/music_codec.h"
#include "console/audio/music_testhooks.h"
#include "console/audio/riff_music.h"
#include "console/audio/tests/audio_test_support.h"
#include "console/io/io.h"
#include "console/kernel/kernel_testhooks.h"
#include "testing/harness/run_console.h"

namespace {

namespace music = console::music;
using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void set32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A music file as a disc would hold it; each field can be changed to make a
// variant or a damage.
struct RiffFile {
    uint16_t tag = music::kRiffFormatExtensible;
    uint16_t channels = 2;
    uint32_t rate = 44100;
    uint16_t block_align = 0x230;
    Bytes codec_data = {0x00, 0x10, 0x28, 0x5C, 0x00, 0x00};  // the codec's own set-up bytes
    int extension_pad = 0;      // bytes of the fmt chunk beyond the extension it declares
    int16_t extension = -1;     // the extension size it declares; -1 = what it holds
    bool guid_ok = true;
    bool fmt = true;
    bool fact = false;
    bool list_before = false;   // an odd-sized chunk the parser must skip, padding and all
    int loops = -1;             // smpl chunk: -1 none, else the loop count it names
    uint32_t loop_start = 0, loop_end = 0;
    bool smpl_after_data = false;
    bool data = true;
    uint32_t frames = 6;
    uint8_t fill = 0x00;        // the data's bytes
    int bad_frame = -1;         // a frame of bytes no codec frame starts with (0xFF)
    int64_t data_size = -1;     // the data chunk's declared size; -1 = frames x block align
    int64_t riff_size = -1;     // the RIFF chunk's declared size; -1 = the file's

    Bytes fmt_body() const {
        Bytes b;
        put16(b, tag);
        put16(b, channels);
        put32(b, rate);
        put32(b, rate / 2048 * block_align);  // bytes per second
        put16(b, block_align);
        put16(b, 0);                          // bits per sample
        const auto ext = static_cast<uint16_t>(22 + codec_data.size());
        put16(b, extension >= 0 ? static_cast<uint16_t>(extension) : ext);
        put16(b, 0);                          // valid bits
        put32(b, channels == 1 ? 0x4 : 0x3);  // channel mask
        for (int i = 0; i < 16; ++i) b.push_back(guid_ok ? music::kMusicCodecId[i] : static_cast<uint8_t>(i));
        b.insert(b.end(), codec_data.begin(), codec_data.end());
        b.insert(b.end(), static_cast<size_t>(extension_pad), 0);
        return b;
    }
    Bytes smpl_body() const {
        Bytes b(28, 0);
        put32(b, static_cast<uint32_t>(loops));
        put32(b, 0);  // sampler data
        for (int i = 0; i < loops; ++i) {
            put32(b, static_cast<uint32_t>(i));
            put32(b, 0);
            put32(b, loop_start);
            put32(b, loop_end);
            put32(b, 0);
            put32(b, 0);
        }
        return b;
    }
    static void chunk(Bytes& out, const char* id, const Bytes& body) {
        out.insert(out.end(), id, id + 4);
        put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() & 1) out.push_back(0);
    }
    // The file; `*data_at` gets its data chunk's first byte.
    Bytes bytes(uint32_t* data_at = nullptr) const {
        Bytes f = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
        if (list_before) chunk(f, "LIST", Bytes(13, 'x'));
        if (fmt) chunk(f, "fmt ", fmt_body());
        if (fact) chunk(f, "fact", {0x00, 0x30, 0, 0, 0x00, 0x08, 0, 0});
        if (loops >= 0 && !smpl_after_data) chunk(f, "smpl", smpl_body());
        if (data) {
            const size_t at = f.size();
            Bytes body(size_t{frames} * block_align, fill);
            if (bad_frame >= 0) std::fill_n(body.begin() + bad_frame * block_align, block_align, 0xFF);
            chunk(f, "data", body);
            if (data_at) *data_at = static_cast<uint32_t>(at + 8);
            if (data_size >= 0) set32(f, at + 4, static_cast<uint32_t>(data_size));
        }
        if (loops >= 0 && smpl_after_data) chunk(f, "smpl", smpl_body());
        set32(f, 4, riff_size >= 0 ? static_cast<uint32_t>(riff_size) : static_cast<uint32_t>(f.size() - 8));
        return f;
    }
};

constexpr const char* kFile = "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/BGM.DAT";

TEST(AudioRiffMusic, ReadsEveryHeaderVariant) {
    struct Case {
        const char* name;
        RiffFile file;
        uint32_t given = 0;  // bytes handed to the parser (0 = the whole file)
        uint16_t channels = 2;
        size_t codec_bytes = 6;
        bool has_loop = false;
        uint32_t loop_start = 0, loop_end = 0;
        uint32_t total_samples = 0;
    };
    auto v = [](auto change) {
        RiffFile f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"fmt and data only", RiffFile{}},
        {"mono", v([](RiffFile& f) { f.channels = 1; }), 0, 1},
        {"fact and a loop", v([](RiffFile& f) { f.fact = true; f.loops = 1; f.loop_start = 2048; f.loop_end = 8191; }),
         0, 2, 6, true, 2048, 8191, 0x3000},
        {"two loops: the first counts", v([](RiffFile& f) { f.loops = 2; f.loop_start = 100; f.loop_end = 5000; }),
         0, 2, 6, true, 100, 5000},
        {"smpl naming no loop", v([](RiffFile& f) { f.loops = 0; })},
        {"an odd-sized chunk first, padded", v([](RiffFile& f) { f.list_before = true; })},
        {"no codec set-up bytes", v([](RiffFile& f) { f.codec_data.clear(); }), 0, 2, 0},
        {"fmt chunk longer than its extension", v([](RiffFile& f) { f.extension_pad = 4; })},
        {"only the first bytes of a long track",
         v([](RiffFile& f) { f.frames = 200; f.loops = 1; f.loop_start = 0; f.loop_end = 300000; }), 4096, 2, 6, true,
         0, 300000},
        {"smpl after the data, whole file", v([](RiffFile& f) { f.loops = 1; f.loop_end = 4095; f.smpl_after_data = true; }),
         0, 2, 6, true, 0, 4095},
        {"smpl after the data, first bytes only: no loop",
         v([](RiffFile& f) { f.frames = 100; f.loops = 1; f.loop_end = 4095; f.smpl_after_data = true; }), 4096},
    };
    for (const Case& c : cases) {
        uint32_t data_at = 0;
        const Bytes b = c.file.bytes(&data_at);
        const uint32_t given = c.given ? c.given : static_cast<uint32_t>(b.size());
        music::RiffMusic m;
        std::string message;
        ASSERT_EQ(music::parse_riff_music(b.data(), given, kFile, &m, &message), 0) << c.name << ": " << message;
        EXPECT_EQ(m.channels, c.channels) << c.name;
        EXPECT_EQ(m.sample_rate, 44100u) << c.name;
        EXPECT_EQ(m.block_align, 0x230) << c.name;
        EXPECT_EQ(m.codec_data, Bytes(c.file.codec_data.begin(), c.file.codec_data.begin() + c.codec_bytes)) << c.name;
        EXPECT_EQ(m.data_offset, data_at) << c.name;
        EXPECT_EQ(m.frame_count(), c.file.frames) << c.name;
        EXPECT_EQ(m.file_size, b.size()) << c.name;
        EXPECT_EQ(m.has_loop, c.has_loop) << c.name;
        EXPECT_EQ(m.loop_start, c.loop_start) << c.name;
        EXPECT_EQ(m.loop_end, c.loop_end) << c.name;
        EXPECT_EQ(m.total_samples, c.total_samples) << c.name;
    }
}

TEST(AudioRiffMusic, RefusesDamagedAndForeignHeadersNamingTheFile) {
    struct Case {
        const char* name;
        Bytes bytes;
        int code;
        const char* says;
        uint32_t given = 0;
    };
    auto v = [](auto change) {
        RiffFile f;
        change(f);
        return f.bytes();
    };
    const int unknown = music::kErrorUnknownFormat, damaged = music::kErrorDamagedFile;
    Bytes not_riff = RiffFile{}.bytes();
    not_riff[3] = 'X';
    Bytes not_wave = RiffFile{}.bytes();
    std::memcpy(&not_wave[8], "AVI ", 4);
    const Case cases[] = {
        {"not RIFF", not_riff, unknown, "not a RIFF WAVE file"},
        {"RIFF of another kind", not_wave, unknown, "not a RIFF WAVE file"},
        {"shorter than a RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, unknown, "not a RIFF WAVE file"},
        {"plain PCM format tag", v([](RiffFile& f) { f.tag = 1; }), unknown, "format tag 0x0001"},
        {"another codec's identifier", v([](RiffFile& f) { f.guid_ok = false; }), unknown, "another codec"},
        {"three channels", v([](RiffFile& f) { f.channels = 3; }), unknown, "3 channels"},
        {"48000 Hz", v([](RiffFile& f) { f.rate = 48000; }), unknown, "sample rate 48000"},
        {"block align 0", v([](RiffFile& f) { f.block_align = 0; f.frames = 0; }), damaged, "block align is 0"},
        {"no fmt chunk", v([](RiffFile& f) { f.fmt = false; }), damaged, "no fmt chunk"},
        {"no data chunk", v([](RiffFile& f) { f.data = false; }), damaged, "no data chunk"},
        {"data chunk past the file's end", v([](RiffFile& f) { f.data_size = 0x230 * 6 + 1; }), damaged,
         "data chunk at byte"},
        {"RIFF size cuts the fmt chunk", v([](RiffFile& f) { f.riff_size = 30; }), damaged, "fmt  chunk at byte 12"},
        {"RIFF size too small for a file", v([](RiffFile& f) { f.riff_size = 2; }), damaged, "cannot hold a file"},
        {"fmt chunk past the bytes read", RiffFile{}.bytes(), damaged, "runs past the first 40 bytes", 40},
        {"extension shorter than the extensible header", v([](RiffFile& f) { f.extension = 10; }), damaged,
         "extension (10 bytes)"},
        {"extension longer than the fmt chunk", v([](RiffFile& f) { f.extension = 60; }), damaged,
         "extension (60 bytes)"},
        {"loop start after its end", v([](RiffFile& f) { f.loops = 1; f.loop_start = 5000; f.loop_end = 4000; }), damaged,
         "after its end"},
        {"loop end past the data", v([](RiffFile& f) { f.loops = 1; f.loop_end = 6 * 2048; }), damaged,
         "past the data's 6 frames"},
    };
    for (const Case& c : cases) {
        const uint32_t given = c.given ? c.given : static_cast<uint32_t>(c.bytes.size());
        music::RiffMusic m;
        std::string message;
        EXPECT_EQ(music::parse_riff_music(c.bytes.data(), given, kFile, &m, &message), c.code) << c.name;
        EXPECT_EQ(message.rfind(std::string(kFile) + ": ", 0), 0u) << c.name << ": " << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    }
    // A smpl chunk whose loop count runs past its own bytes.
    RiffFile f;
    f.loops = 1;
    f.loop_end = 100;
    Bytes b = f.bytes();
    const size_t smpl = [&] {
        for (size_t i = 12; i + 4 <= b.size(); ++i)
            if (std::memcmp(&b[i], "smpl", 4) == 0) return i;
        return size_t{0};
    }();
    ASSERT_GT(smpl, 0u);
    set32(b, smpl + 8 + 28, 3);
    std::string message;
    music::RiffMusic m;
    EXPECT_EQ(music::parse_riff_music(b.data(), static_cast<uint32_t>(b.size()), kFile, &m, &message), damaged);
    EXPECT_NE(message.find("names 3 loops"), std::string::npos) << message;
}

// The decoder reads a RIFF file handed over as the music thread hands a track.
struct Track {
    int id = -1;
    uint8_t ring[32768];

    int set(const Bytes& file) {
        audio_test::start_sound_modules();
        id = music::GetId(music::kCodecMusic);
        EXPECT_GE(id, 0);
        const uint32_t n = std::min<uint32_t>(sizeof ring, static_cast<uint32_t>(file.size()));
        std::memcpy(ring, file.data(), n);
        return music::SetData(id, ring, n);
    }
};

TEST(AudioRiffMusic, TheDecoderRefusesADamagedFileAtSetDataAndSaysWhy) {
    RiffFile f;
    f.block_align = 0;
    f.frames = 0;
    Track t;
    EXPECT_EQ(t.set(f.bytes()), music::kErrorDamagedFile);
    EXPECT_NE(console::test::music_last_message().find("block align is 0"), std::string::npos)
        << console::test::music_last_message();
    int16_t out[4096];
    int n = 0, end = 0, remain = 0;
    EXPECT_EQ(music::Decode(t.id, out, &n, &end, &remain), music::kErrorNoData);  // nothing was taken
}

// The music thread reads the file into the ring through the file service:
// the refusal names the file whose bytes it was handed, and bytes no read
// wrote are "the music track".
TEST(AudioRiffMusic, TheRefusalNamesTheFileTheBytesWereReadFrom) {
    RiffFile f;
    f.block_align = 0;
    f.frames = 0;
    const Bytes file = f.bytes();
    console::RunConfig c = harness::test_config();
    harness::write_file(c.disc_dir + "/BGM01.AT3", file.data(), file.size());
    harness::run_console(c, [&] {
        static Track t;  // its ring is larger than a console thread's stack should hold
        ASSERT_LE(file.size(), 4096u);
        const int fd = console::io::Open("disc0:/PSP_GAME/USRDIR/BGM01.AT3", console::io::kReadOnly);
        ASSERT_GT(fd, 0);
        ASSERT_EQ(console::io::Read(fd, t.ring, static_cast<uint32_t>(file.size())), static_cast<int>(file.size()));
        console::io::Close(fd);
        audio_test::start_sound_modules();
        t.id = music::GetId(music::kCodecMusic);
        EXPECT_EQ(music::SetData(t.id, t.ring, static_cast<uint32_t>(file.size())), music::kErrorDamagedFile);
        const std::string said = console::test::music_last_message();
        EXPECT_EQ(said.find("disc0:/PSP_GAME/USRDIR/BGM01.AT3"), 0u) << said;
        EXPECT_NE(said.find("block align is 0"), std::string::npos) << said;
        // The same bytes copied elsewhere came from no read.
        static uint8_t copy[4096];
        std::memcpy(copy, file.data(), file.size());
        EXPECT_EQ(music::SetData(t.id, copy, static_cast<uint32_t>(file.size())), music::kErrorDamagedFile);
        EXPECT_EQ(console::test::music_last_message().find("the music track"), 0u)
            << console::test::music_last_message();
    });
}

TEST(AudioRiffMusic, DataThatIsNotTheCodecsEndsInADecodeErrorNotACrash) {
    RiffFile f;
    f.fill = 0xFF;  // no frame of the codec starts so
    f.frames = 20;
    Track t;
    const int rc = t.set(f.bytes());
    if (!music::host_codec_available()) {
        // Without the host codec the file is refused, and the message says what is missing.
        EXPECT_EQ(rc, music::kErrorUnknownFormat);
        EXPECT_NE(console::test::music_last_message().find("libavcodec"), std::string::npos);
        return;
    }
    ASSERT_EQ(rc, 0) << console::test::music_last_message();
    ASSERT_EQ(music::SetLoopNum(t.id, 0), 0);
    int16_t out[4096];
    int n = 7, end = 0, remain = 0;
    EXPECT_EQ(music::Decode(t.id, out, &n, &end, &remain), music::kErrorDecodeFailed);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(end, 0);
    const std::string said = console::test::music_last_message();
    EXPECT_NE(said.find("could not decode"), std::string::npos) << said;
    uint32_t data_at = 0;
    f.bytes(&data_at);
    EXPECT_NE(said.find("at byte " + std::to_string(data_at)), std::string::npos) << said;
    // Every further frame fails the same way, and the id is still released cleanly.
    for (int i = 0; i < 30; ++i) {
        const int r = music::Decode(t.id, out, &n, &end, &remain);
        EXPECT_TRUE(r == music::kErrorDecodeFailed || r == music::kAllDataDecoded) << r;
        EXPECT_EQ(n, 0);
    }
    EXPECT_EQ(music::ReleaseId(t.id), 0);
}

// A frame the codec reads as one that ends at once: 2048 samples of silence.
constexpr uint8_t kSilentFrame = 0x7F;

// Plays a file through the 32 KB ring as the music thread does: the first
// bytes, then the bytes at each file position the decoder asks for.
struct Stream {
    Track t;
    Bytes file;
    std::vector<int> per_decode;  // samples of each Decode that gave any
    int rc = 0;                   // the first error Decode returned
    bool ended = false;

    void play(int loops, int max_steps = 2000) {
        ASSERT_EQ(t.set(file), 0) << console::test::music_last_message();
        ASSERT_EQ(music::SetLoopNum(t.id, loops), 0);
        int16_t out[4096];
        for (int i = 0; i < max_steps && !ended && rc == 0; ++i) {
            int n = 0, end = 0, remain = 0;
            const int r = music::Decode(t.id, out, &n, &end, &remain);
            if (r < 0) {
                rc = r;
                break;
            }
            if (n > 0) per_decode.push_back(n);
            ended = end != 0;
            if (!end && remain >= 0) {
                uint8_t* write = nullptr;
                uint32_t writable = 0, position = 0;
                ASSERT_EQ(music::GetStreamDataInfo(t.id, &write, &writable, &position), 0);
                const uint32_t have = position < file.size() ? static_cast<uint32_t>(file.size()) - position : 0;
                const uint32_t count = std::min(writable, have);
                if (count) std::memcpy(write, file.data() + position, count);
                ASSERT_EQ(music::AddStreamData(t.id, count), 0);
            }
        }
    }
    long total() const {
        long n = 0;
        for (int v : per_decode) n += v;
        return n;
    }
};

TEST(AudioRiffMusic, StreamsCodecFramesThroughTheRingAndLoopsOnTheSmplPoints) {
    if (!music::host_codec_available()) GTEST_SKIP() << "this build has no host codec";
    // 100 frames of 560 bytes: longer than the ring, so the track streams.
    RiffFile f;
    f.fill = kSilentFrame;
    f.frames = 100;
    f.loops = 1;
    f.loop_start = 10 * 2048 + 100;
    f.loop_end = 60 * 2048 + 50;
    uint32_t data_at = 0;
    struct Case {
        int loops;
        long samples;
    };
    const long to_loop_end = f.loop_end + 1, loop = f.loop_end + 1 - f.loop_start, after = 100 * 2048 - to_loop_end;
    for (const Case c : {Case{0, 100 * 2048}, Case{1, to_loop_end + loop + after}, Case{3, to_loop_end + 3 * loop + after}}) {
        console::test::keep_logs(true);
        Stream s;
        s.file = f.bytes(&data_at);
        s.play(c.loops);
        EXPECT_EQ(s.rc, 0) << c.loops;
        EXPECT_TRUE(s.ended) << c.loops;
        EXPECT_EQ(s.total(), c.samples) << c.loops;
        if (c.loops > 0) {
            // The frame holding the loop's last sample stops there; the one
            // after the jump starts at the loop's first.
            ASSERT_GT(s.per_decode.size(), 62u);
            EXPECT_EQ(s.per_decode[60], 51);
            EXPECT_EQ(s.per_decode[61], 2048 - 100);
            int asks_at_loop_start = 0;
            for (const auto& e : console::test::music_log())
                if (e.call == "stream_info" && e.value > 0 && e.position == data_at + 10 * 0x230) ++asks_at_loop_start;
            EXPECT_EQ(asks_at_loop_start, c.loops) << "one ask for the loop start's bytes a jump";
        }
        music::ReleaseId(s.t.id);
    }
}

TEST(AudioRiffMusic, AFrameThatIsNotTheCodecsEndsTheTrackWithADecodeError) {
    if (!music::host_codec_available()) GTEST_SKIP() << "this build has no host codec";
    RiffFile f;
    f.fill = kSilentFrame;
    f.frames = 100;
    f.bad_frame = 70;  // streamed in after the first ring
    uint32_t data_at = 0;
    Stream s;
    s.file = f.bytes(&data_at);
    s.play(music::kLoopForever);
    EXPECT_EQ(s.rc, music::kErrorDecodeFailed);
    EXPECT_FALSE(s.ended);
    EXPECT_EQ(s.total(), 70 * 2048);
    const std::string said = console::test::music_last_message();
    EXPECT_NE(said.find("at byte " + std::to_string(data_at + 70 * 0x230)), std::string::npos) << said;
    EXPECT_EQ(music::ReleaseId(s.t.id), 0);
}

// A host whose codec library is missing, or is a library without the codec's
// functions, refuses the codec's tracks at SetData and says why; the host's
// own library serves again once the test lets go of its name.
TEST(AudioRiffMusic, AMissingOrUnusableCodecLibraryIsARefusalNotACrash) {
    if (!music::host_codec_available()) GTEST_SKIP() << "this build has no host codec";
    struct LibraryInPlace {
        explicit LibraryInPlace(const char* name) { console::test::music_codec_library(name); }
        ~LibraryInPlace() { console::test::music_codec_library(""); }
    };
    RiffFile f;
    f.fill = kSilentFrame;
    f.frames = 20;
    const Bytes file = f.bytes();
    for (const char* library : {"libshelf-no-such-codec.so.1", "libz.so.1"}) {
        Track t;
        int rc = 0;
        {
            const LibraryInPlace in_place(library);
            EXPECT_FALSE(music::host_codec_available()) << library;
            rc = t.set(file);
        }
        EXPECT_EQ(rc, music::kErrorUnknownFormat) << library;
        const std::string said = console::test::music_last_message();
        EXPECT_EQ(said.find("the music track: the console's music codec is not available: "), 0u) << said;
        EXPECT_NE(said.find(library), std::string::npos) << said;
        int16_t out[4096];
        int n = 0, end = 0, remain = 0;
        EXPECT_EQ(music::Decode(t.id, out, &n, &end, &remain), music::kErrorNoData) << library;
        EXPECT_EQ(music::ReleaseId(t.id), 0);
    }
    Track t;
    ASSERT_EQ(t.set(file), 0) << console::test::music_last_message();
    int16_t out[4096];
    int n = 0, end = 0, remain = 0;
    EXPECT_EQ(music::Decode(t.id, out, &n, &end, &remain), 0) << console::test::music_last_message();
    EXPECT_EQ(music::ReleaseId(t.id), 0);
}

}  // namespace
