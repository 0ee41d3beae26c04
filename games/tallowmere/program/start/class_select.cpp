/*
 * Runs the class select as a state machine whose state lives in kScreenState and is dispatched by
 * class_select_step. Setup draws the screen and runs straight on into the slide, which sleeps
 * inside its own loop and then runs on into the selection state. There each frame handles the
 * players first, then tests whether all active ones have confirmed, then moves the countdown. The
 * helpers that read and write player fields work on the record A0 points at, so A0 must be set
 * before they are called. The end state clears the screen's cells and hands over to play mode.
 */
#include "games/tallowmere/program/start/class_select.h"

#include <cstring>

#include "games/tallowmere/data/class_palettes.h"
#include "games/tallowmere/data/slide_in.h"
#include "games/tallowmere/data/start_texts.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/program/start/task_sleeps.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/save/system_data.h"

namespace tallowmere {
namespace {

using namespace cs;

constexpr int kRandomSteps = 65;
constexpr int32_t kCheatClassEquipment = 13;
constexpr uint8_t kRightBit = 0x01, kLeftBit = 0x02, kButtons12 = 0x30;
constexpr uint8_t kFadeSlot = 0x10;
constexpr uint32_t kLevelCells[kClasses] = {0x22544, 0x2294C, 0x22D54, 0x2314C, 0x23544};
// Cursor sprite words by class, then by player.
constexpr uint16_t kClassCursor[kClasses][2] = {{112, 96}, {176, 104}, {240, 112}, {304, 104}, {368, 96}};
constexpr uint16_t kPlayerCursor[3][2] = {{140, 4352}, {142, 4353}, {172, 4354}};

alignas(2) constexpr uint8_t kScreenRect[4] = {0, 0, 48, 28};

uint32_t rec() { return M68kRegs.A0; }
uint8_t get(uint16_t f) { return m68k_read_b(rec() + f); }
void put(uint16_t f, uint32_t v) { m68k_write_b(rec() + f, v); }
// The remainder keeps the index inside the three-entry cursor table and the three seen cells.
int index_of() { return get(pr::kIndex) % 3; }
uint32_t a5_far(uint32_t offset) { return m68k_a5_value() + offset; }

bool three_players() { return a5_b(kTwoPlayerCabinet) == 0; }
int players_on_screen() { return three_players() ? 3 : 2; }

void sound(uint8_t code) {
    m68k_set_low_b(M68kRegs.D0, code);
    sound_command_push();
}

void draw_words(const uint8_t* text) {
    M68kRegs.A4 = m68k_address(text);
    words_draw();
}

void screen_clear() {
    sprite_tables_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    M68kRegs.A4 = m68k_address(kScreenRect);
    rect_clear();
}

void map_block(void (*writer)(), uint32_t block, uint32_t at) {
    M68kRegs.D0 = static_cast<int32_t>(block);
    M68kRegs.A1 = a5_far(at);
    writer();
}

// Overwrites A0 with the task's entry address, so a player record held there is lost. The two fade
// cells are written before the task is created, so they are ready when it first runs.
void fade_in_task(uint16_t frames, uint8_t banks) {
    a5_ww(kFadeFrames, frames);
    a5_wb(kFadeMask, banks);
    m68k_set_low_b(M68kRegs.D0, kFadeSlot);
    M68kRegs.A0 = m68k_routine_address(palette_fade_in_task);
    task_create();
}

void state(uint8_t s) { a5_wb(kScreenState, s); }

// Any bit of the upper nibble counts as confirmed; the class itself is in the lower nibble.
bool confirmed() { return (get(pr::kClass) & kDecided) != 0; }

// Steps the class by `step` (+1 or -1, wrapping 0-4) until it is free; at
// most one round (the class stays when none is free).
void class_seek(int step) {
    // Adding kClasses keeps the sum from going negative: class 0 with step -1 gives (0 - 1 + 5) %
    // 5 = 4. The candidate is stored before the test because class_is_free looks at the record and
    // answers in D0; five misses come back round to the starting class.
    for (int tries = 0; tries < kClasses; ++tries) {
        const int c = ((get(pr::kClass) & 15) + step + kClasses) % kClasses;
        put(pr::kClass, (get(pr::kClass) & 0xF0) | static_cast<uint32_t>(c));
        class_is_free();
        if (M68kRegs.D0 != 0) return;
    }
}

// Called on each frame a player is still choosing, so level and stats follow the cursor. Weapon
// and armour are taken from the class record only when the cheat is on and the play byte is set.
void class_load() {
    const int c = (get(pr::kClass) & 15) % kClasses;
    const uint8_t* record = a5_ptr(class_record(c));
    put(pr::kLevel, record[0]);
    if (cheat_is_on(kCheatClassEquipment) != 0 && a5_b(kPlayByte) != 0) {
        put(pr::kWeapon, record[1]);
        put(pr::kArmour, record[2]);
    }
    // Must come before the vitality copy, which fills the player up to the maximum as it stands
    // after this update.
    player_stats_update();
    m68k_write_w(rec() + pr::kVitality, m68k_read_w(rec() + pr::kMaxVitality));
    if (a5_b(kStageNumber) == 0) player_level_threshold_init();
}

// Replaces 64 colours, two at a time, but keeps the top nibble of each word already in RAM: 0xF123
// there and 0x0ABC in the table give 0xFABC. The brightness held in that nibble is thus left to
// the fades.
void palette_take(int c) {
    const uint32_t row = a5_far(kClassPalettes + 128u * static_cast<uint32_t>(c));
    const uint16_t* rom = class_palette_rows() + 64 * c;
    for (int i = 0; i < 32; ++i) {
        const uint32_t at = row + 4u * static_cast<uint32_t>(i);
        uint32_t from;
        std::memcpy(&from, rom + 2 * i, 4);
        m68k_write_l(at, (m68k_read_l(at) & 0xF000F000u) | (from & 0x0FFF0FFFu));
    }
}

// Zeroes the player's 8-byte sprite entry along with the repeat counter.
void cursor_clear() {
    put(ne::kRepeat, 0);
    std::memset(m68k_host(a5_far(kSpriteTable + 8u * static_cast<uint32_t>(index_of()))), 0, 8);
}

}  // namespace

void class_select_step() {
    m68k_load_a5();
    for (int i = 0; i < kRandomSteps; ++i) random_step();
    constexpr M68kRoutine kStates[4] = {class_select_setup, class_select_slide, class_select_run, class_select_end};
    // States are even numbers, so halving gives the table index: 0 setup, 2 slide, 4 run, 6 end.
    kStates[(a5_b(kScreenState) >> 1) & 3]();
}

void class_select_setup() {
    uint8_t all = kDecided;
    bool any = false;
    for (int n = 0; n < players_on_screen(); ++n) {
        M68kRegs.A0 = a5_address(player_record(n));
        if (get(pr::kActive) == 0) continue;
        any = true;
        class_record_note_level();
        // ANDing from 0xF0 drops the class nibble and leaves 0xF0 only if each active player is
        // fully confirmed: 0xF2 and 0xF4 keep it, while a 0x03 among them gives 0.
        all &= get(pr::kClass);
    }
    // With nobody active the state is left alone, so the next step tries setup again.
    if (!any) return;
    if (all == kDecided) {
        class_select_end();
        return;
    }
    state(2);
    a5_wb(kConfirmWait, kStartWait);
    screen_clear();
    // The cursors are written into the table at A5+0x18000, but the table
    // the vertical blank hands the board is whichever the last fill of the
    // attract or of the last stage finished: the screen shows its own table,
    // so the cursors are seen whatever that was. Play's first fill takes
    // over again.
    a5_wl(kSpriteTableDone, a5_far(kSpriteTable));
    // The screen's 2 KB block at A5+0x2E800 is layer 2's line-scroll table:
    // our slide-in's line offsets, which the slide walks through.
    std::memcpy(image_ptr(kImageLineScroll), slide_in_line_table(), kLineScrollBytes);
    class_palettes_load();
    palette_bright_full();
    std::memcpy(m68k_host(a5_far(kTextPalette)), class_text_palette(), 2 * kClassTextPaletteWords);
    palette_bright_zero();
    a5_wb(kTimerOff, 1);
    draw_words(class_select_text(0));
    for (uint16_t camera : {0x9288, 0x928C, 0x9308, 0x930C}) a5_wl(camera, 0);
    map_block(scroll3_map_block_put, 6, 0x2B800);
    map_block(scroll3_map_block_put, 7, 0x2B900);
    map_block(scroll2_map_block_put, 9, 0x27000);
    map_block(scroll2_map_block_put, 10, 0x27400);
    // Bit 0 is set for the length of the slide; class_select_slide clears it when the offset
    // reaches its end.
    a5_ww(kVideoControlCopy, a5_rw(kVideoControlCopy) | 1u);
    a5_ww(kSlideOffset, 0);
    a5_wb(kSecondFrames, 0);
    a5_wb(kSeconds, kStartSeconds);
    a5_wb(kButtonWait, kStartButtonWait);
    // Players already active are marked as seen, so that class_select_player does not take them
    // for newcomers and restart the countdown.
    for (int n = 0; n < 3; ++n) a5_wb(static_cast<uint16_t>(kSeen + n), a5_b(player_record(n)));
    fade_in_task(1, 4);
    sound(kSelectMusic);
    class_select_slide();
}

void class_select_slide() {
    // Steps of 4 up to 176 make 44 passes with one sleep each. The position is kept in a work RAM
    // cell, not in a local variable.
    while (a5_rw(kSlideOffset) < kSlideEnd) {
        a5_ww(kSlideOffset, a5_rw(kSlideOffset) + 4u);
        task_sleep_1();
    }
    state(4);
    a5_ww(kSlideOffset, 0);
    a5_ww(kVideoControlCopy, a5_rw(kVideoControlCopy) & ~1u);
    class_levels_show();
    for (int c = 1; c <= kClasses; ++c) draw_words(class_select_text(c));
    class_select_run();
}

void class_select_run() {
    for (int n = 0; n < players_on_screen(); ++n) {
        M68kRegs.A0 = a5_address(player_record(n));
        class_select_player();
    }
    // The all-confirmed test is held off for the first 48 frames. After that an inactive record
    // does not hold the screen open, since only active ones can clear the flag.
    if (a5_b(kConfirmWait) != 0) {
        a5_wb(kConfirmWait, a5_b(kConfirmWait) - 1u);
    } else {
        bool all = true;
        for (int n = 0; n < players_on_screen(); ++n) {
            const uint16_t r = player_record(n);
            if (a5_b(r) != 0 && (a5_b(static_cast<uint16_t>(r + pr::kClass)) & kDecided) == 0) all = false;
        }
        if (all) {
            class_select_end();
            return;
        }
    }
    // The countdown starts once the button wait has run out, so it reaches zero after 16 + 10 * 60
    // = 616 frames if nobody joins. It does not end the screen itself: at zero class_select_player
    // confirms each remaining player on the next frame.
    if (a5_b(kButtonWait) != 0) {
        a5_wb(kButtonWait, a5_b(kButtonWait) - 1u);
    } else if (a5_b(kSeconds) > 0) {
        a5_wb(kSecondFrames, a5_b(kSecondFrames) + 1u);
        if (a5_b(kSecondFrames) >= 60) {
            a5_wb(kSecondFrames, 0);
            a5_wb(kSeconds, a5_b(kSeconds) - 1u);
        }
    }
    M68kRegs.D0 = a5_b(kSeconds);
    M68kRegs.A4 = a5_far(kCountdownCell);
    number2_put_5();
}

void class_select_player() {
    const int n = index_of();
    if (get(pr::kActive) == 0) {
        cursor_clear();
        return;
    }
    const uint16_t seen = static_cast<uint16_t>(kSeen + n);
    // A player who joins while the screen is up gets a fresh ten seconds for everyone and starts
    // unconfirmed.
    if (a5_b(seen) == 0) {
        a5_wb(seen, 1);
        a5_wb(kSeconds, kStartSeconds);
        put(pr::kClass, get(pr::kClass) & 15);
    }
    if (!confirmed()) {
        const uint8_t input = a5_b(static_cast<uint16_t>(0x8F00 + n));
        const uint8_t held = input & (kLeftBit | kRightBit);
        bool moved = false;
        if (held == 0) {
            // The repeat counter is a byte that moves the cursor when it wraps to 0. Resting at
            // 240 makes the first held frame move at once (240 + 16 = 256), and holding on moves
            // again every 16 frames.
            put(ne::kRepeat, 240);
        } else {
            put(ne::kRepeat, get(ne::kRepeat) + 16u);
            if (get(ne::kRepeat) == 0) {
                moved = true;
                sound(kMoveSound);
                class_seek((held & kLeftBit) != 0 ? -1 : 1);
            }
        }
        // The class under a resting cursor can stop being free between frames, so it is tested
        // again and the cursor pushed on if need be.
        if (!moved) {
            class_is_free();
            if (M68kRegs.D0 == 0) class_seek(1);
        }
        class_load();
        // A button counts only after the button wait has run out, whereas a countdown at zero
        // confirms without any input.
        if (a5_b(kSeconds) > 0 && (a5_b(kButtonWait) != 0 || (input & kButtons12) == 0)) {
            class_cursor_put();
            return;
        }
        put(pr::kClass, get(pr::kClass) | kDecided);
        sound(kConfirmSound);
    }
    palette_take((get(pr::kClass) & 15) % kClasses);
    cursor_clear();
}

void class_select_end() {
    a5_wb(kGameMode, kPlayModeMode);
    a5_wb(kScreenState, 0);
    // These word writes clear byte pairs: the confirm wait with the frame count beside it, the
    // seconds with the first seen cell, and the next word the other two seen cells.
    a5_ww(kConfirmWait, 0);
    a5_ww(kSeconds, 0);
    a5_ww(0x8F2C, 0);
    a5_wb(kPlayersHidden, 0);
    a5_wb(kButtonWait, 0);
    for (int n = 0; n < 3; ++n) a5_wl(static_cast<uint16_t>(player_record(n) + 4), 0);
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, 15);
    // The old picture is faded out before the screen is cleared and the stage palette loaded; the
    // fade-in task comes after both.
    palette_fade_out16();
    a5_wb(kTimerOff, 0);
    a5_wb(kPanels, 0);
    stage_timer_reset();
    screen_clear();
    palette_load_stage();
    const uint8_t stage = a5_b(kStageNumber) & 15;
    if (stage == 4) a5_wb(kPlayersHidden, 1);
    fade_in_task(4, 15);
    sound(kStageMusic[stage]);
}

void class_levels_show() {
    for (int c = 0; c < kClasses; ++c) {
        // Stored levels count from zero, so a stored 0 is shown as 1.
        M68kRegs.D0 = a5_b(class_record(c)) + 1;
        M68kRegs.A4 = a5_far(kLevelCells[c]);
        number2_put_5();
    }
}

void class_palettes_load() {
    std::memcpy(m68k_host(a5_far(kClassPalettes)), class_palette_rows(), 2 * kClassPaletteWords);
}

// The first two words of the entry depend on the class, the last two on the player: index 1 on
// class 2 writes 240, 112, 142, 4353.
void class_cursor_put() {
    const int n = index_of();
    const int c = (get(pr::kClass) & 15) % kClasses;
    const uint32_t at = a5_far(kSpriteTable + 8u * static_cast<uint32_t>(n));
    m68k_write_w(at, kClassCursor[c][0]);
    m68k_write_w(at + 2, kClassCursor[c][1]);
    m68k_write_w(at + 4, kPlayerCursor[n][0]);
    m68k_write_w(at + 6, kPlayerCursor[n][1]);
}

}  // namespace tallowmere
