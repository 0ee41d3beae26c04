// List-A type 52, the grappling boss. The main instance (+54 = 0) waits for
// the camera to reach X 896, drops in, breaks through the background wall
// and fights: after each action it picks the next from a weighted table by
// its distance and depth to a target player (stand, walks, up to three hops,
// a rush that catches, carries and throws a player, a fire breath). Hits feed
// a pressure counter that forces a rush. At half its vitality the floor
// collapses once the players stand free; the scene drops to a lower floor and
// the boss falls in again. A second instance (+54 non-zero) uses its own
// table and takes no part in the rocks and the collapse.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void obj_type_a52();
// The breath animation's script call (A4 past the call's address): A4 stays
// when a new action was chosen, or moves on by one record (8 bytes) to the
// flame frames.
void grapple_boss_decide();

namespace grapple {
constexpr uint32_t kind = 54;           // byte: 0 main, else second instance
constexpr uint32_t timer = 96;          // word: state timer / vitality before a hit test
constexpr uint32_t target = 98;         // long: target player record
constexpr uint32_t column_left = 98;    // byte: wall-break column counters (routine 0)
constexpr uint32_t column_right = 99;
constexpr uint32_t action = 102;        // byte 0-20
constexpr uint32_t situation = 103;     // byte: bit 7 mirrored, bits 0-3 row
constexpr uint32_t held = 104;          // byte: player number + 1, 0 = none
constexpr uint32_t flame_frame = 105;   // byte: frame id of the next flame, 0 = none
constexpr uint32_t flash = 106;         // byte: hit-flash frames left
constexpr uint32_t pressure = 107;      // byte
constexpr uint32_t collapse_at = 108;   // word: vitality that starts the collapse
constexpr uint32_t clear_text = 110;    // byte: 1 = this death shows the stage-clear panel
constexpr uint32_t hops = 111;          // byte
constexpr uint32_t rumble = 112;        // byte: the collapse's rumble-sound timer
constexpr uint32_t short_rush = 113;    // byte
constexpr uint32_t crate_owed = 113;    // byte, while dying: 1 = the reward crate waits for list D
constexpr uint32_t long_walk = 114;     // byte
}  // namespace grapple

// The work-RAM cells the boss reads and writes.
constexpr uint16_t kGrappleEntryCameraX = 896;
constexpr uint16_t kLayerSpeedX = 0x9318, kLayerSpeedY = 0x931A;

// Tables of the boss (grapple_boss_tables.cpp).
struct GrappleAction {
    uint8_t sub_state;
    int16_t word2;  // timer or X speed
    int16_t word4;  // walk direction or Y speed
    int16_t word6;  // Y acceleration
};
extern const GrappleAction kGrappleActions[21];
extern const uint8_t kGrappleSituations[2][9][16];
struct GrappleOffset {
    int16_t dx, dy;
};
extern const GrappleOffset kGrappleCarry[5];
extern const GrappleOffset kGrappleLift[5];

// The shared steps of the two sources of the type.
namespace grapple_steps {
void stand_setup();
void target_setup();
void falling_rock();
void posture();
void dust(int16_t x, int16_t y, uint16_t parameter);
void hit_text_and_sound();
}  // namespace grapple_steps

// Routines 4, 6 and 8 (grapple_boss_hurt.cpp). `grapple_hurt` is entered
// straight from the acting frame's hit test.
void grapple_hurt();
void grapple_free();
void grapple_collapse();

}  // namespace tallowmere
