// The option screen's frame logic with scripted pad presses: the cursor's
// way, each item's values into work RAM and the option record, the key
// assignment, vibration, the sound test, the fades, START, the undo and the
// hidden page's request; the key-assignment table and rule; the sprites of
// the pictures at their places.
#include "games/morevant/port/menus/option_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/morevant/data/sound_data.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;

// The record's defaults (the game area's): A 2 (1), B 4 (3), row 2, off,
// volumes 8.
void default_record() {
    // Clearing comes first so that the cells not set below, vibration among them, are zero. The
    // settings are stored in steps of 2: A holds its value times 2 (1 gives 2), B its value less
    // 1, times 2 (3 gives 4).
    option_record = {};
    option_record[kOptSettingA] = 2;
    option_record[kOptSettingB] = 4;
    option_record[kOptKeyIndex] = 2;
    option_record[kOptVolumeA] = option_record[kOptVolumeB] = 8;
}

std::vector<OptionPicture> pictures(int count) {
    std::vector<OptionPicture> p;
    for (int i = 0; i < count; ++i)
        p.push_back({static_cast<int16_t>(384 + i % 16), static_cast<int16_t>(8 * (i / 16)), 8, 8,
                     static_cast<int16_t>(16 * i), 480});
    return p;
}

struct Pads {
    // The pad service is given the addresses of these buffers, and the tests read its motor output
    // back from them, so they must outlive each use of the screen.
    uint8_t pad[2][8] = {};
    uint8_t actuators[2][4] = {};
};

// The screen over the module's sound and pads on the test disc, the record
// at its defaults and restored into the game.
void with_screen(const std::function<void(OptionScreen&, Pads&)>& body) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    harness::run_console(c, [&] {
        load_system_modules();
        game_interface_attach();
        // Work RAM, the sound cells and the driver are globals shared by the tests in this
        // program, so each is brought to a known state before the screen is built.
        emu_memory_clear();
        sound_cells_reset();
        ending_started = 0;
        ending_music_flag = 0;
        sound_driver_init();
        select_stage_sound_bank(0);
        Pads pads;
        pad_service_init(pads.pad[0], pads.pad[1], pads.actuators[0], pads.actuators[1]);
        pads.pad[0][0] = 0, pads.pad[0][1] = 0x41;
        psx_pad_mark_read();
        pad_read_buttons(0);  // the ports' flags from the first refresh
        // The order matters: the record is filled, restored into work RAM and the key slots, and
        // only then does the visit begin, so that these defaults are what an undo returns to.
        default_record();
        restore_options();
        OptionScreen screen;
        const std::vector<OptionPicture> p = pictures(kOptionPictures);
        screen.build_sprites(p.data(), kOptionPictures);
        screen.begin_visit();
        body(screen, pads);
        // A failed ASSERT in a body returns from that body alone, so this cleanup still runs and
        // the next test doesn't inherit a changed key row, record or sound bank.
        sound_cells_reset();
        sound_driver_init();
        option_record = {};
        key_slots = kKeyRowTable[kDefaultKeyRow];
        emu_memory_clear();
        game_interface_detach();
    });
}

// Frames with no press until the fade-in is over.
void past_the_fade(OptionScreen& s) {
    while (s.fade() > 0) ASSERT_TRUE(s.frame(0, 0));
}

void press(OptionScreen& s, uint16_t buttons, int times = 1) {
    // Each pass is one frame with the button newly pressed, so no empty frame is needed between
    // two presses. The result is dropped: a press that may end the loop has to call frame itself.
    for (int i = 0; i < times; ++i) s.frame(buttons, 0);
}

TEST(KeyAssignment, EveryRowsIndexIsItsNumberAndItsCodeTheEvenOne) {
    for (int n = 0; n < kKeyRows; ++n) {
        EXPECT_EQ(key_assignment_index(kKeyRowTable[n]), n) << n;
        // Rows go in pairs that share a code: rows 2 and 3 both give 2. The code alone can't tell
        // them apart, which is why the record keeps the index.
        EXPECT_EQ(key_assignment_code(kKeyRowTable[n]), n & ~1) << n;
    }
    const uint8_t first[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {0, 2, 1, 3}, {2, 0, 1, 3}};
    for (int n = 0; n < 4; ++n)
        for (int s = 0; s < 4; ++s) EXPECT_EQ(kKeyRowTable[n].slots[s], first[n][s]);
    // A saved index past the table: its last row.
    for (const int32_t index : {24, 200, 255}) {
        const KeyAssignment k = key_assignment_of_index(index);
        EXPECT_EQ(key_assignment_index(k), 23) << index;
    }
    // A negative index is held to the first row, as one past the end is held to the last.
    EXPECT_EQ(key_assignment_index(key_assignment_of_index(-3)), 0);
}

