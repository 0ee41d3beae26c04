/*
 * Turns the six draw lists into one finished sprite list a frame, in one of two buffers that a
 * toggle alternates between. sprite_list_build walks the lists in order, each from its last entry
 * to its first, while sprite_entry_put converts one object and counts down a shared budget. It has
 * to run after the lists are filled and sorted, since it relies on their counts, their order and
 * the draw_cost gathered on the way.
 */
#include "games/mira2/objects/draw_lists/sprite_list.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"

namespace mira2 {

namespace {

// Lists 3 and 4 give way on odd frames while the frame costs too much.
bool list_flickers(int list) { return list == 3 || list == 4; }

// The attribute bits the hit flash forces to 1 (the flash palette).
constexpr uint16_t kFlashPalette = 0x1F;

}  // namespace

SpriteEntry* sprite_entry_put(int& budget, const GameObject& o, SpriteEntry* cursor) {
    const int16_t px = static_cast<int16_t>(static_cast<uint32_t>(o.head.x) >> 16);
    const int16_t py = static_cast<int16_t>(static_cast<uint32_t>(o.head.y) >> 16);
    const int w = attr_width_class(o.frame_attr), h = attr_height_class(o.frame_attr);
    // Half the sprite's size comes off each coordinate, and x also gets a bias of 64: width class
    // 1 (32 pixels) at x 100 gives 100 - 16 + 64 = 148.
    cursor->x = static_cast<int16_t>(px - (w * 8 + 8) + 64);
    cursor->y = static_cast<int16_t>(py - (h * 8 + 8));
    cursor->tile = static_cast<uint16_t>(o.sprite + kSpriteTileBase);
    cursor->attributes = o.flash_timer != 0 ? static_cast<uint16_t>(o.frame_attr | kFlashPalette) : o.frame_attr;
    return --budget == 0 ? nullptr : cursor + 1;
}

void sprite_list_build() {
    ObjectArea& a = game_state.objects;
    SpriteEntry* const list = game_state.display.sprite_lists[a.sprite_toggle & 1];
    game_state.display.sprite_list = list;
    ++a.sprite_toggle;
    ++a.sprite_builds;
    int budget = kSpriteBudget;
    a.draw_cost = static_cast<int16_t>(a.draw_cost - kDrawCostAllowed);
    const bool odd_frame = game_state.frame_counter & 1;
    SpriteEntry* cursor = list;
    for (int l = 0; l < kDrawLists && budget > 0; ++l) {
        for (int i = a.draw_counts[l] - 1; i >= 0 && budget > 0; --i) {
            const GameObject& o = *a.draw_lists[l][i];
            // A cost of 406 leaves an excess of 6: two objects costing 4 bring it to 2, then -2,
            // and the next one is drawn. An excess of exactly 0 still leaves one out.
            if (list_flickers(l) && odd_frame && a.draw_cost >= 0) {
                a.draw_cost = static_cast<int16_t>(a.draw_cost - draw_cost_of(o.frame_attr));
                continue;
            }
            // The returned cursor is ignored because it is null once the budget is spent, while
            // the fill below still needs the position.
            sprite_entry_put(budget, o, cursor);
            ++cursor;
        }
    }
    // Empty entries after the last one: one more than the budget left.
    for (int k = 0; k <= budget; ++k) cursor[k] = {0, 0, 0, 0};
}

}  // namespace mira2
