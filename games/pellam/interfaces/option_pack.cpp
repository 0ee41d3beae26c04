/*
 * Moves the game's options and score tables between the cells in mem and one checked record,
 * option_pack. settings_pack gathers the cells and stores the byte sum last; settings_unpack tests
 * that sum, falls back to defaults if it fails, then fills the cells and sets the sound and switch
 * ports. A change to the pack's bytes must be followed by pack_store_check, or the next unpack
 * discards it.
 */
#include "games/pellam/interfaces/option_pack.h"

#include <algorithm>
#include <cstring>

#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/switches.h"
#include "shell/platform/debug_print.h"

namespace pellam {

// Steps rise by 16 except the last, which ends at 127.
const int16_t kVolumeTable[kVolumeSteps] = {0, 16, 32, 48, 64, 80, 96, 112, 127};

// An all-zero pack satisfies its own check, 0 against 0, so settings_unpack would take the zeros
// and not the defaults.
OptionPack option_pack;

uint32_t pack_check_value(const OptionPack& pack) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&pack);
    uint32_t sum = 0;
    // The sum stops before the check bytes, so storing the check does not alter it. It is at most
    // 112 * 255 = 28560 and cannot overflow.
    for (int i = 0; i < kOptionPackSumBytes; ++i) sum += p[i];
    return sum;
}

uint32_t pack_stored_check(const OptionPack& pack) {
    // Put together byte by byte, so the result does not depend on the machine's byte order.
    return static_cast<uint32_t>(pack.check[0]) | static_cast<uint32_t>(pack.check[1]) << 8 |
           static_cast<uint32_t>(pack.check[2]) << 16 | static_cast<uint32_t>(pack.check[3]) << 24;
}

void pack_store_check(OptionPack& pack) {
    const uint32_t v = pack_check_value(pack);
    // Low byte first: a sum of 291 (0x123) is stored as 0x23, 0x01, 0, 0.
    for (int i = 0; i < 4; ++i) pack.check[i] = static_cast<uint8_t>(v >> (8 * i));
}

void option_pack_defaults(OptionPack& pack) {
    ScoreTable table;
    score_table_defaults(table);
    pack.music_source = 0;
    pack.switches_a = kDefaultSwitchesA;
    pack.switches_b = kDefaultSwitchesB;
    std::memcpy(pack.rank, table.rank, sizeof pack.rank);
    std::memcpy(pack.pair, table.pair, sizeof pack.pair);
    std::memcpy(pack.top_score, table.top_score, sizeof pack.top_score);
    pack.award_flag = 0;
    pack.vibration = 0;
    pack.music_level = kDefaultVolumeStep;
    pack.effect_level = kDefaultVolumeStep;
    // Has to come last, since the sum covers every field set above. The unused byte is not set
    // here but is counted too.
    pack_store_check(pack);
}

void settings_pack() {
    OptionPack& p = option_pack;
    p.music_source = mem.music_source;
    p.switches_a = mem.switches_a;
    p.switches_b = mem.switches_b;
    std::memcpy(p.rank, mem.rank_table, sizeof p.rank);
    std::memcpy(p.pair, mem.pair_table, sizeof p.pair);
    std::memcpy(p.top_score, mem.saved_top_score, sizeof p.top_score);
    p.award_flag = mem.award_flag;
    p.vibration = mem.vibration_switch;
    p.music_level = mem.music_level;
    p.effect_level = mem.effect_level;
    pack_store_check(p);
}

void settings_unpack() {
    OptionPack& p = option_pack;
    // A pack whose check value does not hold (damaged bytes) unpacks as the
    // defaults, never as whatever the bytes hold.
    if (pack_stored_check(p) != pack_check_value(p)) {
        debug_printf("settings_unpack: check value %u does not match, defaults taken\n", pack_stored_check(p));
        // The defaults replace the damaged pack in place, so option_pack itself is valid again
        // from here on.
        option_pack_defaults(p);
    }
    mem.music_source = p.music_source;
    mem.switches_a = p.switches_a;
    mem.switches_b = p.switches_b;
    std::memcpy(mem.rank_table, p.rank, sizeof mem.rank_table);
    std::memcpy(mem.pair_table, p.pair, sizeof mem.pair_table);
    std::memcpy(mem.top_score, p.top_score, sizeof mem.top_score);
    mem.award_flag = p.award_flag;
    mem.vibration_switch = p.vibration;
    mem.music_level = p.music_level;
    mem.effect_level = p.effect_level;

    port.music_volume_left = 127;
    port.music_volume_right = 127;
    // A step beyond the table (a damaged record) takes its last entry.
    const int16_t volume = kVolumeTable[std::min<int>(p.music_level, kVolumeSteps - 1)];
    // Step 3 gives 48; step 20 is held to step 8 and gives 127.
    port.music_level_volume[0] = volume;
    port.music_level_volume[1] = volume;
    port.se_volume_left = 127;
    port.se_volume_right = 127;

    // The program reads its switches from the port images every frame.
    mem.switches_a_port = static_cast<uint8_t>(~p.switches_a);
    // The port images are inverted: a switch byte of 0x30 is written as 0xCF.
    mem.switches_b_port = static_cast<uint8_t>(~p.switches_b);
    // These calls must follow the port writes, since the switches are read from the port images.
    tr_switches_read();
    tr_coinage_decode();
    tr_switches_b_decode();
}

}  // namespace pellam
