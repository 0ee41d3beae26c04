// How the players keep to the playfield: the clamp inside the screen's
// horizontal window, the collision with the stage map, the search for a free
// map cell near the camera, and the flicker bit of a flash request.
// Translated routines on the object at A0.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint32_t kObjectFlashRequest = 94;  // byte
constexpr uint32_t kObjectFlashCleared = 95;  // byte, cleared with it
constexpr uint16_t kWindowLeft = 32, kWindowRight = 352;

// D0 = 1 when X was moved back inside the window, else 0 (N/Z from D0, C = 0).
void obj_keep_in_window();
// The object pushed out of the map cell under its X and depth; +78 = the
// cell's attribute, 0 when there is no contact.
void obj_map_collide();
// X and depth set to a free cell near the camera.
void obj_place_free();
// The flicker bit (+44 bit 0) from a flash request.
void obj_flash_update();

}  // namespace tallowmere
