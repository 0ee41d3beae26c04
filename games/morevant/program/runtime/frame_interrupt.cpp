/*
 * Runs the once-a-frame work of the emulated machine. game_frame_interrupt saves the emulated
 * registers, blanks the display image, serves the upload requests, latches the shadows, turns
 * objects, latches the mode-7 matrix and counts sleeping tasks down, then calls the frame hook and
 * restores the registers. The helpers take their arguments in those registers and share one signed
 * multiply that also writes picture-register images, which fixes part of the order.
 */
#include "games/morevant/program/runtime/frame_interrupt.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/video/tile_animation.h"
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

TranslatedRoutine frame_interrupt_hook = frame_hook;

namespace {

constexpr uint32_t kFrameReadyCount = 0x0379;
constexpr uint32_t kPaletteScreen = 0x0332;
constexpr uint32_t kTileAnimUpload = 0x1566;  // + 16 k
constexpr uint32_t kRotationOn = 0x1F2F, kAngle = 0x1F2B, kAngleAdd = 0x1F2E;
constexpr uint32_t kCentreX = 0x1F33, kCentreY = 0x1F35;
constexpr uint32_t kRotationTable = 0xFD00;  // ROM bank 09: cosine at 2k, sine at 2k + 1
constexpr uint8_t kRotationBank = 0x09;
constexpr uint32_t kRotateFirst = 0x090F;    // slot 19
constexpr int kRotateSlots = 31;
constexpr uint32_t kScalingOn = 0x1FB0, kScales = 0x1FA0;
constexpr uint32_t kStage = 0x028D;

// The shadow and the image it is latched into.
struct Latch {
    uint32_t image;
    uint32_t shadow;
};
constexpr Latch kLatches[] = {
    {0x2105, 0x52}, {0x2107, 0x55}, {0x2108, 0x56}, {0x2109, 0x57}, {0x210B, 0x59}, {0x210C, 0x5A},
    {0x2123, 0x5F}, {0x2124, 0x60}, {0x2125, 0x61}, {0x2130, 0x64}, {0x2131, 0x65}, {0x2126, 0x5B},
    {0x2127, 0x5C}, {0x2128, 0x5D}, {0x2129, 0x5E}, {0x212A, 0x62}, {0x212B, 0x63}, {0x212C, 0x4E},
    {0x212D, 0x4F}, {0x212E, 0x40}, {0x212F, 0x41}, {0x2132, 0x67},
};

uint8_t shadow(uint32_t cell) { return *direct_cell(cell); }
uint16_t shadow_w(uint32_t cell) { return rd16(direct_cell(cell)); }

// A register the console wrote twice: its image keeps the byte written last.
void write_twice(uint32_t reg, uint32_t first, uint32_t second) {
    uint8_t* image = ppu_reg(reg);
    *image = static_cast<uint8_t>(first);
    *image = static_cast<uint8_t>(second);
}

// Bits 8-23 of A x (signed) the byte, through xr_mul16x8.
uint16_t product_middle(uint16_t a, uint8_t factor) {
    *reg_a.w = a;
    *reg_x.w = factor;
    // Dropping the low 8 bits makes the factor a fraction of 256: 0x0100 times 0x40 is 0x4000,
    // which gives 0x0040.
    xr_mul16x8();
    return static_cast<uint16_t>(*reg_y.b | *reg_x.b << 8);
}

// The task countdown: slots 6 down to 0; a sleeping slot's count runs down,
// and at 0 the task is due.
void count_tasks_down() {
    // Offset 168 is slot 6 and 24 is slot 0. A count of 1 makes the task ready in this call; a
    // count of 0 wraps to 255 and so takes 256 calls.
    for (uint32_t x = 168; x >= 24; x -= 24) {
        uint8_t* slot = wram7e(0x0036 + x);
        if (slot[kTaskState] != kTaskSleeping) continue;
        slot[kTaskSleepCount] = static_cast<uint8_t>(slot[kTaskSleepCount] - 1);
        if (slot[kTaskSleepCount] == 0) slot[kTaskState] = kTaskReady;
    }
}

}  // namespace

void latch_ppu_shadows() {
    for (const Latch& l : kLatches) *ppu_reg(l.image) = shadow(l.shadow);
}

void xr_mul16x8() {
    // Both factors are signed: 0x0100 times 0xC0 (-64) is 0xFFC000 in 24 bits, so X = 0xFF and Y =
    // 0xC0, each with a zero high byte.
    const int32_t product = static_cast<int16_t>(*reg_a.w) * static_cast<int8_t>(*reg_x.b);
    const auto middle = static_cast<uint8_t>(product >> 8), high = static_cast<uint8_t>(product >> 16);
    *reg_x.w = high;
    *reg_y.w = middle;
    *ppu_reg(0x2136) = high;
    *ppu_reg(0x2135) = middle;
    *ppu_reg(0x211C) = high;
}

void xr_latch_mode7_matrix() {
    if ((shadow(0x52) & 7) != 7) return;
    const uint16_t a = *reg_a.w, x = *reg_x.w, y = *reg_y.w;
    if (cells::b(kScalingOn) == 0) {
        for (uint32_t i = 0; i < 4; ++i) {
            const uint16_t word = shadow_w(0x42 + 2 * i);
            write_twice(0x211B + i, word, word >> 8);
        }
    } else {
        // $211E, $211D, $211B, then $211C, each from its word and scale.
        for (uint32_t i : {3u, 2u, 0u, 1u}) {
            // The multiply leaves its own high byte in the $211C image, so $211C has to be the
            // last matrix register written; a further multiply after it would destroy the value.
            const uint16_t m = product_middle(shadow_w(0x42 + 2 * i), cells::b(kScales + i));
            write_twice(0x211B + i, m, m >> 8);
        }
    }
    write_twice(0x211F, shadow_w(0x4A), shadow_w(0x4A) >> 8);
    write_twice(0x2120, shadow_w(0x4C), shadow_w(0x4C) >> 8);
    *reg_a.w = a, *reg_x.w = x, *reg_y.w = y;
}

