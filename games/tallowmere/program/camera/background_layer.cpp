#include "games/tallowmere/program/camera/background_layer.h"

#include "games/tallowmere/program/camera/playfield_camera.h"
#include "games/tallowmere/program/camera/tile_streamer.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

constexpr uint16_t at(uint16_t field) { return static_cast<uint16_t>(kCamera2 + field); }
constexpr uint16_t camera(uint16_t field) { return static_cast<uint16_t>(kCamera1 + field); }
int16_t x_word() { return a5_rw_s(at(cam::kX + 2)); }
void set_x_word(int32_t v) { a5_ww(at(cam::kX + 2), v); }
int16_t y_word() { return a5_rw_s(at(cam::kY + 2)); }
void set_mode(uint8_t m) { a5_wb(at(cam::kMode), m); }
void add_x(uint32_t v) { a5_wl(at(cam::kX), a5_rl(at(cam::kX)) + v); }
void add_y(uint32_t v) { a5_wl(at(cam::kY), a5_rl(at(cam::kY)) + v); }

// The camera's movement this frame, 16.16, shifted arithmetically.
uint32_t camera_moved(uint16_t now, uint16_t before, int shift) {
    return static_cast<uint32_t>(static_cast<int32_t>(a5_rl(camera(now)) - a5_rl(camera(before))) >> shift);
}
uint32_t camera_dx(int shift) { return camera_moved(cam::kX, cam::kPreviousX, shift); }
uint32_t camera_dy(int shift) { return camera_moved(cam::kY, cam::kPreviousY, shift); }

void stage_routine() {
    switch (a5_b(kStageNumber) & 15) {
    case 1:
        if (x_word() == 224) set_mode(1);
        break;
    case 2:
    case 15: set_mode(3); break;
    case 4:
    case 11: break;
    case 5: set_mode(y_word() > 256 ? 7 : 8); break;
    case 14: set_mode(6); break;
    default: set_mode(2); break;
    }
}

// Stage 4's slide: 0.875 a frame until the landing point, where the layer
// stops with a sound and the camera shakes sideways.
void mode_slide() {
    if (352 - (a5_rw_s(camera(cam::kX + 2)) >> 1) + x_word() < 1824) {
        add_x(0xE000);
    } else {
        M68kRegs.D0 = 105;
        sound_command_push();
        set_mode(5);
        a5_wb(camera(cam::kShakeH), 22);
        a5_ww(camera(cam::kShakeAt), a5_rw(camera(cam::kX + 2)));
    }
    add_x(camera_dx(1));
}

// Stage descent: falls by its own velocity and lands at Y 32. A fall so fast
// that it passes below 0 in one frame lands too: read unsigned, the word
// would then lie far above 32 and the layer would fall for ever.
void mode_descend() {
    M68kRegs.A0 = a5_address(kCamera2);
    const int16_t before = y_word();
    obj_move_y();
    if (a5_rw(at(cam::kY + 2)) <= 32 || (before >= 0 && y_word() < 0)) {
        a5_ww(at(cam::kY + 2), 32);
        a5_wb(kCameraMode, 1);
        set_mode(1);
        M68kRegs.D0 = 80;
        countdown_set_min_kind3();
    }
}

// Modes 10 and 11: a slow drift that jumps back by the map's repeat, with the
// streamed X, so that no column is redrawn.
void mode_drift(int16_t past, int16_t back) {
    add_x(0x4000);
    if (x_word() > past) {
        set_x_word(back);
        a5_ww(at(stream::kStreamedX), back);
    }
}

void mode_run() {
    switch (a5_b(at(cam::kMode))) {
    case 0: stage_routine(); break;
    case 1: break;
    case 2:
        add_x(camera_dx(1));
        stage_routine();
        break;
    case 3:
        add_x(camera_dx(2));
        add_y(camera_dy(0));
        stage_routine();
        break;
    case 4: mode_slide(); break;
    case 5: add_x(camera_dx(1)); break;
    case 6: add_x(camera_dx(0)); break;
    case 7:
        add_x(camera_dx(1));
        add_y(camera_dy(1));
        stage_routine();
        break;
    case 8:
        add_x(camera_dx(1));
        add_y(camera_dy(0));
        stage_routine();
        break;
    case 9: mode_descend(); break;
    case 10: mode_drift(1792, 1280); break;
    case 11: mode_drift(768, 512); break;
    case 12:
        add_x(camera_dx(0));
        a5_wl(at(cam::kSecondX), a5_rl(at(cam::kSecondX)) + camera_dx(0));
        break;
    default: break;  // a mode past the table: the layer stands
    }
}

}  // namespace

void backlayer_run() {
    if (a5_b(at(cam::kState)) == 0) {
        backlayer_setup();
    } else {
        backlayer_step();
    }
}

void backlayer_setup() {
    a5_wb(at(cam::kState), 2);
    set_mode(0);
    int32_t y = 0;
    switch (a5_b(kStageNumber) & 15) {
    case 1:
        y = 512;
        set_mode(3);
        break;
    case 2: y = 240; break;
    case 4: set_mode(4); break;
    case 5: y = -16; break;
    case 14: y = 16; break;
    default: break;
    }
    a5_wl(at(cam::kX), 0);
    a5_wl(at(cam::kY), static_cast<uint32_t>(y) << 16);
    a5_ww(at(stream::kStreamedX), x_word());
    a5_ww(at(stream::kStreamedY), y_word() - 352);
    backlayer_tiles_update();
}

void backlayer_step() {
    mode_run();
    backlayer_tiles_update();
}

void backlayer_tiles_update() { tiles_stream(kCamera2, kBackgroundGeometry); }

}  // namespace tallowmere
