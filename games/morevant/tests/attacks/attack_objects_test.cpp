// The special attacks' objects in runs of the program (one object put into
// attack slot 11 as its attack makes it, the count $1447 lowered, the frame
// counter $02C3 stepped each frame) and on a fresh machine: the looping
// shot's flight states, nudges, turns and its leaving only in state 16; the
// screen flash's phases, palettes, display override and its wake of the
// containers in range; a guard's orbit of 256 frames, its end, and its
// freeing when the player leaves form 4; a spiral's turns by its script; the
// blast core's two chains of nine, 7 frames apart, and its last frame at the
// view's middle; the short effect's 22 frames, its slot given to no list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/attacks/chain_blast.h"
#include "games/morevant/program/attacks/guards.h"
#include "games/morevant/program/attacks/loop_attack.h"
#include "games/morevant/program/attacks/screen_flash.h"
#include "games/morevant/program/attacks/spirals.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/attacks/attack_run_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

// What slot 11 and the attack's cells show after each frame.
struct Snap {
    uint8_t state, code, direction, facing, timer;
    uint16_t x, y;
    uint8_t free_count, running, contact, palette, dark;
    int16_t feedback;
};
std::vector<Snap>& snaps() {
    static std::vector<Snap> s;
    return s;
}
// Every object of slots 11-18 when first seen: frame, slot, type, +7, x, +0x12.
struct Made {
    int frame, slot;
    uint8_t type, parameter, facing;
    uint16_t x;
};
std::vector<Made>& made() {
    static std::vector<Made> m;
    return m;
}

struct Put {
    uint8_t type = 0, parameter = 0, facing = 0;
    uint16_t x = 0x0180, y = 0x0080;
};
Put& put() {
    static Put p;
    return p;
}
void (*g_each_frame)(int) = nullptr;
void (*g_arm)() = nullptr;  // the test's cells, after the arming's

class AttackObjectRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        port_cells_clear();
        snaps().clear();
        made().clear();
        put() = {};
        g_each_frame = nullptr;
        g_arm = nullptr;
        test_program().bodies[0] = pass_every_frame;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            put_in_attack_slot(put().type, put().parameter, put().facing, put().x, put().y);
            if (g_arm != nullptr) g_arm();
        };
        test_program().frame_work = [] {
            // A new object: a slot in use that was free, or that holds another
            // type or parameter (a slot freed and taken again in one pass).
            static uint8_t last[19][3];
            if (frames_run() == 0) std::memset(last, 0, sizeof last);
            for (int k = 11; k <= 18; ++k) {
                const uint32_t s = obj::slot(k);
                const uint8_t now[3] = {obj::at(s, obj::kState), obj::at(s, obj::kType), obj::at(s, obj::kParameter)};
                if (now[0] != 0 && (last[k][0] == 0 || now[1] != last[k][1] || now[2] != last[k][2]))
                    made().push_back({frames_run(), k, obj::at(s, obj::kType), obj::at(s, obj::kParameter),
                                      obj::at(s, obj::kFacing), obj::at_w(s, obj::kX)});
                std::memcpy(last[k], now, 3);
            }
            const uint32_t s = obj::slot(11);
            snaps().push_back({obj::at(s, obj::kState), obj::at(s, obj::kHitCode), obj::at(s, obj::kDirection),
                               obj::at(s, obj::kFacing), obj::at(s, obj::kTimer), obj::at_w(s, obj::kX),
                               obj::at_w(s, obj::kY), b(0x1447), b(0x14E3), b(0x14E7), b(0x0332), video.dark_flag,
                               video.rumble_queue});
            video.rumble_queue = 0;
            ++b(0x02C3);
            if (g_each_frame != nullptr) g_each_frame(frames_run());
        };
    }
    void TearDown() override {
        port_cells_clear();
        g_each_frame = nullptr;
        TaskRunTest::TearDown();
    }
    // The frame in whose pass slot 11 was freed (-1: never).
    static int freed() {
        for (size_t f = 1; f < snaps().size(); ++f)
            if (snaps()[f].state == 0 && snaps()[f - 1].state != 0) return static_cast<int>(f);
        return -1;
    }
};

