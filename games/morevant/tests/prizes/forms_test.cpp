// The timed target (type 64), the form token (type 69) and the form and
// companion pickups (types 65, 67) in runs of the program: the target's
// three phases and its open window for hits, the tokens at timer 14; the
// token's form change by the old form, the slot-51 companion taken away,
// the player's task sent on, the following; the pickups' next forms, the
// companions started in slots 50 and 51 and the player's redirection.
#include <gtest/gtest.h>

#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/prizes/form_tokens.h"
#include "games/morevant/tests/support/text_task_flag.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

// Read as a long through resume(). When a form change sends the player's task on, the code address
// of the routine it goes to is expected here.
constexpr uint32_t kSlot0Resume = 0x043E;

// The companions' starts, as the pass makes them (slot, type, frame).
struct Started {
    // The tests tell companions apart by slot, 50 or 51, and check either the type or the
    // parameter of what was started there.
    int slot;
    uint8_t type, parameter;
    int frame;
};
std::vector<Started>& started() {
    static std::vector<Started> s;
    return s;
}
// Stands in as the start routine of a type. It runs as the new object, so the D register gives the
// slot and obj::f() reads that object's own fields. It then clears the object and exits, so the
// real companion code does not run and cannot disturb the cells under test.
void record_start() {
    const int k = object_slot_of_address(*reg_d);
    started().push_back({k, obj::f(obj::kType), obj::f(obj::kParameter), frames_run() + 1});
    xr_obj_clear_and_exit();
}

// What a test wants in the cells when its run begins. The defaults 0x33 and 0x77 are marks: a
// check that still finds 0x33 in kFormBefore or 0x77 in kTakenCompanionParameter shows that the
// program left the cell alone.
struct Arm {
    uint8_t form = 0, slot51_state = 0, slot51_type = 0, slot51_parameter = 0, held = 0;
    uint8_t before = 0x33, taken_parameter = 0x77;
};
// Static storage, because the arm_more() lambda captures nothing and has to reach the values of
// the current case from outside.
Arm& arm_of_run() {
    static Arm a;
    return a;
}

// Runs with the companion types replaced by the recorder and the form cells set from arm_of_run().
// A test changes the arm values after SetUp() and before run(), since the hook reads them only
// when it is called.
class FormRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        started().clear();
        arm_of_run() = {};
        // The flag outlives a single test and ends a form token when it is set, so it is lowered
        // both here and in TearDown().
        text_task_flag() = false;
        for (uint8_t t : {kPoseOverlayType, kPlayerAttachmentType, kAttachedGuardType})
            test_program().types[t].start = record_start;
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kFormByte) = a.form;
            cells::b(kSlot51State) = a.slot51_state;
            cells::b(kSlot51Type) = a.slot51_type;
            cells::b(kSlot51Parameter) = a.slot51_parameter;
            cells::b(kHeldPrize) = a.held;
            cells::b(kFormBefore) = a.before;
            cells::b(kTakenCompanionParameter) = a.taken_parameter;
            // Zeroed so that a resume() of 0 afterwards means the player's task was not
            // redirected.
            cells::set_l(kSlot0Resume, 0);
        };
    }
    void TearDown() override {
        text_task_flag() = false;
        PrizeRunTest::TearDown();
    }
    // Readies the next case within one test. It drops touch_from and each_frame along with the
    // rest of prize_run(), so a case must set them after this call. The arm values and the first
    // object stay as the previous case left them, so a case has to write each one that differs.
    void again() {
        frames_run() = 0;
        watch() = {};
        prize_run() = {};
        started().clear();
    }
    static uint32_t resume() { return cells::l(kSlot0Resume); }
};

// ---- The timed target ----

int& hit_frame() {
    static int f = 0;
    return f;
}

// A group A hitter (slot 1) over the target in the pass of hit_frame() only.
void target_frames(int f) {
    // Rewritten each frame so that the timer does not stand at kTokenTimer and no token joins the
    // hit test.
    obj::at(obj::slot(19), obj::kTimer) = 0x50;
    uint8_t* s = object_slot(1);
    // The hitter is set up one frame ahead: for a hit at 33 it is placed when f is 32, and the
    // following pass meets it.
    if (f + 1 == hit_frame()) {
        s[kObjState] = kObjRunning;
        s[kObjType] = 1;
        s[kObjFlags] = 0x40;
        obj::set_at_w(obj::slot(1), obj::kX, obj::at_w(obj::slot(19), obj::kX));
        obj::set_at_w(obj::slot(1), obj::kY, obj::at_w(obj::slot(19), obj::kY));
        obj::at(obj::slot(1), obj::kHitPoints) = 10;
        obj::at(obj::slot(1), obj::kDrawFlags) = 0;
    } else {
        // Emptied again on the other frames, so the hitter is there for a single pass and a result
        // belongs to exactly one frame of the target's life.
        s[kObjState] = 0;
        s[kObjFlags] = 0;
    }
}

