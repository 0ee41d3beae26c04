// The craft's contacts: wave members, large enemies and their shots, items,
// ground bonuses and walls.
#include "games/pellam/program/craft/craft_contacts.h"

#include "games/pellam/port/port_cells.h"
#include "games/pellam/program/core/collision.h"
#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/craft/shot_hits.h"
#include "games/pellam/program/core/sound_commands.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace pellam {

namespace {

// Tests a craft's position against the records of everything it can touch and applies the outcome.
// Each per-player entry loads the craft into a cpu register, checks the craft's state and runs one
// scan; the scans and reward routines hand craft, record and kind to each other through cpu.x,
// cpu.u, cpu.y and cpu.b, so these are reloaded after calls. The wave, large-enemy, large-shot and
// item scans stop at their first contact, while the ground scan visits its whole list. Collected
// objects change state or flags at once, which keeps later passes from paying for them again. Item
// rewards feed shared counters that release further items.
constexpr uint8_t kCheatRevealTwoStage = 8;
constexpr uint8_t kSpecialItem = 0xFF;
constexpr uint8_t kSpecialReleaseY = 104;
constexpr uint8_t kItemsForTheHook = 16;

// Both ends count, so {-7, 7} accepts 15 different distances.
struct Range {
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};

// High byte is the action, low byte its step: 0x0302 stores action 3 at kAction and step 2 in the
// byte after it.
void set_action(uint8_t* rec, uint16_t action) { set_be16(rec + obj::kAction, action); }

void aggression_add(uint16_t increment) {
    cpu.d = increment;
    tr_aggression_add();
}

// Every routine of the contacts kills a craft the same way.
void craft_dies(uint8_t* craft) {
    // This is the down flag; action 0 with step 0 makes the down sequence start at its first step.
    // The state stays 1 until that step runs, so another scan in the same pass can still hit this
    // craft, and then writes the same values again.
    craft[obj::kFlag3] = 1;
    set_action(craft, 0x0000);
}

// Craft minus candidate: Y as a signed byte, X as a signed 16-bit number.
int dy_of(const uint8_t* craft, const uint8_t* rec, int rec_y = obj::kY) {
    // The cast wraps the difference modulo 256, so two objects on either side of the wrap still
    // count as close: craft Y 3 and record Y 254 give -251, which becomes 5.
    return static_cast<int8_t>(craft[obj::kY] - rec[rec_y]);
}
int dx_of(const uint8_t* craft, const uint8_t* rec, int rec_x = obj::kX) {
    return static_cast<int16_t>(be16(craft + obj::kX) - be16(rec + rec_x));
}

// A bonus carrier (state bit 6) is collected: state 2, its step + 1, the
// reward of its kind.
void collect_carrier(uint8_t* craft, uint8_t* rec, bool set_owner) {
    // State 2 has bit 1 set, and both scans that call this skip such records, so a carrier pays
    // once.
    rec[obj::kState] = 2;
    rec[obj::kAction + 1] = static_cast<uint8_t>(rec[obj::kAction + 1] + 1);
    if (set_owner) rec[obj::kOwner] = craft[obj::kOwner];
    // On a carrier, the byte that serves as the down flag of a craft holds the reward kind
    // instead.
    cpu.b = rec[obj::kFlag3];
    tr_reward_by_kind();
}

// Only a craft in state 1 can touch a wave; one in the down sequence has state 2. The craft is put
// in x before the test, so x points at it on the early return too.
void wave_entry(uint8_t* craft, uint8_t* records, int count) {
    cpu.x = craft;
    if (craft[obj::kState] != 1) return;
    cpu.b = static_cast<uint8_t>(count);
    cpu.u = records;
    tr_craft_scan_group();
    cpu.x = craft;
}

void large_shots_entry(uint8_t* craft) {
    cpu.x = craft;
    if (craft[obj::kState] != 1) return;
    tr_craft_vs_large_shots();
    cpu.x = craft;
}

void large_entry(uint8_t* craft) {
    cpu.x = craft;
    if (craft[obj::kState] != 1) return;
    tr_craft_scan_large();
    cpu.x = craft;
}

// Looser than the other entries: only state 0 is refused, so a craft that is going down or flying
// back in can still take items.
void items_entry(uint8_t* craft) {
    cpu.x = craft;
    if (craft[obj::kState] == 0) return;
    tr_craft_scan_items();
    cpu.x = craft;
}

// The craft travels in y here because x carries the ground object to the handlers.
void ground_entry(uint8_t* craft) {
    cpu.y = craft;
    if (craft[obj::kState] != 1) return;
    tr_craft_scan_ground();
    cpu.y = craft;
}

// The ground object's bonus value v (+7, signed) as an index of the tables:
// v = 0..7 at 0..7, v = -1..-16 at 8..23. The stage data decides which
// values occur; one outside -16..7 takes the nearest end of the range.
int ground_value_index(uint8_t raw) {
    int v = static_cast<int8_t>(raw);
    if (v > 7) v = 7;
    if (v < -16) v = -16;
    // For example 0xFF is v = -1 and gives 8, and 0xF0 is v = -16 and gives 8 + 15 = 23, the last
    // entry.
    return v >= 0 ? v : 8 + (-v - 1);
}

void ground_no_effect() {}

// Indexed by the object's type byte, so the order is fixed: 0 bonus, 1 two-stage object, 2 wall, 3
// nothing.
const Routine kCraftGroundHandlers[4] = {tr_craft_take_ground_bonus, tr_craft_touch_two_stage,
                                         tr_craft_push_wall, ground_no_effect};

}  // namespace

