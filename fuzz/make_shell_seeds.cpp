// Writes the binary seeds of the shell-side targets into fuzz/seeds/ (run
// from the tree's root: build/fuzz/fuzz/make_shell_seeds fuzz/seeds). The
// seeds are kept in the tree; this program says how they were made and
// remakes them. Images, pictures, message files and packs come from the test
// disc's writers; TIMs, bank headers, streams and the game modules' DEE
// files are laid out here.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/save/checksum16.h"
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

// A "U000" file: the settings store (zero, as a console that never saved
// has it) with its checksum, then the system-data stream.
Bytes system_file(uint64_t coins) {
    Bytes b(14216, 0);
    const uint16_t sum = checksum16(b.data(), 14212);
    b[14212] = static_cast<uint8_t>(sum), b[14213] = static_cast<uint8_t>(sum >> 8);
    const Bytes s = system_data_stream(coins);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

// A checkpoint file holding the blocks of the given titles (index, size,
// game level), back to back after the 844-byte header, with its total
// length and checksum; each block a small pattern.
struct TitleBlock {
    int title;
    int size;
    uint8_t level;
};
Bytes checkpoint_file(std::vector<TitleBlock> blocks) {
    std::sort(blocks.begin(), blocks.end(), [](const TitleBlock& a, const TitleBlock& c) { return a.title < c.title; });
    Bytes b(844, 0);
    auto set32 = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    for (const TitleBlock& t : blocks) {
        const size_t record = size_t(t.title) * 16;
        b[record] = 1;
        set32(record + 4, static_cast<uint32_t>(b.size()));
        set32(record + 8, static_cast<uint32_t>(t.size));
        b[record + 12] = t.level;
        for (int j = 0; j < 7; ++j) set32(304 + size_t(t.title) * 28 + size_t(j) * 4, uint32_t(j % 3));
        for (int i = 0; i < t.size; ++i) b.push_back(static_cast<uint8_t>(i % 7));
    }
    set32(836, static_cast<uint32_t>(b.size()));
    const uint16_t sum = checksum16(b.data() + 844, static_cast<uint32_t>(b.size() - 844));
    b[840] = static_cast<uint8_t>(sum), b[841] = static_cast<uint8_t>(sum >> 8);
    return b;
}

// A save target's input: how the checkpoint comes (bit 0: 0 the stick, 1
// handed over; bit 1: the target makes the settings store's checksum match),
// the "U000" file's length and bytes, the "U001" file.
Bytes save_input(uint8_t how, const Bytes& system, const Bytes& checkpoint) {
    Bytes b{how};
    put(b, system.size(), 4);
    b.insert(b.end(), system.begin(), system.end());
    b.insert(b.end(), checkpoint.begin(), checkpoint.end());
    return b;
}

// An input unit of a wireless game: the checksum of the six record bytes,
// then word A, word B, the frame and the kind.
Bytes input_unit(uint16_t a, uint16_t b, uint8_t frame, uint8_t kind) {
    Bytes r;
    put(r, a, 2), put(r, b, 2), r.push_back(frame), r.push_back(kind);
    Bytes u;
    put(u, checksum16(r.data(), 6), 2);
    u.insert(u.end(), r.begin(), r.end());
    return u;
}

// The units target's input: the receive size, the mode (1: records to be
// made into good units), then the stream or the records.
Bytes units_input(uint8_t piece, uint8_t mode, const Bytes& rest) {
    Bytes b{piece, mode};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// PELLAM's exchange blocks as an entrant receives them: the first byte (1 a
// game of three), the 12-byte options record, the option table (19 x 7
// words), the sharing choice, the 53 unlock bytes, then per other console an
// 88-byte key record and a 104-byte score table.
Bytes pellam_exchange(bool three, uint8_t level, uint8_t players, uint8_t difficulty, int32_t display, int32_t screen,
                      bool shared) {
    Bytes b{static_cast<uint8_t>(three ? 1 : 0)};
    b.push_back(level), b.push_back(players), b.push_back(difficulty), b.push_back(0);
    put(b, uint32_t(display), 4), put(b, uint32_t(screen), 4);
    for (int i = 0; i < 19 * 7; ++i) put(b, uint32_t(i % 3), 4);
    put(b, shared ? 1 : 0, 4);
    for (int i = 0; i < 53; ++i) b.push_back(i % 5 == 0);
    const int others = three ? 2 : 1;
    for (int o = 0; o < others; ++o)
        for (int w = 0; w < 22; ++w) put(b, uint32_t(w % 2), 4);
    for (int o = 0; o < others; ++o) {
        for (int r = 0; r < 5; ++r) {  // five single entries, best first
            b.push_back(0), b.push_back(uint8_t(0x09 - r)), b.push_back(uint8_t(0x50 + o)), b.push_back(0);
            for (uint8_t c : {0x11, 0x12, 0x13, 0x10}) b.push_back(c);
        }
        for (int r = 0; r < 5; ++r) {  // five pair entries
            b.push_back(0), b.push_back(uint8_t(0x19 - r)), b.push_back(0), b.push_back(0);
            for (uint8_t c : {0x11, 0x11, 0x10, 0x10, 0x12, 0x12, 0x10, 0x10}) b.push_back(c);
        }
        b.push_back(0), b.push_back(0x19), b.push_back(0), b.push_back(0);
    }
    return b;
}

// The matching target's input: the set-up byte (bit 0 entrant, bit 1 a game
// of three), then operations (kind, argument, and for kinds 0-2 a length and
// data).
struct MatchOp {
    uint8_t kind, arg;
    Bytes data;
};
Bytes matching_input(uint8_t setup, const std::vector<MatchOp>& ops) {
    Bytes b{setup};
    for (const MatchOp& o : ops) {
        b.push_back(o.kind), b.push_back(o.arg);
        if (o.kind <= 2) {
            b.push_back(static_cast<uint8_t>(o.data.size()));
            b.insert(b.end(), o.data.begin(), o.data.end());
        }
    }
    return b;
}

// A start message: player number, count, the MACs of players 1 and 2.
Bytes start_message(uint8_t number, uint8_t count, const Bytes& p1, const Bytes& p2) {
    Bytes m{number, count};
    m.insert(m.end(), p1.begin(), p1.end());
    m.insert(m.end(), p2.begin(), p2.end());
    return m;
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

    // The save targets: each module's title and block size.
    const struct {
        const char* target;
        int title, block;
    } saves[] = {{"save", 7, 88}, {"pellam_save", 7, 96}, {"fennimor_save", 8, 96}, {"vantrel_save", 0, 144}};
    for (const auto& m : saves) {
        const std::string d = dir + "/" + m.target;
        write_file(d + "/from_the_stick", save_input(0, system_file(120), checkpoint_file({{m.title, m.block, 1}})));
        write_file(d + "/custom_level_beside_another_title",
                   save_input(0, {}, checkpoint_file({{(m.title + 3) % 19, 40, 0}, {m.title, m.block, 2}})));
        write_file(d + "/handed_over", save_input(1, system_file(0), checkpoint_file({{m.title, m.block, 0}})));
        // The settings store's checksum made to match by the target: a store of another pattern.
        Bytes other = system_file(7);
        for (size_t i = 0; i < 14212; ++i) other[i] = static_cast<uint8_t>(i % 3);
        write_file(d + "/settings_of_another_pattern", save_input(3, other, checkpoint_file({{m.title, m.block, 2}})));
    }

    {
        Bytes records;
        for (int f = 7; f < 27; ++f) put(records, 0xFFBF, 2), put(records, 0, 2), records.push_back(uint8_t(f)), records.push_back(0);
        write_file(dir + "/net_units/good_units_cut_every_5", units_input(4, 1, records));
        Bytes units;
        for (int f = 7; f < 20; ++f) {
            const Bytes u = input_unit(f == 12 ? 0xFFBF : 0xFFFF, 0, uint8_t(f), 0);
            units.insert(units.end(), u.begin(), u.end());
        }
        Bytes corrupted = units;
        corrupted[8 * 4 + 3] ^= 0xFF;
        write_file(dir + "/net_units/one_corrupted_unit", units_input(7, 0, corrupted));
        Bytes stray{1, 2, 3};
        stray.insert(stray.end(), units.begin(), units.end());
        const Bytes end = input_unit(0x0EEE, 0x0FFF, 20, 16);
        stray.insert(stray.end(), end.begin(), end.end());
        write_file(dir + "/net_units/three_stray_bytes_then_units", units_input(63, 0, stray));
    }

    write_file(dir + "/pellam_exchange/two_consoles_shared", pellam_exchange(false, 1, 2, 3, 0, 1, true));
    write_file(dir + "/pellam_exchange/three_consoles_kept", pellam_exchange(true, 2, 4, 0, 3, 2, false));
    write_file(dir + "/pellam_exchange/level_out_of_range", pellam_exchange(false, 3, 0, 0, 0, 0, false));

    {
        const Bytes local{0x02, 0, 0, 0, 0, 0x21}, other{0x02, 0, 0, 0, 0, 0x33}, none(6, 0);
        const Bytes group{'0', '3', '0', 'A', '0', 'B', '0', 'C'};
        // Host: console A asks, is accepted, then console B asks; the game starts.
        write_file(dir + "/net_matching/host_accepts_and_starts",
                   matching_input(0, {{1, 0, {}}, {7, 5, {}}, {3, 0, {}}, {7, 5, {}}, {1, 1, {}}, {7, 5, {}},
                                      {5, 0, {}}, {7, 5, {}}}));
        // Host of three: both ask and are accepted; B withdraws, A leaves.
        write_file(dir + "/net_matching/host_of_three_loses_its_entrants",
                   matching_input(2, {{1, 0, {}}, {1, 1, {}}, {7, 5, {}}, {3, 0, {}}, {7, 5, {}}, {3, 0, {}},
                                      {7, 5, {}}, {2, 1, {}}, {0, 0x03, {}}, {7, 5, {}}, {6, 0, {}}}));
        // Entrant: asks host A, which accepts with its game group and sends
        // the start message; console B's rogue start message and group count
        // for nothing.
        write_file(dir + "/net_matching/entrant_joins_and_takes_its_number",
                   matching_input(1, {{3, 0, {}}, {7, 5, {}}, {0, 0x13, start_message(2, 2, other, local)},
                                      {0, 0x16, group}, {1, 0, group}, {7, 5, {}},
                                      {2, 0, start_message(1, 1, local, none)}, {7, 5, {}}, {5, 0, {}}}));
        // Entrant: a refusal, a hello of a console the air does not know, time-outs.
        write_file(dir + "/net_matching/entrant_refused_then_hosts_time_out",
                   matching_input(1, {{3, 1, {}}, {7, 5, {}}, {2, 1, start_message(255, 0, none, none)},
                                      {0, 0x21, {}}, {7, 63, {}}, {6, 0, {}}, {7, 63, {}}}));
    }

    write_file(dir + "/dee/stored", dee_input(64, 0, 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    write_file(dir + "/dee/literal_and_copy", dee_input(64, 0, 4, 1, {0x01, 'A', 0x01, 0x00}));
    write_file(dir + "/dee/runs_and_distances",
               dee_input(256, 0, 40, 1, {0x07, 'a', 'b', 'c', 0x2F, 0x00, 0x0F, 0x00, 0x31, 0x00}));
    write_file(dir + "/dee/forced_length", dee_input(35, 1, 99999, 1, {0x01, 'z', 0x0F, 0x00, 0x0F, 0x00}));
    return 0;
}
