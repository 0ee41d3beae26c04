// Pad states read from the pad buffers, the vibration patterns' priorities,
// the ramp of a running vibration, a hit's routing to the pads, and the
// fighters' hit check.
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/tests/frame/frame_fixture.h"

namespace galvo {
namespace {

void set_buttons(uint8_t* b, uint16_t pressed) {
    const uint16_t word = static_cast<uint16_t>(~pressed);
    b[2] = static_cast<uint8_t>(word >> 8);
    b[3] = static_cast<uint8_t>(word);
}

// A present digital (0x41) or analog (0x73) pad gives its buttons; a missing
// pad or another type gives none. New presses are those not held before.
TEST_F(FrameTest, PadStatesFromThePadBuffers) {
    struct Case {
        const char* what;
        uint8_t status, type;
        uint16_t held_first, held_second;
        PadState want;
    };
    const uint16_t cross = 0x0040, start = 0x0800, left = 0x8000;
    const Case cases[] = {
        {"digital", 0, 0x41, cross, cross | start, {cross | start, cross, start, cross}},
        {"analog", 0, 0x73, left, 0, {0, left, 0, left}},
        {"no pad", 0xFF, 0x41, cross, cross, {0, 0, 0, 0}},
        {"another type", 0, 0x12, cross, cross, {0, 0, 0, 0}},
    };
    on_display([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            pads_present();
            pad_states[0] = pad_states[1] = PadState{};
            pad_buffers[1][0] = c.status;
            pad_buffers[1][1] = c.type;
            set_buttons(pad_buffers[1], c.held_first);
            set_buttons(pad_buffers[0], 0x0001);
            pad_state_read();
            set_buttons(pad_buffers[1], c.held_second);
            pad_state_read();
            const PadState& p = pad_states[1];
            EXPECT_EQ(p.held, c.want.held);
            EXPECT_EQ(p.previous_held, c.want.previous_held);
            EXPECT_EQ(p.pressed, c.want.pressed);
            EXPECT_EQ(p.previous_pressed, c.want.previous_pressed);
            EXPECT_EQ(pad_states[0].held, 0x0001) << "player 1 from pad buffer 1";
        }
    });
}

// The priority of a running pattern against a new one, on both ports.
TEST_F(FrameTest, PatternsReplaceRunningOnesOfLowerPriority) {
    struct Case {
        const char* what;
        int running;  // -1 none
        int next;
        int want;     // the pattern running afterwards
    };
    const Case cases[] = {
        {"none running", -1, 0, 0},
        {"9 over 0", 0, 9, 9},
        {"7 (priority 0) under 9", 9, 7, 9},
        {"7 (priority 0) under 5", 5, 7, 5},
        {"equal priority replaces", 3, 3, 3},
        {"2 under 4", 4, 2, 4},
    };
    on_display([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            vibration_idle();
            if (c.running >= 0) {
                vibration_play_both(c.running);
                vibration_step(0, pad_buffers[0]);  // a frame on: the replacement starts afresh
                vibration_step(16, pad_buffers[1]);
            }
            vibration_play_both(c.next);
            const VibrationPattern& p = VIBRATION_PATTERNS[c.want];
            const int32_t elapsed = c.want == c.next ? 0 : 1;
            for (int port : {0, 16}) {
                const VibrationRecord& r = vibration_record(port);
                EXPECT_EQ(r.active, 1) << port;
                EXPECT_EQ(r.big, p.a.value) << port;  // every half A is mode 2
                EXPECT_EQ(r.small, 1) << port;
                EXPECT_EQ(r.frames, p.a.frames - elapsed) << port;
            }
            EXPECT_EQ(vibration_records[0][0].priority, p.priority);
        }
    });
}

// A 100-frame vibration: the ramp starts with 90 frames left; a level of 180
// holds until 40 are left, then 178 and down by 2; the small motor stops at
// 70; the record clears at 0. Another level drops by 2 from 89 on until it
// meets 180, which it keeps as well.
TEST_F(FrameTest, RunningVibrationRampsDownAndEnds) {
    struct Row {
        int32_t left;
        uint8_t big, small, ramp, active;
    };
    struct Case {
        int32_t mode, value;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {2, 180, {{91, 180, 1, 0, 1}, {90, 180, 1, 1, 1}, {70, 180, 0, 1, 1}, {41, 180, 0, 1, 1},
                  {40, 178, 0, 1, 1}, {39, 176, 0, 1, 1}, {1, 100, 0, 1, 1}, {0, 0, 0, 0, 0}}},
        {2, 200, {{90, 200, 1, 1, 1}, {89, 198, 1, 1, 1}, {80, 180, 1, 1, 1}, {70, 180, 0, 1, 1},
                  {40, 178, 0, 1, 1}, {11, 120, 0, 1, 1}, {1, 100, 0, 1, 1}}},
        {1, 1, {{90, 0, 1, 1, 1}, {70, 0, 0, 1, 1}}},
    };
    on_display([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.value);
            vibration_idle();
            vibration_start(0, pad_buffers[0], c.mode, c.value, 100);
            int32_t left = 100;
            for (const Row& row : c.rows) {
                while (left > row.left) {
                    vibration_step(0, pad_buffers[0]);
                    --left;
                }
                const VibrationRecord& r = vibration_records[0][0];
                EXPECT_EQ(r.frames, row.left);
                EXPECT_EQ(r.big, row.big) << row.left;
                EXPECT_EQ(r.small, row.small) << row.left;
                EXPECT_EQ(r.ramp, row.ramp) << row.left;
                EXPECT_EQ(r.active, row.active) << row.left;
            }
        }
    });
}

