// Routines of the players' map collision and placement that another branch
// builds; until it is merged these are the least stand-ins
// (pending_tm-hits.cpp). A0 = the object.
#pragma once

namespace tallowmere {

// D0 = 1 when X was moved into the screen's window, else 0 (N/Z from D0, C = 0).
void obj_keep_in_window();
// Leaves the attribute of the map cell under the object in +78 (0 = no contact).
void obj_map_collide();
// Sets X and depth to a free cell near the camera.
void obj_place_free();
// The flicker bit of byte +44 from the flash request +94.
void obj_flash_update();

}  // namespace tallowmere
