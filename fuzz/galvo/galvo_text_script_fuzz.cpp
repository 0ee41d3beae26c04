// GALVO's text scripts from the input: written into the text layer with
// their own attributes (the whole input) and with the caller's attribute
// (the first byte, the rest as the script), then drawn into a fresh draw
// buffer, with the font mode and both visibilities. What must hold: slot 10's
// chain walks to the next slot through primitives of the buffer's area only,
// each met once, at most two for each visible entry, and the text-only slots
// before and after slot 10 keep their plain links.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/scripts/text_attribute.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/platform/psx/prim.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

void check_draw() {
    draw_buffer_select();
    text_layer_draw();
    int visible = 0;
    for (const TextEntry& e : text_entries) visible += e.page != 0;
    const DrawBuffer* draw_buffer = draw_state().draw_buffer.get();
    const uint8_t* area = draw_buffer->prims;
    const void* next_slot = &draw_buffer->ot[kTextOtSlot + 1];
    std::set<const void*> seen;
    uint32_t link = draw_buffer->ot[kTextOtSlot];
    for (;;) {
        require(link != 0, "slot 10 does not lead on to slot 11");
        const void* p = psx_link_target(link);
        if (p == next_slot) break;
        const auto* b = static_cast<const uint8_t*>(p);
        require(b >= area && b + sizeof(PsxPrim) <= area + sizeof draw_buffer->prims, "record outside the area");
        require(seen.insert(p).second, "record met twice");
        require(int(seen.size()) <= 2 * visible, "more primitives than entries allow");
        link = static_cast<const PsxPrim*>(p)->link;
    }
    for (int slot = 0; slot + 1 < kDrawOtSlots; ++slot)
        if (slot != kTextOtSlot) require(draw_buffer->ot[slot] == psx_link_to(&draw_buffer->ot[slot + 1]), "slot changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int visible = 0; visible < 2; ++visible) {
        for (TextEntry& e : text_entries) e = TextEntry{};
        text_font_mode = uint16_t(visible);
        text_layer_put_sized(data, size, visible);
        check_draw();
    }
    if (size > 0) {
        text_layer_clear();
        text_put_with_attribute_sized(data + 1, size - 1, data[0]);
        check_draw();
    }
    return 0;
}
