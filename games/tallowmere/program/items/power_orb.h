// The power-up orb, list G type 0: it floats about until a player touches
// it, then casts one of five spells for that player (a ring of sparks, a
// screen flash, player-attack objects thrown at enemies), destroying every
// list-C object; struck by an attack it is knocked away; untaken it bursts
// after 1560 frames. The player code may start a spell at once (the weak
// form, never drawn). While a spell runs A5+0x8F35 is its value. Translated
// routines on `M68kRegs`.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// Fields of the orb.
namespace orb {
constexpr uint32_t kind = 54;         // byte 0-4
constexpr uint32_t weak = 72;         // word: non-zero, started by the player code
constexpr uint32_t cleared = 96;      // byte
constexpr uint32_t cast_wait = 97;    // byte: frames to the next cast
constexpr uint32_t casts_left = 98;   // byte: casts after the next one
constexpr uint32_t life = 100;        // word: frames before it bursts
constexpr uint32_t quake_wait = 102;  // byte, kind 2: frames to the shake, 255 done
constexpr uint32_t guard = 103;       // byte: protection after being struck
constexpr uint32_t ring_wait = 104;   // byte: frames before the ring
constexpr uint32_t trail = 105;       // byte: frames of sparkle trail
constexpr uint32_t glint = 106;       // byte: frames to the next glint
}  // namespace orb

// D0-D2 = X, Y, Z words, D3 = kind: an orb to lie about (+72 = 0). A1 = the
// slot, C clear; C set and nothing made when list G is full. D0-D5 are kept.
void spawn_g_type0();
// The same, started at once for the taker D5 (its hit-result bits): +72 = 1,
// +68 = D5 and A5+0x8F35 = D3 + 1.
void spawn_g_type0_taken();
// A player's special attack (A0 = the player record, D5 = 256 x the player
// number, D3 = the kind: 1 for classes 2 and 4, 0 for the others): the spell
// of that kind started at once for the player, the orb at the player's X,
// height and depth (spawn_g_type0_taken). D0-D2 are kept.
void special_attack_spawn();
// The list-G type-0 handler (A0 = the slot).
void orb_update();
// A3 = the first list-A object that is active with vitality and a hit box,
// takes damage (+43 bit 0) and carries no target mark (+76); D0 = 0 (Z set),
// or D0 = 1 when there is none.
void orb_find_target();
// The flash, its colour word stepped through 16 greys with a frame's sleep of
// the calling task between steps, then every list-C object destroyed.
void orb_flash();
// Every active list-C object put to its end (routine 4 when below it),
// vitality and attack 0, hit result = the orb's player bits | 0xC0.
void orb_clear_list_c();
// The flash layer's map filled with (0xC011, 0) and its position longs
// A5+0x9208, A5+0x920C cleared.
void orb_flash_layer_reset();

// Where the flash shows (our layout of the port's video memory): the second
// half of the text layer's map and colour 1 of palette 0.
constexpr uint32_t kFlashLayerMap = 0x2A000;  // image offset, 2048 entries of two words
constexpr int kFlashLayerEntries = 2048;
constexpr uint32_t kFlashColour = 0x34002;  // image offset of the colour word

// Per kind: the A5+0x8F35 value, the casts, the frames between them.
struct OrbSpell {
    uint8_t effect, casts, interval;
};
constexpr int kOrbKinds = 5;
extern const std::array<OrbSpell, kOrbKinds> kOrbSpells;
// Kind 2's rock variants: a row per player level (+72) 0-11, a column per
// casts-left count (+98).
extern const std::array<std::array<uint8_t, 8>, 12> kOrbRockVariants;

}  // namespace tallowmere