// A multitap starts and steps its four sub-ports; a missing pad or a
// running record takes no new start; a record not yet aligned is aligned at
// its first step, which resets the first records.
TEST_F(FrameTest, MultitapsAlignmentAndRefusedStarts) {
    on_display([&] {
        vibration_idle();
        uint8_t* tap = pad_buffers[1];
        std::memset(tap, 0xFF, kPadBufferBytes);
        tap[0] = 0;
        tap[1] = 0x80;
        for (int i = 0; i < 4; ++i) tap[2 + 8 * i] = i == 2 ? 0xFF : 0;  // sub-port 2 has no pad
        vibration_start(16, tap, 0, 150, 20);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(vibration_records[1][i].active, i == 2 ? 0 : 1) << i;
            EXPECT_EQ(vibration_records[1][i].big, i == 2 ? 0 : 150) << i;
        }
        vibration_step(16, tap);
        EXPECT_EQ(vibration_records[1][3].frames, 19);
        vibration_start(16, tap, 0, 99, 50);
        EXPECT_EQ(vibration_records[1][0].big, 150) << "a running record keeps its vibration";

        vibration_idle();
        vibration_start(0, pad_buffers[0], 0, 120, 30);
        vibration_records[0][0].aligned = 0;
        vibration_step(0, pad_buffers[0]);
        EXPECT_EQ(vibration_records[0][0].aligned, 1);
        EXPECT_EQ(vibration_records[0][0].active, 0) << "the alignment resets the record";
        EXPECT_EQ(vibration_records[0][0].big, 0);
    });
}

