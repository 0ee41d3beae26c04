// Fixed colour runs of the source palettes and the stage-dependent colour.
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palette_tables.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {
namespace {

uint16_t* source_colour(int set, int colour) { return &source_palettes[set * kPaletteSetColours + colour]; }

}  // namespace

void palette_fixed_runs_set() {
    palette_copy(source_colour(6, 16), kFixedRunA.data(), 32);
    palette_copy(source_colour(8, 96), kFixedRunB.data(), 32);
    palette_copy(source_colour(8, 128), kFixedRunA.data(), 128);
    palette_copy(source_colour(8, 192), source_colour(6, 192), 16);
    for (int i = 0; i < 16; ++i) {
        const uint16_t c = *source_colour(6, 192 + i);
        *source_colour(8, i) = static_cast<uint16_t>((c & 0x8000) | (c & 0x7FFF) >> 1);
    }
    palette_copy(source_colour(8, 176), source_colour(6, 0), 16);
}

// Colour 175 of set 6 in the source palettes and the stage palette copy
// (which has the source sets' layout); kept in the one flow state that needs
// it, and for a stage past the table, which has no colour.
void stage_colour_set() {
    const GameFlowState& f = game_flow;
    if (f.mode == 1 && f.phase == 3 && f.step == 3 && f.sub_step != 0) return;
    if (run_state.stage >= kStageColours.size()) return;
    const uint16_t colour = kStageColours[run_state.stage];
    *source_colour(6, 175) = colour;
    stage_palette_copy[6 * kPaletteSetColours + 175] = colour;
}

}  // namespace galvo
