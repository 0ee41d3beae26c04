// Object end sequences, border tests and linked objects: the small routines
// with which the object routines of every family decide when an object
// leaves play and how: tests against the screen and the scroll border that
// delete an object that fell behind, end sequences that play a sound and an
// animation, award the type's score and delete the object, operations over
// chains of objects linked through +0x2D, and the child link +0x3A/+0x3B with
// which an object spawns and drives a bonus item. D is the object throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBorderLeft = 0x1A7D;      // word: objects behind it are removed
// Word: the camera's right limit (the map's last scroll x); the stage's right
// edge lies a screen (256 pixels) past it.
constexpr uint32_t kBorderRight = 0x19E6;
constexpr uint32_t kScreenWidth = 0x100;
constexpr uint32_t kScoreEntries = 0xBE56;    // ROM 00: + type, the type's score entry
constexpr uint32_t kBonusCalls = 0x1FA5, kBonusSpawned = 0x1FA6;
constexpr uint32_t kBonusNextFF = 0x1FA7, kBonusNext3 = 0x1FA9, kBonusNext2 = 0x1FAA;
constexpr uint32_t kBonusAliveA = 0x1FAB, kBonusAliveB = 0x1FAC;
constexpr uint8_t kBonusType = 0x22;
// Object fields of this subject.
namespace obj_link {
constexpr uint32_t kChain = 0x2D;        // word: the next object's slot; or a frame counter byte
constexpr uint32_t kDelay = 0x31;        // a dying chain member's delay
constexpr uint32_t kPlaced = 0x39;       // a child's placed flag
constexpr uint32_t kChildCount = 0x3A;   // 0 or 1
constexpr uint32_t kChild = 0x3B;        // word: the child's slot
}  // namespace obj_link

// ---- Border and screen tests ----
// C clear when the object lies in the window around the screen: x + $70 (plus
// the incoming carry) - $15DD below $01E0 and y + $30 - $15E1 below $0160.
void xr_obj_check_on_screen();
// x below $1A7D: xr_obj_delete_and_exit; else returns with A = x's low byte.
void xr_obj_delete_if_behind_scroll();
void xr_obj_delete_and_exit_if_behind();
// x + 32 below $1A7D: xr_obj_release (the task goes on).
void xr_obj_delete_if_past_left();
// x + 32 reaching the right border (32 past the stage's right edge, that is
// x at or past the edge: $19E6 + 256, no wrap-round): xr_obj_release (the
// task goes on).
void xr_obj_delete_if_past_right();
void xr_obj_delete_if_behind_border();
// A: BIT A with +9 (V from +9's bit 6); bit 6 of +9 clear: xr_obj_delete_and_exit.
void xr_obj_delete_if_flag_clear();
// The same; bit 6 clear: xr_obj_release.
void xr_obj_delete_unless_flag();
// The same; bit 6 clear and $15DD not below x: xr_obj_release.
void xr_obj_delete_if_hidden_behind();
// A bonus item out of range ($1FAB counted down, then deleted and ended).
void xr_obj_delete_item_if_out_of_range();

// ---- End sequences (each never returns) ----
// `frames` frames of the running script on the counter field (each a sleep,
// the timer's tick, the count down), then the delete.
[[noreturn]] void count_down_and_delete(uint8_t frames, uint32_t counter = obj_link::kChain);
// A, X: when A is 0, X = +0x0F; X = $EE deletes at once; else sound $69, the
// explosion for 9 frames, then the delete.
[[noreturn]] void xr_obj_explode_and_delete();
// Sound $3B, the pool entry back, the pop until +0x24 reaches $70.
[[noreturn]] void xr_obj_pop_and_delete();
// The type's score, sound $3B, the score pop for 22 frames.
[[noreturn]] void xr_obj_score_pop_and_delete();
// +0x0F bit 7: the explosion (A = 1, X = +0x0F); else the score and the pop.
[[noreturn]] void xr_obj_award_score();
// The type's score entry added (twice with option 0 on outside a demo).
void xr_obj_add_type_score();

// ---- Chains (D the object whose +0x2D starts the chain; kept) ----
// A = count: each object reached released, then this one.
void xr_obj_delete_chain();
// A = count: each object reached put in the dying state.
void xr_obj_kill_chain();
// A = count, X = step, Y = first delay: the same, each with its delay +0x31.
void xr_obj_kill_chain_staggered();

// ---- The child link ----
// One call in four: a bonus item of the kind due spawned as this object's
// child (unless three are alive or no slot is free).
void xr_obj_spawn_linked_child();
// A = offset index: the child placed at the offset; its +0x39 = 1.
void xr_obj_place_child();
// The child deleted.
void xr_obj_delete_child();
// The parent's child count (the object at +0x3B) raised, this link cleared.
void xr_obj_notify_parent();

}  // namespace morevant
