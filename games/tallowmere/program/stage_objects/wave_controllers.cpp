// The enemy wave controllers of list D (wave_controllers.h).
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/wave_controllers.h"

#include "games/tallowmere/program/enemies/acrobat16.h"
#include "games/tallowmere/program/enemies/raiders/brawler100.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

// Rows go by player count less one, columns by difficulty: two players on difficulty 3 read
// kWaveQuota[1][3] and must beat 6 enemies.
const uint8_t kWaveQuota[3][4] = {{3, 3, 4, 5}, {4, 5, 5, 6}, {5, 6, 6, 8}};
const uint8_t kTimedPacing[4][3][2] = {
    {{2, 240}, {2, 120}, {3, 60}},
    {{3, 120}, {3, 80}, {3, 40}},
    {{3, 100}, {3, 60}, {4, 30}},
    {{3, 60}, {4, 40}, {4, 20}},
};
const uint8_t kTimedPatternSet[3][2] = {{2, 3}, {2, 4}, {3, 6}};
// X offsets from the camera, read as two runs of four: a pattern start of 0 walks 112, 240, 144,
// 208 and a start of 8 walks 240, 112, 208, 144.
const int16_t kTimedPatternX[8] = {112, 240, 144, 208, 240, 112, 208, 144};
// Indexed by three random bits, so the repeats weight the draw: 64 and 80 fill three of the eight
// entries each, 96 fills two.
const int16_t kSideDepths[8] = {64, 64, 64, 80, 80, 80, 96, 96};

namespace {

using namespace wave;

constexpr uint16_t kEdgeEnemy = 88, kAmbusher = 32, kSideEnemy = 12, kSectionType = 20;
constexpr uint16_t kQuotaPhase = 2;
constexpr int kAmbusherEntries = 4;
constexpr int16_t kRightEdge = 384, kAmbusherX = 416, kSideRightX = 416, kSideLeftX = -32;

// Zero passes through unchanged, so callers must leave on it before they use n - 1 as a table
// index; counts above 3 share the last row.
int players_1_to_3() {
    const int n = active_players();
    return n > 3 ? 3 : n;
}

// Stops at zero, so the unsigned word cannot wrap to 65535.
void decrement(const StageObject& o, uint32_t field) {
    if (o.w(field) != 0) o.set_w(field, o.w(field) - 1);
}

// ---- Type 40 ---------------------------------------------------------------------------

// The depth of an edge enemy: the first of seven cells 16 apart from camera
// Y + 64 whose map attribute is open ground or beyond the walls' range.
int16_t edge_depth(int16_t x) {
    // With camera Y at 0 the depths tried are 64, 80 and so on up to 160. When all seven are
    // rejected the result is 176, one step beyond the last cell tested.
    int16_t z = static_cast<int16_t>(camera_y() + 64);
    for (int i = 0; i < 7; ++i) {
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(z));
        // The lookup takes X and Z in D0 and D1 and answers in D2; A1 is put back after it, so the
        // caller's value survives, while D0 to D2 do not.
        const uint32_t a1 = M68kRegs.A1;
        stage_map_attr();
        M68kRegs.A1 = a1;
        const uint16_t attribute = m68k_low_w(M68kRegs.D2);
        if (attribute < 4 || attribute > 11) return z;
        z = static_cast<int16_t>(z + 16);
    }
    return z;
}

