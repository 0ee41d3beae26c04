// The group makers, the quarter turns and the contact damage check that
// several enemy families share.
//
// A group maker fills a slot the caller has reserved on the free-slot list
// (reserved with xr_reserve_free_slots, taken one by one upward) and links
// it to the entries taken before and after it: +0x2F = the word at $13ED + Y
// (the one before), +0x2D = the word at $13F1 + Y (the one next), Y being
// the list position after the take. It does not place the object at an
// offset, nor touch the type's live count: the callers count the group.
//
// The quarter turns turn the object's pixel position and its direction
// index +0x07 (0-3) inside the square 0x400 x 0x400 playfield; entry n of
// the table turns n quarters.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

// Low-page cells the first maker reads.
constexpr uint32_t kMakeType = 0x20, kMakeIndex = 0x21, kMakeFacing = 0x22;
constexpr uint32_t kMakeX = 0x24, kMakeY = 0x26, kMakeFirst = 0x28;
// Member fields.
constexpr uint32_t kMemberNext = 0x2D, kMemberPrevious = 0x2F, kMemberFirst = 0x31;

// X = the new slot, Y = the list position after its take: +6 = cell $20,
// +0 = 12, +7 = cell $21, +0x11 = cell $22, the links, x = cells $24/$25,
// y = cells $26/$27, +0x31 = cells $28/$29.
void xr_group_member_make();
// A = type, X = the new slot, Y = the list position after its take: +6 = A,
// +0 = 12, +7 = the caller's +7, the links, the caller's x and y.
void xr_group_member_copy_pos();

void xr_obj_rotate_quarter_0();
void xr_obj_rotate_quarter_1();
void xr_obj_rotate_quarter_2();
void xr_obj_rotate_quarter_3();
// The table of the four, by quarters.
extern const TranslatedRoutine kQuarterTurns[4];

// The hits of the player's attack objects every frame (xr_obj_take_damage),
// and on the object's every fourth frame the hits of the shots
// (xr_obj_hit_test_take_damage) and the player-contact test with the type's
// box.
void xr_obj_contact_damage_check();

}  // namespace morevant
