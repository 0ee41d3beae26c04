/*
 * Sets up the three player records, gives them classes and stats, and moves them on as points come
 * in. Values pass in M68kRegs, so several routines save and restore the registers they borrow. A
 * new record goes through player_record_init, then needs a class, a level-up threshold and stats.
 * score_award adds points and runs the extra-life check, but the level-up check is a separate
 * call. The class records keep the highest level, weapon and armour per class, and
 * class_record_sync evens them out with a player's record.
 */
#include "games/tallowmere/program/records/progression.h"

#include <algorithm>
#include <cstring>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/bcd_long.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/save/system_data.h"

namespace tallowmere {
namespace {

constexpr int32_t kCheatTopLevels = 13;
constexpr uint16_t kStartMaxVitality = 32;
constexpr uint32_t kObjectOwner = 96;  // long of the level-up effect: the record's A5 offset

uint32_t rec() { return M68kRegs.A0; }
// The low nibble alone is the class, so 0xF3 (class 3 with the decided mark) gives 3. A nibble of
// 5-15 counts as class 0, which keeps the table indexes in range.
int record_class(uint32_t r) {
    const int c = m68k_read_b(r + pr::kClass) & 15;
    return c < kClasses ? c : 0;
}
int record_level(uint32_t r) { return std::min<int>(m68k_read_b(r + pr::kLevel), kLastLevel); }
uint32_t class_record_address(int c) { return a5_address(class_record(c)); }

void clear_record(int n) { std::memset(a5_ptr(player_record(n)), 0, kPlayerRecordBytes); }

// dst += src (or -=) on BCD longs at host addresses.
void bcd_op(void (*op)(), uint32_t dst, uint32_t src) {
    const uint32_t a3 = M68kRegs.A3, a4 = M68kRegs.A4;
    M68kRegs.A3 = src;
    M68kRegs.A4 = dst;
    op();
    M68kRegs.A3 = a3;
    M68kRegs.A4 = a4;
}

void init_numbered(int n) {
    const int32_t d0 = M68kRegs.D0;
    const uint32_t a0 = M68kRegs.A0, a1 = M68kRegs.A1, a2 = M68kRegs.A2;
    m68k_load_a5();
    M68kRegs.A0 = a5_address(player_record(n));
    player_record_init();
    // The index goes in after the init, whose template copy overwrites the whole record.
    m68k_write_b(M68kRegs.A0 + pr::kIndex, static_cast<uint32_t>(n));
    M68kRegs.D0 = d0;
    M68kRegs.A0 = a0;
    M68kRegs.A1 = a1;
    M68kRegs.A2 = a2;
}

uint32_t panel() { return M68kRegs.A0; }

void extend_check(int n) {
    m68k_load_a5();
    const uint16_t setting = a5_rw(kExtendSetting) & 3;
    if (setting == 3) return;
    const uint32_t r = a5_address(player_record(n));
    const uint32_t amount = m68k_read_l(M68kRegs.A1);
    const uint32_t left = m68k_read_l(r + pr::kNextExtendIn);
    // Packed BCD longs sort like the numbers they show, so an unsigned compare works. An amount
    // equal to what is left already earns the life.
    if (amount < left) {
        bcd_op(bcd_sub_long, r + pr::kNextExtendIn, M68kRegs.A1);
        return;
    }
    const int32_t d0 = M68kRegs.D0;
    m68k_set_low_w(M68kRegs.D0, kExtendSound);
    sound_command_push();
    M68kRegs.D0 = d0;
    m68k_write_w(panel() + kPanelExtendFlash + 2 * static_cast<uint32_t>(n), kExtendFlashFrames);
    m68k_write_b(r + pr::kLives, std::min<int>(m68k_read_b(r + pr::kLives) + 1, kMaxLives));
    // The excess over what was left carries into the next interval (the
    // subtraction works in a save cell of its own).
    static uint32_t excess;
    excess = amount;
    // With 100 points left and an award of 500 at setting 0, the excess is 400 and the next
    // interval starts at 450000 - 400 = 449600.
    bcd_op(bcd_sub_long, m68k_address(&excess), r + pr::kNextExtendIn);
    m68k_write_l(r + pr::kNextExtendIn, kExtendInterval[setting]);
    bcd_op(bcd_sub_long, r + pr::kNextExtendIn, m68k_address(&excess));
}

// Class 0 at level 0 with its threshold at 32000 reaches level 1 on a score of 32000. The level 1
// entry, 49636, is then added, so the next rise comes at 81636. At the top level the threshold is
// 0xFFFFFFFF, which no BCD score reaches.
void level_up_check(int n) {
    m68k_load_a5();
    const uint32_t panel_object = panel();
    const uint32_t r = a5_address(player_record(n));
    if (m68k_read_l(r + pr::kScore) < m68k_read_l(r + pr::kNextLevelAt)) return;
    const int level = std::min(record_level(r) + 1, kLastLevel);
    m68k_write_b(r + pr::kLevel, static_cast<uint32_t>(level));
    m68k_write_b(r + pr::kLevelUpMark, 1);
    const uint32_t a1 = M68kRegs.A1, a4 = M68kRegs.A4;
    obj_alloc_f();
    // The effect is optional: with no free object the level, stats and threshold still change.
    if (m68k_cc()) {
        const uint32_t effect = M68kRegs.A1;
        obj_set_b(effect, obj::active, 1);
        obj_set_w(effect, obj::type, kLevelUpEffectType);
        obj_set_l(effect, kObjectOwner, player_record(n));
    }
    M68kRegs.A1 = a1;
    M68kRegs.A4 = a4;
    // player_stats_update takes its record from A0 and reads the level stored above, so it has to
    // run after that write.
    M68kRegs.A0 = r;
    player_stats_update();
    M68kRegs.A0 = panel_object;
    if (M68kRegs.D0 == 0) m68k_write_b(panel_object + kPanelState + static_cast<uint32_t>(n), kPanelLevelUp);
    const uint32_t& entry = kLevelThreshold[static_cast<size_t>(level * kClasses + record_class(r))];
    // 0xFFFFFFFF is a marker and not a BCD number, so it is stored, not added.
    if (entry == kBcdNever)
        m68k_write_l(r + pr::kNextLevelAt, kBcdNever);
    else
        bcd_op(bcd_add_long, r + pr::kNextLevelAt, m68k_address(&entry));
}

}  // namespace

void class_records_clear() { std::memset(a5_ptr(kClassRecords), 0, kClassRecordBytes * kClasses); }

void player_records_clear() {
    for (int n = 0; n < kPlayerCount; ++n) clear_record(n);
}
void player_record_clear_1() { clear_record(0); }
void player_record_clear_2() { clear_record(1); }
void player_record_clear_3() { clear_record(2); }

// The template leaves the level-up threshold at 0, which even a score of 0 passes, so
// player_level_threshold_init must run before a level-up check. The maximum vitality of 32 stands
// until player_stats_update replaces it.
void player_record_init() {
    m68k_load_a5();
    const uint32_t r = rec();
    std::memcpy(m68k_host(r), kPlayerRecordTemplate, kPlayerRecordBytes);
    m68k_write_b(r + pr::kLives, a5_rw(kLivesSetting) & 0xFF);
    m68k_write_l(r + pr::kNextExtendIn, kFirstExtend[a5_rw(kExtendSetting) & 3]);
    m68k_write_w(r + pr::kMaxVitality, kStartMaxVitality);
}

void player_record_init_1() { init_numbered(0); }
void player_record_init_2() { init_numbered(1); }
void player_record_init_3() { init_numbered(2); }

// Raises the class records to the stage's minimums and never lowers them. For stage 5 and class 2
// without the cheat, entry 2 x 16 + 5 = 37 gives level 7, and columns 5 and 21 of the equipment
// row give weapon 2 and armour 1.
void class_levels_apply_stage() {
    m68k_load_a5();
    const bool top = cheat_is_on(kCheatTopLevels) != 0 && a5_b(kPlayByte) != 0;
    const int stage = a5_b(kStageNumber) & 15;
    const int equipment_row = (a5_rw(kStartParameter2) & 3) * 32;
    for (int c = 0; c < kClasses; ++c) {
        const auto minimum = [](const auto& table, int i) { return table[static_cast<size_t>(i)]; };
        const uint8_t level = top ? kLastLevel : minimum(kStageMinimumLevel, c * kStages + stage);
        const uint8_t weapon = top ? kLastEquipment : minimum(kStageMinimumEquipment, equipment_row + stage);
        const uint8_t armour = top ? kLastEquipment : minimum(kStageMinimumEquipment, equipment_row + 16 + stage);
        uint8_t* cr = a5_ptr(class_record(c));
        cr[0] = std::max(cr[0], level);
        cr[1] = std::max(cr[1], weapon);
        cr[2] = std::max(cr[2], armour);
    }
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint16_t r = player_record(n);
        a5_wb(static_cast<uint16_t>(r + pr::kCleared46), 0);
        for (uint16_t f : {pr::kCleared80, pr::kCleared84, pr::kCleared92}) a5_wl(static_cast<uint16_t>(r + f), 0);
    }
}

