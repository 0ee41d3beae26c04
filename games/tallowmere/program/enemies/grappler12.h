// List-A type 12, the grappler: a foot enemy in three variants (+54 = 0, 2,
// 4) that walks, punches or stands as a table by distance and depth chooses,
// and lunges at its target player: a standing player caught in front of it is
// hurt, carried for 16 frames and thrown. It gives up after six grab attempts
// or 1200 frames and walks off the screen. A body placed as an escort of the
// diving boss is carried along while the boss blows, and dies when the boss
// is gone.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void grappler_update();

namespace grappler {
constexpr uint32_t variant = 54;       // byte 0, 2, 4
constexpr uint32_t escort = 72;        // word: non-zero for an escort
constexpr uint32_t spawner = 88;       // long: the object that counts this one (or 0)
constexpr uint32_t spark_x = 96;       // word: X offset of the hit spark
constexpr uint32_t spark_y = 98;       // word: Y offset
constexpr uint32_t attempts = 100;     // byte: grab attempts
constexpr uint32_t gives_up = 101;     // byte: 1 = leaves for good
constexpr uint32_t flash = 102;        // byte: flash timer
constexpr uint32_t holding = 103;      // byte: 1 = holding a player
constexpr uint32_t points = 104;       // word: the award's points entry
constexpr uint32_t patience = 106;     // word: 1200 at set-up
constexpr uint32_t timer = 109;        // byte: step timer
constexpr uint32_t item_kind = 110;    // byte: item handed over (0 or 3)
constexpr uint32_t walking = 111;      // byte: the stand-and-walk animation runs
constexpr uint32_t action = 112;       // byte 0-5
constexpr uint32_t spawner_type = 114; // word: the counting spawner's type word at set-up
constexpr uint32_t target = 116;       // long: target player record
constexpr uint32_t striker = 120;      // long: record of the player who struck last
constexpr uint32_t leader = 124;       // long: the escort's leader
// The leader's bytes the escort reads.
constexpr uint32_t leader_ground = 108, leader_action = 112;
}  // namespace grappler

enum GrapplerAction : uint8_t { kGrapplerWalk, kGrapplerPunch1, kGrapplerGrab, kGrapplerStand, kGrapplerLeaves, kGrapplerCarried };
enum GrapplerBranch : uint8_t { kGrapplerStagger = 0, kGrapplerKnocked = 2, kGrapplerDeath = 4, kGrapplerHandOver = 6 };

struct GrapplerVariant {
    uint8_t palette;
    uint16_t points;
    uint16_t vitality_type, punch_attack, grab_attack;
    int16_t lunge_speed;
    uint16_t walk_motion;  // set B
    uint8_t second_windup;
    uint16_t drop_table;
};
extern const GrapplerVariant kGrapplerVariants[3];
struct GrapplerPair {
    uint8_t timer, code;
};
// Nine rows (3 x distance class + depth class) of 16 (timer, code) pairs.
extern const std::array<std::array<GrapplerPair, 16>, 9> kGrapplerActions;
extern const uint8_t kGrapplerStaggerDirections[16];
extern const uint8_t kGrapplerHeldHeight[5];

}  // namespace tallowmere
