// The option screen: ten items edited on the current option block (the
// difficulty, the time limit, the screen style, the vibration, the sound
// test, the music and effect levels, the button configuration, the memory
// card, the sound remix), kept in the GALVO edition's stored copy.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/button_config/button_config.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

OptionScreenState option_state;

namespace {

// Masks for the pads' newly pressed word, so each press counts once, not for as long as it is
// held.
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kDown = 0x4000, kUp = 0x1000;
constexpr uint16_t kStart = 0x0800, kCross = 0x0040, kTriangle = 0x0010;
constexpr int32_t kMoveSound = 33, kChooseSound = 34;
constexpr uint8_t kFontFlags = 0x1D;
constexpr uint8_t kAttrOn = 0x2E, kAttrOff = 0x2F, kAttrMarker = 0x2A, kAttrMarkerOn = 0x27;
constexpr uint8_t kAttrHeader = 0x28;
constexpr int kOptionMusicLevel = 49, kOptionLevel = 48;
constexpr int kSoundTestLast = 45;
constexpr int kTransitionFrames = 60;
constexpr const char* kOptionFontName = "host0:galvo\\char\\usafontp.psr";
constexpr char kFilled = '#', kEmpty = '-';

// The option screen's two image lists over its font file, loaded side-relative
// into the first side buffer: the file's text page onto the text layer's text
// page, its tile page onto the tile page (the pages' first 208 lines).
ImageListEntry option_font_lists[2][1];
const ImageListEntry* const option_font_table[2] = {option_font_lists[0], option_font_lists[1]};

// The file holds two pages back to back, kFontPageBytes apart: entry i takes page i to its own x.
// Each list has a single entry, which therefore also carries the last flag. The entries store
// addresses inside the loaded buffer, so the lists are made after the load and before they go to
// video memory.
void option_font_lists_make(const uint8_t* file) {
    const int16_t x[2] = {kTextPageX, kTilePageX};
    for (int i = 0; i < 2; ++i) {
        const uint32_t at = uint32_t(reinterpret_cast<uintptr_t>(file + i * kFontPageBytes));
        option_font_lists[i][0] = ImageListEntry{int32_t(at), x[i], kFontPagesY, 256, kFontPageLines,
                                                 uint8_t(2 | kImageListLast), {}};
    }
}

// Rows by item 1-10.
constexpr int16_t kRow[11] = {0, 202, 189, 176, 163, 150, 124, 111, 98, 85, 72};
// Text entries: each item's label 10 entries from 10 x item, its value 12
// entries from 120 + 12 x item; the header from 0, the markers 230 and 233.
constexpr int kLabelEntries = 10, kValueEntry = 120, kValueEntries = 12;

constexpr const char* kLabels[11] = {"",         "LEVEL",   "TIME",   "SCREEN", "SHAKE", "SOUND",
                                     "MUSIC",    "EFFECTS", "BUTTON", "CARD",   "REMIX"};
inline constexpr auto kHeader = text_script<24>(0, kAttrHeader, {{128, 232, "OPTION"}});

// Gives a reference into the live option block, so an edit through it changes the current options
// at once. The stored copy changes only when START leaves the screen.
uint8_t& option(int byte) { return engine_records.current_options.bytes[byte]; }

// Bytes 42 and 43 are the word that the title menu reads as clear mark 21. A nonzero value in
// either one adds item 10 to the screen and to the cursor's range.
bool extra_word() { return option(42) != 0 || option(43) != 0; }
int32_t last_item() { return extra_word() ? 10 : 9; }

uint8_t attribute_of(int item) { return option_state.cursor == item ? kAttrOn : kAttrOff; }

// Zeroes the page of the whole entry range before writing, so an entry that the new text does not
// reach keeps no old page, as when OFF gives way to the shorter ON.
void put(int entry, int count, int16_t x, int16_t y, uint8_t attribute, const char* text) {
    TextEntry* e = &text_entries[entry];
    for (int i = 0; i < count; ++i) e[i].page = 0;
    text_put_at(x, y, e, count, kFontFlags, attribute, text, 8);
}

void label_put(int item, uint8_t attribute) {
    put(kLabelEntries * item, kLabelEntries, 64, kRow[item], attribute, kLabels[item]);
}

void value_put(int item, const char* text) {
    put(kValueEntry + kValueEntries * item, kValueEntries, 200, kRow[item], attribute_of(item), text);
}

// Eight cells at x 212 + 12 i: `filled` of them filled.
void cells_put(int item, int filled) {
    // Clears all twelve value entries though only eight are used, for the same reason as in put.
    TextEntry* e = &text_entries[kValueEntry + kValueEntries * item];
    for (int i = 0; i < kValueEntries; ++i) e[i].page = 0;
    // Each cell is a text of its own with one entry, because filled and empty cells differ in
    // attribute as well as in character.
    for (int i = 0; i < 8; ++i) {
        const char cell[2] = {i < filled ? kFilled : kEmpty, 0};
        text_put_at(212 + 12 * i, kRow[item], &e[i], 1, kFontFlags, i < filled ? kAttrOn : kAttrOff, cell, 8);
    }
}

// value + step within [low, high]; a step past a limit clears the changed
// flag (no sound) and keeps the value.
int stepped(int value, int step, int low, int high) {
    // With range 0 to 7, value 7 and step 1 give 8, so 7 is returned and the changed flag drops.
    // Step 0 returns a value already in range and leaves the flag alone, which lets the draw call
    // the items just to show them.
    const int next = value + step;
    if (next < low || next > high) {
        option_state.changed = 0;
        return value;
    }
    return next;
}

void level_item(int32_t step) {
    uint8_t& v = option(kOptionDifficulty);
    v = static_cast<uint8_t>(stepped(v, step, 0, 7));
    // The stored range 0 to 7 shows as one to eight cells, so the lowest level still has one
    // filled.
    cells_put(1, v + 1);
}

void flag_item(int item, int byte, int32_t step) {
    uint8_t& v = option(byte);
    // The step is negated because ON stands on the left: from 1, right gives 1 - 1 = 0, OFF. A
    // second right would give -1, so the value stays 0 and no sound plays.
    v = static_cast<uint8_t>(stepped(v, -step, 0, 1));
    value_put(item, v == 1 ? "ON" : "OFF");
}

void flag_item_a(int32_t step) { flag_item(2, kOptionTimeLimit, step); }
void flag_item_b(int32_t step) { flag_item(3, kOptionScreenStyle, step); }
void arranged_item(int32_t step) { flag_item(10, kOptionRemix, step); }

void vibration_item(int32_t step) {
    const uint8_t before = option(kOptionVibration);
    flag_item(4, kOptionVibration, step);
    // Plays only on the change to ON. The redraw with step 0 on each pass finds the same value
    // before and after, so it starts nothing.
    if (before != 1 && option(kOptionVibration) == 1) vibration_play_both(1);
}

uint16_t both_presses() { return uint16_t(pad_states[0].pressed | pad_states[1].pressed); }

// Runs from option_screen_draw on each pass, whichever item has the cursor. The cross is therefore
// tied to item 5 by a test, while triangle works from any item.
void sound_test_item(int32_t step) {
    OptionScreenState& o = option_state;
    if (o.cursor == 5 && (both_presses() & kCross)) {
        uint8_t& remix = option(kOptionRemix);
        // The remix option reads 0 just while the request is made and then gets its value back, so
        // the sound test asks for its music with the remix off whatever the player chose.
        const uint8_t kept = remix;
        remix = 0;
        // The shown number starts at 1 and the requested one at 0: 45 on the screen requests 44.
        music_request(1, o.sound_test - 1);
        remix = kept;
    }
    if (both_presses() & kTriangle) music_request(4, 0);
    // This item wraps where the others stop: 45 + 1 = 46 becomes 1, and 1 - 1 = 0 becomes 45. No
    // step is refused, so the changed flag stays up and each step sounds.
    int n = o.sound_test + step;
    if (n > kSoundTestLast) n = 1;
    if (n < 1) n = kSoundTestLast;
    o.sound_test = static_cast<int8_t>(n);
    // Always two digits: 7 gives 07 and 45 gives 45.
    char digits[3] = {char(n < 10 ? '0' : '0' + n / 10), char('0' + n % 10), 0};
    value_put(5, digits);
    // The markers' entries from 230 to 237 lie inside item 9's value range, 228 to 239. They are
    // free because the card item never writes a value; giving it one would overwrite them.
    put(230, 2, 264, 150, o.cursor == 5 ? kAttrMarkerOn : kAttrMarker, ">");
    put(232, 2, 264, 137, o.cursor == 5 ? kAttrMarkerOn : kAttrMarker, "<");
}

void music_level_item(int32_t step) {
    uint8_t& v = option(kOptionMusicLevel);
    // Here the value is the number of filled cells, so 0 shows none and 8 shows all.
    v = static_cast<uint8_t>(stepped(v, step, 0, 8));
    cells_put(6, v);
}

void level2_item(int32_t step) {
    uint8_t& v = option(kOptionLevel);
    v = static_cast<uint8_t>(stepped(v, step, 0, 8));
    cells_put(7, v);
}

// Each pass starts a text frame and sleeps one tick, so the screen keeps running during a wait.
// The edit loop ends with a single pass, which sets its pace.
void transition_frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        frame_begin_text();
        task_sleep(1);
    }
}