TEST_F(AttackObjectRunTest, TheLoopingShotFliesItsStatesAndLeavesOnlyInTheLast) {
    put().type = kLoopType;  // number 0: no start delay
    run(100);
    // Per state: its frames, x and y steps a frame, the direction it leaves.
    struct State {
        int frames, dx, dy;
    } const states[5] = {{9, 0, -5}, {3, 2, -5}, {2, 3, 0}, {3, 2, 5}, {9, 0, 5}};
    int f = 0;  // snapshot index of the first frame of the flight
    uint16_t x = 0x0180, y = 0x0080;
    for (int s = 0; s < 5; ++s) {
        for (int i = 0; i < states[s].frames; ++i, ++f) {
            x = static_cast<uint16_t>(x + states[s].dx);
            y = static_cast<uint16_t>(y + states[s].dy);
            ASSERT_EQ(snaps()[f + 1].x, x) << "state " << s << " frame " << i;
            ASSERT_EQ(snaps()[f + 1].y, y) << "state " << s << " frame " << i;
        }
    }
    // Directions after states 4 to 15 with +0x12 = 0 (flipped to 1 after 12).
    const int lengths[16] = {9, 3, 2, 3, 9, 3, 3, 3, 9, 3, 3, 3, 13, 3, 3, 3};
    const uint8_t direction_after[16] = {0, 0, 0, 0, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8};
    int end = 0;
    for (int s = 0; s < 16; ++s) {
        end += lengths[s];
        EXPECT_EQ(snaps()[end].code, s + 1) << "state " << s << " over after its frames";
        if (s >= 4) { EXPECT_EQ(snaps()[end].direction, direction_after[s]) << "after state " << s; }
    }
    EXPECT_EQ(snaps()[end].facing, 1) << "flipped after state 12";
    // Out of view all along (no view test runs here), it left only in the
    // first frame of state 16, the count back up.
    EXPECT_EQ(freed(), end + 1);
    EXPECT_EQ(snaps()[end + 1].free_count, 8);
}

TEST_F(AttackObjectRunTest, TheScreenFlashRunsItsPhasesAndEndsTheAttack) {
    put().type = kScreenFlashType;
    run(140);
    const int end = freed();
    EXPECT_EQ(end, 32 + 64 + 3 * 8 + 4);
    // Palettes: normal, the flash palette at 32, then white / flash palette
    // four frames each, the last white followed by the normal one.
    EXPECT_EQ(snaps()[31].palette, 0);
    EXPECT_EQ(snaps()[32].palette, 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(snaps()[96 + 8 * i].palette, 3) << i;
        EXPECT_EQ(snaps()[100 + 8 * i].palette, 6) << i;
    }
    EXPECT_EQ(snaps()[120].palette, 3);
    EXPECT_EQ(snaps()[124].palette, 0);
    EXPECT_EQ(snaps()[31].dark, 0);
    EXPECT_EQ(snaps()[32].dark, 1);
    EXPECT_EQ(snaps()[123].dark, 1);
    EXPECT_EQ(snaps()[124].dark, 0);
    int feedback = 0;
    for (const Snap& s : snaps()) feedback += s.feedback == kScreenFlashFeedback ? 1 : 0;
    EXPECT_EQ(feedback, 4);
    EXPECT_EQ(snaps()[end].running, 0);
    EXPECT_EQ(snaps()[end].free_count, 8);
}

TEST_F(AttackObjectRunTest, AGuardOrbitsTwoHundredFiftySixFramesThenEndsTheAttack) {
    put().type = kGuardType;
    put().parameter = 1;
    g_each_frame = [](int f) {
        if (f == 5) obj::at(obj::slot(11), obj::kTimer) = 0x70;    // appeared
        if (f == 5 + 256 + 3) obj::at(obj::slot(11), obj::kTimer) = 0x7A;  // left
    };
    g_arm = [] {
        b(0x14BA) = kGuardForm;
        b(0x14E7) = 1;
    };
    run(300, [] { rom_bytes(0, kGuardFirstAngles, {0x10, 0x20, 0x30}); });
    // The first angle by +7 (0x20), then a step a frame while it orbits
    // (from the pass after the one that saw its timer at 0x70).
    EXPECT_EQ(snaps()[6].direction, 0x20);
    EXPECT_EQ(snaps()[7].direction, 0x21);
    EXPECT_EQ(snaps()[106].direction, (0x20 + 100) & 0x3F);
    const int end = freed();
    EXPECT_EQ(end, 5 + 256 + 4) << "256 orbit frames, then the wait for the leaving animation";
    EXPECT_EQ(snaps()[end - 1].contact, 1);
    EXPECT_EQ(snaps()[end].contact, 0);
    EXPECT_EQ(snaps()[end].running, 0);
    EXPECT_EQ(snaps()[end].free_count, 8);
}