void edge_spawn(const StageObject& o) {
    // The next wait, 32 to 95 frames, is drawn before the limit and slot tests, so a refused spawn
    // also waits that long before another attempt.
    o.set_w(delay, static_cast<uint16_t>((random_draw(kRandom16, static_cast<uint16_t>(-29820)) & 63) + 32));
    // The difference is taken as signed because quota_phase can lower the limit below the number
    // alive: most 1 with alive 3 gives -2, which counts as full.
    if (static_cast<int16_t>(o.w(most) - o.w(alive)) <= 0) return;
    const uint32_t slot = slot_take(obj_alloc_a_low, obj_alloc_a_high);
    if (slot == 0) return;
    // The counts move only once a slot is in hand, so a failed allocation leaves both as they
    // were.
    o.set_w(alive, o.w(alive) + 1);
    o.set_w(to_make, o.w(to_make) - 1);
    obj_set_b(slot, obj::active, 1);
    obj_set_w(slot, obj::type, kEdgeEnemy);
    obj_set_b(slot, 54, 1);
    obj_set_l(slot, 88, o.at());
    const int16_t x = static_cast<int16_t>(camera_x() + ((random_draw(kRandom22, 30094) & 1) != 0 ? kRightEdge : 0));
    obj_set_w(slot, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(slot, obj::z_pixel, static_cast<uint16_t>(edge_depth(x)));
}

// Holds back for the opening wait, then on each call recounts the four remembered slots, drops
// entries that no longer name an active type 32, and adds at most one new ambusher.
void ambushers_run(const StageObject& o) {
    if (o.w(ambush_wait) != 0) {
        o.set_w(ambush_wait, o.w(ambush_wait) - 1);
        return;
    }
    o.set_w(ambushers, 0);
    int free_entry = -1;
    for (int i = 0; i < kAmbusherEntries; ++i) {
        if (names_active(m68k_read_l(ambusher_entry(i)), kAmbusher)) {
            o.set_w(ambushers, o.w(ambushers) + 1);
        } else {
            m68k_write_l(ambusher_entry(i), 0);
            free_entry = i;
        }
    }
    o.set_w(ambush_time, o.w(ambush_time) + 1);
    const uint16_t t = o.w(ambush_time);
    // The allowance grows with the time since the opening wait ended: at t = 3600 two comparisons
    // hold, giving 1 + 1 + 1 + 0 = 3, and from 5400 on it is 4, which is also the number of
    // entries.
    const uint16_t allowed = static_cast<uint16_t>(1 + (t >= 1800) + (t >= 3600) + (t >= 5400));
    if (allowed <= o.w(ambushers) || free_entry < 0) return;
    const uint32_t slot = slot_take(obj_alloc_a_low, obj_alloc_a_high);
    if (slot == 0) return;
    // The slot is remembered here so that the next call's recount finds it; without the entry the
    // ambusher would not count against the allowance.
    m68k_write_l(ambusher_entry(free_entry), slot);
    obj_set_b(slot, obj::active, 1);
    obj_set_w(slot, obj::type, kAmbusher);
    obj_set_w(slot, 72, 2);
    obj_set_w(slot, obj::x_pixel, static_cast<uint16_t>(camera_x() + kAmbusherX));
    obj_set_w(slot, obj::z_pixel, static_cast<uint16_t>((random_draw(kRandom16, static_cast<uint16_t>(-29783)) & 31) + 80));
    obj_set_l(slot, obj::y, 0);
}

// The limit follows what is left to beat, so no more enemies are sent out than the quota still
// needs: quota 6 with 4 defeated leaves a limit of 2.
void quota_phase(const StageObject& o) {
    const int16_t left = static_cast<int16_t>(o.w(quota) - o.w(defeated));
    if (left > 0) {
        o.set_w(most, static_cast<uint16_t>(left > 4 ? 4 : left));
        if (o.w(delay) != 0) o.set_w(delay, o.w(delay) - 1);
        else edge_spawn(o);
        return;
    }
    // The quota is met: the camera mode set on entering this phase is undone, and the same slot is
    // turned into a type 20 object. Clearing its routine makes the new type start from its first
    // state, and +100, the limit until now, is reloaded with 180.
    a5_wb(kCameraMode, 0);
    o.set_w(obj::type, kSectionType);
    o.set_l(obj::routine, 0);
    o.set_b(54, 0);
    o.set_w(100, 180);
}

void wave_run(const StageObject& o) {
    const int n = players_1_to_3();
    if (n == 0) return;
    o.set_w(players, static_cast<uint16_t>(n));
    if (o.b(phase) == 0) {
        if (static_cast<uint16_t>(camera_x()) >= static_cast<uint16_t>(kQuotaCameraX)) {
            o.set_b(phase, kQuotaPhase);
            // Enemies beaten before the camera reached the mark do not count towards the quota,
            // though those still alive keep their place in the alive count.
            o.set_w(defeated, 0);
            o.set_w(most, 4);
            o.set_w(quota, kWaveQuota[n - 1][difficulty_level_0_3()]);
            a5_wb(kCameraMode, 1);
            quota_phase(o);
            return;
        }
        ambushers_run(o);
        if (o.w(to_make) != 0) {
            if (o.w(delay) != 0) o.set_w(delay, o.w(delay) - 1);
            else edge_spawn(o);
        }
        return;
    }
    quota_phase(o);
}

// ---- Type 76 ---------------------------------------------------------------------------

void timed_run(const StageObject& o, int n) {
    // Phase 0 paces enemies by difficulty and player count until the layer position reaches the
    // mark; the next phase works through a fixed pattern, then waits for the field to empty before
    // the closing countdown.
    const uint8_t d = static_cast<uint8_t>(difficulty_level_0_3());
    if (o.b(phase) == 0) {
        if (a5_rw(kCamera2X) < kLayerPatternX) {
            const uint8_t most_alive = kTimedPacing[d][n - 1][0], between = kTimedPacing[d][n - 1][1];
            // Leaves before the delay is touched, so the countdown stands still while the field is
            // full and resumes from the same value when there is room.
            if (static_cast<int16_t>(most_alive - o.w(alive)) <= 0) return;
            if (o.w(delay) != 0) {
                o.set_w(delay, o.w(delay) - 1);
                return;
            }
            o.set_w(delay, between);
            const bool right = (random_draw(kRandom16, 16856) & 1) != 0;
            m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(camera_x() + (right ? kRightEdge : 0)));
            m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(camera_y() + 80));
            m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(camera_y() + 80));
            m68k_set_low_w(M68kRegs.D3, 4);
            o.call(spawn_a_type100);
            return;
        }
        o.set_b(phase, kQuotaPhase);
        o.set_w(delay, 0);
        o.set_b(pattern_step, 0);
        // The start is 0 or 8 and is written as a byte, because pattern_step occupies the very
        // next byte; a word write here would overwrite it.
        o.set_b(defeated, random_draw(kRandom1C, static_cast<uint16_t>(-25416)) & 8);
        o.set_w(most, kTimedPatternSet[n - 1][0]);
        o.set_w(to_make, kTimedPatternSet[n - 1][1]);
        return;
    }
    if (a5_b(kBackgroundMode) != 5) return;
    if (o.w(to_make) != 0) {
        if (o.w(delay) == 0) {
            // A new wait of 0 to 63 frames is drawn even when the field is full; the pattern step
            // advances only when a spawn is called for.
            o.set_w(delay, random_draw(kRandom18, 31656) & 63);
            if (static_cast<int16_t>(o.w(most) - o.w(alive)) > 0) {
                // Start and step are both even numbers, halved to give an entry: start 8 with step
                // 2 gives (8 + 2) / 2 = 5, an X offset of 112.
                const int index = ((o.b(defeated) + o.b(pattern_step)) / 2) & 7;
                m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(camera_x() + kTimedPatternX[index]));
                m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(-32));
                m68k_set_low_w(M68kRegs.D2, 0);
                o.call(spawn_a_type16);
                o.set_b(pattern_step, (o.b(pattern_step) + 2) & 7);
            }
        } else {
            o.set_w(delay, o.w(delay) - 1);
        }
        return;
    }
    // Reached with nothing left to make; the controller still waits for the last enemy to go.
    if (o.w(alive) != 0) return;
    o.set_b(obj::routine, 4);
    // The first decrement belongs to this same frame, so routine 4 finds 119 and the whole pause
    // is 120 frames.
    o.set_w(ambush_time, 120);
    decrement(o, ambush_time);
}

}  // namespace

