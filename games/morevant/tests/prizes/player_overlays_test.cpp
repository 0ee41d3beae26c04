// The overlay on the player (type 0x82) and the attached effect (type 0x6F)
// in runs of the program: variant 0 on the player, hidden on the third and
// fourth frame of every eight while $14EB holds, then gone with its slot
// back; variant 1 after 16 frames and variant 2 at once following for good;
// the effect's frames by variant, its offset from the creator, its early end
// and its closing script.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/prizes/player_marks.h"
#include "games/morevant/program/prizes/player_overlays.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

struct Seen {
    uint8_t state, drawn;
    uint16_t x, y, script;
};
// The frame hook below is a lambda without captures, so it reaches the record through this
// function's static. Index n is the (n + 1)th frame of a run.
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

// Effect lives 5 (variant 0) and 8 (variant 1); offset 0x10: x +12, y +6
// (placement mode 2 takes the y alone).
void overlay_rom() {
    prize_rom();
    rom_bytes(0, kEffectLives, {5, 8});
    rom_words(0, 0xEA5F + kEffectOffset, {12});
    rom_words(0, 0xEB3F + kEffectOffset, {6});
}

// The hook set here replaces the one from PrizeRunTest instead of calling it. Slot 0 is therefore
// not moved on or off slot 19, and prize_run().seen stays empty, so at() would throw here; these
// tests read seen() instead.
class OverlayRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        seen().clear();
        first_object().type = kPlayerOverlayType;
        prize_run().touch_from = -1;
        prize_run().touch_to = -1;
        test_program().frame_work = [] {
            watch().frame();
            // each_frame gets frames from 1 and works after the objects' pass, so what it writes
            // shows in the next pass. A player x set by each_frame(18) is seen in the object at
            // seen()[18].
            if (prize_run().each_frame != nullptr) prize_run().each_frame(frames_run() + 1);
            const uint32_t s = obj::slot(19);
            seen().push_back({obj::at(s, obj::kState), static_cast<uint8_t>(obj::at(s, obj::kDrawFlags) & 8),
                              obj::at_w(s, obj::kX), obj::at_w(s, obj::kY),
                              obj::at_w(s, obj::kScriptTableLo)});
        };
    }
    // prize_run() is not reset here, so an each_frame set by one case stays until the next case
    // sets its own.
    void again() {
        frames_run() = 0;
        watch() = {};
        seen().clear();
    }
};

TEST_F(OverlayRunTest, VariantZeroBlinksOnThePlayerWhileHeldThenLeaves) {
    arm_more() = [] {
        cells::b(kOverlayHold) = 1;
        cells::set_w(kPlayerX, 0x0333);
    };
    prize_run().each_frame = [](int f) {
        // The hold is cleared after the pass of index 19. That entry still shows a live slot, and
        // the pass of index 20 is the first to find the cell clear.
        if (f == 20) cells::b(kOverlayHold) = 0;
    };
    run(24, overlay_rom);
    EXPECT_EQ(seen()[0].script, 0x2144);
    EXPECT_EQ(seen()[0].x, 0x0333) << "on the player";
    for (int f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(seen()[static_cast<size_t>(f)].drawn, f % 8 == 2 || f % 8 == 3 ? 0 : 8);
    }
    EXPECT_NE(seen()[19].state, 0);
    EXPECT_EQ(seen()[20].state, 0) << "freed once $14EB is clear";
    // 31 is the number of slots from 19 to 49, so no general slot is left in use.
    EXPECT_EQ(free_entries(), 31) << "its slot back on the list";
}

TEST_F(OverlayRunTest, VariantsOneAndTwoFollowThePlayerForGood) {
    struct Case {
        uint8_t variant;
        int delay;
        uint16_t script;
    } const cases[] = {{1, 16, 0x2116}, {2, 0, 0x2118}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.variant});
        again();
        first_object().parameter = c.variant;
        prize_run().each_frame = [](int f) { cells::set_w(kPlayerX, static_cast<uint16_t>(0x0200 + f)); };
        run(60, overlay_rom);
        EXPECT_EQ(seen()[static_cast<size_t>(c.delay)].script, c.script);
        // For variant 1 this reads seen()[18].x as 0x0200 + 18, the x that each_frame(18) wrote
        // one pass earlier. At index 15 the overlay still stands at its starting x, 0x0400.
        EXPECT_EQ(seen()[static_cast<size_t>(c.delay) + 2].x, 0x0200 + c.delay + 2);
        if (c.delay > 0) { EXPECT_EQ(seen()[static_cast<size_t>(c.delay) - 1].x, 0x0400) << "not yet following"; }
        EXPECT_NE(seen()[59].state, 0);
    }
}

TEST_F(OverlayRunTest, AnAttachedEffectKeepsToItsCreatorForItsFramesAndVariantZeroCloses) {
    struct Case {
        uint8_t variant;
        bool creator_done;
        // Variant 0 lives its 5 frames and then 10 more under the closing script, 15 in all;
        // variant 1 ends after its 8 without one.
        int ends;
        uint16_t script;
    } const cases[] = {{0, false, 5 + 10, 0x21B8}, {1, false, 8, 0x21AE}, {0, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.variant} * 10 + c.creator_done);
        again();
        first_object().type = kAttachedEffectType;
        static bool done;
        done = c.creator_done;
        static uint8_t variant;
        variant = c.variant;
        arm_more() = [] {
            // The creator is an idle marker because that type neither moves nor ends by itself.
            // Slot 50 lies outside the general slots 19 to 49.
            put_object(50, kObjFirstStart, kIdleMarkerType);
            obj::set_at_w(obj::slot(50), obj::kX, 0x0500);
            obj::set_at_w(obj::slot(50), obj::kY, 0x0120);
            obj::at(obj::slot(50), obj::kScriptIndex) = done ? 1 : 0;
            // The effect finds its creator through the slot address at 0x2D and its variant at
            // 0x2F. A non-zero script index in the creator makes the effect end at once.
            obj::set_at_w(obj::slot(19), 0x2D, obj::slot(50));
            obj::at(obj::slot(19), 0x2F) = variant;
        };
        run(24, overlay_rom);
        const std::vector<Life> e = watch().of_type(kAttachedEffectType);
        // With the creator done, the effect is gone before the first frame's end, so the watch
        // never records a life for it.
        ASSERT_EQ(e.size(), c.creator_done ? 0u : 1u) << "ended in its first frame";
        if (c.creator_done) {
            EXPECT_EQ(seen()[0].state, 0);
            continue;
        }
        EXPECT_EQ(e[0].ended - e[0].started, c.ends);
        EXPECT_EQ(e[0].script, c.script);
        EXPECT_EQ(seen()[1].y, 0x0126) << "at the creator's offset";
        if (c.variant == 0) { EXPECT_EQ(seen()[6].script, 0x21A8) << "the closing script"; }
    }
}

}  // namespace
}  // namespace morevant::test