TEST(KeyAssignment, AButtonGivenToAFunctionSwapsWithItsHolder) {
    emu_memory_clear();
    key_slots = kKeyRowTable[kDefaultKeyRow];  // 0, 2, 1, 3
    // Traced: the slots 0, 2, 1, 3 become 1, 2, 0, 3. Function 2 held button 1 and gets button 0
    // in exchange, so each button stays in exactly one slot.
    key_assignment_edit(0, 1);                 // function 0 takes function 2's button
    EXPECT_EQ(key_slots.slots[0], 1);
    EXPECT_EQ(key_slots.slots[2], 0);
    EXPECT_EQ(key_slots.slots[1], 2);
    EXPECT_EQ(key_slots.slots[3], 3) << "the left-over button stays";
    // An edit also writes the code to work RAM and the index to the record; all three must agree
    // after each change.
    EXPECT_EQ(*wram7e(kKeyCodeCell), key_assignment_code(key_slots));
    EXPECT_EQ(option_record[kOptKeyIndex], key_assignment_index(key_slots));
    key_assignment_edit(1, 3);  // the left-over button into slot 1
    // From 1, 2, 0, 3 the slots become 1, 3, 0, 2: the fourth slot takes part in the swap although
    // no function can be chosen for it.
    EXPECT_EQ(key_slots.slots[1], 3);
    EXPECT_EQ(key_slots.slots[3], 2);
    key_assignment_edit(2, 0);
    EXPECT_EQ(key_slots.slots[2], 0) << "a button the function holds already changes nothing";
    key_assignment_edit(3, 0);
    key_assignment_edit(0, 4);
    EXPECT_EQ(key_slots.slots[0], 1) << "no fourth function, no fifth button";
    key_slots = kKeyRowTable[kDefaultKeyRow];
    option_record = {};
    emu_memory_clear();
}

TEST(OptionScreen, TheCursorGoesThroughTheItemsInItsOrder) {
    with_screen([](OptionScreen& s, Pads&) {
        past_the_fade(s);
        // The items form a ring of ten whose order isn't that of their numbers: 8 and 9 stand
        // between 1 and 2, and 7 is the last before 0.
        const int down[] = {1, 8, 9, 2, 3, 4, 5, 6, 7, 0};
        for (const int item : down) {
            press(s, kPadDown);
            EXPECT_EQ(s.cursor(), item);
        }
        press(s, kPadDown, 4);
        EXPECT_EQ(s.cursor(), 2);
        press(s, kPadUp);
        EXPECT_EQ(s.cursor(), 9) << "up from item 2";
        // From 9 the way up is 8, 1, 0.
        press(s, kPadUp, 3);
        EXPECT_EQ(s.cursor(), 0);
        press(s, kPadUp);
        EXPECT_EQ(s.cursor(), 7);
    });
}

