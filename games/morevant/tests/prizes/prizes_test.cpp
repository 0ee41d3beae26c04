// The prize (type 66) and the bonus prize (types 125, 126) in runs of the
// program: the random pick from the stage's set by held kind and frame
// column with its refusals, the kinds' scripts and flags, the 16-pixel
// pop-up, the taking by slot 0 (the held-prize byte by form, the live count,
// the last offered kind, sounds 0xF1 and 0x30) and what keeps slot 0 from
// taking it; a given kind equal to the last offered starts nothing; the
// bonus prize's circling, sparkles, settling and taking.
#include <gtest/gtest.h>

#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/prizes/bonus_prize.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

// Stage 4 picks from the set at index 3, so the set's number is not simply the stage's.
constexpr uint32_t kSet0 = kPrizeKindSets, kSet3 = kPrizeKindSets + 3 * kPrizeKindSetBytes;

// Every column of rows 0-7 of a set gives `kind_byte`.
void fill_set(uint32_t set, uint8_t kind_byte) {
    // With the same byte in every column the random column no longer matters, and a test knows
    // beforehand which kind is picked.
    for (uint32_t i = 0; i < 128; ++i) rom_bytes(0, set + i, {kind_byte});
}

struct Arm {
    // The default of 0xFE for `last` matches no kind byte used here, so the test against the last
    // offered kind refuses nothing unless a case sets another value.
    uint8_t form = 0, held = 0, last = 0xFE, stage = 0, progress = 0;
};
Arm& arm_of_run() {
    static Arm a;
    return a;
}

class PrizeTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        first_object().type = kPrizeType;
        first_object().parameter = kPrizeRandom;
        arm_of_run() = {};
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kFormByte) = a.form;
            cells::b(kHeldPrize) = a.held;
            cells::b(kLastOfferedKind) = a.last;
            cells::b(kStageIndex) = a.stage;
            cells::b(kProgressByte) = a.progress;
        };
    }
    // The whole of prize_run() is cleared, each_frame and the touch frames too, so a case must set
    // those after this call. arm_of_run() and first_object() keep what the case before left in
    // them.
    void again() {
        frames_run() = 0;
        watch() = {};
        prize_run() = {};
    }
    // The live count rises only when a pick is accepted, so the first frame with a non-zero count
    // is the frame the prize appears. Frames count from 1, as in at(); -1 means no prize came.
    static int frame_seen_kind() {
        for (size_t i = 0; i < prize_run().seen.size(); ++i)
            if ((prize_run().seen[i].live) != 0) return static_cast<int>(i) + 1;
        return -1;
    }
};

TEST_F(PrizeTest, ARandomPrizePicksFromItsStagesSetPopsUpAndIsTakenByForm) {
    // The kind sits in bits 1 to 3 of the byte, and the script is 0x20A6 plus the code: 0x0A gives
    // 0x20B0. The held byte is the code with bit 0 set in forms 2 and 4 and clear in forms 0 and
    // 1, so 0x04 becomes 0x05 in form 2.
    struct Case {
        uint8_t form, stage;
        uint32_t set;
        uint8_t kind_byte, code, flag, held;
        uint16_t script;
    } const cases[] = {
        {0, 0, kSet0, 0x04, 0x04, 1, 0x04, 0x20AA}, {1, 4, kSet3, 0x04, 0x04, 1, 0x04, 0x20AA},
        {2, 0, kSet0, 0x04, 0x04, 1, 0x05, 0x20AA}, {4, 0, kSet0, 0x0A, 0x0A, 0, 0x0B, 0x20B0},
        {0, 0, kSet0, 0x0E, 0x0C, 0, 0x0C, 0x20B2},  // kind 7 as kind 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form} * 1000 + c.kind_byte);
        again();
        arm_of_run().form = c.form;
        arm_of_run().stage = c.stage;
        // The ROM lambda captures nothing and reads the case through these statics. They are
        // assigned apart from their declaration because a static's initializer would run for the
        // first case only.
        static uint32_t set;
        static uint8_t kind_byte;
        set = c.set;
        kind_byte = c.kind_byte;
        // Slot 0 arrives at the end of frame 30, late enough for the whole pop-up to be seen
        // first, and the prize is taken in the pass of frame 31.
        prize_run().touch_from = 30;
        run(34, [] {
            prize_rom();
            // Set 0 gets kind 1 first, so a pick from the wrong set shows up as code 0x02 in the
            // stage 4 case. Where the case uses set 0 itself, the second fill must come after this
            // one to overwrite it.
            fill_set(kSet0, 0x02);
            fill_set(set, kind_byte);
        });
        const int on = frame_seen_kind();
        ASSERT_GT(on, 0);
        EXPECT_EQ(at(on).script, c.script);
        EXPECT_EQ(at(on).kind_code, c.code);
        EXPECT_EQ(obj::at(obj::slot(19), 0x38), c.flag) << "the kind's flag (the slot keeps it after the delete)";
        // The pick is stored before kind 7 is turned into kind 6: byte 0x0E gives 0x0E here
        // although the code is 0x0C. Once the prize is taken the cell follows the held byte and
        // reads 0x0C.
        EXPECT_EQ(at(on).last, c.kind_byte & 0x0E) << "the last offered kind is the pick";
        EXPECT_EQ(at(on).live, 1);
        const uint16_t y0 = at(on).y;
        EXPECT_EQ(at(on + 1).y, y0 - 2) << "a step a frame from the next";
        EXPECT_EQ(at(on + 8).y, y0 - 16) << "8 steps of 2 up";
        EXPECT_EQ(at(on + 16).y, y0) << "and 8 down";
        EXPECT_EQ(at(on + 20).y, y0);
        EXPECT_EQ(at(30).type, kPrizeType) << "not taken while slot 0 is away";
        EXPECT_EQ(at(31).state, 0) << "taken in the pass after slot 0 stands on it";
        EXPECT_EQ(at(31).held, c.held);
        EXPECT_EQ(at(31).live, 0);
        EXPECT_EQ(at(31).last, c.held & 0x0E) << "the last one taken: $02B3 from the held kind";
        const std::vector<int> a = watch().frames_of(kTakenSoundA), b = watch().frames_of(kTakenSoundB);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        // The watch counts frames from 0 and at() from 1, so 30 here is the same frame as at(31).
        EXPECT_EQ(a[0], 30);
        EXPECT_EQ(b[0], 30);
        // Both sounds fall in one frame, so their frame numbers can't show the order; their places
        // in the list of sounds do.
        size_t ia = 0, ib = 0;
        for (size_t i = 0; i < watch().sounds.size(); ++i) {
            if ((watch().sounds[i].command & 0xFF) == kTakenSoundA) ia = i;
            if ((watch().sounds[i].command & 0xFF) == kTakenSoundB) ib = i;
        }
        EXPECT_LT(ia, ib) << "0xF1 before 0x30";
    }
}

