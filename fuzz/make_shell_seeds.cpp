// Writes the binary seeds of the shell-side targets into fuzz/seeds/ (run
// from the tree's root: build/fuzz/fuzz/make_shell_seeds fuzz/seeds). The
// seeds are kept in the tree; this program says how they were made and
// remakes them. Images, pictures, message files and packs come from the test
// disc's writers; TIMs, bank headers, streams and the game modules' DEE
// files are laid out here.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/file_writer.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/pack_writer.h"
#include "tools/testdisc/test_images.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put(Bytes& b, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Bytes plain_aim(testdisc::AimFormat f, uint16_t w, uint16_t h, uint16_t bw, uint16_t bh) {
    testdisc::AimDesc d;
    d.format = f;
    d.width = w, d.height = h, d.buffer_width = bw, d.buffer_height = bh;
    std::vector<uint32_t> v(size_t{bw ? bw : w} * (bh ? bh : h));
    for (size_t i = 0; i < v.size(); ++i) v[i] = testdisc::aim_is_indexed(f) ? i % 16 : 0xFF000000u | uint32_t(i * 0x10203);
    d.data = testdisc::pack_pixels(f, v);
    if (testdisc::aim_is_indexed(f)) d.palette.assign(16, 0xFF00FF00u);
    return testdisc::build_aim(d);
}

// A TIM: identifier, flags, the CLUT block (colours x 1), the image block.
Bytes tim(uint32_t mode, uint16_t colours, uint32_t extra_clut_bytes, int16_t w, int16_t h) {
    Bytes b;
    put(b, 0x10, 4);
    put(b, 0x08 | mode, 4);
    put(b, 12u + colours * 2u + extra_clut_bytes, 4);
    put(b, 0, 2), put(b, 480, 2), put(b, colours, 2), put(b, 1, 2);
    for (int i = 0; i < colours; ++i) put(b, 0x7C00u + i, 2);
    for (uint32_t i = 0; i < extra_clut_bytes; ++i) b.push_back(0);
    while (b.size() % 4) b.push_back(0);
    put(b, 12u + uint32_t(w) * h * 2u, 4);
    put(b, 640, 2), put(b, 0, 2), put(b, static_cast<uint16_t>(w), 2), put(b, static_cast<uint16_t>(h), 2);
    for (int i = 0; i < w * h; ++i) put(b, 0x1234u + i, 2);
    return b;
}

// A bank header of the earlier console: programs whose tone 0 plays sample j + 1.
Bytes bank(int programs, int samples, int first_program) {
    Bytes h(2080 + size_t(programs) * 512, 0);
    h[18] = static_cast<uint8_t>(programs);
    h[22] = static_cast<uint8_t>(samples);
    h[24] = 127;
    for (int j = 0; j < programs; ++j) {
        uint8_t* tone = &h[2080 + size_t(j) * 512];
        tone[2] = 100, tone[3] = static_cast<uint8_t>(40 + 20 * j);
        tone[20] = static_cast<uint8_t>(first_program + j);
        tone[22] = static_cast<uint8_t>(j + 1);
    }
    return h;
}

// The system-data stream of a fresh module (standard vector lengths).
Bytes system_data_stream(uint64_t coins) {
    Bytes b;
    put(b, coins, 8);
    for (int i = 0; i < 19; ++i) put(b, 35999000000ull, 8);
    put(b, 3, 4), put(b, 1, 4), put(b, 2, 4), put(b, 0, 4);
    for (int i = 0; i < 19; ++i) b.push_back(i == 5);
    for (int i = 0; i < 19; ++i) b.push_back(i == 2);
    b.push_back(0), b.push_back(0);
    put(b, 2026, 2), put(b, 12, 2), put(b, 17, 2), put(b, 3, 2), put(b, 4, 2), put(b, 5, 2), put(b, 0, 4);
    put(b, 1, 4), put(b, 0, 4);
    for (const int n : {414, 428, 53}) {
        put(b, uint32_t(n), 4);
        for (int i = 0; i < n; ++i) b.push_back(i == 0);
    }
    for (int i = 0; i < 53; ++i) b.push_back(0);
    for (int i = 0; i < 3; ++i) put(b, 0, 4);
    for (int i = 0; i < 7 * 19; ++i) put(b, 0xFFFFFFFFu, 4);
    return b;
}

// The hand-over block as the front end leaves it: header, stream, relay
// record; the settings store, checkpoint block and front-end words are zero,
// and left out (the target pads the block with zeros).
Bytes handover_block() {
    Bytes b;
    put(b, 2, 4), put(b, 0, 4);
    const Bytes s = system_data_stream(4242);
    b.insert(b.end(), s.begin(), s.end());
    put(b, 1, 4);
    for (int i = 0; i < 19; ++i) b.push_back(i == 2);
    b.push_back(0);
    put(b, 2, 4);
    return b;
}