TEST(OptionScreen, SettingsKeysAndVibrationReachWorkRamAndTheRecord) {
    with_screen([](OptionScreen& s, Pads& pads) {
        past_the_fade(s);
        using namespace option_sprite;
        // Setting A: 1 -> 2, then round to 0.
        press(s, kPadRight);
        EXPECT_EQ(*wram7e(kSettingACell), 4);
        EXPECT_EQ(option_record[kOptSettingA], 4);
        // Only the marker of the current value stands on the screen; the other three are parked at
        // x -200, beyond the left edge.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(s.sprite(kMarkerA + m).x, m == 2 ? 224 : -200) << m;
        press(s, kPadRight, 2);
        EXPECT_EQ(*wram7e(kSettingACell), 0) << "3 wraps to 0";

        // Setting B (item 2): 3 -> 2, then round from 1 to 9.
        press(s, kPadDown, 4);
        ASSERT_EQ(s.cursor(), 2);
        press(s, kPadLeft);
        EXPECT_EQ(*wram7e(kSettingBCell), 2);
        EXPECT_EQ(option_record[kOptSettingB], 2);
        // From 2 the first press gives 1 (cell 0), the second wraps to 9 (cell 16); setting B has
        // no value 0.
        press(s, kPadLeft, 2);
        EXPECT_EQ(*wram7e(kSettingBCell), 16) << "1 wraps to 9";
        // A digit is chosen by moving the sprite's texture column 8 texels for each step from its
        // base u0, so 9 lies 72 to the right.
        EXPECT_EQ(s.sprite(kSettingBDigits + 1).u, s.sprite(kSettingBDigits + 1).u0 + 8 * 9);

        // Function 0 takes the square button (2): slots 2, 0, 1, 3.
        press(s, kPadDown);
        ASSERT_EQ(s.cursor(), 3);
        press(s, kPadSquare);
        // The code was 2 before this press as well, since rows 2 and 3 share it; the change shows
        // only in the index, which goes from 2 to 3.
        EXPECT_EQ(*wram7e(kKeyCodeCell), 2);
        EXPECT_EQ(option_record[kOptKeyIndex], 3);
        // The button sprites are numbered by button and placed by slot, 16 lines apart, so sprite
        // 2 moves to the first line when button 2 enters slot 0.
        EXPECT_EQ(s.sprite(kButtons + 2).y, 136) << "button 2 in slot 0";
        EXPECT_EQ(s.sprite(kButtons + 0).y, 152) << "button 0 in slot 1";
        EXPECT_EQ(s.sprite(kButtons + 3).y, -104) << "the left-over button hidden";

        // Vibration (item 6) on: the test vibration on pad 0; off again.
        press(s, kPadDown, 3);
        ASSERT_EQ(s.cursor(), 6);
        press(s, kPadLeft);
        EXPECT_EQ(option_record[kOptVibration], 0) << "left while off changes nothing";
        press(s, kPadRight);
        EXPECT_EQ(option_record[kOptVibration], 1);
        EXPECT_EQ(pads.actuators[0][0], 1) << "the test vibration runs";
        EXPECT_EQ(pad_port_state(0).actuator[0], (128u << 16) | 16u);
        EXPECT_EQ(s.sprite(kVibrationOn).x, 232);
        EXPECT_EQ(s.sprite(kVibrationOff).x, -90);
        press(s, kPadLeft);
        EXPECT_EQ(option_record[kOptVibration], 0);
        EXPECT_EQ(pad_port_state(0).vibration_enabled, 0);

        // Volumes (items 8 and 9): 8 wraps to 0, then 1 back to ... 0.
        press(s, kPadUp, 6);
        ASSERT_EQ(s.cursor(), 8);
        press(s, kPadRight);
        EXPECT_EQ(option_record[kOptVolumeA], 0);
        press(s, kPadDown);
        // The volumes run from 0 to 8: right from 8 gave 0 for A, while left from 8 is a plain
        // step down for B.
        press(s, kPadLeft);
        EXPECT_EQ(option_record[kOptVolumeB], 7);
    });
}

TEST(OptionScreen, PressesDuringTheFadesDoNothingAndStartLeaves) {
    with_screen([](OptionScreen& s, Pads&) {
        EXPECT_EQ(s.fade(), kFadeStart);
        int frames = 0;
        while (s.fade() > 0) {
            // START, DOWN and RIGHT are pressed together on every frame of the fade-in, so one
            // loop covers leaving, the cursor and the value.
            EXPECT_TRUE(s.frame(kPadStart | kPadDown | kPadRight, 0));
            ++frames;
        }
        EXPECT_EQ(frames, 28) << "112 falling by 4";
        EXPECT_FALSE(s.leaving());
        EXPECT_EQ(s.cursor(), 0);
        EXPECT_EQ(*wram7e(kSettingACell), 2) << "nothing changed";

        // Starts at 1 for the START frame below; the loop then adds the frames that return true.
        int out = 1;
        EXPECT_TRUE(s.frame(kPadStart, 0));
        EXPECT_TRUE(s.leaving());
        while (s.frame(kPadDown, 0)) ++out;
        // The 1 added is the last frame, which returned false and wasn't counted. Forty steps of 6
        // give exactly 240, which isn't above the limit; the forty-first gives 246 and ends the
        // loop.
        EXPECT_EQ(out + 1, 41) << "6 a frame to above 240";
        // The end value is set to full rather than left at 246.
        EXPECT_EQ(s.fade(), 255);
        EXPECT_EQ(s.cursor(), 0) << "no navigation while it fades out";
    });
}