TEST_F(PrizeTest, PicksOfTheHeldOrLastOfferedKindAreRetriedOncePerFrameUncounted) {
    struct Case {
        uint8_t held, last, refused_byte;
    } const cases[] = {{0x06, 0xFE, 0x06}, {0x07, 0xFE, 0x06}, {0x00, 0x08, 0x08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.refused_byte} + 256 * c.held);
        again();
        arm_of_run().held = c.held;
        arm_of_run().last = c.last;
        static uint8_t refused;
        refused = c.refused_byte;
        prize_run().each_frame = [](int f) {
            // The set is rewritten at the end of frame 12, after that frame's attempt, so frame 13
            // is the first that can accept.
            if (f == 12) fill_set(kSet0, 0x03);  // kind 1, bit 0 set: passes both tests
        };
        run(20, [] {
            prize_rom();
            fill_set(kSet0, refused);
        });
        for (int f = 2; f <= 12; ++f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(at(f).live, 0);
            EXPECT_NE(at(f).state, 0) << "still trying";
        }
        EXPECT_EQ(at(13).live, 1) << "accepted in the next frame's attempt";
        EXPECT_EQ(at(13).script, 0x20A8);
    }
}

TEST_F(PrizeTest, AGivenKindEqualToTheLastOfferedStartsNoPrizeAndGivesItsSlotBack) {
    first_object().parameter = 0x08;
    arm_of_run().last = 0x08;
    run(6, prize_rom);
    EXPECT_EQ(at(1).state, 0);
    EXPECT_EQ(at(1).live, 0);
    EXPECT_EQ(free_entries(), 31) << "the slot back on the list";
    again();
    first_object().parameter = 0x09;  // the whole byte is compared
    run(6, prize_rom);
    EXPECT_EQ(at(1).live, 1);
    // The byte 0x09 differs from the last offered 0x08 and so starts a prize, but bit 0 is dropped
    // when the kind is stored, which leaves 0x08 again.
    EXPECT_EQ(at(1).last, 0x08);
}

