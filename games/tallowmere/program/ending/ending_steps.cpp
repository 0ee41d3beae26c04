/*
 * Gives the ending's steps plain C++ calls over routines that take their input from registers and
 * work RAM cells. Each wrapper loads what its routine reads, then calls it, so callers should
 * expect D0 and A1 to change.
 */
#include "games/tallowmere/program/ending/ending_steps.h"

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

void ending_sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
}

void ending_whole_fade(bool in) {
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, 15);
    if (in)
        palette_fade_in16();
    else
        palette_fade_out16();
}

void ending_sleep(uint8_t frames) {
    m68k_set_low_b(M68kRegs.D0, frames);
    task_sleep();
}

void ending_layers_setup() {
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    palette_load_stage();
    priority_masks_load_stage();
}

// Places are 0x800 bytes apart in layer 2's map and 0x400 in layer 3's: place 3 lies at +0x1800 or
// +0xC00. Any layer number but 2 is taken as 3.
void ending_block_put(int layer, int16_t block, int at) {
    M68kRegs.D0 = block;
    if (layer == 2) {
        M68kRegs.A1 = image_address(kImageScroll2Map + 0x800u * static_cast<uint32_t>(at));
        scroll2_map_block_put();
    } else {
        M68kRegs.A1 = image_address(kImageScroll3Map + 0x400u * static_cast<uint32_t>(at));
        scroll3_map_block_put();
    }
}

void ending_pools_setup() {
    obj_pools_init_all();
    draw_lists_reset_all();
}

}  // namespace tallowmere
