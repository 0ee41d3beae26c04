// The contact of an object (the current one, D) with the two fixed objects:
// the player in slot 0 and the companion in slot 51. The touch test costs the
// player a hit; the overlap tests only report (C clear = overlap); the
// solid-object test pushes the player out of the object; the companion
// contact destroys the object (end code 0xFF) and costs the companion a point
// of durability.
//
// The boxes: the player's by type (2 x type) or class (392 + 2 x class) from
// ROM 00:$DA62 with the player's addends $14D7 (width) and $14D6 (height),
// against the player's x $045B and its touch box's y $14DA; the solid box
// from 00:$DD96, the companion's from 00:$DDB2. The tests write w, 2w, h and
// 2h as bytes into $1F1D, $1F1F, $1F21, $1F23 and read them as words: the
// high bytes $1F22 and $1F24 keep what the last group scan left in them (a
// group B scan with h of 128 or more leaves non-zero ones, and the next box
// test reads its height from them: kept as the program has it).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kPlayerBoxes = 0xDA62, kSolidBoxes = 0xDD96, kCompanionBoxes = 0xDDB2;  // ROM bank 00
constexpr uint32_t kPlayerState = 0x043C, kPlayerFlags = 0x0444, kPlayerSpareHits = 0x044A;
constexpr uint32_t kPlayerSide = 0x044D, kPlayerOtherSide = 0x044E;
constexpr uint32_t kPlayerVelY = 0x0455, kPlayerVelYHigh = 0x0457;
constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kPlayerTouchY = 0x14DA, kPlayerHeightAddend = 0x14D6, kPlayerWidthAddend = 0x14D7;
constexpr uint32_t kPlayerSavedX = 0x14BE, kSolidRule = 0x1F98, kSolidPushes = 0x14C3;
constexpr uint32_t kPlayerLost = 0x14D1, kGameFlags = 0x0276;
constexpr uint32_t kCompanionState = 0x112F, kCompanionFlags = 0x1137, kCompanionDurability = 0x113D;
constexpr uint32_t kCompanionX = 0x114E, kCompanionY = 0x1151, kCompanionShielded = 0x1154;

// X = mode (0 and 4 up: staggered, class box; 1 staggered, type box; 2 every
// frame, class; 3 every frame, type): on a touch the player's facing bytes
// from the side the object stands on, and the player takes a hit.
void xr_obj_touch_player();
void xr_obj_touch_player_staggered();    // X = 0
void xr_obj_touch_player_every_frame();  // X = 2
// A = side: $044D = side, $044E = side XOR 1, then xr_player_hit.
void xr_player_hit_from_side();
// xr_player_enter_hit_state, then $044A -= 1 ($14D1 += 1 when it goes
// negative); C clear.
void xr_player_hit();
// The player's state 0x8C, $0444 |= 0x80, $0276 |= 2; A = $0276.
void xr_player_enter_hit_state();
// Overlap with the player by class, resp. by type (not while the player is
// in the hit state, nor for an object that is not collidable).
void xr_obj_player_overlap_class();
void xr_obj_player_overlap_type();
void xr_obj_player_overlap_type_entry();
// The type box without the player's state test (self collidable only).
void xr_obj_player_box_by_type();
void xr_obj_player_box_by_type_entry();
// A = the table offset: the player box test.
void xr_obj_player_box_test();
// A = a solid box's entry: when self is collidable, xr_obj_block_player.
void xr_obj_block_player_if_collidable();
// A = a solid box's entry: the player set on top of, under, or beside the
// object when its box overlaps.
void xr_obj_block_player();
// X = a companion box's offset: the companion contact, staggered.
void xr_obj_contact_companion();
// X = a companion box's offset: the companion box test.
void xr_obj_companion_box_test();

}  // namespace morevant
