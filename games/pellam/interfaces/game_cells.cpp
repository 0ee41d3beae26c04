/*
 * Keeps the output mode and both players' fire rows as file statics, handed out by reference or
 * pointer so that callers change them in place.
 */
#include "games/pellam/interfaces/game_cells.h"

#include <algorithm>
#include <iterator>

namespace pellam {
namespace {

constexpr uint8_t kDefaultFireRow[kFireMapButtons] = {0, 1, 0, 0, 0, 0, 0, 0};

int32_t g_mono_output = 0;
uint8_t g_fire_button_map[kFireMapPlayers][kFireMapButtons] = {
    {0, 1, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0},
};

}  // namespace

int32_t& mono_output() { return g_mono_output; }

// Any player number yields a valid row: -1 gives row 0, 5 gives row 1.
uint8_t* fire_button_map(int player) { return g_fire_button_map[std::clamp(player, 0, kFireMapPlayers - 1)]; }

void fire_button_map_reset() {
    for (auto& row : g_fire_button_map) std::copy(std::begin(kDefaultFireRow), std::end(kDefaultFireRow), row);
}

}  // namespace pellam
