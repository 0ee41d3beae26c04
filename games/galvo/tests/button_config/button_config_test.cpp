// The button configuration: right and left alone step a row's button
// through the eight actions and none (a button held by two masks leaves the
// first), down and up move the cursor with wrap, the columns name each row's
// action, and START on either pad ends the screen, whose masks GALVO stores
// in the edition's copy or, in mixed-edition play, the spare copy.
#include "games/galvo/engine/button_config/button_config.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/tests/screen_text/screen_task_fixture.h"

namespace galvo {
namespace {

// These bits all lie in the high byte, while the button bits the tests put in masks (0x80, 0x10,
// 0x08, 0x04 and so on) lie in the low byte.
constexpr uint16_t kDown = 0x4000, kUp = 0x1000, kRight = 0x2000, kLeft = 0x8000, kStart = 0x0800;

class ButtonConfigTest : public ScreenTaskTest {
protected:
    void SetUp() override {
        ScreenTaskTest::SetUp();
        // Both variables outlive a test, so they are handed to kept_ before the lines below
        // overwrite them.
        kept_.keep(button_config_cursor);
        kept_.keep(button_config_over_fight);
        // The both-players test builds on this layout without clearing it: it needs player 1's
        // square in slot 0 and player 2's triangle in slot 2.
        engine_records.current_options = kOptionResetTemplate;
        button_config_cursor[0] = button_config_cursor[1] = 0;
        button_config_over_fight = 0;
    }
    static uint16_t mask(int player, int slot) { return uint16_t(engine_records.current_options.Mask(player, slot)); }
    static void clear_masks(int player) {
        for (int s = 0; s < kConfigActions; ++s) engine_records.current_options.SetMask(player, s, 0);
    }
    // The name the column shows on a row.
    static std::string name_of(int player, int row) {
        // A column is one run of text entries, one per character, so row 2 starts two name lengths
        // past the player's first entry. Names come back padded with blanks to the full length.
        return shown(kConfigNameEntry[player] + kConfigNameLength * row, kConfigNameLength);
    }
};

TEST_F(ButtonConfigTest, RightAndLeftStepARowsButtonThroughTheActionsAndNone) {
    struct Case {
        const char* what;
        int held_by;  // the slot holding row 0's button, or 8 none
        uint16_t press;
        // Slots 0 to 7 and "none" (8) form a ring of nine: right from 7 gives 8 and right again
        // gives 0, while left runs the other way.
        int after;    // the slot holding it afterwards, 8 none
    } const cases[] = {
        {"right on a button no action holds gives action 0", 8, kRight, 0},
        {"left on a button no action holds gives action 7", 8, kLeft, 7},
        {"right on action 7 leaves no action", 7, kRight, 8},
        {"left on action 0 leaves no action", 0, kLeft, 8},
        {"right on action 3 gives action 4", 3, kRight, 4},
        {"right with down moves the cursor only", 3, kRight | kDown, 3},
    };
    for (const Case& c : cases) {
        clear_masks(0);
        button_config_cursor[0] = 0;
        // The "none" case sets no mask at all, because 8 is not a slot; the cleared masks already
        // express it.
        if (c.held_by != kConfigNoAction) engine_records.current_options.SetMask(0, c.held_by, 0x80);
        EXPECT_EQ(button_config_input(0, c.press), 1) << c.what;
        EXPECT_EQ(button_config_action_of(0, 0), c.after) << c.what;
        // Checking all the slots proves the bit was moved and not copied. When the expected slot
        // is 8, no slot matches and every mask must be 0.
        for (int s = 0; s < kConfigActions; ++s)
            EXPECT_EQ(mask(0, s), s == c.after ? 0x80 : 0) << c.what << ", slot " << s;
        EXPECT_EQ(button_config_cursor[0], (c.press & kDown) ? 1 : 0) << c.what;
    }
}

TEST_F(ButtonConfigTest, AButtonHeldByTwoMasksLeavesOnlyTheFirst) {
    clear_masks(1);
    engine_records.current_options.SetMask(1, 2, 0x04);
    // The extra 0x08 shows that a neighbouring button in the second mask is left alone too.
    engine_records.current_options.SetMask(1, 5, 0x04 | 0x08);
    button_config_cursor[1] = 2;  // L1
    button_config_input(1, kRight);
    EXPECT_EQ(mask(1, 2), 0);
    EXPECT_EQ(mask(1, 3), 0x04) << "the button goes one on from the first slot that held it";
    EXPECT_EQ(mask(1, 5), 0x04 | 0x08) << "the second mask keeps it";
}

TEST_F(ButtonConfigTest, TheCursorWrapsAndNoPressChangesNothing) {
    button_config_cursor[0] = 7;
    EXPECT_EQ(button_config_input(0, kDown), 1);
    EXPECT_EQ(button_config_cursor[0], 0);
    EXPECT_EQ(button_config_input(0, kUp), 1);
    EXPECT_EQ(button_config_cursor[0], 7);
    // The whole block is compared, so an ignored press may not touch any option byte, not just the
    // masks.
    const EngineOptionBlock before = engine_records.current_options;
    EXPECT_EQ(button_config_input(0, 0), 0);
    EXPECT_EQ(button_config_input(0, 0x0040), 0) << "a face button is no input here";
    EXPECT_EQ(std::memcmp(&before, &engine_records.current_options, sizeof before), 0);
}

TEST_F(ButtonConfigTest, TheColumnsNameEachRowsActionTheLaterSlotOfTwoAndNoneAsTheBlank) {
    clear_masks(0);
    engine_records.current_options.SetMask(0, 0, 0x80);         // square: light punch
    engine_records.current_options.SetMask(0, 3, 0x10);         // triangle: all punches
    // Drawing and stepping treat a doubled button differently: the column shows the last slot
    // holding it, here 4, while a right or left press moves it out of the first.
    engine_records.current_options.SetMask(0, 4, 0x40 | 0x10);  // cross, and triangle again
    button_config_setup();
    EXPECT_EQ(name_of(0, 0), "LT PUNCH ");
    EXPECT_EQ(name_of(0, 1), "LT KICK  ") << "a row in two masks shows the later slot's name";
    EXPECT_EQ(name_of(0, 3), "LT KICK  ");
    EXPECT_EQ(name_of(0, 2), "---------");
    EXPECT_EQ(text_entries[kConfigNameEntry[0]].attribute, 0x2E) << "the cursor row";
    EXPECT_EQ(text_entries[kConfigNameEntry[0] + kConfigNameLength].attribute, 0x2F);
    EXPECT_EQ(text_entries[kConfigNameEntry[1]].x, 136 + 111) << "player 2's column";
    // This is the first character of row 3, expected at y 128.
    EXPECT_EQ(text_entries[kConfigNameEntry[0] + kConfigNameLength * 3].y, 256 - (176 - 48));
}

TEST_F(ButtonConfigTest, OverAPausedFightItShowsThePausesCaption) {
    button_config_over_fight = 1;
    button_config_setup();
    EXPECT_EQ(shown(kConfigCaptionEntry, 5), "PAUSE");
    button_config_over_fight = 0;
    button_config_setup();
    EXPECT_EQ(shown(kConfigCaptionEntry, 6), "BUTTON");
}

TEST_F(ButtonConfigTest, BothPlayersEditAtOnceAndStartOnPad2EndsTheScreenIntoTheEditionsCopy) {
    // The stored copy is blanked first, so the comparison at the end can pass only if leaving the
    // screen wrote it.
    engine_records.stored[0].options = EngineOptionBlock{};
    const int frames = play(
        [] {
            button_config_run();
            task_end();
        },
        20, [](int n) {
            // Frames without a case release both pads, so each press is a new one. Player 2's down
            // must come before the left, since it brings the cursor to row 1, the triangle.
            switch (n) {
            case 2: pads(kRight, kDown); break;  // player 1's square to medium punch; player 2's cursor down
            case 4: pads(0, kLeft); break;       // player 2's triangle to light punch
            case 6: pads(0, kStart); break;
            default: pads(0, 0); break;
            }
        });
    EXPECT_LT(frames, 20) << "START on pad 2 ended the screen";
    EXPECT_EQ(mask(0, 0), 0) << "square left light punch";
    // Only square's bit is tested, as slot 1 may also hold the button the template gave it.
    EXPECT_EQ(mask(0, 1) & 0x80, 0x80);
    EXPECT_EQ(button_config_action_of(1, 1), 1) << "player 2's triangle stepped back from slot 2";
    // The three are square's step, player 2's cursor move and triangle's step; START adds none.
    EXPECT_EQ(heard(33), 3) << "a sound for each change";
    EXPECT_EQ(std::memcmp(&engine_records.stored[0].options, &engine_records.current_options, 52), 0)
        << "the masks are the GALVO edition's stored copy";
}

TEST_F(ButtonConfigTest, InMixedEditionPlayTheMasksGoIntoTheSpareCopy) {
    // Option byte 37 at 2 is what makes this run count as mixed-edition play.
    engine_records.current_options.bytes[37] = 2;
    const EngineOptionBlock galvo_before = engine_records.stored[0].options;
    play(
        [] {
            button_config_run();
            task_end();
        },
        10, [](int n) { pads(n == 3 ? kStart : 0); });
    // START is the only press here, so the options are copied on leaving even when no button was
    // changed.
    EXPECT_EQ(std::memcmp(&engine_records.spare_options, &engine_records.current_options, 52), 0);
    EXPECT_EQ(std::memcmp(&engine_records.stored[0].options, &galvo_before, 52), 0);
}

}  // namespace
}  // namespace galvo
