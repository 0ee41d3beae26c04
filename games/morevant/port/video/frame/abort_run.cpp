// Leaving a run: the sounds of play released, the progress recorded, the
// video backing store kept, the display set up again, and the unwind to main.
#include <algorithm>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

void abort_to_main() {
    sound_leave_play();
    if (video.progress_flag) {
        // The first rule that holds rewrites the scene (the rules are
        // alternatives: a second round is scene 8, the ending scene 9).
        uint8_t* scene = wram7e(kSceneNumber);
        if (wram7e_byte(0x0291) != 0 && *scene < 9)
            *scene = 8;
        else if (ending_started != 0)
            *scene = 9;
        else if (*scene == 4 || *scene == 5)
            *scene = 3;
        else if (*scene > 5)
            *scene = static_cast<uint8_t>(*scene - 2);
        const auto p = static_cast<int16_t>(*scene * 2 + wram7e_byte(0x028F));
        furthest_progress = furthest_progress_run = std::max(p, furthest_progress_run);
    }
    const PsxRect backing{768, 0, 256, 384};
    psx_vram_store_image(&backing, reinterpret_cast<uint16_t*>(emu_at(kVramBacking, kVramBackingBytes)));
    psx_frame_swap_enable(0);
    display_environments_set_up();
    abort_game();
}

}  // namespace morevant
