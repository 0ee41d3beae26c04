// The background layer (record A5+0x9300, built like the camera's): it
// follows the playfield camera at a share of its movement, scrolls by itself
// in some stages, and in one descends and lands with a screen shake. The
// framework runs `backlayer_run` right after `camera_run`.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/camera/camera_records.h"

namespace tallowmere {

namespace cam {
constexpr uint16_t kSecondX = 64;  // long, background: advanced with X in mode 12
}  // namespace cam

// A0 = the layer record. State 0: `backlayer_setup`; 2: `backlayer_step`.
void backlayer_run();
void backlayer_setup();
void backlayer_step();
void backlayer_tiles_update();

}  // namespace tallowmere