// Score entry 15: 250 points.
void target_rom() {
    // Score entries are eight bytes, one decimal digit each, and are numbered by their last byte:
    // entry 15 is offset 8 + 7, and its digits 2, 5, 0 give 250. The pairs at 0xDBDE are indexed
    // by type, two bytes apiece, here for the target and for the hitter's type 1.
    prize_rom();
    rom_bytes(0, 0xA783 + 8, {0, 0, 0, 0, 0, 2, 5, 0});
    rom_bytes(0, 0xDBDE + 2 * kTimedTargetType, {16, 16});
    rom_bytes(0, 0xDBDE + 2 * 1, {4, 4});
}

// The cases sit on both edges of the window: 32 misses and 33 hits, 64 hits and 65 misses, which
// makes 64 - 33 + 1 = 32 open frames.
TEST_F(FormRunTest, TheTimedTargetIsHitOnlyInTheMiddle32Of88Frames) {
    struct Case {
        int hit;
        bool ends_in_bursts;
    } const cases[] = {{0, false}, {32, false}, {33, true}, {64, true}, {65, false}, {80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        again();
        hit_frame() = c.hit;
        first_object().type = kTimedTargetType;
        prize_run().each_frame = target_frames;
        // Long enough to see either ending: a hit at 64 runs 154 frames and ends at 144, while a
        // missed target is gone after 88 of its 100 frames.
        run(c.ends_in_bursts ? c.hit + 90 : 100, target_rom);
        const std::vector<Life> target = watch().of_type(kTimedTargetType);
        ASSERT_EQ(target.size(), 1u);
        if (c.ends_in_bursts) {
            EXPECT_EQ(target[0].ended, c.hit + 80) << "the burst-then-award ending from the hit";
            EXPECT_EQ(watch().of_type(kBurstPuffType).size(), 8u);
            EXPECT_EQ(score_value(), 250u);
        } else {
            EXPECT_EQ(target[0].ended - target[0].started, 88);
            EXPECT_TRUE(watch().of_type(kBurstPuffType).empty());
            EXPECT_EQ(score_value(), 0u);
        }
    }
}

// The tokens are counted by the recorder instead of being played. With 31 slots kept there is room
// for both; with 0 the target finds no slot, makes no token and still lives on as one object.
TEST_F(FormRunTest, TheTargetReleasesATokenWheneverItsTimerStandsAt14) {
    struct Case {
        int keep;
        size_t tokens;
    } const cases[] = {{31, 2}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        again();
        // Static so that the lambda without captures can read it; it is assigned separately
        // because an initializer would run for the first case only.
        static int keep;
        keep = c.keep;
        first_object().type = kTimedTargetType;
        test_program().types[kFormTokenType].start = record_start;
        arm_more() = [] { take_free_slots(keep); };
        prize_run().each_frame = [](int f) {
            // Frame 5 lies before the open window and frame 50 inside 33 to 64, so a release is
            // checked in both kinds of phase. Elsewhere the timer is held at 0x50.
            obj::at(obj::slot(19), obj::kTimer) = f == 5 || f == 50 ? kTokenTimer : 0x50;
        };
        run(60, target_rom);
        size_t tokens = 0;
        for (const Started& s : started()) tokens += s.type == kFormTokenType ? 1 : 0;
        EXPECT_EQ(tokens, c.tokens) << "one in a closed phase, one in the open one; none without a slot";
        EXPECT_EQ(watch().of_type(kTimedTargetType).size(), 1u);
    }
    // Empties the entry again, because the token tests below need the token's own start and not
    // the recorder.
    test_program().types[kFormTokenType] = {};
}

// ---- The form token ----

TEST_F(FormRunTest, ATouchedTokenChangesTheFormSendsThePlayerOnAndTakesTheCompanion) {
    struct Case {
        uint8_t form, slot51;
        uint8_t new_form;
        TranslatedRoutine entry;
    } const cases[] = {{0, 0, 5, xr_player_form5_enter}, {1, 0, 6, xr_player_form6_enter},
                       {2, 8, 7, xr_player_form7_enter}, {3, 0, 7, xr_player_form7_enter},
                       {4, 8, 8, xr_player_form8_enter}, {6, 0, 6, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form});
        again();
        arm_of_run().form = c.form;
        arm_of_run().slot51_state = c.slot51;
        // Type 30 and parameter 2 are present in all cases, so it is the state byte that decides
        // whether a companion is taken. With state 0 the taken type becomes 0 and the taken
        // parameter keeps its 0x77.
        arm_of_run().slot51_type = 30;
        arm_of_run().slot51_parameter = 2;
        first_object().type = kFormTokenType;
        prize_run().touch_from = 5;
        run(30, prize_rom);
        EXPECT_EQ(watch().frames_of(kTokenSound), std::vector<int>{0}) << "at its start";
        EXPECT_EQ(watch().frames_of(kTokenTakenSound), std::vector<int>{5}) << "touched in the pass after";
        EXPECT_EQ(cells::b(kFormByte), c.new_form);
        // The token stores the old form here, unlike the form pickup, which stores the form it
        // leads to.
        EXPECT_EQ(cells::b(kFormBefore), c.form);
        EXPECT_EQ(cells::w(kFormChangeWord), 0x017E);
        EXPECT_EQ(resume(), c.entry != nullptr ? code_address_of(c.entry) : 0u) << "forms 5-8: the task kept";
        EXPECT_EQ(cells::b(kSlot51State), 0);
        EXPECT_EQ(cells::b(kTakenCompanionType), c.slot51 != 0 ? 30 : 0);
        EXPECT_EQ(cells::b(kTakenCompanionParameter), c.slot51 != 0 ? 2 : 0x77) << "kept without a companion";
        const std::vector<Life> token = watch().of_type(kFormTokenType);
        ASSERT_EQ(token.size(), 1u);
        EXPECT_EQ(token[0].ended, 5 + kTokenFollowFrames) << "16 frames on slot 0, then gone";
    }
}

