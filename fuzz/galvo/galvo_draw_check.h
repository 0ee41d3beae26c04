// What GALVO's drawing targets check of a back draw buffer: every slot's
// chain walks to the next slot through records of that buffer (its prepared
// primitives or its primitive area), each met once, within the budgets.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <set>

#include "games/galvo/engine/draw/draw_state.h"
#include "fuzz/support/require.h"

namespace galvo_fuzz {

inline void check_draw_buffer(const galvo::DrawBuffer& b) {
    using namespace galvo;
    require(b.modes_used <= kDrawModePrims && b.sprites_used <= kDrawSprites, "past a budget");
    const auto* lo = reinterpret_cast<const uint8_t*>(&b);
    const auto* hi = lo + sizeof b;
    const auto* slots_lo = reinterpret_cast<const uint8_t*>(b.ot);
    const auto* slots_hi = slots_lo + sizeof b.ot;
    std::set<const void*> seen;
    uint32_t link = b.ot[0];
    size_t steps = 0;
    while (link != 0) {
        require(++steps <= kDrawModePrims + kDrawSprites + kDrawPrimAreaBytes / 8 + kDrawOtSlots, "walk does not end");
        const auto* p = static_cast<const uint8_t*>(psx_link_target(link));
        require(p >= lo && p + 8 <= hi, "record outside the buffer");
        const bool slot = p >= slots_lo && p < slots_hi;
        if (slot) {
            link = *reinterpret_cast<const uint32_t*>(p);
            continue;
        }
        require(seen.insert(p).second, "record met twice");
        link = reinterpret_cast<const PsxPrim*>(p)->link;
    }
}

}  // namespace galvo_fuzz
