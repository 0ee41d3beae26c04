// Wave groups B and C, the flying squads that steer by 16 headings: a B
// member flies a fixed path of headings; a C member flies in to a place on
// the screen, hovers, then turns towards the nearer craft and dives at it.
#include <cstdint>

#include "games/pellam/data/enemy_looks.h"
#include "games/pellam/program/enemies/enemy_paths.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Row h (1..16) moves 2 pixels a frame at (h - 1) x 22.5 degrees: X = the
// nearest integer to 512 cos, Y = minus the nearest to 512 sin (1/256 pixel).
constexpr int16_t kDirX[16] = {512, 473, 362, 196, 0, -196, -362, -473, -512, -473, -362, -196, 0, 196, 362, 473};
constexpr int16_t kDirY[16] = {0, -196, -362, -473, -512, -473, -362, -196, 0, 196, 362, 473, 512, 473, 362, 196};

struct MotionTable {
    uint8_t rows[17 * 5];
};

constexpr MotionTable make_motion(bool scrolling) {
    MotionTable t{};
    for (int h = 0; h <= 16; ++h) {
        int dx = h == 0 ? 0 : kDirX[h - 1];
        const int dy = h == 0 ? 0 : kDirY[h - 1];
        // While the screen scrolls every X addend has the scroll speed on top,
        // except row 7, whose addend is -217 rather than -221.
        if (scrolling) dx = h == 7 ? -217 : dx + kScrollSpeed;
        const uint32_t x24 = static_cast<uint32_t>(dx) & 0xFFFFFF;
        const uint16_t y16 = static_cast<uint16_t>(dy);
        uint8_t* r = t.rows + 5 * h;
        r[0] = static_cast<uint8_t>(x24 >> 16);
        r[1] = static_cast<uint8_t>(x24 >> 8);
        r[2] = static_cast<uint8_t>(x24);
        r[3] = static_cast<uint8_t>(y16 >> 8);
        r[4] = static_cast<uint8_t>(y16);
    }
    return t;
}

constexpr MotionTable kScrolling = make_motion(true);
constexpr MotionTable kHeld = make_motion(false);

// The two-entry table both groups keep in `motion`: the scrolling table, the
// held one (4-byte references, filled on first use).
uint8_t g_motion_pair[8];
const uint8_t* motion_pair() {
    if (ref_field(g_motion_pair) == nullptr) {
        set_ref_field(g_motion_pair, kScrolling.rows);
        set_ref_field(g_motion_pair + 4, kHeld.rows);
    }
    return g_motion_pair;
}

// Wave C's looping figure for heading 1.
const uint8_t kHeading1Figure[10] = {0x10, 0x99, 3, 0x11, 0x99, 3, 0x12, 0x99, 0x83, 9};

// Hover time by (aggression high byte >> 4) AND 3.
const uint8_t kHoverTime[4] = {240, 216, 192, 168};

const Explosion kExplosionB = {looks::kExplosionB, looks::kBonusB, false};
const Explosion kExplosionC = {looks::kExplosionC, looks::kBonusC, false};

// ---------------------------------------------------------------------------
// Wave B

void tr_wave_b_destroyed();
void tr_wave_b_action0();
void tr_wave_b_action1();
void tr_wave_b_action2();
void tr_wave_b_start();
void tr_wave_b_wait();
void tr_wave_b_fly();
void tr_explode_start_b() { explode_start(kExplosionB, false); }
void tr_explode_count_b() { explode_count(); }
void tr_vanish_b() { explode_vanish(); }
void tr_free_b() { explode_free(mem.live_b); }
void tr_explode_alt_b() { explode_start(kExplosionB, true); }

const Routine kTableB[16] = {
    tr_wave_b_destroyed, tr_wave_b_action0, tr_wave_b_action1, tr_wave_b_action2,
    tr_destroyed_begin,  tr_nothing,        tr_destroyed_show, tr_nothing,
    tr_wave_b_start,     tr_wave_b_wait,    tr_wave_b_fly,     tr_explode_start_b,
    tr_explode_count_b,  tr_vanish_b,       tr_free_b,         tr_explode_alt_b,
};

void tr_wave_b_destroyed() {
    run_step(kTableB + 4, 4);
    tr_exit_wave_b();
}
void tr_wave_b_action0() { run_step(kTableB + 8, 2); }
void tr_wave_b_action1() { run_step(kTableB + 10, 1); }
void tr_wave_b_action2() { run_step(kTableB + 11, 5); }

void tr_wave_b_start() {
    set_ref_field(cpu.x + obj::kMotion, motion_pair());
    start_script(looks::kWaveBFigure[kWaveBPathTable[0][0] - 1]);
    const uint8_t path = field(obj::kSaved);
    set_ref_field(cpu.x + obj::kWavePath, kWaveBPathTable[path < kWaveBPaths ? path : 0]);
    field(obj::kWavePathDelay) = 0;
    tr_path_step();
    ++mem.live_b;
    set_step(1);
    tr_wave_b_wait();
}

