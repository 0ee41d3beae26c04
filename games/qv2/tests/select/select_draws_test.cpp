// The first edition's drawing on the selects: a side's row of icons (eight
// for a played side, twelve for the computer's) from x 144 in palette 13
// with the cursor's icon blinking 30 and 31 until the confirm, and both
// fighters' names on line 208.
#include <gtest/gtest.h>

#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/tests/loop/game_frames.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/qv2/program/select/select_draws.h"

namespace qv2 {
namespace {

using namespace galvo;

// Saves the frame counter on set-up and puts it back before the base fixture's teardown, so that
// the frame a case runs to is not carried into later tests.
class Qv2SelectDraws : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        frame_kept_ = frame_counter;
    }
    void TearDown() override {
        frame_counter = frame_kept_;
        FlowTest::TearDown();
    }
    uint32_t frame_kept_ = 0;
};

constexpr int kScreenHeight = 256;  // entries keep 256 - the line

// The cursor is expected in palette 30 on even frames and 31 on odd ones. The confirmed case runs
// on odd frame 11 and still expects 30, which shows that the confirm stops the blink.
TEST_F(Qv2SelectDraws, ASidesIconRowHoldsEightOrTwelveAndBlinksItsCursorUntilTheConfirm) {
    struct Case {
        int side;
        bool pad_driven;
        uint8_t character;
        bool confirmed;
        uint32_t frame;
        int icons;
        uint8_t cursor_palette;
    } const cases[] = {
        {0, true, 5, false, 10, 8, 30},  {0, true, 5, false, 11, 8, 31}, {1, true, 2, true, 11, 8, 30},
        {1, false, 9, false, 11, 12, 31}, {0, false, 11, false, 4, 12, 30},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[c.side];
        f.pad_driven = c.pad_driven, f.character = c.character, f.chosen = c.confirmed, f.select_done = 0;
        game_frames_until(1, c.frame);  // a frame of the case's parity
        // All twelve entries are marked as shown first, so an eight-icon row passes only if the
        // draw itself sets the page of entries 8 to 11 to 0.
        for (int i = 0; i < 12; ++i) text_entries[kIconEntry + 12 * c.side + i].page = 1;  // stale icons
        select_icons_draw(f);
        for (int i = 0; i < 12; ++i) {
            const TextEntry& e = text_entries[kIconEntry + 12 * c.side + i];
            if (i >= c.icons) {
                EXPECT_EQ(e.page, 0) << "side " << c.side << " icon " << i << " hidden";
                continue;
            }
            EXPECT_NE(e.page, 0);
            // Icons stand 16 pixels apart, so icon 5 is at 144 + 80 = 224.
            EXPECT_EQ(e.x, 144 + 16 * i) << "icon " << i;
            EXPECT_EQ(e.y, kScreenHeight - (c.side == 0 ? 56 : 72));
            // Icon i stands for character i, so a cursor on character 9 or 11 has an icon only in
            // the row of twelve.
            EXPECT_EQ(e.attribute, i == c.character ? c.cursor_palette : 13)
                << "side " << c.side << " icon " << i << " frame " << c.frame;
        }
    }
}

TEST_F(Qv2SelectDraws, TheNamesStandOnLine208LeftAndRightAligned) {
    fighters[0].character = 3;  // DALIA
    fighters[1].character = 8;  // IVAR
    play_kind = kPlayArcade, active_sides = 1;
    select_names_draw();
    const char* left = "DALIA";
    for (int i = 0; i < 5; ++i) {
        const TextEntry& e = text_entries[kNameEntry + i];
        EXPECT_EQ(e.code, uint8_t(left[i]));
        EXPECT_EQ(e.x, 48 + 8 * i);
        EXPECT_EQ(e.y, kScreenHeight - 208);
    }
    // Side 1's name ends 16 pixels short of the right edge (384).
    EXPECT_EQ(text_entries[kNameEntry + 6].x, 384 - 16 - 4 * 8);
    // Side 1's letters start six entries after side 0's. IVAR takes four letters of 8 pixels, so
    // its first stands at 384 - 16 - 32 = 336.
    EXPECT_EQ(text_entries[kNameEntry + 6].code, uint8_t('I'));
    EXPECT_NE(text_entries[kNameEntry + 6].page, 0) << "outside the wireless screens both sides";
    // The start depends on the name's width: character 0 needs five letters' room and begins at
    // 328.
    EXPECT_EQ(select_name_x(1, 0), 384 - 16 - 5 * 8);

    // The entries still hold both names from the arcade draw, so the versus draw has to hide side
    // 1's six itself.
    play_kind = kPlayVersus, active_sides = 1;
    select_names_draw();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(text_entries[kNameEntry + 6 + i].page, 0) << "side 1 does not play";
    EXPECT_NE(text_entries[kNameEntry].page, 0);
}

}  // namespace
}  // namespace qv2
