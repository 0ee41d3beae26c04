// The players' life bars in the three text planes: the shown health steps one
// unit a frame toward the health; six bar cells of 8 points (each two text
// cells, the upper code and the lower code + 16, attribute 5) in the frame of
// the player's maximum health, the shield marks while a shield is up, and the
// gauge of a ridden vehicle of kind 14, 15, 18 or 21.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

constexpr int kBarCells = 6;
constexpr int kBarCellPoints = 8;
constexpr uint16_t kBarAttribute = 5;
// Our bar glyphs: frame f (0-4) for maximum health 32 + 4 f; a cell holding k
// points (0-8) is kBarGlyphs + f * kBarFrameCodes + k, a cell past the
// maximum kBarOutsideGlyph, a shielded cell kShieldGlyphs + k, a vehicle gauge
// cell kGaugeGlyphs + k. Each set of upper codes takes a row of 16 codes and
// its lower codes the row below (+ 16), as the two cells of a character do,
// so that no upper code is another cell's lower one (page 26 of the cells).
constexpr uint16_t kLowerCodeOffset = 16;
constexpr uint16_t kBarFrameCodes = 2 * kLowerCodeOffset;
constexpr uint16_t kBarGlyphs = 0x400, kBarOutsideGlyph = kBarGlyphs + 5 * kBarFrameCodes;
constexpr uint16_t kShieldGlyphs = kBarOutsideGlyph + 1, kGaugeGlyphs = kBarOutsideGlyph + kBarFrameCodes;

// Where player 0-2's bar starts in each text plane.
void player_bar_cells(int32_t player, TextCursor cells[3]);
// The frame (0-4) of a maximum health (32-48; others clamped).
int32_t hud_life_bar_frame(uint8_t max_health);
void hud_life_bar_step(PlayerState& p, const TextCursor cells[3]);
void hud_life_bar_draw(const PlayerState& p, TextCursor cell);

}  // namespace mira2
