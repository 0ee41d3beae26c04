// The pickups' animation tables and the score table's hidden initials: tables
// the program reads that no file gives, a small set of our own.
//
// Tables are runs of 8-byte animation records (player_animations.h's form);
// sequence n starts at record n. Every frame of these tables shows one 4 x 4
// sprite of tile page 8 in visibility class 0; the frames that can be taken
// (items, orbs, upgrades) carry the hit box at offset 12 of the hit-box table,
// the rising award figures none.
#pragma once
#include <cstdint>

namespace tallowmere {

// The hopper: 0 standing (number 0), 1 in the air (number 1), 2 landing
// (number 2, 6 ticks, then the end code).
uint32_t item_hopper_anim_table();
// The item tables of kinds 1-18 (index kind - 1): sequence 0 a two-frame
// loop numbered 0. An index outside 0-17 takes table 0.
constexpr int kItemAnimTables = 18;
uint32_t item_kind_anim_table(int index);
// The ground items: sequences 0, 2 and 4 (kinds 12, 13, 14), one frame each.
uint32_t item_ground_anim_table();
// The award figures: sequences 0-11, one frame of 48 ticks, then the end
// code.
constexpr int kItemAwardAnims = 12;
uint32_t item_award_anim_table();
// The orbs: sequences 0-4 by spell kind, one frame each.
constexpr int kOrbAnims = 5;
uint32_t orb_anim_table();
// The upgrades of class c (0-4; others take 0): sequences 0-13 (level offered
// minus one x 2 + slot), one frame each.
constexpr int kUpgradeAnims = 14;
uint32_t upgrade_anim_table(int c);

// The hidden initials: five letter codes stored last first (byte 4 is the
// best entry's middle initial), and the message the score table shows when
// they are met (a word text record: column, row, attribute, tile words,
// 0x4040).
extern const uint8_t kHiddenInitials[5];
const uint8_t* hidden_initials_message();

}  // namespace tallowmere
