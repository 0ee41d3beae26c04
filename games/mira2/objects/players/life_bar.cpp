/*
 * Draws a player's life bar and the gauge of a ridden vehicle as rows of glyphs. hud_life_bar_step
 * moves bar_health one unit toward health, then has hud_life_bar_draw redraw each text plane, so
 * the bar slides rather than jumps. The drawing leaves the player's state alone and cuts each
 * value into six cells of 8 points.
 */
#include "games/mira2/objects/players/life_bar.h"

#include <algorithm>

#include "games/mira2/framework/flow/flow_texts.h"

namespace mira2 {

namespace {

bool vehicle_with_gauge(uint8_t kind) { return kind == 14 || kind == 15 || kind == 18 || kind == 21; }

void put_bar_cell(TextCursor c, uint16_t code) {
    text_cell_put(c, code, kBarAttribute);
    text_cell_put(text_cell_prev_column(c), static_cast<uint16_t>(code + kLowerCodeOffset), kBarAttribute);
}

}  // namespace

// The bar's place in the player's panel (flow_texts.h).
void player_bar_cells(int32_t player, TextCursor cells[3]) { cells_at(place_life_bar[std::clamp(player, 0, 2)], cells); }

// A maximum of 40 gives frame 2; 100 gives 17, cut to 4.
int32_t hud_life_bar_frame(uint8_t max_health) {
    return std::clamp((static_cast<int32_t>(max_health) - 32) / 4, 0, 4);
}

void hud_life_bar_step(PlayerState& p, const TextCursor cells[3]) {
    if (p.bar_health < p.health)
        ++p.bar_health;
    else if (p.bar_health > p.health)
        --p.bar_health;
    for (int plane = 0; plane < kTextPlanes; ++plane) hud_life_bar_draw(p, cells[plane]);
}

void hud_life_bar_draw(const PlayerState& p, TextCursor cell) {
    const int32_t frame = hud_life_bar_frame(p.max_health);
    TextCursor c = cell;
    // With max_health 40 and bar_health 19 the capacities are 8, 8, 8, 8, 8, 0 and the points 8,
    // 8, 3, 0, 0, 0, so the last cell takes the outside glyph.
    for (int i = 0; i < kBarCells; ++i) {
        const int32_t capacity = std::clamp(static_cast<int32_t>(p.max_health) - i * kBarCellPoints, 0, kBarCellPoints);
        const int32_t points = std::clamp(static_cast<int32_t>(p.bar_health) - i * kBarCellPoints, 0, capacity);
        uint16_t code;
        if (capacity == 0)
            code = kBarOutsideGlyph;
        else if (p.shield)
            code = static_cast<uint16_t>(kShieldGlyphs + points);
        else
            code = static_cast<uint16_t>(kBarGlyphs + frame * kBarFrameCodes + points);
        put_bar_cell(c, code);
        c = text_cell_next(c);
    }
    // Each bar cell fills two columns, its upper half at the cursor and its lower half one column
    // back, so the gauge has to start two columns back.
    if (p.riding != kPlayerRiding || !vehicle_with_gauge(p.ride_kind)) return;
    // The gauge on the line after the bar.
    TextCursor g = text_cell_prev_column(text_cell_prev_column(cell));
    // There is no capacity here: a vehicle_hp over 48 shows six full cells.
    for (int i = 0; i < kBarCells; ++i) {
        const int32_t points = std::clamp(static_cast<int32_t>(p.vehicle_hp) - i * kBarCellPoints, 0, kBarCellPoints);
        put_bar_cell(g, static_cast<uint16_t>(kGaugeGlyphs + points));
        g = text_cell_next(g);
    }
}

}  // namespace mira2
