// The generators of group A, of the wall turrets, of the large enemies and
// of the timed items.
#include "games/pellam/program/stage/non_squad_generators.h"

#include <cstddef>

#include "games/pellam/data/group_a_formations.h"
#include "games/pellam/program/craft/craft_contacts.h"
#include "games/pellam/program/enemies/large_enemies.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/random.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/stage/stage_script.h"

namespace pellam {

// Feeds enemies and items into play from four generator records, one step per call of tr_gen_a,
// tr_gen_i, tr_gen_large and tr_gen_items. The first three go through run_generator, which picks a
// handler by the record's state; group A and the turrets then pick a step within that state, while
// the items first pick a sequence by parameter. Handlers move on by writing state and step back
// into the record, so progress lives there, and a step that cannot act yet returns and is tried
// again on the next call.
const uint8_t large_y[4] = {0x40, 0x60, 0xA0, 0xB0};

namespace {

constexpr uint8_t kNoWall = 0xFF;
constexpr uint8_t kWallType = 2;
constexpr int kMembersA = 12;
constexpr uint8_t kStageEndItem = 0xFE;

uint8_t* g(int n) { return generator_record(n); }
uint16_t camera() { return be16(mem.camera_x); }
uint8_t frame_low() { return mem.frame_count[1]; }
uint8_t frame_high() { return mem.frame_count[0]; }
void set_state(int n, uint8_t state, uint8_t step) {
    g(n)[gen::kState] = state;
    g(n)[gen::kStep] = step;
}
void set_gen_step(int n, uint8_t step) { g(n)[gen::kStep] = step; }

// Runs the generator's state handler (the handlers pick their steps).
void run_generator(int n, const Routine (&states)[2]) {
    uint8_t* r = g(n);
    // A record switched off keeps its state and step, so switching it on again resumes there
    // unless they are cleared too.
    if (r[gen::kOn] == 0) return;
    cpu.a = r[gen::kState];
    cpu.b = r[gen::kStep];
    tr_dispatch(states, cpu.a);
}

template <size_t N>
void run_gen_step(int n, const Routine (&steps)[N]) {
    tr_dispatch(steps, g(n)[gen::kStep]);
}

// Group A -----------------------------------------------------------------------

// The formation set of the difficulty counter and a choice of four in it.
const uint8_t* formation_a(uint8_t choice) {
    // Bits 4 and 5 of aggression pick one of four sets, and choice picks one of four rows in it:
    // aggression 0x25 with choice 6 gives 4 * 2 + 2 = row 10. Both parts are masked, so the row
    // stays within 0..15.
    return formations_a[4 * ((mem.aggression[0] >> 4) & 3) + (choice & 3)];
}

// An entry is two bytes, the height and the next action. The X is a world position 248 to the
// right of the camera, and the timer takes the low three bits of what tr_random leaves in b, 0..7.
void place_a(uint8_t* rec, const uint8_t* entry) {
    rec[obj::kY] = entry[0];
    rec[obj::kNextAction] = entry[1];
    tr_random();
    rec[obj::kTimer] = cpu.b & 7;
    set_be16(rec + obj::kX, static_cast<uint16_t>(camera() + 248));
    rec[obj::kHeading] = 0;
    rec[obj::kState] = 0x80;
    set_be16(rec + obj::kAction, 0x0000);
}

// With members of group A still alive the first wave is skipped, because it writes its twelve
// records without looking whether they are free.
void tr_gen_a_prepare() { set_state(kGenA, 1, mem.live_a != 0 ? 1 : 0); }

void tr_gen_a_first_wave() {
    // The wave comes whole or not at all: this step repeats until the sprite budget covers twelve
    // members.
    if (mem.sprite_budget < kMembersA) return;
    // The high frame byte shifted by one changes the choice every 512 frames; tr_gen_a_choose
    // mixes in the low byte, so its choice changes every two.
    const uint8_t* f = formation_a(static_cast<uint8_t>(frame_high() >> 1));
    for (int i = 0; i < kMembersA; ++i) place_a(mem.wave_a + i * kObjectRecordSize, f + 2 * i);
    set_gen_step(kGenA, 1);
}

void tr_gen_a_choose() {
    uint8_t* r = g(kGenA);
    set_ref_field(r + gen::kFormation, formation_a(static_cast<uint8_t>((frame_high() ^ frame_low()) >> 1)));
    r[gen::kMembersLeft] = kFormationAMembers;
    set_gen_step(kGenA, 2);
}

// Sends at most one member per call. The formation reference and kMembersLeft advance only when a
// member is really placed, so a full wave or an empty budget delays the formation without losing
// entries.
void tr_gen_a_top_up() {
    if (mem.sprite_budget == 0 || mem.live_a == kWaveA) return;
    uint8_t* free_rec = nullptr;
    for (int i = 0; i < kWaveA && free_rec == nullptr; ++i) {
        uint8_t* rec = mem.wave_a + i * kObjectRecordSize;
        if (rec[obj::kState] == 0) free_rec = rec;
    }
    if (free_rec == nullptr) return;
    uint8_t* r = g(kGenA);
    const uint8_t* entry = ref_field(r + gen::kFormation);
    // A position outside the formations (damaged) chooses a new formation.
    const uint8_t* first = formations_a[0];
    const uint8_t* end = first + sizeof formations_a;
    if (entry < first || entry + 2 > end || (entry - first) % 2 != 0) {
        set_gen_step(kGenA, 1);
        return;
    }
    place_a(free_rec, entry);
    set_ref_field(r + gen::kFormation, entry + 2);
    // After the last entry the next call chooses a new formation, before the reference is read
    // again.
    if (--r[gen::kMembersLeft] == 0) set_gen_step(kGenA, 1);
}

const Routine kGenASendSteps[3] = {tr_gen_a_first_wave, tr_gen_a_choose, tr_gen_a_top_up};
void tr_gen_a_send() { run_gen_step(kGenA, kGenASendSteps); }
const Routine kGenAStates[2] = {tr_gen_a_prepare, tr_gen_a_send};

// Wall turrets ------------------------------------------------------------------

uint8_t* ground_record(unsigned n) { return mem.ground_objects + n * kGroundRecordSize; }

// The ground object a turret points at, or null when the reference is not a
// ground-object record.
const uint8_t* turret_wall(const uint8_t* turret) {
    const uint8_t* p = ref_field(turret + obj::kTarget);
    const uint8_t* first = mem.ground_objects;
    if (p < first || p >= first + sizeof mem.ground_objects || (p - first) % kGroundRecordSize != 0) return nullptr;
    return p;
}

void clear_slots() {
    for (int i = 0; i < gen::kSlotBands; ++i) g(kGenI)[gen::kSlotMap + i] = kNoWall;
}

// The first standing wall of every 32-line band from line 40 on. Walls above
// line 40 or from line 232 on fall in bands 6 and 7, behind the six slots,
// and get no turret.
void map_walls() {
    uint8_t* r = g(kGenI);
    for (int n = 0; n < kGroundObjects; ++n) {
        const uint8_t* w = ground_record(n);
        if (w[ground::kFlags] == 0 || w[ground::kType] != kWallType) continue;
        // The subtraction wraps in eight bits before the shift: height 100 gives 60 >> 5 = band 1,
        // while height 39 gives 255 >> 5 = band 7.
        const int band = static_cast<uint8_t>(w[ground::kY] - 40) >> 5;
        if (r[gen::kSlotMap + band] == kNoWall) r[gen::kSlotMap + band] = static_cast<uint8_t>(n);
    }
}

void tr_gen_i_clear_slots() {
    clear_slots();
    set_gen_step(kGenI, 1);
}

void tr_gen_i_map_walls() {
    map_walls();
    set_gen_step(kGenI, 2);
}

// Band i is mounted in turret record i, so a band without a wall leaves its record as it was. The
// state moves on even when no band holds a wall.
void tr_gen_i_mount() {
    if (mem.sprite_budget < 6 || mem.live_i > 6) return;
    const uint8_t* r = g(kGenI);
    for (int i = 0; i < gen::kSlotBands; ++i) {
        const uint8_t slot = r[gen::kSlotMap + i];
        // Bit 7 marks an empty slot; an index past the ground objects (only a
        // damaged record holds one) mounts nothing either.
        if ((slot & 0x80) != 0 || slot >= kGroundObjects) continue;
        uint8_t* t = mem.wave_i + i * kObjectRecordSize;
        const uint8_t* wall = ground_record(slot);
        t[obj::kTimer] = slot;
        // This reference has to outlast the turret: tr_gen_i_restart reads it from the freed
        // record to find out whether the wall still stands.
        set_ref_field(t + obj::kTarget, wall);
        t[obj::kY] = wall[ground::kY];
        t[obj::kState] = 0x80;
        set_be16(t + obj::kAction, 0x0000);
    }
    set_state(kGenI, 1, 0);
}

// Stays in this step while the whole wave is alive. Once a turret is missing, the steps remap,
// delay and restart follow, and then this check again.
void tr_gen_i_check() {
    if (mem.live_i == kWaveI) return;
    clear_slots();
    set_gen_step(kGenI, 1);
}

void tr_gen_i_remap() {
    map_walls();
    uint8_t* r = g(kGenI);
    r[gen::kDelay] = r[gen::kParam];
    set_gen_step(kGenI, 2);
}

void tr_gen_i_delay() {
    uint8_t* r = g(kGenI);
    // The delay counts multiples of 64 frames, not frames from its start: with 3 set at low byte
    // 0x3E, it falls at 0x40, 0x80 and 0xC0. A delay of 0 passes at once.
    if (r[gen::kDelay] != 0 && (frame_low() & 0x3F) == 0) --r[gen::kDelay];
    if (r[gen::kDelay] == 0) set_gen_step(kGenI, 3);
}

// Revives turrets in place: the height and wall reference from tr_gen_i_mount are still in the
// record, so setting the state and zeroing the action is enough. A turret whose wall record is
// free stays down.
void tr_gen_i_restart() {
    for (int i = 0; i < kWaveI; ++i) {
        uint8_t* t = mem.wave_i + i * kObjectRecordSize;
        if (t[obj::kState] != 0) continue;
        const uint8_t* wall = turret_wall(t);
        if (wall == nullptr || wall[ground::kFlags] == 0) continue;
        t[obj::kState] = 0x80;
        set_be16(t + obj::kAction, 0x0000);
    }
    set_gen_step(kGenI, 0);
}

const Routine kGenIWaitSteps[3] = {tr_gen_i_clear_slots, tr_gen_i_map_walls, tr_gen_i_mount};
const Routine kGenIRunSteps[4] = {tr_gen_i_check, tr_gen_i_remap, tr_gen_i_delay, tr_gen_i_restart};
void tr_gen_i_wait_state() { run_gen_step(kGenI, kGenIWaitSteps); }
void tr_gen_i_run_state() { run_gen_step(kGenI, kGenIRunSteps); }
const Routine kGenIStates[2] = {tr_gen_i_wait_state, tr_gen_i_run_state};

// Large enemies -----------------------------------------------------------------

void switch_off(int n) {
    g(n)[gen::kOn] = 0;
    set_state(n, 0, 0);
}

void tr_gen_large_arm() {
    uint8_t* r = g(kGenLarge);
    r[gen::kLargeLeft] = 3;
    set_ref_field(r + gen::kLargeNext, mem.large_enemies);
    r[gen::kState] = 1;
}

// Handles one record per call. An occupied record is passed over but still uses up its turn, so
// the generator ends after three calls, whether or not three enemies were placed.
void tr_gen_large_send() {
    uint8_t* r = g(kGenLarge);
    uint8_t* next = ref_field(r + gen::kLargeNext);
    const uint8_t* first = mem.large_enemies;
    // The count and the reference walk the three records together; a
    // damaged pair ends the generator.
    const bool inside = next >= first && next < first + sizeof mem.large_enemies &&
                        (next - first) % kLargeEnemyRecordSize == 0;
    const uint8_t left = r[gen::kLargeLeft];
    if (!inside || left == 0 || left > kLargeEnemies) {
        switch_off(kGenLarge);
        return;
    }
    if (next[obj::kState] == 0) {
        // tr_large_place takes the height and column from kLargeLeft, so it has to run before the
        // count goes down below.
        cpu.x = next;
        tr_large_place();
    }
    set_ref_field(r + gen::kLargeNext, next + kLargeEnemyRecordSize);
    if (--r[gen::kLargeLeft] == 0) switch_off(kGenLarge);
}

const Routine kGenLargeStates[2] = {tr_gen_large_arm, tr_gen_large_send};

// Timed items -------------------------------------------------------------------

void tr_items_seq0_count();

// Counts already on the starting call: 10 becomes 9 at once, the tenth call reaches 0, and the
// eleventh releases the item.
void tr_items_seq0_start() {
    g(kGenItems)[gen::kItemCount + 1] = 10;
    g(kGenItems)[gen::kState] = 1;
    tr_items_seq0_count();
}

void tr_items_seq0_count() {
    if (--g(kGenItems)[gen::kItemCount + 1] == 0) g(kGenItems)[gen::kState] = 2;
}

// Leaves kState at 2, so it has to be zeroed along with switching the generator on for the count
// to start afresh.
void tr_items_seq0_release() {
    g(kGenItems)[gen::kOn] = 0;
    tr_release_special();
}

// Unlike sequence 0 this call does not count, so the item is due on the 271st call.
void tr_items_seq1_start() {
    set_be16(g(kGenItems) + gen::kItemCount, 270);
    g(kGenItems)[gen::kState] = 1;
}

// The stage-end item in the third item record; a busy record places nothing
// and the count goes on.
void tr_items_seq1_count() {
    uint8_t* r = g(kGenItems);
    const uint16_t left = static_cast<uint16_t>(be16(r + gen::kItemCount) - 1);
    set_be16(r + gen::kItemCount, left);
    if (left != 0) return;
    uint8_t* item = mem.items + 2 * kObjectRecordSize;
    if (item[obj::kState] != 0) return;
    item[obj::kState] = 1;
    set_be16(item + obj::kAction, 0x0000);
    item[obj::kFlag3] = kStageEndItem;
    item[obj::kSaved] = 21;
    r[gen::kOn] = 0;
    r[gen::kParam] = 0;
}

const Routine kItemsSeq0[3] = {tr_items_seq0_start, tr_items_seq0_count, tr_items_seq0_release};
const Routine kItemsSeq1[2] = {tr_items_seq1_start, tr_items_seq1_count};

}  // namespace

void tr_gen_a() { run_generator(kGenA, kGenAStates); }

void tr_gen_i() {
    // A moving scroll freezes the turret generator where it stands; its state and step are kept
    // for the next hold.
    if (mem.scroll_mode == 0) return;
    run_generator(kGenI, kGenIStates);
}

void tr_gen_large() { run_generator(kGenLarge, kGenLargeStates); }

void tr_gen_items() {
    const uint8_t* r = g(kGenItems);
    if (r[gen::kOn] == 0) return;
    // The parameter picks the sequence; one past the two runs nothing.
    switch (r[gen::kParam]) {
        case 0: tr_dispatch(kItemsSeq0, r[gen::kState]); break;
        case 1: tr_dispatch(kItemsSeq1, r[gen::kState]); break;
        default: break;
    }
}

void tr_large_place() {
    const uint8_t* r = g(kGenLarge);
    const uint8_t left = r[gen::kLargeLeft];
    uint8_t* e = cpu.x;
    e[obj::kState] = 1;
    set_be16(e + obj::kX, static_cast<uint16_t>(camera() + 232));
    // kLargeLeft runs 3, 2, 1, so the heights come out as 0xB0, 0xA0, 0x60, and kFlag3 below as 0,
    // 1, 2.
    e[obj::kY] = large_y[left & 3];
    e[large::kKind] = r[gen::kParam];
    e[obj::kFlag3] = static_cast<uint8_t>(3 - left);
    set_be16(e + obj::kAction, 0x0000);
    tr_large_start();
}

}  // namespace pellam