// The flag goes up at frame 6 and the token must end in that same frame without touching the form.
TEST_F(FormRunTest, ATokenEndsOnTheTextTaskFlag) {
    first_object().type = kFormTokenType;
    prize_run().each_frame = [](int f) { text_task_flag() = f >= 6; };
    run(12, prize_rom);
    const std::vector<Life> token = watch().of_type(kFormTokenType);
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].ended, 6);
    EXPECT_EQ(cells::b(kFormByte), 0);
}

// ---- The pickups ----

// Next forms 0->1, 1->2, 2->3, 3->4, 4 final ($14DD 0x44 there).
void pickup_rom() {
    prize_rom();
    rom_bytes(0, kNextForms, {1, 2, 3, 4, 0x80});
    rom_bytes(0, kFinalFormBytes, {0, 0, 0, 0, 0x44});
}

// The new form picks the companion: 2 and 3 start the attachment in slot 50, and 4 starts the
// overlay there with the guard in slot 51. Going from 0 to 1 starts nothing and leaves the
// player's task alone, as does a pickup in form 4, which still sets the held bit.
TEST_F(FormRunTest, AFormPickupRaisesTheFormAndFromTwoUpRestartsSlot50AndRedirectsThePlayer) {
    struct Case {
        uint8_t form;
        uint8_t sound, new_form, before, held;
        int slot50_type, slot51_type;  // -1: not started
        bool redirected;
        uint8_t changes;
    } const cases[] = {
        {0, 0x2D, 1, 1, 0, -1, -1, false, 0},
        {1, 0x2E, 2, 2, 1, kPlayerAttachmentType, -1, true, 0},
        {2, 0x2E, 3, 3, 1, kPlayerAttachmentType, -1, true, 0},
        {3, 0x2E, 4, 4, 1, kPoseOverlayType, kAttachedGuardType, true, 1},
        {4, 0x2E, 4, 0x44, 1, -1, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form});
        again();
        arm_of_run().form = c.form;
        first_object().type = kFormPickupType;
        prize_run().touch_from = 20;
        run(24, pickup_rom);
        EXPECT_NE(at(20).state, 0) << "waiting while slot 0 is away";
        EXPECT_EQ(at(21).state, 0) << "taken in the pass after slot 0 stands on it";
        EXPECT_EQ(watch().frames_of(c.sound), std::vector<int>{20});
        EXPECT_EQ(cells::b(kFormByte), c.new_form);
        EXPECT_EQ(cells::b(kFormBefore), c.before);
        EXPECT_EQ(cells::b(kSlot0HitPoints), 1);
        EXPECT_EQ(cells::b(kHeldPrize) & 1, c.held);
        EXPECT_EQ(resume(), c.redirected ? code_address_of(xr_player_transform) : 0u);
        EXPECT_EQ(cells::b(kFormChanges), c.changes);
        int slot50 = -1, slot51 = -1;
        for (const Started& s : started()) {
            if (s.slot == 50) slot50 = s.type;
            if (s.slot == 51) slot51 = s.type;
        }
        EXPECT_EQ(slot50, c.slot50_type);
        EXPECT_EQ(slot51, c.slot51_type);
        // The arm left this type byte 0 and no start was recorded for slot 51, so the 30 found
        // here was written by the pickup itself.
        if (c.form == 0) {
            EXPECT_EQ(cells::b(kSlot51Type), kAttachedGuardType) << "slot 51 freed, its type byte 30";
        }
    }
}