// The marker of item 8 or 9 at x 248 on its row.
void marker_put(int item, uint8_t attribute) { put(item == 8 ? 234 : 236, 2, 248, kRow[item], attribute, "*"); }

// The marker is refreshed on each call; the rest needs the cursor here and a new cross. The
// configuration screen runs nested inside this call, and the full draw afterwards puts back the
// option texts with the cursor on item 8. That draw shows this item's marker without calling this
// routine, so there is no recursion.
void button_item(int32_t) {
    marker_put(8, option_state.cursor == 8 ? kAttrMarkerOn : kAttrMarker);
    if (option_state.cursor != 8 || !(both_presses() & kCross)) return;
    sound_request(kChooseSound, 0, 0);
    transition_frames(kTransitionFrames);
    button_config_run();
    sound_request(kChooseSound, 0, 0);
    transition_frames(kTransitionFrames);
    option_screen_draw(8);
}

void card_item(int32_t) {
    marker_put(9, option_state.cursor == 9 ? kAttrMarkerOn : kAttrMarker);
    if (option_state.cursor != 9 || !(both_presses() & kCross)) return;
    backup_screen_run();
    // Sets the fixed palettes again and uploads them after the card screen. The texts need no
    // redraw here, since the edit loop draws the whole screen on its next pass.
    palette_fixed_runs_set();
    palette_upload_all();
    ++palette_dirty_count;
    transition_frames(1);
}

