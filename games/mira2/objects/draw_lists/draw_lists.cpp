#include "games/mira2/objects/draw_lists/draw_lists.h"

#include <cstring>
#include <utility>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

namespace {

constexpr DrawCostTable build_cost_table() {
    DrawCostTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<int16_t>((i % 16 + 1) * (i / 16 + 1));
    return t;
}

uint16_t screen_x(const GameObject* o) { return static_cast<uint16_t>(static_cast<uint32_t>(o->head.x) >> 16); }

// The lists whose entries are put in order of x.
constexpr int kSortedLists[] = {3, 4};

}  // namespace

const DrawCostTable draw_cost_table = build_cost_table();

void obj_draw_add(GameObject& o) { draw_entry_add(o.layer, o); }

void draw_entry_add(uint8_t layer, GameObject& o) {
    if (layer >= kDrawLists) return;  // bit 7: never drawn; past 5: no such list
    ObjectArea& a = game_state.objects;
    uint8_t& count = a.draw_counts[layer];
    if (count >= kDrawListEntries) return;
    a.draw_lists[layer][count++] = &o;
    a.draw_cost = static_cast<int16_t>(a.draw_cost + draw_cost_of(o.frame_attr));
}

void draw_lists_reset() {
    for (uint8_t& count : game_state.objects.draw_counts) count = 0;
}

void draw_list_sort(int count, GameObject** list) {
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (screen_x(list[j]) >= screen_x(list[i])) std::swap(list[i], list[j]);
}

void draw_lists_sort() {
    ObjectArea& a = game_state.objects;
    for (int list : kSortedLists)
        if (a.draw_counts[list] >= 2) draw_list_sort(a.draw_counts[list], a.draw_lists[list]);
    // An active overlay (its state byte non-zero) is drawn 16 pixels left of
    // where its player put it.
    for (PlayerState& p : game_state.players) {
        uint8_t* overlay = reinterpret_cast<uint8_t*>(&p) + kPlayerOverlayOffset;
        if (overlay[0] == 0) continue;
        uint32_t x;
        std::memcpy(&x, overlay + offsetof(ObjectHead, x), sizeof x);
        x -= 16u << 16;
        std::memcpy(overlay + offsetof(ObjectHead, x), &x, sizeof x);
    }
}

}  // namespace mira2