TEST_F(PrizeTest, SlotZeroTakesNothingWhileRidingInFormFiveUpBlockedOrHit) {
    struct Case {
        uint32_t cell;
        uint8_t value;
    } const cases[] = {{kLiftRiding, 1}, {kFormByte, 5}, {kPickupBlock, 1}, {kSlot0HitPoints, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        again();
        first_object().parameter = 0x04;
        static Case cur;
        cur = c;
        prize_run().touch_from = 5;
        prize_run().each_frame = [](int f) {
            // The block goes in a frame before slot 0 reaches the prize; otherwise the pass after
            // the touch would take it. It is lifted at the end of frame 14, so the pass of frame
            // 15 takes the prize.
            if (f == 4) cells::b(cur.cell) = cur.value;
            if (f == 14) cells::b(cur.cell) = 0;
        };
        run(18, prize_rom);
        EXPECT_EQ(at(14).type, kPrizeType);
        EXPECT_NE(at(14).state, 0) << "stays where it is";
        EXPECT_EQ(at(15).state, 0) << "taken once it is let";
        EXPECT_EQ(at(15).held, 0x04);
    }
}

TEST_F(PrizeTest, APrizeBehindTheBorderIsDroppedAndUncounted) {
    first_object().parameter = 0x04;
    prize_run().each_frame = [](int f) {
        // The prize stands at x 0x0400, so a left border of 0x0500 puts it behind. The next pass
        // drops it and takes it off the live count.
        if (f == 6) cells::set_w(kBorderLeft, 0x0500);
    };
    run(10, prize_rom);
    EXPECT_EQ(at(6).live, 1);
    EXPECT_EQ(at(7).state, 0);
    EXPECT_EQ(at(7).live, 0);
    EXPECT_EQ(at(7).held, 0) << "nothing given";
}

TEST_F(PrizeTest, WithTheBonusConditionAPrizeBecomesTheBonusPrize) {
    struct Case {
        // The first two cases meet the condition, with a random prize and with a given kind. Each
        // later one changes a single thing: no progress, kind 7 already held (14), form 3, or
        // parameter 0xFE.
        uint8_t progress, held, form, parameter;
        bool bonus;
    } const cases[] = {{1, 0, 4, 0xFF, true},  {1, 0, 4, 0x04, true},  {0, 0, 4, 0xFF, false},
                       {1, 14, 4, 0xFF, false}, {1, 0, 3, 0xFF, false}, {1, 0, 4, 0xFE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.progress} * 1000 + c.held * 100 + c.form * 10 + (c.parameter & 1));
        again();
        arm_of_run().progress = c.progress;
        arm_of_run().held = c.held;
        arm_of_run().form = c.form;
        first_object().parameter = c.parameter;
        run(4, [] {
            prize_rom();
            fill_set(kSet0, 0x02);
        });
        EXPECT_EQ(at(2).type, c.bonus ? kBonusPrizeType : kPrizeType);
    }
}

// The bonus prize: the circle step table at selector 8 gives no move (our
// test ROM is zero there), so its x and y show the set-up, the circle's
// reset to the centre and the settle.
TEST_F(PrizeTest, TheBonusPrizeCircles191FramesWithSparklesThenIsTakenAsKindSeven) {
    struct Case {
        uint8_t form, held;
    } const cases[] = {{4, 15}, {6, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form});
        again();
        arm_of_run().progress = 1;
        arm_of_run().form = c.form;
        first_object().type = kBonusPrizeType;
        // The fixture copies the prize's place to slot 0 at every frame's end, so slot 0 stays on
        // it round the circle and each pass has a touch to ignore.
        prize_run().touch_from = 2;  // slot 0 on it all the time
        run(230, prize_rom);
        EXPECT_EQ(at(1).y, 0x00F8) << "8 above its place at set-up";
        EXPECT_EQ(at(1).live, 1);
        EXPECT_EQ(at(1).script, 0x2022);
        for (int f = 2; f <= 191; ++f) ASSERT_EQ(at(f).type, kBonusPrizeType) << "not taken while circling " << f;
        const std::vector<Life> sparkles = watch().of_type(kSparkleType);
        // One sparkle every 10 frames from frame 0 to frame 190 makes 20 within the 191 frames.
        ASSERT_GE(sparkles.size(), 20u);
        EXPECT_EQ(sparkles[0].started, 0) << "the first at set-up, started in the same pass";
        for (size_t i = 1; i < 19; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sparkles[i].started - sparkles[0].started, 10 * static_cast<int>(i));
            EXPECT_EQ(sparkles[i].ended - sparkles[i].started, 16);
        }
        EXPECT_EQ(at(192).script, 0x20E6) << "settled";
        const int settled = 192;
        EXPECT_EQ(at(settled).y, 0x0108) << "8 below the centre";
        EXPECT_EQ(at(settled + 1).y, 0x0106) << "popping up";
        EXPECT_NE(at(settled + 1).state, 0) << "touched: the sounds, then a frame's wait";
        // The watch's frame 192 is at(193). An ordinary prize plays its sounds and goes in the
        // same pass; this one goes a frame later, at 194.
        EXPECT_EQ(watch().frames_of(kTakenSoundA), std::vector<int>{settled});
        EXPECT_EQ(at(settled + 2).state, 0) << "taken";
        EXPECT_EQ(at(settled + 2).held, c.held);
        EXPECT_EQ(at(settled + 2).live, 0);
        // The held byte 15 is kind 7 with bit 0 set for the form; the last offered kind is kept
        // without that bit.
        EXPECT_EQ(at(settled + 2).last, 14);
    }
}

}  // namespace
}  // namespace morevant::test