// Waits `timer` frames at the right edge (drifting while the screen scrolls),
// then becomes live in action 1.
void wait_then_live() {
    if (field(obj::kTimer) == 0) {
        field(obj::kState) = 1;
        set_action(static_cast<uint8_t>(action_number() + 1), 0);
        return;
    }
    --field(obj::kTimer);
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
}

void tr_wave_b_wait() { wait_then_live(); }

void tr_wave_b_fly() {
    tr_move_heading_scrolled();
    tr_path_step();
    tr_exit_wave_b();
    if (field(obj::kHeading) & 0x80) set_action(2, 2);
}

// ---------------------------------------------------------------------------
// Wave C

void tr_wave_c_destroyed();
void tr_wave_c_action0();
void tr_wave_c_action1();
void tr_wave_c_action2();
void tr_wave_c_action3() {}
void tr_wave_c_action4();
void tr_wave_c_start();
void tr_wave_c_wait();
void tr_wave_c_fly_in();
void tr_wave_c_hover_start();
void tr_wave_c_hover();
void tr_wave_c_aim();
void tr_wave_c_dive();
void tr_explode_start_c() { explode_start(kExplosionC, false); }
void tr_explode_count_c() { explode_count(); }
void tr_vanish_c() { explode_vanish(); }
void tr_free_c() { explode_free(mem.live_c); }
void tr_explode_alt_c() { explode_start(kExplosionC, true); }

const Routine kTableC[17] = {
    tr_wave_c_destroyed, tr_wave_c_action0,     tr_wave_c_action1, tr_wave_c_action2, tr_wave_c_action3,
    tr_wave_c_action4,   tr_destroyed_begin,    tr_nothing,        tr_destroyed_show, tr_nothing,
    tr_wave_c_start,     tr_wave_c_wait,        tr_wave_c_fly_in,  tr_wave_c_hover_start,
    tr_wave_c_hover,     tr_wave_c_aim,         tr_wave_c_dive,
};
const Routine kTableC2[5] = {
    tr_explode_start_c, tr_explode_count_c, tr_vanish_c, tr_free_c, tr_explode_alt_c,
};

void tr_wave_c_destroyed() {
    run_step(kTableC + 6, 4);
    tr_exit_wave_c();
}
void tr_wave_c_action0() { run_step(kTableC + 10, 2); }
void tr_wave_c_action1() { run_step(kTableC + 12, 1); }
void tr_wave_c_action2() { run_step(kTableC + 13, 4); }
void tr_wave_c_action4() { run_step(kTableC2, 5); }

// The figure of the record's heading; nothing at heading 0.
void tr_heading_script() {
    const uint8_t h = field(obj::kHeading);
    if (h == 0) return;
    start_script(h == 1 ? kHeading1Figure : pick(looks::kWaveCFigure, h - 2u));
}

void tr_wave_c_start() {
    set_ref_field(cpu.x + obj::kMotion, motion_pair());
    tr_heading_script();
    ++mem.live_c;
    set_step(1);
    tr_wave_c_wait();
}

void tr_wave_c_wait() { wait_then_live(); }

void tr_wave_c_fly_in() {
    tr_move_heading_scrolled();
    const int16_t d = static_cast<int16_t>(be16(mem.camera_x) + be16(cpu.x + obj::kGoalX) - be16(cpu.x + obj::kX));
    if (d >= -4 && d <= 4) set_action(static_cast<uint8_t>(action_number() + 1), 0);
}

void tr_wave_c_hover_start() {
    field(obj::kHeading) = 0;
    field(obj::kTimer) = kHoverTime[(mem.aggression[0] >> 4) & 3];
    set_step(1);
}

void tr_wave_c_hover() {
    tr_move_heading_scrolled();
    if (--field(obj::kTimer) == 0) set_step(2);
}

void tr_wave_c_aim() {
    // The members of a squad aim on different frames.
    if (((mem.work[0] - 1 + mem.frame_count[1]) & 7) != 0) return;
    tr_pick_target();
    set_ref_field(cpu.x + obj::kTarget, cpu.y);
    tr_heading_to_target();
    tr_heading_script();
    field(obj::kTimer) = 24;
    set_step(3);
}

void tr_wave_c_dive() {
    tr_move_heading_scrolled();
    tr_exit_wave_c_low();
    tr_exit_wave_c();
}

}  // namespace

void tr_run_wave_b() { run_group(mem.wave_b, kWaveB, kTableB, 16, nullptr); }
void tr_run_wave_c() { run_group(mem.wave_c, kWaveC, kTableC, 17, nullptr); }

}  // namespace pellam
