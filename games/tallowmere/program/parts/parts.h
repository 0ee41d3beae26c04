// List B: the parts of large enemies. Each part keeps a pointer to its parent
// (a list-A object) and every frame takes its position, facing and pose from
// it; the parent drives the part through a few bytes of its own. The first
// family keeps the parent at +96 (types 0, 4, 12, 16, 20, 24), the second at
// +112 (types 28, 32, 36, 40).
#pragma once
#include <cstdint>

namespace tallowmere {

// A0 = the parent: a list-B slot made active with type 12, +96 = the parent,
// +54 = the parent's +54; carry set and nothing made when list B is full.
void spawn_b_type12();

// The type handlers (A0 = the slot; A0 and D7 kept).
void pose_overlay_update_b0();
void marker_update_b4();
void falling_piece_update_b12();
void turret_update_b16();
void idle_part_update_b20();
void turret_update_b24();
void arm_update_b28();
void sounding_piece_update_b32();
void pose_overlay_update_b36();
void one_shot_update_b40();

namespace part {
constexpr uint32_t parent = 96;          // long, the first family
constexpr uint32_t parent2 = 112;        // long, the second family
constexpr uint32_t last_pose = 100;      // byte, type 0
constexpr uint32_t piece_timer = 100;    // byte, type 12: hit cooldown, then lying timer
// The turrets.
constexpr uint32_t shot_order = 104;     // word, in the shots they make
constexpr uint32_t handed_result = 106;  // word: the hit result for the parent
constexpr uint32_t pose_frames = 111;    // byte: frames since the present pose began
constexpr uint32_t handed_damage = 112;  // word: the damage for the parent
constexpr uint32_t hit_flag = 114;       // byte: 1 after a hit, for the parent
constexpr uint32_t spark_frames = 116;   // word
constexpr uint32_t last_direction = 118; // byte: the volley's last direction
// Parent fields the turrets read.
constexpr uint32_t target = 100;         // long: the parent's target
constexpr uint32_t phase = 109;          // byte 0, 2, 4, 6
constexpr uint32_t mode = 110;           // byte
constexpr uint32_t no_hit = 115;         // byte
// The arm.
constexpr uint32_t side = 54;            // byte
constexpr uint32_t attack_number = 72;   // word: attack x 2
constexpr uint32_t armed = 101;          // byte
constexpr uint32_t no_contact = 102;     // byte
constexpr uint32_t double_speed = 96;    // byte, type 32
}  // namespace part

}  // namespace tallowmere