// A hit's pattern goes to the pads by the play kind and the side-enable
// mask: the side's own pad takes half A, the other pad half B (mode 0 sets
// only the big level); the skip mark holds back the other pad once.
TEST_F(FrameTest, HitVibrationRoutesHalvesToThePads) {
    enum Pads { kNone, kA, kB };
    struct Case {
        const char* what;
        uint8_t kind_of_play, sub_kind, mask, pad_side;
        int32_t side, code, kind;
        Pads pad1, pad2;
        uint8_t skip_before, skip_after;
        uint16_t flow_mode = 0;
        uint8_t ending = 0;
        int32_t option = 1;
        int16_t vitality = 100;
    };
    const Case cases[] = {
        {"both pads, side 0", 0, 0, 3, 0, 0, 2, 0, kA, kB, 0, 0},
        {"both pads, side 1", 0, 0, 3, 0, 1, 2, 0, kB, kA, 0, 0},
        {"both pads, kind 1: half B on the own pad only", 0, 0, 3, 0, 1, 2, 1, kNone, kB, 0, 0},
        {"pad 1 only, side 0", 0, 0, 1, 0, 0, 2, 0, kA, kNone, 0, 0},
        {"pad 1 only, side 1", 0, 0, 1, 0, 1, 2, 0, kB, kNone, 0, 0},
        {"pad 2 only, side 0", 0, 0, 2, 0, 0, 2, 0, kNone, kB, 0, 0},
        {"skip mark 1 holds back the other pad", 0, 0, 3, 0, 0, 2, 0, kA, kNone, 1, 0},
        {"code with bit 7: skip mark 2, cleared at the end", 0, 0, 3, 0, 0, 0x82, 0, kA, kNone, 0, 0},
        {"kind 2 only sets the skip mark", 0, 0, 3, 0, 0, 2, 2, kNone, kNone, 0, 1},
        {"no pad enabled", 0, 0, 0, 0, 0, 2, 0, kNone, kNone, 0, 0},
        {"play kind 2: side 0 not human routes to pad 2", 2, 0, 3, 0, 0, 2, 0, kNone, kB, 0, 0},
        {"training: the pad side of port 0", 3, 0, 3, 2, 1, 2, 0, kNone, kA, 0, 0},
        {"training, pad side 0: nowhere", 3, 0, 3, 0, 1, 2, 0, kNone, kNone, 0, 0},
        {"training sub-kind 2: nothing", 3, 2, 3, 2, 1, 2, 0, kNone, kNone, 0, 0},
        {"flow mode 5: nothing", 0, 0, 3, 0, 0, 2, 0, kNone, kNone, 0, 0, 5},
        {"ending flag: nothing", 0, 0, 3, 0, 0, 2, 0, kNone, kNone, 0, 0, 0, 1},
        {"option off: nothing", 0, 0, 3, 0, 0, 2, 0, kNone, kNone, 0, 0, 0, 0, 0},
        {"a code past the table: nothing", 0, 0, 3, 0, 0, 12, 0, kNone, kNone, 0, 0},
        {"a fighter below 0 vitality: pattern 9", 0, 0, 3, 0, 0, 2, 0, kA, kB, 0, 0, 0, 0, 1, -1},
    };
    on_display([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            vibration_idle();
            play_kind = c.kind_of_play;
            play_sub_kind = c.sub_kind;
            active_sides = c.mask;
            vibration_records[0][0].pad_side = c.pad_side;
            vibration_skip_mark = c.skip_before;
            game_flow.mode = c.flow_mode;
            ending_flag = c.ending;
            engine_records.current_options.bytes[kOptionVibration] = uint8_t(c.option);
            fighters[0].vitality = 0;
            fighters[1].vitality = c.vitality;
            vibration_hit(c.side, c.code, c.kind);
            const VibrationPattern& p = VIBRATION_PATTERNS[c.vitality < 0 ? 9 : 2];
            const Pads got[2] = {c.pad1, c.pad2};
            for (int pad = 0; pad < 2; ++pad) {
                const VibrationRecord& r = vibration_records[pad][0];
                const VibrationHalf* h = got[pad] == kA ? &p.a : got[pad] == kB ? &p.b : nullptr;
                EXPECT_EQ(r.active, h != nullptr) << "pad " << pad + 1;
                EXPECT_EQ(r.big, h ? h->value : 0) << "pad " << pad + 1;
                EXPECT_EQ(r.frames, h ? h->frames : 0) << "pad " << pad + 1;
            }
            EXPECT_EQ(vibration_skip_mark, c.skip_after);
            if (c.pad1 != kNone || c.pad2 != kNone) {
                EXPECT_EQ(vibration_records[c.side][0].priority, p.priority);
            }
        }
    });
}

// Timers count down to 0 unless a throw runs; with both fighters
// active each attacks when human-controlled or when the computer does not
// play itself. An attacker whose frame has no attack box clears its
// defender's last hit id, which shows that it attacked.
TEST_F(FrameTest, HitCheckCountsTimersAndLetsTheFightersAttack) {
    struct Case {
        const char* what;
        uint8_t throw_bits, active0, active1, human0, human1, cpu_cpu, timer0, timer1;
        bool attacked0, attacked1;  // side 0 attacked side 1, side 1 attacked side 0
        uint8_t timer0_after, timer1_after;
    };
    const Case cases[] = {
        {"both attack", 0, 1, 1, 0, 0, 0, 3, 0, true, true, 2, 0},
        {"computer against computer: only the human", 0, 1, 1, 0, 1, 1, 1, 1, false, true, 0, 0},
        {"computer against computer, both human", 0, 1, 1, 1, 1, 1, 0, 5, true, true, 0, 4},
        {"one fighter inactive: timers only", 0, 1, 0, 1, 1, 0, 2, 2, false, false, 1, 1},
        {"a throw in progress: nothing", 2, 1, 1, 1, 1, 0, 2, 2, false, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        throw_side_bits = c.throw_bits;
        cpu_versus_cpu = c.cpu_cpu;
        const uint8_t active[2] = {c.active0, c.active1}, human[2] = {c.human0, c.human1};
        const uint8_t timer[2] = {c.timer0, c.timer1};
        for (int side = 0; side < 2; ++side) {
            fighters[side].active() = active[side];
            fighters[side].pad_driven = human[side];
            fighters[side].hit_immune = int8_t(timer[side]);
            fighters[side].anim = nullptr;
            fighters[side].last_hit_id = 9;
        }
        players_hit_check();
        EXPECT_EQ(fighters[1].last_hit_id, c.attacked0 ? 0 : 9);
        EXPECT_EQ(fighters[0].last_hit_id, c.attacked1 ? 0 : 9);
        EXPECT_EQ(fighters[0].hit_immune, c.timer0_after);
        EXPECT_EQ(fighters[1].hit_immune, c.timer1_after);
    }
}

}  // namespace
}  // namespace galvo