void class_record_note_level() {
    const uint32_t r = rec();
    const uint32_t cr = class_record_address(record_class(r));
    const uint8_t level = m68k_read_b(r + pr::kLevel);
    if (level >= m68k_read_b(cr)) m68k_write_b(cr, level);
}

void class_record_sync() {
    const uint32_t r = rec();
    if (m68k_read_b(r + pr::kActive) == 0) return;
    const uint32_t cr = class_record_address(record_class(r));
    constexpr uint16_t kFields[3] = {pr::kLevel, pr::kWeapon, pr::kArmour};
    // Byte i of the class record pairs with kFields[i], and both sides take the larger value.
    // Level 5 and weapon 1 against a class record of 3 and 4 leave 5 and 4 in both.
    for (int i = 0; i < 3; ++i) {
        const uint8_t m = std::max(m68k_read_b(r + kFields[i]), m68k_read_b(cr + static_cast<uint32_t>(i)));
        m68k_write_b(r + kFields[i], m);
        m68k_write_b(cr + static_cast<uint32_t>(i), m);
    }
}

// Class 0 with parameter 0, level 10 and weapon 3 gets a maximum vitality of 64 and an attack of
// 17 + 6 = 23. The current vitality is left alone.
void player_stats_update() {
    m68k_load_a5();
    const uint32_t r = rec();
    const int c = record_class(r);
    const StatsRow& row = kStats[static_cast<size_t>(c * kStartParameters + (a5_b(kStartParameter1) & 3))]
                                [static_cast<size_t>(record_level(r))];
    m68k_write_w(r + pr::kMaxVitality, row.max_vitality);
    m68k_write_w(r + pr::kAttack, row.attack + kWeaponAttackBonus[c][m68k_read_b(r + pr::kWeapon) & 7]);
    m68k_write_w(r + pr::kDefence, row.defence + kArmourDefenceBonus[c][m68k_read_b(r + pr::kArmour) & 7]);
}

