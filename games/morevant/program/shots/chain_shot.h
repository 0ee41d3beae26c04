// The chain shot (type 4): it flies out slowing down (motion entry 0x41) and,
// where its x speed turns negative, leaves an anchor and a spark (type 18,
// 24 frames) and flies on at its start speed, drawing each frame a chain of
// sprites between itself and the anchor straight into the frame's sprite
// table; the anchor is pulled along to stay within 64 pixels. It pierces.
// Destroyed, it pulls the anchor into its head before its slot is freed; one
// destroyed before it anchored vanishes at once.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kChainSparkType = 18;
// ROM bank 00, words by row (+0x11 AND 0x7F) x 2: the anchor's offset from
// the head when pulled along, its step while retracting, the sprites' mask,
// the distance between segments.
constexpr uint32_t kChainAnchorOffsets = 0xBB1A, kChainRetractSteps = 0xBB1E, kChainMasks = 0xBC08,
                   kChainSegmentSteps = 0xBC0C;
// Fields.
constexpr uint32_t kChainSegments = 0x2D, kChainSpriteX = 0x2F, kChainAnchor = 0x31, kChainSpriteY = 0x33,
                   kChainSegmentStep = 0x35, kChainMask = 0x37, kChainHeadTile = 0x39, kChainRetracting = 0x3B,
                   kChainAnchored = 0x3C;
constexpr uint16_t kChainHeadFlying = 0x262F, kChainHeadRetracting = 0x2621, kChainAnchorTile = 0x222E,
                   kChainSegmentTile = 0x262E;

[[noreturn]] void xr_chain_shot_entry();
void xr_chain_shot_init();
void xr_chain_shot_anchor();
// X = a slot of the second free list: the spark made there.
void xr_chain_spark_spawn();
[[noreturn]] void xr_chain_spark_entry();
[[noreturn]] void xr_chain_shot_retract();
// The head, the anchor and the segments between them appended to the
// frame's sprite table (the byte offset $0374 wrapping, the free count $0344
// lowered by each); nothing outside the drawn band of rows.
void xr_chain_shot_draw();

}  // namespace morevant
