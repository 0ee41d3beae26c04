// Type 0x96, the explosion of large enemies, in two roles by its parameter
// +0x07 (taken / 2): generators stay at one point and spawn further type-0x96
// objects around it, first writing their pieces' kind into their own +0x07
// (a child copies its parent's); pieces show one blast with a sound and
// vanish after 22 frames.
//   0, 1  ring: ten pieces of kind 4 at the ring offsets, 6 frames apart
//   2, 3  narrow scatter: 20 pieces of kind 6, scatter entries 0-7, 4 apart
//   4, 5  ring piece (script $2076)
//   6, 7  scatter piece (script $2218)
//   8, 9  wide scatter: 64 pieces of kind 6, scatter entries 8-23
//   10 up nothing: the start returns at once
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBlastClusterType = 0x96;
// ROM bank 00: the ring's x and y offsets (4-byte entries), the scatter's x
// and y offsets (words).
constexpr uint32_t kRingOffsetsX = 0xD26D, kRingOffsetsY = 0xD26F;
constexpr uint32_t kScatterOffsetsX = 0xD295, kScatterOffsetsY = 0xD2C9;
constexpr uint8_t kRingPieceKind = 4, kScatterPieceKind = 6;
constexpr uint8_t kRingEnd = 0x28, kRingGap = 6, kScatterGap = 4, kBlastLife = 0x16;
constexpr int32_t kBlastSound = 0x3B;

// Fields: the progress (+0x0F), the origin (words), the scatter's count,
// bases and mask, the piece's frames left.
constexpr uint32_t kBlastProgress = 0x0F, kBlastOriginX = 0x17, kBlastOriginY = 0x1A;
constexpr uint32_t kScatterCount = 0x2D, kScatterBaseX = 0x2E, kScatterBaseY = 0x2F, kScatterMask = 0x30;
constexpr uint32_t kBlastLeft = 0x3B;

// The start entry: the role's routine by +0x07 / 2.
void xr_obj_blast_cluster_start();
[[noreturn]] void xr_obj_blast_ring();
[[noreturn]] void xr_obj_blast_scatter_narrow();
[[noreturn]] void xr_obj_blast_scatter_wide();
[[noreturn]] void xr_obj_blast_ring_piece();
[[noreturn]] void xr_obj_blast_scatter_piece();
// A = the pieces' kind: +0x07 = A, +0x1D = 4, the origin = the position.
void xr_obj_blast_set_origin();
void xr_obj_blast_set_piece_kind();
// X, Y = the script table: the piece's body.
[[noreturn]] void xr_obj_play_blast();
[[noreturn]] void xr_obj_blast_scatter_run();
void xr_obj_blast_spawn_random();

}  // namespace morevant
