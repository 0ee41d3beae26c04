// What a title that plays the engine gives its game interface and save block:
// the engine edition whose records it reads and writes, the two switches of
// the shared cheat buffer it owns (cheats 0 and 4), and the rows of its
// run's stage-order table (the order row index a checkpoint may carry).
#pragma once
#include <cstdint>

namespace galvo {

struct TitleForm {
    int edition;
    int32_t cheat_switches[2];
    uint8_t order_rows;  // a power of two
};

// Title 15: the GALVO edition, switches 24 and 25, eight stage orders.
constexpr TitleForm kGalvoTitle{0, {24, 25}, 8};

// A title's form for another edition of the engine (the GALVO title's
// switches and orders).
constexpr TitleForm title_form_of_edition(int edition) { return {edition, {24, 25}, 8}; }

}  // namespace galvo
