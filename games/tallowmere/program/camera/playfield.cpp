/*
 * Places the object at A0 on the playfield and prepares its flicker bit. The routines take the
 * object from the emulated A0 and pass coordinates and results through D0-D2 and the flags, so a
 * caller must expect those registers to change.
 */
#include "games/tallowmere/program/camera/playfield.h"

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/map_contact.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

constexpr int kFreeColumns = 5, kFreeCells = 10;
constexpr uint16_t kFreeX = 128, kFreeDepth = 64, kFallbackX = 192, kFallbackDepth = 80;

}  // namespace

void obj_keep_in_window() {
    const uint32_t o = M68kRegs.A0;
    const uint16_t x = obj_w(o, obj::x_pixel), camera = a5_rw(kCameraX);
    const auto right = static_cast<uint16_t>(camera + kWindowRight), left = static_cast<uint16_t>(camera + kWindowLeft);
    M68kRegs.D0 = 0;
    // The compares are signed. With the camera at 100 the window is 132 to 452, so an X of 460
    // becomes 452 and D0 becomes 1.
    m68k_cmp_w(x, right);
    if (m68k_gt()) {
        obj_set_w(o, obj::x_pixel, right);
        M68kRegs.D0 = 1;
    } else {
        m68k_cmp_w(x, left);
        if (m68k_lt()) {
            obj_set_w(o, obj::x_pixel, left);
            M68kRegs.D0 = 1;
        }
    }
    // Done last, so that the flags describe D0 and not the window compares above.
    m68k_flags_logic_l(static_cast<uint32_t>(M68kRegs.D0));
}

void obj_map_collide() {
    m68k_set_low_w(M68kRegs.D0, obj_w(M68kRegs.A0, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(M68kRegs.A0, obj::z_pixel));
    map_contact_resolve(kCollisionAttributes, true);
}

void obj_place_free() {
    const uint32_t o = M68kRegs.A0;
    const uint16_t camera_x = a5_rw(kCameraX), camera_y = a5_rw(kCameraY);
    // Searches down a whole column of ten depths before moving 16 pixels right, covering camera X
    // +128 to +192 and depth +64 to +208. The first cell with an attribute below 4 wins.
    for (int column = 0; column < kFreeColumns; ++column)
        for (int cell = 0; cell < kFreeCells; ++cell) {
            const auto x = static_cast<uint16_t>(camera_x + kFreeX + 16 * column);
            const auto depth = static_cast<uint16_t>(camera_y + kFreeDepth + 16 * cell);
            m68k_set_low_w(M68kRegs.D0, x);
            m68k_set_low_w(M68kRegs.D1, depth);
            stage_map_attr();
            if (m68k_low_w(M68kRegs.D2) < 4) {
                obj_set_w(o, obj::x_pixel, x);
                obj_set_w(o, obj::z_pixel, depth);
                obj_set_b(o, kObjectMapAttribute, m68k_low_b(M68kRegs.D2));
                return;
            }
        }
    // With none of the 50 cells free, this fixed spot is taken without testing its cell.
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x + kFallbackX));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(camera_y + kFallbackDepth));
}

void obj_flash_update() {
    const uint32_t o = M68kRegs.A0;
    obj_set_b(o, kObjectFlashCleared, 0);
    // Drops every draw flag except bit 1, so the last flicker bit does not linger.
    obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) & 2u);
    if (obj_b(o, kObjectFlashRequest) != 0) {
        // The request is used up here, so a flash lasts only while it is raised again before each
        // call.
        obj_set_b(o, kObjectFlashRequest, 0);
        obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) | (a5_rw(kModeFrames) & 1u));
    }
}

}  // namespace tallowmere
