/*
 * Runs one object type whose start routine picks, by its parameter and a mode byte, a two-row
 * cursor, one of two idle displays or an endless camera scroll. None of these returns: they give
 * up the frame through object_task_wait or delete their object, so a later test in the start
 * routine is reached only when no earlier call was made. The cursor answers through shared cells,
 * a row and a done count, which the continue screen's loop polls.
 */
#include "games/morevant/program/screens/choice_cursor.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

constexpr uint8_t kConfirmPad = 0x40;     // port_pad_word
constexpr uint8_t kConfirmPress = 0x10;   // $02BC
constexpr uint8_t kMovePresses = 0x2C;
constexpr uint32_t kCameraX = 0x15DC;     // fraction, then the pixel word

// The four cursor words, read at the byte offset +0x2D (and + 2).
constexpr uint16_t kCursorWords[4] = {kChoiceEmptyTile, kChoiceCursorTile, kChoiceCursorTile, kChoiceEmptyTile};

// With the cursor at 4, the upper row reads entry 2 (cursor) and the lower entry 3 (empty); at 0
// they read entries 0 and 1, the reverse.
uint16_t cursor_word(uint32_t byte_offset) { return kCursorWords[(byte_offset / 2) & 3]; }

void put_pair(uint16_t word, uint32_t offset) {
    *reg_a.w = word;
    *reg_x.w = static_cast<uint16_t>(offset);
    xr_map_put_tile_pair();
}

// The table address is handed over in two halves: 0x2002 gives X = 0x20 and Y = 0x02.
void script(uint16_t table) {
    *reg_x.w = table >> 8;
    *reg_y.w = table & 0xFF;
    xr_obj_set_params();
}

[[noreturn]] void idle_for_ever() {
    for (;;) object_task_wait(0, 0);
}

}  // namespace

uint16_t port_pad_word() { return static_cast<uint16_t>(video.pad_words); }

void xr_choice_entry() {
    if (obj::f(obj::kParameter) != 0) xr_scroll_driver();
    const uint8_t mode = cells::b(kChoiceMode) & 0x7F;
    if (mode == 0) xr_choice_cursor();
    if (mode == 1) xr_choice_hold_1();
    if (mode == 2) xr_choice_hold_2();
    // Mode 3 or more: the start routine returns.
}

void xr_choice_cursor() {
    // The start routine comes here only with the parameter at 0, so the loop counts sixteen spawns
    // before the object ends.
    if (cells::b(kChoiceEnable) == 0) {
        do {
            *reg_a.w = kChoiceDisplayType;
            xr_spawn_object();
            obj::f(obj::kParameter) = static_cast<uint8_t>(obj::f(obj::kParameter) + 1);
        } while (obj::f(obj::kParameter) != 16);
        xr_obj_delete_and_exit();
    }
    uint8_t c = 4;
    for (;;) {
        obj::f(kChoiceField) = c;
        put_pair(cursor_word(c), kChoiceUpperRow);
        put_pair(cursor_word(c + 2u), kChoiceLowerRow);
        ++cells::b(kMapBufferGo);
        for (;;) {
            // The wait must come before the tests: after a move the row is redrawn and control
            // comes back here, and the same press would otherwise flip the row again at once.
            object_task_wait(0, 0);
            // Tested before the move, so a confirm wins when both arrive in one frame.
            if ((port_pad_word() & kConfirmPad) != 0 || (cells::b(kChoicePressed) & kConfirmPress) != 0) {
                const uint8_t choice = obj::f(kChoiceField);
                cells::b(kChoiceResult) = choice;
                if (choice != 0) sound_command(kChoiceUpperSound);
                ++cells::b(kChoiceDone);
                xr_obj_delete_and_exit();
            }
            if ((cells::b(kChoicePressed) & kMovePresses) != 0) {
                sound_command(kChoiceMoveSound);
                // Adding 4 modulo 8 swaps 4 and 0, so each move bit has the same effect.
                c = static_cast<uint8_t>((obj::f(kChoiceField) + 4) & 7);
                break;
            }
        }
    }
}

void xr_choice_hold_1() {
    script(kChoiceScriptHold1);
    // Back to 0 so that the next object of this type does not repeat the hold unless the mode is
    // set again.
    cells::b(kChoiceMode) = 0;
    idle_for_ever();
}

void xr_choice_hold_2() {
    script(kChoiceScriptHold2);
    cells::b(kCollectFlag) = 0;
    cells::b(kChoiceMode) = 0;
    idle_for_ever();
}

void xr_scroll_driver() {
    *ppu_reg(0x2101) = 1;
    // r = 4 (2 stage + first-raft byte), the carry of the doubling added in, in 8 bits.
    const uint32_t doubled = 2u * cells::b(0x028D);
    // Stage 3 with 1 in the second cell gives 6 + 0 + 1 = 7, so r = 28: X is read at 0xC921 + 28
    // and Y two bytes on.
    const uint8_t sum = static_cast<uint8_t>((doubled & 0xFF) + (doubled >> 8) + cells::b(0x028F));
    const uint8_t r = static_cast<uint8_t>(sum * 4);
    obj::set_w(obj::kX, cells::rom_w(0, kScrollDriverPlaces + r));
    obj::set_w(obj::kY, cells::rom_w(0, kScrollDriverPlaces + 2 + r));
    script(kScrollDriverScript);
    for (;;) {
        xr_obj_tick_timer();
        // The lowest byte is the fraction, so 0x100 is one whole pixel.
        cells::set_l(kCameraX, cells::l(kCameraX) + 0x000100);
        xr_compose_bg_scroll();
        object_task_wait(0, 0);
    }
}

void xr_map_put_tile_pair() {
    const uint16_t a = *reg_a.w;
    const uint32_t x = *reg_x.w;
    wr16(wram7f(kMapBuffer + x), a);
    wr16(wram7f(kMapBuffer + x + 2), a != kChoiceEmptyTile ? static_cast<uint16_t>(a + 1) : a);
}

TranslatedRoutine screen_type_routine(int type, TypeRole role) {
    if (type == kChoiceType && role == kRoleStart) return xr_choice_entry;
    return nullptr;
}

}  // namespace morevant