// Setup runs on into wave_run in the same call. The slot address is held in o and written back to
// A0 at the end, since the routines called in between may use that register.
void wave_controller_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0:
        o.set_b(obj::routine, 2);
        o.set_w(alive, 0);
        o.set_w(defeated, 0);
        o.set_w(most, 2);
        o.set_w(delay, 240);
        o.set_w(to_make, 4095);
        o.set_w(ambush_wait, kAmbushFrames);
        o.set_w(ambushers, 0);
        o.set_w(ambush_time, 0);
        for (int i = 0; i < kAmbusherEntries; ++i) m68k_write_l(ambusher_entry(i), 0);
        wave_run(o);
        break;
    case 2: wave_run(o); break;
    default: o.free_own_half(); break;
    }
    M68kRegs.A0 = o.at();
}

// With no active player nothing advances, the closing countdown included; the controller picks up
// where it stopped once someone is playing.
void timed_wave_update() {
    const StageObject o(M68kRegs.A0);
    const int n = players_1_to_3();
    if (n != 0) {
        o.set_b(quota, static_cast<uint8_t>(n));
        switch (o.b(obj::routine)) {
        case 0:
            o.set_b(obj::routine, 2);
            o.set_w(most, 0);
            o.set_w(alive, 0);
            o.set_w(players, 3);
            o.set_w(delay, 120);
            o.set_w(ambush_wait, 240);
            timed_run(o, n);
            break;
        case 2: timed_run(o, n); break;
        case 4:
            if (o.w(ambush_time) != 0) o.set_w(ambush_time, o.w(ambush_time) - 1);
            if (o.w(ambush_time) == 0) {
                a5_wb(kStageCleared, 1);
                o.free_own_half();
            }
            break;
        default: o.free_own_half(); break;
        }
    }
    M68kRegs.A0 = o.at();
}