TEST_F(AttackObjectRunTest, AGuardIsFreedAtOnceWhenThePlayerLeavesFormFour) {
    put().type = kGuardType;
    g_each_frame = [](int f) {
        if (f == 5) obj::at(obj::slot(11), obj::kTimer) = 0x70;
        if (f == 40) b(0x14BA) = 1;
    };
    g_arm = [] {
        b(0x14BA) = kGuardForm;
        b(0x14E7) = 1;
    };
    run(60);
    EXPECT_EQ(freed(), 41) << "freed by its frame handler in the next pass";
    EXPECT_EQ(snaps()[41].free_count, 8);
    EXPECT_EQ(snaps()[41].contact, 0);
    EXPECT_EQ(snaps()[41].running, 0);
    EXPECT_EQ(snaps()[59].state, 0) << "its waiting task is not resumed";
}

TEST_F(AttackObjectRunTest, ASpiralTurnsByItsScriptThenFliesStraight) {
    struct Case {
        uint8_t facing;
        std::vector<uint8_t> script;
        std::vector<std::pair<int, uint8_t>> directions;  // frame, +0x11
    } const cases[] = {
        {1, {3, 20, 5, 24, 0}, {{4, 4}, {12, 5}, {15, 6}, {20, 7}, {40, 7}}},
        {0, {3, 20, 5, 24, 0}, {{4, 4}, {12, 3}, {15, 2}, {20, 1}, {40, 1}}},
        {1, {0}, {{12, 5}, {40, 5}}},  // over after the first turn
    };
    static std::vector<uint8_t> script;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.facing});
        frames_run() = 0;
        snaps().clear();
        put().type = kSpiralType;
        put().facing = c.facing;
        script = c.script;
        run(50, [] {
            for (size_t i = 0; i < script.size(); ++i) rom_byte(0, kSpiralScript + static_cast<uint32_t>(i), script[i]);
        });
        // 4 frames of the white flash, then its set-up; the first turn 8
        // frames later.
        for (const auto& [frame, direction] : c.directions) EXPECT_EQ(snaps()[frame].direction, direction) << frame;
        EXPECT_NE(snaps()[49].state, 0) << "in view (its step keeps +9 bit 6 set)";
    }
}

class AttackObjectTest : public RuntimeTest {};

TEST_F(AttackObjectTest, ASpiralOutOfViewIsFreedByItsFrameHandler) {
    use_slot(11);
    obj::f(obj::kState) = 1;
    obj::f(obj::kRunFlags) = 0x82;
    b(0x1447) = 6;
    xr_spiral_frame();
    EXPECT_EQ(obj::f(obj::kState), 0);
    EXPECT_EQ(b(0x1447), 7);
}