const uint8_t ground_bonus_score[kGroundValues] = {
    7, 7, 8, 8, 50, 50, 51, 51,                      // v = 0..7
    6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0,  // v = -1..-16
};
// Same index as the score table, and equal to it except for v = 4..7, where small numbers stand in
// so that six of them can be averaged. The largest sum is 60, which fits the byte that collects
// it.
const uint8_t ground_tally_value[kGroundValues] = {
    7, 7, 8, 8, 9, 9, 10, 10,
    6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0,
};
const uint8_t item_kind_score[kItemKinds] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 42, 52};
const uint8_t kind10_score[kKind10Levels] = {11, 12, 13, 14, 15, 16, 17, 18};
// Row is the loop, column the averaged tally. Values never fall along a row or down a column, and
// all lie in 0..9, so a grade is a valid index of item_kind_score.
const uint8_t grade_table[kGradeRows][kGrades] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 5, 5, 6, 7, 8, 9}, {3, 4, 5, 6, 6, 6, 6, 7, 8, 9},
    {4, 5, 6, 7, 7, 7, 7, 7, 8, 9}, {5, 6, 7, 8, 8, 8, 8, 8, 9, 9}, {6, 7, 8, 8, 8, 8, 8, 9, 9, 9},
    {7, 8, 8, 8, 8, 8, 9, 9, 9, 9}, {8, 8, 8, 8, 8, 9, 9, 9, 9, 9},
};

uint8_t ground_grade(uint8_t sum, uint8_t loop) {
    // A remainder of 3 or more rounds the average up, and one is then taken off. Sum 33 gives q =
    // 5, r = 3 and index 5; sum 32 gives r = 2 and index 4. With index 5, loop 0 pays grade 5 and
    // loop 2 pays grade 6.
    const int q = sum / 6, r = sum % 6;
    int index = r >= 3 ? q : q - 1;
    // The rounded average less one: a sum below 3 would give -1, and a tally
    // carried in a damaged checkpoint could pass the row's end; both are held
    // to the row.
    if (index < 0) index = 0;
    if (index >= kGrades) index = kGrades - 1;
    // Loops from 7 upward share the last row.
    const int row = loop < kGradeRows ? loop : kGradeRows - 1;
    return grade_table[row][index];
}

// ---- Entries --------------------------------------------------------------------