// Reuses the shared cells in its own way: most is the gap in frames before the next enemy, and
// to_make counts upwards from 1.
void side_spawner_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0:
        o.set_b(obj::routine, 2);
        o.set_w(alive, 0);
        o.set_w(most, 0);
        o.set_w(quota, 16);
        o.set_w(to_make, 1);
        break;
    case 2: {
        // The gap runs down only while no enemy is alive, so its 60 frames begin after the last
        // one has gone rather than at its spawn.
        if (a5_b(kFreezeByte) != 0 || o.w(alive) != 0) break;
        if (o.w(most) != 0) {
            o.set_w(most, o.w(most) - 1);
            break;
        }
        const uint32_t slot = slot_take(obj_alloc_a_high, obj_alloc_a_low);
        if (slot == 0) break;
        o.set_w(most, 60);
        o.set_w(alive, o.w(alive) + 1);
        o.set_w(to_make, o.w(to_make) + 1);
        obj_set_b(slot, obj::active, 1);
        obj_set_w(slot, obj::type, kSideEnemy);
        obj_set_w(slot, 72, 1);
        obj_set_b(slot, 54, 4);
        const uint32_t chooser_at = o.l(chooser);
        // The chooser address is tested for zero and for lying wholly inside the memory image
        // before its flip byte is read; failing either test means the enemy comes from the right.
        const bool from_left =
            chooser_at != 0 && image_contains(chooser_at, kObjectBytes) && obj_b(chooser_at, obj::flip) != 0;
        obj_set_w(slot, obj::x_pixel, static_cast<uint16_t>(camera_x() + (from_left ? kSideLeftX : kSideRightX)));
        obj_set_w(slot, obj::z_pixel,
                  static_cast<uint16_t>(camera_y() + kSideDepths[random_draw(kRandom22, 20105) & 7]));
        obj_set_l(slot, obj::y, 0);
        obj_set_l(slot, 88, o.at());
        obj_set_l(slot, chooser, chooser_at);
        // The count starts at 1, so the 31st spawn brings it to 32 and selects routine 4, whose
        // default case frees the controller on the next call.
        if (o.w(to_make) >= kSideSpawnerEnd) o.set_b(obj::routine, 4);
        break;
    }
    default: o.free_own_half(); break;
    }
    M68kRegs.A0 = o.at();
}

}  // namespace tallowmere
