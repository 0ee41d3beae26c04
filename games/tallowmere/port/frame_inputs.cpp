/*
 * Writes two rows of input bytes, current and previous, so that a new press can be told from a
 * held one. While the play byte is nonzero they come from the latch and the pad words; otherwise a
 * script step fills both. Play buttons need the last call's current row, so that row must survive
 * between calls.
 */
#include "games/tallowmere/port/frame_inputs.h"

#include <cstring>

#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {
namespace {

constexpr uint8_t kButtonBits = 0x70;

// Bit i of the result set when the player's table entry i is `button`.
uint16_t button_mask(int player, uint8_t button) {
    // With the default row the mask is 0x80 for button 1, 0x40 for button 2 and zero for button 3,
    // which then never fires.
    uint16_t mask = 0;
    for (int i = 0; i < kButtonTableEntries; ++i)
        if (game_options.button_table[player][i] == button) mask |= static_cast<uint16_t>(1u << i);
    return mask;
}

void play_inputs() {
    uint8_t old[4];
    // The latch's own button bits are discarded, so last frame's buttons exist only in this row
    // and are saved before it is overwritten.
    std::memcpy(old, a5_ptr(kFrameInputs), 4);
    std::memcpy(a5_ptr(kFrameInputs), a5_ptr(kLatchInputs), 4);
    std::memcpy(a5_ptr(kFramePrevious), a5_ptr(kLatchPrevious), 4);
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint16_t w = static_cast<uint16_t>(~input_word_get(n));
        uint8_t& now = a5_b(static_cast<uint16_t>(kFrameInputs + n));
        uint8_t& before = a5_b(static_cast<uint16_t>(kFramePrevious + n));
        now &= 0x8F;
        before &= 0x8F;
        for (uint8_t button = 1; button <= 3; ++button)
            if (w & button_mask(n, button)) now |= static_cast<uint8_t>(1u << (3 + button));
        before |= old[n] & kButtonBits;
    }
}

void put_step(uint16_t cells, const DemoStep& s) {
    a5_wb(cells, s.players12 >> 8);
    a5_wb(static_cast<uint16_t>(cells + 1), s.players12);
    a5_wb(static_cast<uint16_t>(cells + 2), s.player3_frames >> 8);
}

void demo_inputs() {
    const DemoScript* script = kDemoScripts[a5_rw(attract::kDemoNumber) & 3];
    if (script == nullptr) return;
    for (;;) {
        // With bit 7 of the freeze byte set, the playback place stays where it is.
        if (static_cast<int8_t>(a5_b(kFreezeByte)) < 0) return;
        const uint16_t index = a5_rw(attract::kDemoStep);
        if (index >= kDemoSteps) return;
        // Written before the step can advance, so a step's first frame has the old step as
        // previous and its presses count as new.
        put_step(kFramePrevious, (*script)[index]);
        if (a5_rw(attract::kDemoFramesLeft) == 0) {
            const uint16_t next = static_cast<uint16_t>(index + 1);
            a5_ww(attract::kDemoStep, next);
            // Trailing empty steps run the index up to 256, where the check above ends the call.
            const uint16_t frames = next < kDemoSteps ? (*script)[next].player3_frames & 0xFF : 0;
            a5_ww(attract::kDemoFramesLeft, frames);
            if (frames == 0) continue;  // a step of no frames is passed over
        }
        put_step(kFrameInputs, (*script)[a5_rw(attract::kDemoStep)]);
        a5_ww(attract::kDemoFramesLeft, a5_rw(attract::kDemoFramesLeft) - 1u);
        return;
    }
}

}  // namespace

void frame_inputs_update() {
    m68k_load_a5();
    if (a5_b(kPlayByte) != 0)
        play_inputs();
    else
        demo_inputs();
}

}  // namespace tallowmere