void tr_craft_wave_a_p1() { wave_entry(mem.craft_p1, mem.wave_a, kWaveA); }
void tr_craft_wave_b_p1() { wave_entry(mem.craft_p1, mem.wave_b, kWaveB); }
void tr_craft_wave_c_p1() { wave_entry(mem.craft_p1, mem.wave_c, kWaveC); }
void tr_craft_wave_d_p1() { wave_entry(mem.craft_p1, mem.wave_d, kWaveD); }
void tr_craft_wave_e_p1() { wave_entry(mem.craft_p1, mem.wave_e, kWaveE); }
void tr_craft_wave_f_p1() { wave_entry(mem.craft_p1, mem.wave_f, kWaveF); }
void tr_craft_wave_g_p1() { wave_entry(mem.craft_p1, mem.wave_g, kWaveG); }
void tr_craft_wave_h_p1() { wave_entry(mem.craft_p1, mem.wave_h, kWaveH); }
void tr_craft_wave_i_p1() { wave_entry(mem.craft_p1, mem.wave_i, kWaveI); }
void tr_craft_large_shots_p1() { large_shots_entry(mem.craft_p1); }
void tr_craft_large_p1() { large_entry(mem.craft_p1); }
void tr_craft_items_p1() { items_entry(mem.craft_p1); }
void tr_craft_ground_p1() { ground_entry(mem.craft_p1); }

void tr_craft_wave_a_p2() { wave_entry(mem.craft_p2, mem.wave_a, kWaveA); }
void tr_craft_wave_b_p2() { wave_entry(mem.craft_p2, mem.wave_b, kWaveB); }
void tr_craft_wave_c_p2() { wave_entry(mem.craft_p2, mem.wave_c, kWaveC); }
void tr_craft_wave_d_p2() { wave_entry(mem.craft_p2, mem.wave_d, kWaveD); }
void tr_craft_wave_e_p2() { wave_entry(mem.craft_p2, mem.wave_e, kWaveE); }
void tr_craft_wave_f_p2() { wave_entry(mem.craft_p2, mem.wave_f, kWaveF); }
void tr_craft_wave_g_p2() { wave_entry(mem.craft_p2, mem.wave_g, kWaveG); }
void tr_craft_wave_h_p2() { wave_entry(mem.craft_p2, mem.wave_h, kWaveH); }
void tr_craft_wave_i_p2() { wave_entry(mem.craft_p2, mem.wave_i, kWaveI); }
void tr_craft_large_shots_p2() { large_shots_entry(mem.craft_p2); }
void tr_craft_large_p2() { large_entry(mem.craft_p2); }
void tr_craft_items_p2() { items_entry(mem.craft_p2); }
void tr_craft_ground_p2() { ground_entry(mem.craft_p2); }

// ---- Scans ----------------------------------------------------------------------

void tr_craft_scan_group() {
    uint8_t* craft = cpu.x;
    uint8_t* rec = cpu.u;
    for (int n = cpu.b; n > 0; --n, rec += kObjectRecordSize) {
        const uint8_t state = rec[obj::kState];
        // Empty slots and records with bit 1 set, such as a carrier already collected, cannot be
        // touched.
        if (state == 0 || (state & 0x02) != 0) continue;
        if (!Range{-7, 7}.holds(dy_of(craft, rec)) || !Range{-7, 7}.holds(dx_of(craft, rec))) continue;
        cpu.u = rec;
        if (state & 0x40) {
            collect_carrier(craft, rec, true);
        } else {
            // Of the scans here, only this one reports the death to the recorder.
            recorder_note_miss();
            craft_dies(craft);
        }
        cpu.x = craft;
        // One contact per scan: a second member overlapping the craft is left for a later pass.
        return;
    }
    cpu.x = craft;
}