void none_item(int32_t) {}

// Indexed by the cursor, so the order must match the rows and labels. Item 5 has an empty routine
// because the draw already handles the sound test.
constexpr void (*kItems[11])(int32_t) = {none_item,        level_item,  flag_item_a, flag_item_b,
                                         vibration_item,   none_item,   music_level_item, level2_item,
                                         button_item,      card_item,   arranged_item};

}  // namespace

int32_t option_item_horizontal() {
    const uint16_t n = both_presses();
    if (n & kLeft) {
        // Raised before it is known whether the item can move; stepped takes it back at a limit.
        // What is left tells the edit loop whether to play the move sound. Left wins if both
        // directions arrive together.
        option_state.changed = 1;
        return -1;
    }
    if (n & kRight) {
        option_state.changed = 1;
        return 1;
    }
    return 0;
}

int32_t option_item_vertical() {
    const uint16_t n = both_presses();
    if (n & kDown) {
        sound_request(kMoveSound, 0, 0);
        // Down is +1 because item numbers grow towards the bottom of the screen.
        return 1;
    }
    if (n & kUp) {
        sound_request(kMoveSound, 0, 0);
        return -1;
    }
    return 0;
}

void option_screen_draw(int32_t cursor) {
    // Set first, because the labels and values below pick their attribute by comparing with the
    // cursor.
    option_state.cursor = static_cast<int8_t>(cursor);
    text_layer_clear();
    text_layer_put(kHeader.data(), 1);
    for (int item = 1; item <= 10; ++item) {
        if (item == 10 && !extra_word()) continue;
        label_put(item, attribute_of(item));
    }
    level_item(0);
    flag_item_a(0);
    flag_item_b(0);
    vibration_item(0);
    // The sound test takes its real step here, and the edit loop leaves item 5 out. Stepping it in
    // both places would move the number twice for one press.
    sound_test_item(cursor == 5 ? option_item_horizontal() : 0);
    music_level_item(0);
    level2_item(0);
    // Items 8 and 9 only show their markers here: their routines act on a
    // cross, which only the cursor's item, called after the draw, may take.
    marker_put(8, kAttrMarker);
    marker_put(9, kAttrMarker);
    if (extra_word()) arranged_item(0);
}

