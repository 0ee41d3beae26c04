// What the diving boss's two sources share (diving_boss.cpp, its set-up,
// decisions, hits, ground actions and phase changes; diving_boss_flight.cpp,
// its flight actions with the seizing and carrying of a player): the slot
// being run and the small steps both use.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/diving_boss_animations.h"
#include "games/tallowmere/program/bosses/diving_boss.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere::diver_run {

using namespace diver;

constexpr uint8_t kFacing = 32;
// Player-record fields.
constexpr uint32_t kPlayerHeld = 87, kPlayerHolder = 88, kPlayerBusy = 92, kPlayerClass = 54, kPlayerArmour = 68;

// The slot diving_boss_run is running.
inline ObjectRun g;

inline uint8_t b(uint32_t f) { return g.b(f); }
inline int16_t ws(uint32_t f) { return g.ws(f); }
inline void set_b(uint32_t f, uint32_t v) { g.set_b(f, v); }
inline void set_w(uint32_t f, uint32_t v) { g.set_w(f, v); }
inline bool facing() { return b(obj::flip) != 0; }
inline int16_t camera_x() { return static_cast<int16_t>(a5_rw(kCameraX)); }
inline int16_t camera_y() { return static_cast<int16_t>(a5_rw(kCameraY)); }
// d = the middle of the screen less X.
inline int16_t from_middle() { return static_cast<int16_t>(camera_x() + 192 - g.x()); }
inline void set_x(int v) { set_w(obj::x_pixel, static_cast<uint16_t>(v)); }
inline void set_y(int v) { set_w(obj::y_pixel, static_cast<uint16_t>(v)); }
inline void set_z(int v) { set_w(obj::z_pixel, static_cast<uint16_t>(v)); }
inline void speeds(int vx, int ax, int vy, int ay) {
    set_w(obj::vx, static_cast<uint16_t>(vx));
    set_w(obj::ax, static_cast<uint16_t>(ax));
    set_w(obj::vy, static_cast<uint16_t>(vy));
    set_w(obj::ay, static_cast<uint16_t>(ay));
}
inline void anim(DiverAnimSet s, int sequence = 0) { g.anim_set(diver_anim_table(s), sequence); }
inline bool anim_step() { return g.anim_step(); }
inline uint8_t event_code() { return b(obj::anim_signal + 1); }
// A step marked (beat): the wing beat sounds on its mark.
inline void beat() {
    if (b(obj::anim_signal) != 0) g.sound(87);
}
inline void motion_a(uint16_t table) { g.call_d0(obj_set_motion_table_a, table); }
inline void motion_b(uint16_t table) { g.call_d0(obj_set_motion_table_b, table); }
inline void negate_vx() { set_w(obj::vx, static_cast<uint16_t>(-ws(obj::vx))); }
inline bool on_screen() { return b(obj::on_screen) != 0; }
inline uint16_t draw(uint16_t word, uint16_t addend) { return random_draw(word, addend); }
// The byte timer less one; true when it reached 0.
inline bool timer_done() {
    const uint8_t left = static_cast<uint8_t>(b(timer) - 1);
    set_b(timer, left);
    return left == 0;
}
inline void restart_action(uint8_t a) {
    set_b(action, a);
    set_b(obj::sub_state, 0);
    set_w(obj::sub_state2, 0);
}

// The target record, or 0 when +100 names none of the players.
inline uint32_t target_record() { return player_record_at(g.l(target)); }

// diving_boss.cpp: the bob of the flight, the decisions.
void bob();
void decide_flight();
void decide();

// diving_boss_flight.cpp: the hit flags without a reaction, the wait for a
// player, the flight's step.
void quiet();
void no_player();
void flight();

}  // namespace tallowmere::diver_run