void tr_craft_vs_large_shots() {
    uint8_t* craft = cpu.x;
    for (int i = 0; i < kLargeShots; ++i) {
        uint8_t* rec = mem.large_shots + i * kObjectRecordSize;
        const uint8_t state = rec[obj::kState];
        if (state == 0 || (state & 0x02) != 0) continue;
        if (!Range{-6, 6}.holds(dy_of(craft, rec)) || !Range{-6, 6}.holds(dx_of(craft, rec))) continue;
        cpu.u = rec;
        if (state & 0x40) {
            collect_carrier(craft, rec, false);
        } else {
            // The shot that hits is sent to action 3, step 2, whereas a wave member that kills the
            // craft is left unchanged.
            set_action(rec, 0x0302);
            craft_dies(craft);
        }
        cpu.x = craft;
        return;
    }
}

void tr_craft_scan_large() {
    uint8_t* craft = cpu.x;
    for (int i = 0; i < kLargeEnemies; ++i) {
        uint8_t* rec = mem.large_enemies + i * kLargeEnemyRecordSize;
        cpu.u = rec;
        cpu.x = craft;
        tr_craft_vs_large();
        // Carry is the result of the test: set means the craft was hit, and the remaining enemies
        // are not examined.
        if (cpu.carry) break;
    }
    cpu.x = craft;
}

void tr_craft_vs_large() {
    uint8_t* craft = cpu.x;
    const uint8_t* rec = cpu.u;
    // Cleared first so that both early returns report no contact.
    tr_clear_carry();
    if (rec[obj::kState] != 1) return;
    // The box is centred 8 pixels past the record's own coordinates on both axes. Craft minus
    // record may therefore run from -8 to 24.
    const int dy = static_cast<int8_t>(rec[obj::kY] + 8 - craft[obj::kY]);
    const int dx = static_cast<int16_t>(be16(rec + obj::kX) + 8 - be16(craft + obj::kX));
    if (!Range{-16, 16}.holds(dy) || !Range{-16, 16}.holds(dx)) return;
    craft_dies(craft);
    tr_set_carry();
}

void tr_craft_scan_items() {
    uint8_t* craft = cpu.x;
    for (int i = 0; i < kItems; ++i) {
        uint8_t* rec = mem.items + i * kObjectRecordSize;
        if (rec[obj::kState] != 1) continue;
        // Much narrower across than the wave box: 3 pixels either way in X against 7 in Y.
        if (!Range{-7, 7}.holds(dy_of(craft, rec)) || !Range{-3, 3}.holds(dx_of(craft, rec))) continue;
        cpu.u = rec;
        cpu.x = craft;
        tr_craft_take_item();
        cpu.x = craft;
        return;
    }
}

void tr_craft_take_item() {
    uint8_t* craft = cpu.x;
    uint8_t* item_rec = cpu.u;
    // Marked as taken before any reward runs; the scan accepts only state 1, so the item cannot be
    // taken twice.
    item_rec[obj::kState] = 2;
    item_rec[obj::kOwner] = craft[obj::kOwner];
    const uint8_t kind = item_rec[item::kKind];
    // Bit 7 separates the kinds that change the game's course from those that pay score: 0xFF is
    // the special item, any other value with the bit set ends the stage.
    if (kind & 0x80) {
        tr_item_special_or_end();
    } else if (kind == kItemKindLevelled) {
        tr_item_reward_level();
    } else {
        tr_item_reward_plain();
    }
    cpu.x = craft;
    cpu.u = item_rec;
}

void tr_craft_scan_ground() {
    uint8_t* craft = cpu.y;
    const uint16_t camera = be16(mem.camera_x);
    for (int i = 0; i < kGroundObjects; ++i) {
        uint8_t* rec = mem.ground_objects + i * kGroundRecordSize;
        if ((rec[ground::kFlags] & 0x01) == 0) continue;
        // Keeps objects 0 to 255 pixels right of the camera. One 10 pixels to the left wraps to
        // 0xFFF6, whose high byte is not zero, and is skipped.
        if ((static_cast<uint16_t>(be16(rec + ground::kX) - camera) >> 8) != 0) continue;
        cpu.x = rec;
        cpu.y = craft;
        // The loop goes on after a contact, so when a wall has moved the craft, the objects after
        // it are tested against the new X.
        tr_craft_ground_dispatch();
    }
    cpu.y = craft;
}

