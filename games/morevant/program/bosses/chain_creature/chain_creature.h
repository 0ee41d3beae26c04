// The segmented creature: a builder (type 0xA4) that makes eight segments
// (type 0xA5) at once in nine sorted free slots and links them: six bodies,
// a controller and a head riding on the outermost body. The controller
// waits for the player, has the head fire volleys of aimed shots (type
// 0xB0) and throws the body out toward the player one segment after
// another; only the head can be hurt. When it dies, or the player has left
// it behind, the segments explode one after another down to the builder;
// every creature gone counts up $1FAD, and a head death that makes it 5
// brings the block animator (type 0x7F).
//
// Segment fields: +0x07 the role (0, 2 head; 1, 3 body; 4 and up the
// controller), +0x0F its state, +0x2D the previous link, +0x2F the next,
// +0x31 the activation count, +0x32 the head's pending shots, +0x33 explode
// now, +0x35 the state's frames, +0x36/+0x38 home x and y, +0x3C the
// builder's parameter (bit 0 mirrored, bit 1 volleys).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kChainBuilderType = 0xA4, kChainSegmentType = 0xA5, kChainShotType = 0xB0,
                  kBlockAnimatorType = 0x7F;
constexpr uint32_t kCreaturesGone = 0x1FAD;
// ROM bank 00.
constexpr uint32_t kChainDirections = 0xD32A, kChainDirectionsMirrored = 0xD34A, kChainFrameAdjust = 0xD375;
constexpr uint8_t kChainVolleyPicks = 0xA4, kChainVolleyLengths = 0xA2, kChainPauses = 0xA0;

[[noreturn]] void xr_obj_chain_builder_start();
[[noreturn]] void xr_obj_chain_builder_death();
// Y = the list position of the lowest of nine reserved entries.
void xr_obj_chain_build();
// A = 0 the start, 1 the hook, 2 the death.
void xr_obj_chain_segment();
void xr_obj_chain_head_hook();

}  // namespace morevant
