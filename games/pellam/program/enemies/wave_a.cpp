// Wave group A: sixteen members that wait at the right edge while the screen
// scrolls, enter, and then drift, run or zig-zag until they leave over the
// left edge or are shot down.
#include "games/pellam/program/enemies/wave_a.h"

#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Motion: row 0 still, row 1 X + 0.375 pixel, row 2 still, row 3 X - 0.375.
const uint8_t kMotion[4 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x60, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
    0xFF, 0xFF, 0xA0, 0x00, 0x00,
};

// Spinning: codes 0x8F down to 0x88, two calls each, looping.
const uint8_t kSpin[25] = {
    0x8F, 0xCA, 1, 0x8E, 0xCA, 1, 0x8D, 0xCA, 1, 0x8C, 0xCA, 1,
    0x8B, 0xCA, 1, 0x8A, 0xCA, 1, 0x89, 0xCA, 1, 0x88, 0xCA, 0x81, 24,
};
// Damaged: codes 0x97 down to 0x90, two calls each, looping.
const uint8_t kDamaged[25] = {
    0x97, 0xCA, 1, 0x96, 0xCA, 1, 0x95, 0xCA, 1, 0x94, 0xCA, 1,
    0x93, 0xCA, 1, 0x92, 0xCA, 1, 0x91, 0xCA, 1, 0x90, 0xCA, 0x81, 24,
};
// Explosion by owner: codes 0x98 to 0x9C, two calls each, then 0x31 held in
// the owner's colour.
const uint8_t kExplosion0[19] = {
    0x98, 0xCA, 1, 0x99, 0xCA, 1, 0x9A, 0xCA, 1, 0x9B, 0xCA, 1, 0x9C, 0xCA, 1, 0x31, 0xC4, 0xFF, 3,
};
const uint8_t kExplosion1[19] = {
    0x98, 0xCA, 1, 0x99, 0xCA, 1, 0x9A, 0xCA, 1, 0x9B, 0xCA, 1, 0x9C, 0xCA, 1, 0x31, 0xC3, 0xFF, 3,
};
const uint8_t* const kExplosionScripts[2] = {kExplosion0, kExplosion1};
const Explosion kExplosion = {kExplosionScripts, kExplosionScripts, false};

// The action a member takes once it has entered, by its next-action index.
const uint8_t kNextAction[4] = {2, 3, 4, 0};

void tr_wave_a_destroyed();
void tr_wave_a_action0();
void tr_wave_a_action1();
void tr_wave_a_action2();
void tr_wave_a_action3();
void tr_wave_a_action4();
void tr_wave_a_action5();
void tr_wave_a_start();
void tr_wave_a_wait();
void tr_wave_a_enter();
void tr_wave_a_drift_start();
void tr_wave_a_drift();
void tr_wave_a_run_start();
void tr_wave_a_run();
void tr_wave_a_zigzag_start();
void tr_wave_a_zigzag_back();
void tr_wave_a_zigzag_forth();
void tr_explode_start_a();
void tr_explode_count_a();
void tr_free_a();

const Routine kTable[14] = {
    tr_wave_a_destroyed, tr_wave_a_action0, tr_wave_a_action1, tr_wave_a_action2, tr_wave_a_action3,
    tr_wave_a_action4,   tr_wave_a_action5, tr_destroyed_begin, tr_nothing,       tr_destroyed_show,
    tr_nothing,          tr_wave_a_start,   tr_wave_a_wait,     tr_wave_a_enter,
};
const Routine kTable2[10] = {
    tr_wave_a_drift_start, tr_wave_a_drift,          tr_wave_a_run_start,   tr_wave_a_run,
    tr_wave_a_zigzag_start, tr_wave_a_zigzag_back,   tr_wave_a_zigzag_forth, tr_explode_start_a,
    tr_explode_count_a,    tr_free_a,
};

void tr_wave_a_destroyed() {
    run_step(kTable + 7, 4);
    tr_exit_wave_a();
}
void tr_wave_a_action0() { run_step(kTable + 11, 3); }
void tr_wave_a_action1() { run_step(kTable + 12, 2); }
void tr_wave_a_action2() { run_step(kTable2 + 0, 2); }
void tr_wave_a_action3() { run_step(kTable2 + 2, 2); }
void tr_wave_a_action4() {
    run_step(kTable2 + 4, 3);
    tr_exit_wave_a();
}
void tr_wave_a_action5() { run_step(kTable2 + 7, 3); }

void tr_wave_a_start() {
    field(obj::kState) |= 2;
    field(obj::kHits) = 5;
    set_be16(cpu.x + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 248));
    set_ref_field(cpu.x + obj::kMotion, kMotion);
    // Neighbours start at different frames, so they turn out of step.
    start_script(kSpin + 3 * (mem.work[0] & 3));
    ++mem.live_a;
    set_action(1, 0);
    tr_wave_a_wait();
}

void tr_wave_a_wait() {
    if (field(obj::kTimer) == 0) {
        next_step();
        return;
    }
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
    if ((mem.frame_count[1] & 0x1F) == 0) --field(obj::kTimer);
}

void tr_wave_a_enter() {
    tr_move_heading();
    if (screen_x16() >= 246) return;
    const uint8_t next = field(obj::kNextAction);
    set_action(next < 4 ? kNextAction[next] : kNextAction[0], 0);
    field(obj::kState) = 1;
}

void tr_wave_a_drift_start() {
    field(obj::kHeading) = 0;
    set_step(1);
    tr_wave_a_drift();
}
void tr_wave_a_drift() {
    tr_move_heading();
    tr_exit_wave_a();
}
void tr_wave_a_run_start() {
    field(obj::kHeading) = 3;
    set_step(1);
    tr_wave_a_run();
}
void tr_wave_a_run() {
    tr_move_heading();
    tr_exit_wave_a();
}

void tr_wave_a_zigzag_start() {
    field(obj::kHeading) = 3;
    set_be16(cpu.x + obj::kTurnX, be16(cpu.x + obj::kX));
    set_step(1);
    tr_wave_a_zigzag_back();
}
void tr_wave_a_zigzag_back() {
    tr_move_heading();
    if (static_cast<uint16_t>(be16(cpu.x + obj::kTurnX) - be16(cpu.x + obj::kX)) > 48) {
        set_be16(cpu.x + obj::kTurnX, be16(cpu.x + obj::kX));
        field(obj::kHeading) = 1;
        set_step(2);
    }
}
void tr_wave_a_zigzag_forth() {
    tr_move_heading();
    if (static_cast<uint16_t>(be16(cpu.x + obj::kX) - be16(cpu.x + obj::kTurnX)) > 24) {
        set_be16(cpu.x + obj::kTurnX, be16(cpu.x + obj::kX));
        field(obj::kHeading) = 3;
        set_step(1);
    }
}

void tr_explode_start_a() { explode_start(kExplosion, false); }
void tr_explode_count_a() { explode_count(); }
void tr_free_a() { explode_free(mem.live_a); }

}  // namespace

void tr_hit_flash() {
    if (action_number() >= 0x80 || field(obj::kFlag3) == 0) return;
    field(obj::kFlag3) = 0;
    start_script(kDamaged);
}

void tr_run_wave_a() { run_group(mem.wave_a, kWaveA, kTable, 14, tr_hit_flash); }

}  // namespace pellam