void xr_rotate_objects() {
    if (cells::b(kRotationOn) == 0) return;
    // D is the slot pointer during the loop and the multiply uses A, X and Y, so all four are put
    // back at the end.
    const uint16_t d = *reg_d, a = *reg_a.w, x = *reg_x.w, y = *reg_y.w;
    const uint16_t centre_x = cells::w(kCentreX), centre_y = cells::w(kCentreY);
    *reg_d = kRotateFirst;
    cells::set_w(0x0036, kRotateSlots);
    while (cells::w(0x0036) != 0) {
        const uint8_t flags = obj::f(obj::kRunFlags);
        if ((flags & 0x04) != 0 && (cells::b(kStage) == 4 || (flags & 0x40) != 0)) {
            // The angle wraps at 128 steps of two table bytes each: 0x70 + 0x20 = 0x90 masks to
            // 0x10 and reads the pair at offset 0x20.
            uint16_t k = static_cast<uint16_t>(cells::b(kAngle) + cells::b(kAngleAdd));
            k = static_cast<uint16_t>((k & 0x7F) << 1);
            const uint8_t c = cells::rom_b(kRotationBank, kRotationTable + k);
            const uint8_t s = cells::rom_b(kRotationBank, kRotationTable + k + 1);
            // Both offsets are taken before either coordinate is written, since each new
            // coordinate needs both.
            const auto dx = static_cast<uint16_t>(obj::w(0x39) - centre_x);
            const auto dy = static_cast<uint16_t>(obj::w(0x3B) - centre_y);
            cells::set_w(0x0032, product_middle(dx, c));
            cells::set_w(0x0034, product_middle(dy, s));
            // Doubling turns the factor from a fraction of 256 into one of 128: dx = 100, dy = 0
            // and a cosine of 0x7F give 12700 >> 8 = 49, so X = centre + 98.
            obj::set_w(obj::kX, ((cells::w(0x0032) - cells::w(0x0034)) << 1) + centre_x);
            cells::set_w(0x0032, product_middle(dx, s));
            cells::set_w(0x0034, product_middle(dy, c));
            obj::set_w(obj::kY, ((cells::w(0x0032) + cells::w(0x0034)) << 1) + centre_y);
        }
        *reg_d = static_cast<uint16_t>(*reg_d + kObjectSlotBytes);
        cells::set_w(0x0036, cells::w(0x0036) - 1u);
    }
    *reg_d = d, *reg_a.w = a, *reg_x.w = x, *reg_y.w = y;
}

void xr_set_palette_rows() { video.palette_count = cells::b(kPaletteScreen) == 6 ? 8 : 16; }

void xr_tile_anim_upload_if_due() {
    if (cells::b(kTileAnimUpload + (*reg_x.w & 0xFF)) != 0) xr_tile_anim_upload();
}

void xr_tile_anim_uploads() {
    for (uint16_t offset : {0, 16, 32, 48}) {
        *reg_x.w = offset;
        xr_tile_anim_upload_if_due();
    }
}

void xr_irq_handler() {
    (void)*io_reg(0x4211);
    if ((*io_reg(0x4212) & 0x40) == 0) return;
    *io_reg(0x420C) = shadow(0x69);
    *io_reg(0x4200) = 0x81;
}

void game_frame_interrupt() {
    const uint8_t p = *reg_p;
    const uint16_t a = *reg_a.w, x = *reg_x.w, y = *reg_y.w, d = *reg_d;
    *reg_d = 0;
    *reg_x.w &= 0xFF;
    *reg_y.w &= 0xFF;
    ++cells::b(kInterruptCount);
    *io_reg(0x420C) = 0;
    xr_nmi_disable();
    latch_bg_scroll();
    *ppu_reg(0x2100) = 0x80;
    ++cells::b(kRescanFlag);  // the scheduler scans again from slot 0
    // xr_wait_frame_and_run_objects raises $0379 once the sprite table is built. While it is 0
    // these three uploads are skipped; the requests after them are still served.
    if (cells::b(kFrameReadyCount) != 0) {
        xr_vram_queue_flush();
        xr_mode7_map_upload();
        xr_scroll_strips_upload();
    }
    xr_gfx_requests();
    xr_vram_clear_request();
    xr_scroll_gfx_upload();
    xr_tile_anim_uploads();
    xr_sprite_block_upload();
    xr_set_palette_rows();
    latch_ppu_shadows();
    // The last upload made under the forced blank of $2100 = 0x80; the display control byte
    // replaces that value only afterwards.
    xr_map_buffer_upload();
    *ppu_reg(0x2100) = cells::b(kDisplayControl);
    // Rotation goes before the matrix latch because its multiplies write the $211C image, which
    // the latch then sets to the matrix value in mode 7.
    xr_rotate_objects();
    xr_latch_mode7_matrix();
    count_tasks_down();
    xr_nmi_enable();
    // The hook runs before the registers are restored, so changes it makes to A, X, Y, D or P do
    // not reach the caller.
    if (frame_interrupt_hook != nullptr) frame_interrupt_hook();
    *reg_a.w = a, *reg_x.w = x, *reg_y.w = y, *reg_d = d;
    *reg_p = p;
}

}  // namespace morevant