TEST_F(AttackObjectTest, TheScreenFlashWakesTheDormantContainersInRange) {
    cells::set_w(0x15DD, 0x0400);
    cells::set_w(0x15E1, 0x0100);
    struct Case {
        uint8_t type, activations;
        uint16_t x, y;
        uint8_t woken;
    } const cases[] = {
        {kContainerType, 0, 0x0480, 0x0180, 1},  {kContainerTypeB, 0, 0x0480, 0x0180, 1},
        {kContainerType, 1, 0x0480, 0x0180, 0},  {64, 0, 0x0480, 0x0180, 0},
        {kContainerType, 0, 0x03D0, 0x0180, 1},  // 48 left of the view: the edge
        {kContainerType, 0, 0x03CF, 0x0180, 0},  {kContainerType, 0, 0x052F, 0x0180, 1},
        {kContainerType, 0, 0x0530, 0x0180, 0},  {kContainerType, 0, 0x0480, 0x0100, 0},  // at the top: not below it
        {kContainerType, 0, 0x0480, 0x0101, 1},  {kContainerType, 0, 0x0480, 0x0200, 1},
        {kContainerType, 0, 0x0480, 0x0201, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const uint32_t s = obj::slot(19 + static_cast<int>(i));
        obj::at(s, obj::kState) = 1;
        obj::at(s, obj::kType) = cases[i].type;
        obj::at(s, kContainerActivations) = cases[i].activations;
        obj::set_at_w(s, obj::kX, cases[i].x);
        obj::set_at_w(s, obj::kY, cases[i].y);
    }
    const uint32_t empty = obj::slot(49);
    obj::at(empty, obj::kType) = kContainerType;  // state 0: not in use
    obj::set_at_w(empty, obj::kX, 0x0480);
    obj::set_at_w(empty, obj::kY, 0x0180);
    use_slot(11);
    xr_flash_mark_targets();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(obj::at(obj::slot(19 + static_cast<int>(i)), kContainerWake), cases[i].woken) << i;
    EXPECT_EQ(obj::at(empty, kContainerWake), 0);
    EXPECT_EQ(b(0x0332), 6);
}

// Spawn points 0xAA (x 16) and 0xAC (x 24), y 0 both.
void chain_rom() {
    rom_word(0, 0xEA5F + kCoreSpawnPoint, 16);
    rom_word(0, 0xEA5F + kChainSpawnPoint, 24);
}

TEST_F(AttackObjectRunTest, TheBlastCoreStartsTwoChainsOfNineAndEndsAtTheViewsMiddle) {
    put().type = kBlastCoreType;
    g_each_frame = [](int f) {
        if (f == 1) cells::set_w(0x15DD, 0x0100), cells::set_w(0x15E1, 0x0040);
    };
    run(150, chain_rom);
    std::vector<Made> chain[2];
    for (const Made& m : made())
        if (m.type == kChainBlastType) chain[m.facing & 1].push_back(m);
    ASSERT_EQ(chain[0].size(), 9u);
    ASSERT_EQ(chain[1].size(), 9u);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(std::to_string(side) + " " + std::to_string(i));
            const Made& m = chain[side][static_cast<size_t>(i)];
            EXPECT_EQ(m.parameter, i);
            // 7 frames after the one before started, which is the frame it was
            // made or the next (when its slot comes before its maker's).
            if (i > 0) {
                const int gap = m.frame - chain[side][static_cast<size_t>(i - 1)].frame;
                EXPECT_TRUE(gap == 7 || gap == 8) << gap;
            }
            EXPECT_EQ(m.x, side == 0 ? 0x0180 + 16 + 24 * i : 0x0180 - 16 - 24 * i);
        }
    }
    EXPECT_EQ(chain[0][0].frame, 56) << "after the build-up of 24 and 32 frames";
    EXPECT_EQ(chain[1][0].frame, 56);
    const int end = freed();
    EXPECT_EQ(end, 56 + 16 + 1);
    EXPECT_EQ(snaps()[end - 1].x, 0x0180) << "its last frame at the view's middle";
    EXPECT_EQ(snaps()[end - 1].y, 0x00C0);
    int feedback = 0;
    for (const Snap& s : snaps()) feedback += s.feedback == kChainFeedback ? 1 : 0;
    EXPECT_GE(feedback, 9) << "a request a blast (two blasts a frame take one cell)";
    EXPECT_EQ(snaps().back().free_count, 8);
}

TEST_F(AttackObjectRunTest, WithTheAttackPoolFullTheCoreStartsNoChainAndStillEnds) {
    put().type = kBlastCoreType;
    g_each_frame = [](int f) {
        if (f == 1)
            for (int k = 12; k <= 18; ++k) obj::at(obj::slot(k), obj::kState) = 8, b(0x1447) = 0;
    };
    run(100, chain_rom);
    for (const Made& m : made()) EXPECT_NE(m.type, kChainBlastType);
    EXPECT_EQ(freed(), 73);
}

TEST_F(AttackObjectRunTest, TheShortEffectEndsAfter22FramesGivingItsSlotToNoList) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kType) = kShortEffectType;
    };
    static int ended = -1, free_at_end = -1;
    static uint8_t count_at_end = 0xAA;
    ended = -1;
    test_program().frame_work = [] {
        if (ended < 0 && frames_run() > 0 && obj::at(obj::slot(19), obj::kState) == 0) {
            ended = frames_run();
            free_at_end = free_entries();
            count_at_end = b(kTypeLiveCounts + kShortEffectType);
        }
    };
    run(40);
    EXPECT_EQ(ended, kShortEffectFrames);
    EXPECT_EQ(free_at_end, 30) << "the slot is on no list: lost until the stage's reset";
    EXPECT_EQ(count_at_end, 0) << "no count changed";
    EXPECT_EQ(b(0x1447), 8);
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kTileSlot), 0x0050) << "its fields are left as they were";
}

}  // namespace
}  // namespace morevant::test