void tr_craft_ground_dispatch() {
    uint8_t* rec = cpu.x;
    tr_dispatch(kCraftGroundHandlers, rec[ground::kType]);
    cpu.x = rec;
}

// ---- Rewards --------------------------------------------------------------------

void tr_reward_by_kind() {
    // The kind comes from the destroyed action's display variant; one past
    // the table pays no score (the sound and aggression still follow).
    const uint8_t kind = cpu.b;
    if (kind < kItemKinds) queue_add_score(item_kind_score[kind], false);
    tr_sound_cmd_05();
    aggression_add(192);
}

void tr_item_special_or_end() {
    uint8_t* craft = cpu.x;
    uint8_t* item_rec = cpu.u;
    if (item_rec[item::kKind] == kSpecialItem) {
        set_action(item_rec, 0x0300);
        // Cycles through 0..3.
        mem.special_level = static_cast<uint8_t>((mem.special_level + 1) & 3);
        mem.clear_request = 1;
        mem.destroyed_variant = 0;
        return;
    }
    cpu.x = craft;
    tr_item_stage_end();
}

void tr_item_stage_end() {
    const uint8_t* craft = cpu.x;
    uint8_t* item_rec = cpu.u;
    // Stored as owner plus one, so owner 0 becomes 1 and owner 1 becomes 2.
    mem.stage_end_player = static_cast<uint8_t>((craft[obj::kOwner] + 1) & 3);
    set_action(item_rec, 0x0300);
    mem.game_state = 4;
    // Substate and step are cleared along with the state change, so state 4 starts from its
    // beginning.
    mem.game_substate = 0;
    mem.game_step = 0;
    tr_sound_cmd_05();
}

void tr_item_reward_level() {
    // A level past the table pays its last entry.
    const uint8_t level = mem.kind10_level < kKind10Levels ? mem.kind10_level : kKind10Levels - 1;
    queue_add_score(kind10_score[level], false);
    tr_sound_cmd_05();
    tr_item_count_special();
}

void tr_item_reward_plain() {
    uint8_t* item_rec = cpu.u;
    cpu.b = item_rec[item::kKind];
    tr_reward_by_kind();
    // tr_item_count_special finds the item through u, so it is put back after the reward calls.
    cpu.u = item_rec;
    tr_item_count_special();
    // Outside play the score and the special-item count have already moved, but the tally for the
    // event hook is left alone.
    if (mem.in_play == 0) return;
    items_taken = static_cast<uint8_t>(items_taken + 1);
    game_event_hook(items_taken >= kItemsForTheHook ? 1 : 0, 1);
}

void tr_item_count_special() {
    uint8_t* item_rec = cpu.u;
    set_action(item_rec, 0x0100);
    mem.items_since_special = static_cast<uint8_t>(mem.items_since_special + 1);
    // With the limit at 7, the eighth item brings the count to 8, resets it and releases the
    // special item. Both players' items add to the same count.
    if (mem.items_since_special > kItemsSinceSpecialMax) {
        mem.items_since_special = 0;
        tr_release_special();
    }
    cpu.u = item_rec;
}

void tr_release_special() {
    // Uses the second item slot with release_b; the grade item of the ground bonuses uses the
    // first slot with release_a, so the two do not overwrite each other's kind.
    mem.items[kObjectRecordSize + item::kKind] = kSpecialItem;
    mem.release_b[0] = 1;
    mem.release_b[1] = 0;
    mem.release_b[4] = kSpecialReleaseY;
}

// ---- Ground objects ---------------------------------------------------------------

