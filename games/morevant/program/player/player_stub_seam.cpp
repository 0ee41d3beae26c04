// The stand-in player: it puts the layers and the sprites on the main
// screen, as the player's start does; slot 0 walks by stub_player_step a
// frame; in an
// attract demo ($1FB9 set outside a scripted segment) the demo ends after
// kAttractFrames frames (game mode 0), noted in the seam log.
#include "games/morevant/program/player/player_stub.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

int32_t stub_player_step = 2;

namespace {
constexpr uint8_t kStubScreenLayers = 0x17;  // BG1, BG2, BG3 and the sprites
}  // namespace

void xr_player_start() {
    const bool demo = cells::b(0x1FB9) != 0 && cells::b(0x0292) == 0;
    // The player's screen layers: the background layers and the sprites on
    // the main screen (its saved copy beside it).
    *direct_cell(0x4E) = kStubScreenLayers;
    *direct_cell(0x50) = kStubScreenLayers;
    for (int frames = 0;; ++frames) {
        const uint32_t slot = obj::slot(0);
        obj::set_at_w(slot, obj::kX, obj::at_w(slot, obj::kX) + static_cast<uint32_t>(stub_player_step));
        if (demo && frames == kAttractFrames) {
            seam_note("the attract's demo over");
            cells::b(0x0278) = 0;
            cells::b(0x0279) = 0;
        }
        object_task_wait(0, 0);
    }
}

}  // namespace morevant
