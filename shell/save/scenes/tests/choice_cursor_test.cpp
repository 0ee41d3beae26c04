// The choice cursor: the pad moves it with wrapping, decides or goes back,
// and leaves everything alone while an answer is pending.
#include <gtest/gtest.h>

#include <vector>

#include "shell/platform/controller.h"
#include "shell/save/scenes/choice_cursor.h"

namespace {

// One frame of pad input. The test replays a row's presses in order on a fresh cursor, copying
// each into the shared key_states[0] before a single Update, then compares only the final cursor
// and result.
struct Press {
    int32_t pressed, repeat;
};

TEST(ChoiceCursor, MovesWrapsDecidesAndWaitsWhileAnAnswerIsPending) {
    constexpr int32_t kDecide = 0x10000, kBack = 0x20000, kPrev = 4, kNext = 8;
    struct Case {
        const char* what;
        int32_t count, start, back_mask;
        std::vector<Press> presses;
        // While nothing is decided, the expected result equals count, one past the last choice: 3
        // for three choices, 2 for two.
        int32_t cursor, result;
    } cases[] = {
        {"decide with the cursor untouched answers its choice", 2, 1, 0, {{kDecide, 0}}, 1, 1},
        {"previous from the first wraps to the last", 3, 0, 0, {{kPrev, 0}}, 2, 3},
        {"next from the last wraps to the first", 3, 2, 0, {{kNext, 0}}, 0, 3},
        {"a repeating direction moves too", 2, 1, 0, {{0, kPrev}}, 0, 2},
        {"move then decide", 2, 1, 0, {{kNext, 0}, {kDecide, 0}}, 0, 0},
        {"decide wins over a direction in the same frame", 2, 1, 0, {{kDecide | kNext, 0}}, 1, 1},
        {"back answers -2", 2, 1, kBack, {{kBack, 0}}, 1, kChoiceBack},
        {"back without its mask does nothing", 2, 1, 0, {{kBack, 0}}, 1, 2},
        {"a pending answer freezes the cursor", 2, 1, 0, {{kDecide, 0}, {kNext, 0}, {kDecide, 0}}, 1, 1},
        {"a repeating decide does not decide", 2, 1, 0, {{0, kDecide}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChoiceCursor cur;
        cur.count = c.count;
        cur.Reset(c.start);
        cur.decideMask = kDecide;
        // A zero mask matches no button, so the row that presses kBack with back_mask 0 expects
        // the result to stay 2.
        cur.backMask = c.back_mask;
        cur.previousMask = kPrev;
        cur.nextMask = kNext;
        for (const Press& p : c.presses) {
            // Both fields are overwritten, so a press lasts one Update and a direction can arrive
            // through repeat alone.
            key_states[0].pressed = p.pressed;
            key_states[0].repeat = p.repeat;
            cur.Update();
        }
        // key_states outlives the cursor; clearing it keeps the last press from reaching later
        // tests.
        key_states[0] = KeyState{};
        EXPECT_EQ(cur.cursor, c.cursor);
        EXPECT_EQ(cur.result, c.result);
    }
}

}  // namespace