TEST(OptionScreen, TheUndoTakesTheVisitsValuesBack) {
    with_screen([](OptionScreen& s, Pads&) {
        past_the_fade(s);
        press(s, kPadRight);                 // setting A 2
        press(s, kPadDown, 4);
        press(s, kPadRight);                 // setting B 4
        press(s, kPadDown);
        // Button 3 was the left-over one, so the slots go from 0, 2, 1, 3 to 3, 2, 1, 0, which is
        // row 23.
        press(s, kPadTriangle);              // function 0 takes button 3
        press(s, kPadDown, 3);
        press(s, kPadRight);                 // vibration on
        press(s, kPadDown);
        ASSERT_EQ(s.cursor(), 7);
        // Makes sure there is a change to take back; otherwise the checks after the undo would
        // pass without it.
        ASSERT_NE(option_record[kOptSettingA], 2);
        // A false result stands for both leaving and the undo; undo_asked tells the caller which
        // of them ended the loop.
        EXPECT_FALSE(s.frame(kPadCross, 0)) << "the undo ends the loop";
        EXPECT_TRUE(s.undo_asked());
        s.undo_visit();
        EXPECT_EQ(option_record[kOptSettingA], 2);
        EXPECT_EQ(option_record[kOptSettingB], 4);
        EXPECT_EQ(option_record[kOptKeyIndex], 2);
        EXPECT_EQ(option_record[kOptVibration], 0);
        EXPECT_EQ(*wram7e(kSettingACell), 2);
        EXPECT_EQ(*wram7e(kSettingBCell), 4);
        EXPECT_EQ(*wram7e(kKeyCodeCell), 2);
        EXPECT_EQ(pad_port_state(0).vibration_enabled, 0);
        EXPECT_EQ(s.fade(), 0) << "the new loop runs without a fade";
        EXPECT_TRUE(s.frame(0, 0));
        EXPECT_EQ(s.cursor(), 7);
    });
}

TEST(OptionScreen, TheSoundTestSkipsSevenAndFifteenAndLoadsTheExtraBankFor19) {
    std::vector<int32_t> played;
    // The command is the index plus 1 up to index 5, plus 2 from index 6 (8), and plus 3 from
    // index 13 (16) to index 18 (21).
    for (int i = 0; i <= 18; ++i) played.push_back(sound_test_command(i));
    const std::vector<int32_t> expected = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(played, expected);
    with_screen([](OptionScreen& s, Pads&) {
        past_the_fade(s);
        press(s, kPadDown);
        press(s, kPadLeft);
        EXPECT_EQ(s.sound_index(), 18) << "0 wraps to 18 (shown 19)";
        // Two steps down from 18 give index 16, whose command is 19, the one that needs the extra
        // bank.
        press(s, kPadLeft, 2);
        ASSERT_EQ(sound_test_command(s.sound_index()), 19);
        press(s, kPadCross);
        EXPECT_TRUE(s.extra_bank_marked());
        EXPECT_NE(snd_bank_slot(extra_bank).header, nullptr);
        press(s, kPadTriangle);
        EXPECT_FALSE(s.extra_bank_marked());
        // Every slot is searched, so that none still points at the extra bank's header after the
        // stop.
        for (int slot = 0; slot < kSoundBankSlots; ++slot)
            EXPECT_NE(snd_bank_slot(slot).header, extra_bank_header().data()) << slot;
        press(s, kPadCross);
        EXPECT_TRUE(s.extra_bank_marked());
        press(s, kPadDown);
        EXPECT_FALSE(s.extra_bank_marked()) << "leaving item 1 stops the test";
        press(s, kPadUp);
        // The index survives leaving the item: from 16 three presses give 17, 18 and 0.
        press(s, kPadRight, 3);
        press(s, kPadCross);
        EXPECT_EQ(s.sound_index(), 0) << "18 wraps to 0";
        EXPECT_EQ(pending_music, 1) << "index 0 plays command 1";
        EXPECT_EQ(music_stream_state, kStreamStarted);
    });
}

