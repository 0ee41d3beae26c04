// The ending's steps but the epilogue: the start with the closing picture,
// the story typed as the text layer scrolls, the pause, the closing text,
// and the finish that hands the players to the name entry.
#include "games/tallowmere/program/ending/ending.h"

#include "games/tallowmere/data/ending_data.h"
#include "games/tallowmere/program/ending/ending_steps.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace tallowmere {

int32_t ending_text_page_flag = 0;

namespace {

constexpr uint32_t kTextPageBytes = 0x2000;
constexpr uint32_t kColumnBytes = 128;
constexpr uint32_t kStoryRowStart = 0x600;  // column 12, row 0

const M68kRoutine kSteps[5] = {ending_start, ending_text_step, ending_text_close, ending_epilogue, ending_finish};

bool in_text_map(uint32_t address) {
    return image_contains(address, 4) && image_offset(address) >= kImageScroll1Map &&
           image_offset(address) + 4 <= kImageScroll1Map + kTileMapBytes;
}

void cell_put(uint32_t at, uint32_t cell) {
    if (in_text_map(at)) m68k_write_l(at, cell);
}

// The row one down; past row 31 of its page, row 0 of the next page the first
// time and of the page before after that (the other page if that one would
// leave the map).
uint32_t next_row(uint32_t row) {
    const uint32_t down = row + 4;
    if (((image_offset(down) - kImageScroll1Map) % kColumnBytes) != 0) return down;
    uint32_t at = down - kColumnBytes;
    if (ending_text_page_flag == 0) {
        ending_text_page_flag = 1;
        at += kTextPageBytes;
    } else {
        at -= kTextPageBytes;
    }
    if (!in_text_map(at))
        at = image_offset(at) < kImageScroll1Map ? at + 2 * kTextPageBytes : at - 2 * kTextPageBytes;
    return at;
}

// One line of the story into the row: cleared, then its bytes up to the end
// of line or text, at most a row's cells (a longer line's rest is passed
// over). Gives false at the end of the text.
bool line_type() {
    const uint32_t row = a5_rl(ending::kTextRow);
    for (int i = 0; i < kTextRowCells; ++i) cell_put(row + kColumnBytes * static_cast<uint32_t>(i), 0);
    uint32_t text = a5_rl(ending::kTextPointer);
    int column = 0;
    for (;;) {
        const uint8_t c = m68k_read_b(text);
        if (c == 0x40) return false;
        ++text;
        if (c == 0x2F) break;
        if (column < kTextRowCells) cell_put(row + kColumnBytes * static_cast<uint32_t>(column), 0xC000u + c);
        ++column;
    }
    a5_wl(ending::kTextPointer, text);
    a5_wl(ending::kTextRow, next_row(row));
    return true;
}

void camera_longs_clear() {
    for (uint16_t cell : {0x9208, 0x920C, 0x9288, 0x928C, 0x9308, 0x930C}) a5_wl(cell, 0);
}

}  // namespace

void ending_dispatch() {
    m68k_load_a5();
    const uint8_t step = a5_b(ending::kStep);
    // A step off the table runs nothing.
    if (step % 2 == 0 && step / 2 < 5) kSteps[step / 2]();
}

void ending_start() {
    recorder_note_game_end();
    ending_text_page_flag = 0;
    a5_wb(ending::kStep, a5_b(ending::kStep) + 2u);
    ending_sound(18);
    stage_setup_all();
    a5_wb(kEndingFlag, 1);
    a5_wb(0x913E, 1);
    ending_layers_setup();
    camera_longs_clear();
    ending_block_put(2, 196, 0);
    ending_block_put(2, 197, 1);
    ending_block_put(3, 125, 0);
    ending_block_put(3, 126, 1);
    bool any = false;
    for (int n = 0; n < kPlayerCount; ++n) any = any || a5_b(player_record(n)) != 0;
    if (any) {
        ending_players_place();
        video_lists_build();
    }
    a5_wl(ending::kTextRow, image_address(kImageScroll1Map + kStoryRowStart));
    a5_wl(ending::kTextPointer, m68k_address(kEndingStory));
    ending_whole_fade(true);
    ending_text_step();
}

void ending_text_step() {
    if (a5_b(ending::kSubStep) != 0) {
        const int16_t left = static_cast<int16_t>(a5_rw(ending::kTextPointer) - 1);
        a5_ww(ending::kTextPointer, static_cast<uint16_t>(left));
        if (left < 0) {
            a5_wb(ending::kStep, a5_b(ending::kStep) + 2u);
            a5_wb(ending::kSubStep, 0);
        }
        return;
    }
    const uint32_t y = a5_rl(kLayer1CameraY) - kTextScrollStep;
    a5_wl(kLayer1CameraY, y);
    if ((y & kTextLineMask) != 0) return;
    if (line_type()) return;
    text_planes_clear();
    a5_wl(0x9208, 0);
    a5_wl(kLayer1CameraY, 0x700000);
    a5_wb(ending::kSubStep, 2);
    a5_ww(ending::kTextPointer, static_cast<uint16_t>(kTextPauseFrames));
    ending_sound(0x80F9);
}

void ending_text_close() {
    a5_wb(ending::kStep, a5_b(ending::kStep) + 2u);
    for (uint16_t w : {0x8F28, 0x8F2A, 0x8F2C}) a5_ww(w, 0);
    ending_sound(22);
    ending_whole_fade(false);
    ending_layers_setup();
    camera_longs_clear();
    M68kRegs.A4 = m68k_address(kEndingClosingText);
    text_draw();
    ending_whole_fade(true);
    ending_sleep(150);
    ending_whole_fade(false);
    text_planes_clear();
    ending_epilogue();
}

void ending_finish() {
    for (int n = 0; n < kPlayerCount; ++n) {
        if (a5_b(player_record(n)) == 0) continue;
        M68kRegs.A1 = a5_address(player_record(n));
        ending_player_release();
    }
}

void ending_player_release() {
    const uint32_t r = M68kRegs.A1;
    shell_request_save();
    for (uint32_t b : {1u, 98u, 103u}) m68k_write_b(r + b, 0);
    for (uint32_t l : {8u, 12u, 16u}) m68k_write_l(r + l, 0);
    m68k_write_b(r + pr::kClass, m68k_read_b(r + pr::kClass) & 7u);
    m68k_write_b(r + 96, kNameEntryState);
}

void ending_players_place() {
    int count = 0;
    for (int n = 0; n < kPlayerCount; ++n) count += a5_b(player_record(n)) != 0 ? 1 : 0;
    int index = count - 1;
    for (int n = 0; n < kPlayerCount && index >= 0; ++n) {
        const uint16_t r = player_record(n);
        if (a5_b(r) == 0) continue;
        const EndingPlace& place = kEndingPlaces[count - 1][index--];
        a5_ww(static_cast<uint16_t>(r + obj::x_pixel), static_cast<uint16_t>(place.x + a5_rw(kCameraX)));
        a5_ww(static_cast<uint16_t>(r + obj::z_pixel), static_cast<uint16_t>(place.depth + a5_rw(kCameraY)));
        a5_wb(static_cast<uint16_t>(r + obj::draw_link), 0);
        M68kRegs.A0 = a5_address(r);
        m68k_set_low_b(M68kRegs.D0, a5_b(static_cast<uint16_t>(r + pr::kClass)) & 7u);
        if ((M68kRegs.D0 & 0xFF) > 4) m68k_set_low_b(M68kRegs.D0, 0);
        M68kRegs.A4 = m68k_address(kEndingClassAnimations);
        obj_anim_set();
    }
}

}  // namespace tallowmere