// Low nibbles are compared, so the decided mark does not hide a clash. The index at +2 must match
// the record in A0, or the record is compared with itself.
void class_is_free() {
    m68k_load_a5();
    const uint32_t r = rec();
    const int n = m68k_read_b(r + pr::kIndex) % kPlayerCount;
    const int cls = m68k_read_b(r + pr::kClass) & 15;
    bool free = true;
    for (uint16_t other : kOtherPlayers[n]) {
        const uint8_t* o = a5_ptr(other);
        if (o[pr::kActive] != 0 && (o[pr::kClass] & 15) == cls) free = false;
    }
    M68kRegs.D0 = free ? 1 : 0;
    m68k_flags_logic_l(static_cast<uint32_t>(M68kRegs.D0));
}

// The class is written before the test because class_is_free reads it from the record. If active
// players hold 2 and 3, the order 2, 3, 1, 4, 0 stops at 1. The write replaces the high nibble
// too.
void player_class_auto() {
    m68k_load_a5();
    const int stage = a5_b(kStageNumber) & 15;
    const int32_t d0 = M68kRegs.D0;
    for (int i = 0; i < kClasses; ++i) {
        m68k_write_b(rec() + pr::kClass, kPreferredClasses[static_cast<size_t>(stage * kClasses + i)]);
        class_is_free();
        if (M68kRegs.D0 != 0) break;
    }
    M68kRegs.D0 = d0;
}

void player_level_threshold_init() {
    const uint32_t r = rec();
    m68k_write_l(r + pr::kNextLevelAt, kLevelThreshold[static_cast<size_t>(record_level(r) * kClasses + record_class(r))]);
}

// D0 counts as a signed word, so a negative amount takes vitality away; only the upper end is
// limited. 30 + 5 with a maximum of 32 gives 32.
void player_vitality_add() {
    const uint32_t r = M68kRegs.A1;
    if (m68k_read_b(r + pr::kActive) == 0) return;
    const int v = m68k_sext_w(m68k_read_w(r + pr::kVitality)) + m68k_sext_w(static_cast<uint32_t>(M68kRegs.D0));
    m68k_write_w(r + pr::kVitality, static_cast<uint32_t>(std::min(v, static_cast<int>(m68k_sext_w(m68k_read_w(r + pr::kMaxVitality))))));
}

// D1 = 0x0117 pays award 23, 1000 points, to record 1.
void score_award() {
    m68k_load_a5();
    const int n = (M68kRegs.D1 >> 8 & 0xFF) % kPlayerCount;
    const uint32_t amount = m68k_address(&kAwardPoints[M68kRegs.D1 & 0xFF]);
    const uint32_t r = a5_address(player_record(n));
    bcd_op(bcd_add_long, r + pr::kScore, amount);
    const uint32_t a1 = M68kRegs.A1;
    // The extend check reads the amount through A1.
    M68kRegs.A1 = amount;
    constexpr void (*kExtendChecks[3])() = {player_extend_check_1, player_extend_check_2, player_extend_check_3};
    kExtendChecks[n]();
    M68kRegs.A1 = a1;
    m68k_write_b(panel() + kPanelRedraw, m68k_read_b(panel() + kPanelRedraw) | 1u << n);
}

void player_extend_check_1() { extend_check(0); }
void player_extend_check_2() { extend_check(1); }
void player_extend_check_3() { extend_check(2); }
void player_level_up_check_1() { level_up_check(0); }
void player_level_up_check_2() { level_up_check(1); }
void player_level_up_check_3() { level_up_check(2); }

}  // namespace tallowmere