void tr_craft_take_ground_bonus() {
    uint8_t* rec = cpu.x;
    const uint8_t* craft = cpu.y;
    if (!Range{-6, 6}.holds(dy_of(craft, rec, ground::kY)) || !Range{-6, 6}.holds(dx_of(craft, rec, ground::kX)))
        return;
    // The value 4 has bit 0 clear, and the ground scan skips such objects, so the bonus is paid
    // once.
    rec[ground::kFlags] = 4;
    rec[ground::kCounter] = 4;
    const int v = ground_value_index(rec[ground::kBonus]);
    queue_add_score(ground_bonus_score[v], false);
    mem.ground_taken = static_cast<uint8_t>(mem.ground_taken + 1);
    mem.ground_tally = static_cast<uint8_t>(mem.ground_tally + ground_tally_value[v]);
    // The sixth bonus closes the group: both counters restart and the grade becomes the kind of
    // the item in the first slot. Six tallies of 8 sum to 48, index 7, which is grade 7 in loop 0.
    if (mem.ground_taken == 6) {
        mem.ground_taken = 0;
        const uint8_t sum = mem.ground_tally;
        mem.ground_tally = 0;
        mem.items[item::kKind] = ground_grade(sum, mem.loop_count);
        mem.items[item::kCarried] = 0;
        mem.release_a[0] = 1;
        mem.release_a[1] = 0;
        // The item is released at the height of the bonus that completed the group.
        mem.release_a[4] = rec[ground::kY];
    }
    tr_sound_cmd_04();
    cpu.x = rec;
    cpu.y = const_cast<uint8_t*>(craft);
}

void tr_craft_touch_two_stage() {
    uint8_t* rec = cpu.x;
    const uint8_t* craft = cpu.y;
    const bool revealed = cheat_is_on(kCheatRevealTwoStage) != 0 && mem.in_play != 0;
    // With the cheat on during play, an object whose counter is 1 needs no contact; at other
    // counts the position test still applies.
    const bool anywhere = revealed && rec[ground::kCounter] == 1;
    if (!anywhere &&
        (!Range{-5, 5}.holds(dy_of(craft, rec, ground::kY)) || !Range{-6, 6}.holds(dx_of(craft, rec, ground::kX))))
        return;
    const uint8_t old = rec[ground::kCounter];
    rec[ground::kCounter] = static_cast<uint8_t>(old + 1);
    if (old == 1) {
        // A first stage opened by the cheat pays no score and makes no sound, but aggression still
        // rises.
        if (!revealed) {
            queue_add_score(39, false);
            tr_sound_cmd_09();
        }
        aggression_add(128);
    } else {
        queue_add_score(41, false);
        tr_sound_cmd_11();
        aggression_add(192);
    }
    cpu.x = rec;
}

void tr_craft_push_wall() {
    uint8_t* rec = cpu.x;
    uint8_t* craft = cpu.y;
    if (!Range{-5, 5}.holds(dy_of(craft, rec, ground::kY)) || !Range{-12, 12}.holds(dx_of(craft, rec, ground::kX)))
        return;
    // The push must come first, because the crush check reads the X it has just written.
    tr_craft_push_out();
    tr_craft_crush_check();
    cpu.x = rec;
    cpu.y = craft;
}

void tr_craft_push_out() {
    const uint8_t* wall = cpu.x;
    uint8_t* craft = cpu.y;
    const uint16_t wx = be16(wall + ground::kX);
    // A craft level with the wall goes right: for a wall at X 100, a craft at 100 moves to 112 and
    // one at 99 moves to 88. Twelve is also the reach of the contact box, so the craft ends on its
    // edge.
    const bool right_of = dx_of(craft, wall, ground::kX) >= 0;
    set_be16(craft + obj::kX, static_cast<uint16_t>(right_of ? wx + 12 : wx - 12));
}

void tr_craft_crush_check() {
    uint8_t* craft = cpu.y;
    // Being near the left edge is not enough, since this runs only after a push. A wall 18 pixels
    // into the view pushes a craft on its left to 6 and kills it; a wall at 19 leaves it alive at
    // 7.
    if (static_cast<uint16_t>(be16(craft + obj::kX) - be16(mem.camera_x)) <= 6) craft_dies(craft);
}

}  // namespace pellam