TEST(OptionScreen, PadTwosButtonsWithStartAskForTheHiddenPage) {
    with_screen([](OptionScreen& s, Pads&) {
        past_the_fade(s);
        // The hidden page goes before leaving: with both of pad two's buttons down, START asks for
        // the page and no fade-out begins.
        EXPECT_TRUE(s.frame(kPadStart, kHiddenPageButtons));
        EXPECT_TRUE(s.hidden_page_asked());
        EXPECT_FALSE(s.leaving());
        s.hidden_page_done();
        // Exactly as many presses as the delay has frames are swallowed; the next one moves the
        // cursor, which fixes the delay's end to the frame.
        for (int f = 0; f < kHiddenDelayFrames; ++f) press(s, kPadDown);
        EXPECT_EQ(s.cursor(), 0) << "navigation waits 30 frames";
        press(s, kPadDown);
        EXPECT_EQ(s.cursor(), 1);
        EXPECT_TRUE(s.frame(kPadStart, 0x0004)) << "one of the two buttons: START leaves";
        EXPECT_TRUE(s.leaving());
    });
}

TEST(OptionScreen, RestoreOptionsTakesTheRecordIntoTheGame) {
    with_screen([](OptionScreen&, Pads&) {
        option_record[kOptSettingA] = 6;
        option_record[kOptSettingB] = 10;
        option_record[kOptKeyIndex] = 30;  // past the 24 rows
        option_record[kOptVibration] = 1;
        // Switched off first, so that the enabled flag checked below can only come from the
        // record.
        pad_vibration_disable(0);
        restore_options();
        EXPECT_EQ(*wram7e(kSettingACell), 6);
        EXPECT_EQ(*wram7e(kSettingBCell), 10);
        EXPECT_EQ(*wram7e(kKeyCodeCell), 22) << "row 23: slots 3, 2, 1, 0";
        // The index is also corrected in the record itself: 30 is held to 23, whose code is 22.
        EXPECT_EQ(option_record[kOptKeyIndex], 23);
        EXPECT_EQ(key_slots.slots[0], 3);
        EXPECT_EQ(pad_port_state(0).vibration_enabled, 1);
    });
}

TEST(OptionScreen, PicturesTakeTheFortyPlacesWithTheirCopies) {
    // Building the sprites needs no console, sound or pads, so this test makes the screen
    // directly.
    OptionScreen s;
    std::vector<OptionPicture> p = pictures(40);
    // 28 pictures fill 40 places because 12 sprites are copies: 1 after sprite 5, 3 after 17, 4
    // after 23 and 4 after 33.
    s.build_sprites(p.data(), 28);
    EXPECT_EQ(s.sprite_count(), 40);
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(s.sprite(k).x, kOptionPlacesTable[k][0]) << k;
        EXPECT_EQ(s.sprite(k).y, kOptionPlacesTable[k][1]) << k;
    }
    // Sprite 6 repeats picture 5; sprite 7 is picture 6.
    EXPECT_EQ(s.sprite(6).clut, s.sprite(5).clut);
    // From here on a sprite's number runs ahead of its picture's by the copies already made.
    EXPECT_EQ(s.sprite(7).clut, psx_clut_id(16 * 6, 480));
    // 18-20 repeat 17, each 8 further right; 24-27 repeat 23; 34-37 repeat 33.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.sprite(17 + c).u, s.sprite(17).u + 8 * c);
    EXPECT_EQ(s.sprite(24).clut, s.sprite(23).clut);
    EXPECT_EQ(s.sprite(37).clut, s.sprite(33).clut);
    EXPECT_EQ(s.sprite(39).clut, psx_clut_id(16 * 27, 480)) << "28 pictures";
    // The volumes' second digits stand 8 to the right of their first.
    EXPECT_EQ(s.sprite(35).x, s.sprite(34).x + 8);
    EXPECT_EQ(s.sprite(37).x, s.sprite(36).x + 8);
    // A count past the places is cut: nothing beyond the 40 sprites.
    OptionScreen more;
    // With the copies, 40 pictures would need 52 places.
    more.build_sprites(p.data(), 40);
    EXPECT_EQ(more.sprite_count(), 40);
    OptionScreen fewer;
    fewer.build_sprites(p.data(), 6);
    EXPECT_EQ(fewer.sprite_count(), 7) << "six pictures and the copy after sprite 5";
    OptionScreen none;
    // A negative count is taken as no pictures at all.
    none.build_sprites(p.data(), -4);
    EXPECT_EQ(none.sprite_count(), 0);
}

}  // namespace