// No touch is set up: the pickup must go by its own check of the form, and the form must stay 5.
TEST_F(FormRunTest, AFormPickupInFormFiveUpIsDeletedAtOnce) {
    arm_of_run().form = 5;
    first_object().type = kFormPickupType;
    run(4, pickup_rom);
    EXPECT_EQ(at(1).state, 0);
    EXPECT_EQ(cells::b(kFormByte), 5);
}

// An occupied slot 51 counts before form 0: with state 8 the form stays 0 and a companion starts
// with parameter 1, where an empty slot raises the form to 1. In form 2 the parameter is 0 for an
// empty slot and 1 for an occupied one. Form 1 skips to 3, and form 4 only gets its final byte
// 0x44.
TEST_F(FormRunTest, ACompanionPickupRaisesFormsZeroAndOneOrStartsSlot51) {
    struct Case {
        uint8_t form, slot51_state;
        uint8_t new_form, before;
        int slot50_type, slot51_parameter;  // -1: not started
        bool redirected;
    } const cases[] = {
        {0, 0, 1, 0x34, -1, -1, false},
        {1, 0, 3, 3, kPlayerAttachmentType, -1, true},
        {2, 0, 2, 0x33, -1, 0, false},
        {2, 8, 2, 0x33, -1, 1, false},
        {0, 8, 0, 0x33, -1, 1, false},
        {4, 0, 4, 0x44, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form} * 10 + c.slot51_state);
        again();
        arm_of_run().form = c.form;
        arm_of_run().slot51_state = c.slot51_state;
        first_object().type = kCompanionPickupType;
        prize_run().touch_from = 20;
        run(24, pickup_rom);
        EXPECT_EQ(at(21).state, 0) << "taken";
        EXPECT_EQ(watch().frames_of(0x2E), std::vector<int>{20});
        EXPECT_EQ(cells::b(kFormByte), c.new_form);
        EXPECT_EQ(cells::b(kFormBefore), c.before);
        EXPECT_EQ(resume(), c.redirected ? code_address_of(xr_player_transform) : 0u);
        int slot50 = -1, slot51 = -1;
        for (const Started& s : started()) {
            if (s.slot == 50) slot50 = s.type;
            // Holds the parameter here, not the type as in the form pickup's test, since the
            // parameter is what differs between an empty and an occupied slot 51.
            if (s.slot == 51) slot51 = s.parameter;
        }
        EXPECT_EQ(slot50, c.slot50_type);
        EXPECT_EQ(slot51, c.slot51_parameter);
    }
}

TEST_F(FormRunTest, PickupsWaitWhileThePlayerIsLockedAndOnlyTheCompanionOneForTheBlock) {
    struct Case {
        uint8_t type;
        uint32_t cell;
        bool waits;
    } const cases[] = {{kFormPickupType, kPlayerStateLock, true},
                       {kCompanionPickupType, kPlayerStateLock, true},
                       {kFormPickupType, kPickupBlock, false},
                       {kCompanionPickupType, kPickupBlock, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type} * 100000 + static_cast<int>(c.cell));
        again();
        static uint32_t cell;
        cell = c.cell;
        first_object().type = c.type;
        prize_run().touch_from = 20;
        // The cell is held at 1 through frame 29 and at 0 from 30, with the touch from 20. A
        // pickup that heeds the cell is therefore still there at 25 and gone at 31; one that
        // ignores it is gone by 25.
        prize_run().each_frame = [](int f) { cells::b(cell) = f < 30 ? 1 : 0; };
        run(34, pickup_rom);
        EXPECT_EQ(at(25).state == 0, !c.waits);
        EXPECT_EQ(at(31).state, 0);
    }
}

}  // namespace
}  // namespace morevant::test
