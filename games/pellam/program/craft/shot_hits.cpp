// The shot scans and what a hit does to each group.
#include "games/pellam/program/craft/shot_hits.h"

#include "games/pellam/program/core/collision.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "games/pellam/program/craft/wall_scripts.h"
#include "shell/save/system_data.h"

namespace pellam {

namespace {

constexpr uint8_t kAddScore = 4;
// These numbers go to cheat_is_on, which is asked again at each hit, so switching a cheat takes
// effect from the next hit.
constexpr uint8_t kCheatScoreTable = 0, kCheatDoubleDamage = 4;
constexpr uint8_t kCheatScoreOffset = 52;

// A closed range of differences.
struct Range {
    // Both ends belong to the range: {-7, 7} accepts 15 values.
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};

enum class Candidate { kWave, kLarge, kGround };

bool is_candidate(const uint8_t* rec, Candidate kind) {
    switch (kind) {
    case Candidate::kWave:
        // A hit that kills sets state 2, so the dead member drops out of later scans while its
        // death action runs. A wave A member with hit points left stays in state 1 and can be hit
        // again.
        return rec[obj::kState] == 1 && rec[obj::kAction] < 0x80;
    case Candidate::kLarge:
        return rec[obj::kState] == 1;
    case Candidate::kGround:
        return (rec[ground::kFlags] & 0x02) != 0;
    }
    return false;
}

// One scan of a group against the shot in y: the reference point once, then
// every candidate whose offset point (+8, +8) lies in the box runs the
// contact routine with the record in x. A scan that stops ends at the first
// contact that reports a hit in carry.
struct Scan {
    uint8_t* records;
    int count;
    int stride;
    int y_field, x_field;   // the candidate's Y and X fields
    // The candidate's own point is fixed at +8, +8, so these offsets shift the box. With ref_dy 6
    // and a box of -8 to 8, a record matches when its Y minus the shot's Y is -10 to 6.
    int ref_dy, ref_dx;     // offsets of the shot's reference point
    Candidate candidate;
    Range dy, dx;
    // X differences 256 apart then look the same: 0x0104 counts as 4.
    bool dx_low_byte;       // only the low byte of the X difference counts
    bool stops;
    Routine hit;
};

void run_scan(const Scan& s) {
    uint8_t* shot = cpu.y;
    tr_clear_carry();
    // The shot's state is tested once, before the loop. A scan that doesn't stop therefore goes on
    // with a shot that has already hit, and the same shot can hit several records.
    if (shot[obj::kState] != 1) return;
    const uint8_t ref_y = static_cast<uint8_t>(shot[obj::kY] + s.ref_dy);
    const uint16_t ref_x = static_cast<uint16_t>(be16(shot + obj::kX) + s.ref_dx);
    mem.work[1] = static_cast<uint8_t>(ref_x >> 8);
    mem.work[2] = static_cast<uint8_t>(ref_x);
    mem.work[3] = ref_y;
    for (int i = 0; i < s.count; ++i) {
        // Counts down from the group's size to 1, beside the reference point kept in work 1 to 3.
        mem.work[0] = static_cast<uint8_t>(s.count - i);
        uint8_t* rec = s.records + i * s.stride;
        if (!is_candidate(rec, s.candidate)) continue;
        // The byte difference wraps, so points on either side of the 255 to 0 edge are still
        // close: record Y 250 and reference 2 give 256, which is 0.
        const int dy = static_cast<int8_t>(rec[s.y_field] + 8 - ref_y);
        const uint16_t dx16 = static_cast<uint16_t>(be16(rec + s.x_field) + 8 - ref_x);
        const int dx = s.dx_low_byte ? static_cast<int8_t>(dx16) : static_cast<int16_t>(dx16);
        if (!s.dy.holds(dy) || !s.dx.holds(dx)) continue;
        cpu.x = rec;
        cpu.y = shot;
        // Cleared before each contact so that carry afterwards tells only what this contact
        // reported. The shot is put back into y for the next round whatever the contact left
        // there.
        tr_clear_carry();
        s.hit();
        cpu.y = shot;
        if (s.stops && cpu.carry) return;
    }
    // Reached when no contact stopped the scan; the caller sees no hit, even if a scan like group
    // D's has hit something.
    tr_clear_carry();
}

Scan wave_scan(uint8_t* records, int count, int ref_dy, Range box, bool low_byte, bool stops, Routine hit) {
    // The X offset 8 cancels the candidate's +8, so the X test compares the two X fields directly.
    // The one box serves both axes.
    return {records, count, kObjectRecordSize, obj::kY, obj::kX, ref_dy, 8, Candidate::kWave,
            box,     box,   low_byte,          stops,   hit};
}

constexpr Range kBoxA{-7, 7}, kBox{-8, 8};

uint8_t pass_owner() { return (mem.pass_player_bit & 0x80) ? 1 : 0; }

// Writes two bytes at once, the action first and its step second: 0x0204 is action 2 at step 4.
void set_action(uint8_t* rec, uint16_t action) { set_be16(rec + obj::kAction, action); }

void aggression_add(uint16_t increment) {
    cpu.d = increment;
    tr_aggression_add();
}

// Marks the shot in y as hit: state 2, action 2 (its end display).
void shot_hit(uint8_t* shot) {
    // Leaving state 1 is what keeps this shot out of the scans that follow.
    shot[obj::kState] = 2;
    set_action(shot, 0x0200);
}

// Hit points after a hit: 2 less under the double-damage cheat when there
// are 2 or more, else 1 less (asked at every hit).
uint8_t damaged(uint8_t hits) {
    // The test for 2 or more keeps the result from passing below 0: 3 becomes 1, 2 becomes 0 and 1
    // becomes 0. Hits must be at least 1 on entry, since 0 would wrap to 255.
    const bool double_damage = cheat_is_on(kCheatDoubleDamage) != 0 && hits >= 2;
    return static_cast<uint8_t>(hits - (double_damage ? 2 : 1));
}

// A hit on a member of groups B to I, by the group's numbers.
struct GroupHit {
    // Action and step in one word, as set_action takes them; bonus_action replaces it for the last
    // of a squad.
    uint16_t action;
    uint8_t score;
    Routine sound;
    uint16_t aggression;
    uint8_t* squad;  // null: no squad bonus
    uint16_t bonus_action;
    uint8_t bonus_score;
    uint16_t bonus_aggression;
    bool keeps_owner;
    bool reports_hit;
};

void group_hit(const GroupHit& g) {
    // Both records are held here because the calls below load the cpu registers with their own
    // arguments; x and y are restored from them at the end.
    uint8_t* target = cpu.x;
    uint8_t* shot = cpu.y;
    target[obj::kState] = 2;
    shot_hit(shot);
    set_action(target, g.action);
    queue_add_score(g.score, true);
    g.sound();
    if (!g.keeps_owner) target[obj::kOwner] = pass_owner();
    aggression_add(g.aggression);
    if (g.squad != nullptr) {
        // The value before the decrement decides, so the bonus falls on the change from 1 to 0 and
        // is paid once per squad count.
        const uint8_t before = *g.squad;
        *g.squad = static_cast<uint8_t>(before - 1);
        if (before == 1) {
            // The bonus score and aggression come on top of the normal ones. The last member of
            // group B queues scores 22 and 20 and adds 51 twice, and its action starts at step 4
            // instead of 0.
            set_action(target, g.bonus_action);
            queue_add_score(g.bonus_score, true);
            tr_sound_cmd_14();
            aggression_add(g.bonus_aggression);
        }
    }
    cpu.x = target;
    cpu.y = shot;
    if (g.reports_hit) {
        // Carry is settled last because run_scan reads it as soon as the contact returns.
        tr_hit_stop();
    } else {
        tr_clear_carry();
    }
}

}  // namespace

const uint8_t large_score_table[kLargeKinds * kLargeColumns] = {
    27, 28, 30,  // kind 0
    28, 29, 32,  // kind 1
    29, 30, 37,  // kind 2
    30, 31, 38,  // kind 3
};

void queue_add_score(uint8_t n, bool cheat_offset) {
    uint8_t index = n;
    // The highest index used here, 48, becomes 100 under the cheat. That stays below 128, so bit 7
    // remains free for the player bit.
    if (cheat_offset && cheat_is_on(kCheatScoreTable) != 0) index = static_cast<uint8_t>(index + kCheatScoreOffset);
    cpu.a = kAddScore;
    cpu.b = static_cast<uint8_t>(index | mem.pass_player_bit);
    tr_queue_command();
}

// ---- Scans ----------------------------------------------------------------------

void tr_shot_scan_wave_a() { run_scan(wave_scan(mem.wave_a, kWaveA, 6, kBoxA, false, true, tr_shot_hit_wave_a)); }
void tr_shot_scan_wave_b() { run_scan(wave_scan(mem.wave_b, kWaveB, 6, kBox, false, true, tr_shot_hit_wave_b)); }
void tr_shot_scan_wave_c() { run_scan(wave_scan(mem.wave_c, kWaveC, 6, kBox, false, true, tr_shot_hit_wave_c)); }
// Doesn't stop, so one shot can take several members of group D in a single pass.
void tr_shot_scan_wave_d() { run_scan(wave_scan(mem.wave_d, kWaveD, 7, kBox, false, false, tr_shot_hit_wave_d)); }
void tr_shot_scan_wave_e() { run_scan(wave_scan(mem.wave_e, kWaveE, 5, kBox, false, true, tr_shot_hit_wave_e)); }
void tr_shot_scan_wave_f() { run_scan(wave_scan(mem.wave_f, kWaveF, 5, kBox, false, true, tr_shot_hit_wave_f)); }
void tr_shot_scan_wave_g() { run_scan(wave_scan(mem.wave_g, kWaveG, 5, kBox, true, true, tr_shot_hit_wave_g)); }
void tr_shot_scan_wave_h() { run_scan(wave_scan(mem.wave_h, kWaveH, 5, kBox, false, true, tr_shot_hit_wave_h)); }
void tr_shot_scan_wave_i() { run_scan(wave_scan(mem.wave_i, kWaveI, 5, kBox, false, true, tr_shot_hit_wave_i)); }

void tr_shot_scan_large() {
    // With no shot offset, the box takes shots from 11 above to 28 below the record's Y, and from
    // 12 left to 28 right of its X.
    run_scan({mem.large_enemies, kLargeEnemies, kLargeEnemyRecordSize, obj::kY, obj::kX, 0, 0, Candidate::kLarge,
              Range{-20, 19}, Range{-20, 20}, false, true, tr_shot_hit_large});
}

void tr_shot_scan_ground() {
    // The Y offsets cancel, leaving a plain difference of -10 to 10. In X the shot may lie from 8
    // left to 14 right of the record.
    run_scan({mem.ground_objects, kGroundObjects, kGroundRecordSize, ground::kY, ground::kX, 8, 5,
              Candidate::kGround, Range{-10, 10}, Range{-11, 11}, false, false, tr_shot_ground_dispatch});
}

void tr_shot_vs_large_shots() {
    uint8_t* shot = cpu.x;
    tr_clear_carry();
    if (shot[obj::kState] != 1) return;
    for (int i = 0; i < kLargeShots; ++i) {
        uint8_t* rec = mem.large_shots + i * kObjectRecordSize;
        if (!is_candidate(rec, Candidate::kWave)) continue;
        // Neither side gets an offset here, and the shot is in x rather than y, so run_scan can't
        // serve this test.
        const int dy = static_cast<int8_t>(shot[obj::kY] - rec[obj::kY]);
        const int dx = static_cast<int16_t>(be16(shot + obj::kX) - be16(rec + obj::kX));
        if (!Range{-7, 7}.holds(dy) || !Range{-9, 9}.holds(dx)) continue;
        cpu.u = rec;
        // Both shots leave state 1 together, so neither can be matched again.
        shot[obj::kState] = 2;
        rec[obj::kState] = 2;
        set_action(rec, 0x0300);
        set_action(shot, 0x0200);
        queue_add_score(48, true);
        cpu.x = shot;
        tr_hit_stop();
        return;
    }
    // Carry is still clear from the start, which reports that nothing was hit.
    cpu.x = shot;
}

// ---- Contacts -------------------------------------------------------------------

void tr_shot_hit_wave_a() {
    uint8_t* target = cpu.x;
    uint8_t* shot = cpu.y;
    shot_hit(shot);
    tr_sound_cmd_07();
    const uint8_t hits = damaged(target[obj::kHits]);
    target[obj::kHits] = hits;
    if (hits != 0) {
        // Set only when exactly one hit point is left. Double damage can step past it: 4 goes to 2
        // and then to 0.
        if (hits == 1) target[obj::kFlag3] = 1;
    } else {
        target[obj::kState] = 2;
        set_action(target, 0x0500);
        target[obj::kOwner] = pass_owner();
        queue_add_score(43, true);
        tr_sound_cmd_06();
        aggression_add(51);
    }
    cpu.x = target;
    cpu.y = shot;
    tr_hit_stop();
}

void tr_shot_hit_wave_b() {
    group_hit({0x0200, 22, tr_sound_cmd_13, 51, &mem.squad_left_b, 0x0204, 20, 51, false, true});
}
void tr_shot_hit_wave_c() {
    group_hit({0x0400, 23, tr_sound_cmd_13, 64, &mem.squad_left_c, 0x0404, 19, 64, false, true});
}
// No squad counter, and carry is left clear, in keeping with its scan that doesn't stop.
void tr_shot_hit_wave_d() { group_hit({0x0300, 24, tr_sound_cmd_12, 76, nullptr, 0, 0, 0, false, false}); }
void tr_shot_hit_wave_e() {
    group_hit({0x0600, 34, tr_sound_cmd_13, 25, &mem.squad_left_e, 0x0604, 20, 64, false, true});
}
void tr_shot_hit_wave_f() {
    group_hit({0x0600, 33, tr_sound_cmd_13, 51, &mem.squad_left_f, 0x0604, 36, 76, false, true});
}
void tr_shot_hit_wave_g() {
    group_hit({0x0400, 35, tr_sound_cmd_12, 64, &mem.squad_left_g, 0x0404, 19, 64, false, true});
}
void tr_shot_hit_wave_h() {
    group_hit({0x0100, 25, tr_sound_cmd_12, 51, &mem.squad_left_h, 0x0104, 19, 64, false, true});
}
// The only group that leaves the owner field as it was; it has no squad bonus either.
void tr_shot_hit_wave_i() { group_hit({0x0300, 26, tr_sound_cmd_13, 51, nullptr, 0, 0, 0, true, true}); }

void tr_shot_hit_large() {
    uint8_t* target = cpu.x;
    uint8_t* shot = cpu.y;
    shot_hit(shot);
    tr_sound_cmd_07();
    // Set on every hit, the last one included.
    target[large::kHitFlash] = 1;
    target[large::kHitPoints] = damaged(target[large::kHitPoints]);
    if (target[large::kHitPoints] == 0) {
        target[obj::kState] = 2;
        set_action(target, 0x0200);
        target[obj::kOwner] = pass_owner();
        // Kind and column come from the generators; a value past the table
        // takes its last row or column.
        const int kind = target[large::kKind] < kLargeKinds ? target[large::kKind] : kLargeKinds - 1;
        // Kind 2 with column 1 reads entry 3 * 2 + 1 = 7, which is score index 30.
        const int column = target[obj::kFlag3] < kLargeColumns ? target[obj::kFlag3] : kLargeColumns - 1;
        queue_add_score(large_score_table[kLargeColumns * kind + column], true);
        aggression_add(128);
    }
    cpu.x = target;
    cpu.y = shot;
    tr_hit_stop();
}

namespace {

void ground_no_effect() {}

// Handlers by ground-object type: 0 and 1 nothing, 2 the wall, 3 nothing.
const Routine kShotGroundHandlers[4] = {ground_no_effect, ground_no_effect, tr_shot_hit_wall, ground_no_effect};

}  // namespace

void tr_shot_ground_dispatch() {
    uint8_t* rec = cpu.x;
    if ((rec[ground::kFlags] & 0x02) == 0) return;
    tr_dispatch(kShotGroundHandlers, rec[ground::kType]);
    cpu.x = rec;
    // A ground contact never reports a hit, whatever its handler left in carry.
    tr_clear_carry();
}

void tr_shot_hit_wall() {
    uint8_t* wall = cpu.x;
    uint8_t* shot = cpu.y;
    // Skips one whole 4-byte entry. It must come before the offset is read below: a wall at step
    // 8, its last intact look, moves to 12, the first broken phase, and pays at this hit.
    if (cheat_is_on(kCheatDoubleDamage) != 0) wall[ground::kScriptStep] = static_cast<uint8_t>(wall[ground::kScriptStep] + 4);
    wall[ground::kCounter] = 4;
    shot_hit(shot);
    // The script step the wall reads next: a broken phase pays the wall's
    // score. A script number or step outside the four scripts reads nothing.
    const uint8_t number = wall[ground::kScript];
    const uint8_t offset = wall[ground::kScriptStep];
    // The bounds are tested before the table is read. In the shown scripts the entries at 12, 16,
    // 20, 24 and 28 carry the broken flags; the loop mark at 36 doesn't match and pays nothing.
    if (number < kWallScripts && offset < kWallScriptBytes && wall_scripts[number][offset] == kWallBroken)
        queue_add_score(47, true);
    cpu.x = wall;
    cpu.y = shot;
}

}  // namespace pellam
