// Switch bytes and saved options.
#include "games/pellam/program/core/switches.h"

#include <cstring>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/program/core/machine.h"

namespace pellam {

const uint8_t kLivesTable[kLivesOptions] = {1, 2, 3, 4, 5};
const uint8_t kDifficultyTable[kDifficultyOptions] = {0, 4, 24, 32};

// The four extra-life settings chosen by bits 3-4 of switches_b: the mode
// byte (bit 0: further extra lives after the first, bit 7: extra lives at
// step 2), then the first threshold, the rise after the first extra life and
// the rise after each later one, each 4 bytes with the first three BCD in the
// units of the score's first three bytes. Our own values: 20000 then every
// 60000; 30000 then every 80000; 20000 and 50000 once each; 30000 once.
const uint8_t kExtendLists[kExtendListCount][kExtendListBytes] = {
    {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00},
    {0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00},
    {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00},
};

namespace {

// Option values come from stored settings; one outside its table takes the
// table's last entry instead of reading past it.
template <int N>
uint8_t table_entry(const uint8_t (&table)[N], unsigned index) {
    return table[index < N ? index : N - 1];
}

void set_sound_cells() {
    port.music_volume_left = 127;
    port.music_volume_right = 127;
    const unsigned level = mem.music_level < kVolumeSteps ? mem.music_level : kVolumeSteps - 1;
    port.music_level_volume[0] = kVolumeTable[level];
    port.music_level_volume[1] = kVolumeTable[level];
    port.se_volume_left = 127;
    port.se_volume_right = 127;
}

}  // namespace

void options_to_game() {
    const OptionPack& p = option_pack;
    mem.music_source = p.music_source;
    mem.switches_a = p.switches_a;
    mem.switches_b = p.switches_b;
    mem.switches_a_port = static_cast<uint8_t>(~p.switches_a);
    mem.switches_b_port = static_cast<uint8_t>(~p.switches_b);
    std::memcpy(mem.rank_table, p.rank, sizeof mem.rank_table);
    std::memcpy(mem.pair_table, p.pair, sizeof mem.pair_table);
    std::memcpy(mem.top_score, p.top_score, sizeof mem.top_score);
    mem.award_flag = p.award_flag;
    mem.vibration_switch = p.vibration;
    mem.music_level = p.music_level;
    mem.effect_level = p.effect_level;
    set_sound_cells();
}

void saved_tables_to_game() {
    const OptionPack& p = option_pack;
    std::memcpy(mem.rank_table, p.rank, sizeof mem.rank_table);
    std::memcpy(mem.pair_table, p.pair, sizeof mem.pair_table);
    std::memcpy(mem.top_score, p.top_score, sizeof mem.top_score);
    std::memcpy(mem.saved_top_score, p.top_score, sizeof mem.saved_top_score);
    // Player 1's score is the first four bytes of its block, player 2's lies
    // two bytes into its block.
    std::memset(mem.score_p1, 0, 4);
    std::memset(mem.score_p2 + 2, 0, 4);
    std::memset(mem.pair_score, 0, sizeof mem.pair_score);
}

void tr_switches_read() {
    mem.switches_a = static_cast<uint8_t>(~mem.switches_a_port);
    mem.switches_b = static_cast<uint8_t>(~mem.switches_b_port);
    cpu.a = mem.switches_b;
}

void tr_coinage_decode() { mem.free_play = (mem.switches_a & 0x0F) == 0x0F ? 1 : 0; }

void tr_switches_b_decode() {
    mem.lives_setting = mem.in_play ? table_entry(kLivesTable, mem.lives_option) : kLivesTable[3];
    mem.bonus_flag = (mem.switches_b & 0x04) == 0 ? 1 : 0;
    const unsigned list = (mem.switches_b >> 3) & 0x03;
    cpu.x = const_cast<uint8_t*>(kExtendLists[list]);
    mem.extend_mode = cpu.x[0];
    mem.extend_table = cpu.x + 1;
    cpu.carry = 0;
    mem.difficulty_value = table_entry(kDifficultyTable, mem.difficulty_option);
}

}  // namespace pellam
