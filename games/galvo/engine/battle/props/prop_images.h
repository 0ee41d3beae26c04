// The image numbers of the stage and special-stage objects: items of tile
// bank 2 (prop_bank.h builds it, our pictures on texture pages of their own).
// An animation of n frames takes n consecutive images.
#pragma once
#include <cstdint>

namespace galvo {

// Stage 12: the target's 16 looks, then its four pieces' 16 each.
constexpr uint16_t kImgTarget = 0;
constexpr uint16_t kImgTargetPiece = 16;  // + 16 piece + look
// Stage 13: a creature walking (2 frames) and running (2).
constexpr uint16_t kImgCreature = 80;
// Stage 14: a crate's four damage looks, its two halves, an item's four
// frames (0 hidden, 1 to 3 coming out) and its two halves.
constexpr uint16_t kImgCrate = 84;
constexpr uint16_t kImgCrateHalf = 88;
constexpr uint16_t kImgItem = 90;
constexpr uint16_t kImgItemHalf = 94;
// Special-stage debris: six two-frame animations (three plain, three
// alternate).
constexpr uint16_t kImgDebris = 96;
// Stage 13's digits 0-9 and three labels; the result token (2 frames).
constexpr uint16_t kImgDigit = 108;
constexpr uint16_t kImgLabel = 118;
constexpr uint16_t kImgToken = 121;
// The target's chunks (sub-types 0-8, sub-type 2's second, sub-type 7's
// second animation), a creature's pieces (ten, then the first piece's two)
// and a crate's two pieces.
constexpr uint16_t kImgChunk = 123;
constexpr uint16_t kImgCreaturePiece = 134;
constexpr uint16_t kImgCratePiece = 146;
// Scenery: figures (four looks of two frames), small creatures (hovering 2,
// the flier 2, its companions 8), lights (two of two frames), decorations by
// sub-type (16), static sprites (10), sparks (2), rising objects (3), the
// thrower (2) and its piece (2 in flight, 1 landed), the dropping figure
// (sitting, landing), breakables (8), a group's decorations (3, then 3
// broken), breakables' debris (7) and a group's debris (4).
constexpr uint16_t kImgFigure = 148;
constexpr uint16_t kImgCritter = 156;
constexpr uint16_t kImgLight = 168;
constexpr uint16_t kImgDecor = 172;
constexpr uint16_t kImgStatic = 188;
constexpr uint16_t kImgSpark = 198;
constexpr uint16_t kImgRising = 200;
constexpr uint16_t kImgThrower = 203;
constexpr uint16_t kImgDropper = 208;
constexpr uint16_t kImgBreakable = 210;
constexpr uint16_t kImgGroupDecor = 218;
constexpr uint16_t kImgDebris28 = 224;
constexpr uint16_t kImgDebris23 = 231;
constexpr uint16_t kPropImages = 235;

}  // namespace galvo