void option_screen_run() {
    OptionScreenState& o = option_state;
    // Remembered so that the loop can notice a changed mono option and apply it once instead of on
    // every pass.
    o.mono = option(kOptionMono);
    o.sound_test = 1;
    o.changed = 0;
    vibration_record(0).aligned = 0;
    vibration_record(16).aligned = 0;
    // The old picture fades out before the display goes off, and the display stays off while the
    // font, layers and first draw are prepared. Only then does the new picture fade in.
    palette_fade_out_fast();
    while (palette_fade_running) title_screen_frame();
    display_enable(0);
    // The font goes into side 0's graphics buffer, so whatever that buffer held is lost.
    const FileListEntry list[] = {file_list_entry(kOptionFontName, side_graphics[0], kFileListSideRelative | kFileListLast)};
    file_list_load(list);
    option_font_lists_make(side_graphics[0]);
    vram_image_list_load(option_font_table, 2, 0);
    vram_image_list_load(option_font_table, 2, 1);
    bg_lists_clear();
    task_sleep(1);
    draw_buffers_reset();
    screen_layers_reset(1);
    for (int i = 0; i < 2; ++i) text_layer_clear(), text_layer_draw();
    option_screen_draw(1);
    screen_text_colours();
    palette_apply_level(kPaletteSetsShown, 0xE1);
    task_sleep(3);
    display_enable(1);
    palette_fade_in_fast();
    while (palette_fade_running) transition_frames(1);
    while (!(both_presses() & kStart)) {
        if (const int32_t v = option_item_vertical()) {
            // Moving the cursor makes the same music request as triangle does.
            music_request(4, 0);
            // Wraps at the last open item: with nine items, 9 + 1 = 10 becomes 1 and 1 - 1 = 0
            // becomes 9.
            int next = o.cursor + v;
            if (next > last_item()) next = 1;
            if (next < 1) next = last_item();
            o.cursor = static_cast<int8_t>(next);
        }
        option_screen_draw(o.cursor);
        // Runs after the draw, so a step made now rewrites the value in the same frame instead of
        // one frame late.
        if (o.cursor != 5) kItems[o.cursor](option_item_horizontal());
        if (option(kOptionMono) != o.mono) {
            o.mono = option(kOptionMono);
            music_stereo_apply();
            transition_frames(1);
        }
        // Still raised only if the step was not refused. It is cleared here so that one press
        // gives one sound.
        if (o.changed) {
            sound_request(kMoveSound, 0, 0);
            o.changed = 0;
        }
        transition_frames(1);
    }
    music_request(4, 0);
    sound_request(kChooseSound, 0, 0);
    transition_frames(kTransitionFrames);
    // Copies the whole block, not just the items edited here.
    engine_records.stored[0].options = engine_records.current_options;
    palette_fade_out_fast();
    while (palette_fade_running) transition_frames(1);
    text_layer_clear();
    palette_apply_level(kPaletteSetsShown, 0xE1);
    palette_apply_level(kPaletteSetsShown, 0xE1);
    display_enable(0);
    for (int i = 0; i < 2; ++i) text_layer_clear(), text_layer_draw();
}

}  // namespace galvo