// The archive target's input: item codes, then the stream.
Bytes archive_items(const Bytes& codes, const Bytes& stream) {
    Bytes b{static_cast<uint8_t>(codes.size())};
    b.insert(b.end(), codes.begin(), codes.end());
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

// A DEE input of the dee target: the output capacity, the length choice (0
// the file's own), then the file: its length, its method, its data.
Bytes dee_input(uint16_t capacity, uint8_t choice, uint32_t length, uint16_t method, const Bytes& data) {
    Bytes b;
    put(b, capacity, 2);
    b.push_back(choice);
    put(b, length, 4);
    put(b, 0, 4);
    put(b, method, 2);
    put(b, 0, 2);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "fuzz/seeds";
    using testdisc::AimFormat;
    using testdisc::write_file;
    const Bytes small = plain_aim(AimFormat::k8888, 5, 3, 0, 0);
    write_file(dir + "/aim/small_8888", small);
    write_file(dir + "/aim/index4_wide_buffer", plain_aim(AimFormat::kIndex4, 6, 4, 8, 4));
    write_file(dir + "/aim/checker_5551", testdisc::checker_aim(AimFormat::k5551, 16, 8, 0xFF0000FF, 0xFFFF0000, 4));
    write_file(dir + "/aim/checker_index8", testdisc::checker_aim(AimFormat::kIndex8, 8, 8, 0xFF0000FF, 0xFFFF0000, 2));

    write_file(dir + "/bg/small", testdisc::bg_picture(100, 50, 5, 3, small));
    write_file(dir + "/bg/checker", testdisc::bg_picture(0, 0, 16, 8, plain_aim(AimFormat::k4444, 16, 8, 0, 0)));

    write_file(dir + "/mes/texts", testdisc::build_mes_texts({"HELLO", "TWO\nLINES", "", "A LONGER LINE TO WRAP AROUND"}));
    write_file(dir + "/mes/codes", testdisc::build_mes({{0x0021, 0xFFFD, 0x0122, 0xFFFE, 0x0030, 0xFFFF}, {}}));

    write_file(dir + "/pack/two_members", testdisc::build_pack({{"DATA/A.AIM", small}, {"DATA/SUB/B.MES",
                                                               testdisc::build_mes_texts({"HI"})}}).bytes);
    write_file(dir + "/pack/nested", testdisc::build_pack({{"DATA/X/Y/Z.BIN", Bytes(300, 7)}, {"DATA/TOP.BIN", Bytes(5, 1)}}).bytes);

    write_file(dir + "/tim/four_bit", tim(0, 16, 0, 4, 2));
    write_file(dir + "/tim/eight_bit_odd_clut_length", tim(1, 256, 3, 8, 4));
    write_file(dir + "/tim/sixteen_bit", tim(2, 16, 0, 16, 4));

    write_file(dir + "/psx_sound_bank/three_programs", bank(3, 20, 5));
    write_file(dir + "/psx_sound_bank/programs_past_the_map", bank(2, 2, 200));

    write_file(dir + "/system_data/fresh", system_data_stream(0));
    write_file(dir + "/system_data/with_relay_and_words", [] {
        Bytes b = system_data_stream(17);
        b.resize(b.size() + 28 + 24, 3);
        return b;
    }());

    Bytes stream;
    put(stream, 0x01, 1), put(stream, 0x4142, 2), put(stream, 0x11223344, 4), put(stream, 3, 4);
    stream.push_back(9), stream.push_back(8), stream.push_back(7);
    for (int i = 0; i < 6; ++i) stream.push_back(static_cast<uint8_t>(i));
    write_file(dir + "/archive/every_width", archive_items({0, 2, 3, 8, 10}, stream));
    write_file(dir + "/archive/cut_short", archive_items({6, 6, 6, 8}, Bytes{1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0x7F}));

    write_file(dir + "/handover/front_end_block", handover_block());

    write_file(dir + "/dee/stored", dee_input(64, 0, 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    write_file(dir + "/dee/literal_and_copy", dee_input(64, 0, 4, 1, {0x01, 'A', 0x01, 0x00}));
    write_file(dir + "/dee/runs_and_distances",
               dee_input(256, 0, 40, 1, {0x07, 'a', 'b', 'c', 0x2F, 0x00, 0x0F, 0x00, 0x31, 0x00}));
    write_file(dir + "/dee/forced_length", dee_input(35, 1, 99999, 1, {0x01, 'z', 0x0F, 0x00, 0x0F, 0x00}));
    return 0;
}
