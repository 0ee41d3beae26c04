// The renderer's primitives, two sets of each (one per buffer), built once and
// refilled every frame, and the 8-entry ordering table each buffer links them
// into: the backdrop at the bottom, then the layers in the order the game-flags
// word names, then mode 0's side masks.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace mira2 {

constexpr int kSpriteQuads = 600;
constexpr int kPlaneAColumns = 25, kPlaneARows = 16, kPlaneACells = kPlaneAColumns * kPlaneARows;
constexpr int kPlaneBColumns = 13, kPlaneBRows = 8, kPlaneBCells = kPlaneBColumns * kPlaneBRows;
constexpr int kTextColumns = 48, kTextRows = 32, kTextCells = kTextColumns * kTextRows;
constexpr int kOtEntries = 8;
constexpr int16_t kParked = 1000;

// A cell of a plane: its texture page, then the cell's sprite.
struct PlaneACell {
    PsxTPagePrim page;
    PsxSprite16 cell;
};
struct PlaneBCell {
    PsxTPagePrim page;
    PsxSprite cell;
};
struct TextCell {
    PsxTPagePrim page;
    PsxSprite8 cell;
};

// A chain of records linked this frame: first and last, null when empty.
struct Chain {
    void* first;
    void* last;
};

struct PrimBuffer {
    uint32_t ot[kOtEntries];
    PsxTile backdrop[2];
    PsxTile masks[2][2];  // [0] mode 0's, [1] mode 1's
    PsxPolyFT4 sprites[kSpriteQuads];
    PlaneACell plane_a[kPlaneACells];  // column i, row j at i * 16 + j
    PlaneBCell plane_b[kPlaneBCells];  // column i, row j at i * 8 + j
    TextCell text[kTextCells];         // taken in turn by the non-blank cells
    Chain text_chain;
    Chain plane_b_chain;
};

extern PrimBuffer prim_buffers[2];

// The set this frame builds.
PrimBuffer& current_prims();

void prims_build_all();
void text_prims_init();
void sprite_quads_park();
// Step 10 of the frame: this buffer's table.
void ordering_table_build();

// Appends a record pair (page, then cell) to a chain being built.
void chain_append(Chain& chain, void* page, void* cell);

}  // namespace mira2
