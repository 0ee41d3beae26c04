/*
 * Changes palette brightness in place, one level at a time, and hands control to the frame waits
 * between steps, so a fade returns only after its last wait. The full fades go through all four
 * banks and flag them as changed, while the others work on the blocks the caller passes. No
 * original colours are saved: a fade out is undone only by an equal fade in. The 8-bit frame
 * counter is also stepped here.
 */
#include "games/mira2/objects/fades/fades.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/tasks/waits.h"

namespace mira2 {

namespace {

// The cast wraps at 16 bits, so only bits 12-15 change: 0x0ABC becomes 0xFABC after 15 steps up.
// Starting from 0x1ABC, the last step would wrap it to 0x0ABC.
void step_block(uint16_t* palette, int32_t delta) {
    for (int i = 0; i < kBankColours; ++i) palette[i] = static_cast<uint16_t>(palette[i] + delta);
}

void step_banks(int32_t delta) {
    for (int bank = 0; bank < 4; ++bank) {
        step_block(palette_memory[bank], delta);
        palette_changed[bank] = 1;
    }
}

}  // namespace

void palette_black(uint16_t* palette) {
    for (int i = 0; i < kBankColours; ++i) palette[i] &= 0x0FFF;
}

void palette_fade_in(int32_t frames) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_banks(kBrightnessStep);
        wait_frames(frames);
    }
}

void palette_fade_out(int32_t frames) {
    DisplayWords& d = game_state.display;
    for (int s = 0; s < kFadeSteps; ++s) {
        step_banks(-kBrightnessStep);
        // The second tint word (`brightness`, which the opening's white
        // backdrop sets with the backdrop) takes the backdrop down with it.
        if (d.brightness != 0) {
            // From 0xFFFF the fifteenth step leaves 0x0FFF in the backdrop. The tint word is then
            // zeroed, which keeps a further step from wrapping it back to full brightness.
            d.brightness = static_cast<uint16_t>(d.brightness - kBrightnessStep);
            d.backdrop = d.brightness;
            if ((d.brightness & 0xF000) == 0) d.brightness = 0;
        }
        wait_frames(frames);
    }
    // The sixteenth wait: with frames = 2 a fade out lasts 32 frames, a fade in 30.
    wait_frames(frames);
}

void palette_fade_in_one(int32_t frames, uint16_t* palette) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(palette, kBrightnessStep);
        wait_frames(frames);
    }
}

void palette_fade_out_one(int32_t frames, uint16_t* palette) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(palette, -kBrightnessStep);
        wait_frames(frames);
    }
    wait_frames(frames);
}

void palette_fade_in_pair(int32_t frames, uint16_t* a, uint16_t* b) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(a, kBrightnessStep);
        step_block(b, kBrightnessStep);
        // Banks 0 and 1 are flagged whatever blocks a and b point to.
        palette_changed[0] = palette_changed[1] = 1;
        wait_frames(frames);
    }
}

void palette_fade_out_pair(int32_t frames, uint16_t* a, uint16_t* b) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(a, -kBrightnessStep);
        step_block(b, -kBrightnessStep);
        wait_frames(frames);
    }
    wait_frames(frames);
}

void palette_fade_in_three(int32_t frames, uint16_t* a, uint16_t* b, uint16_t* c) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(a, kBrightnessStep);
        step_block(b, kBrightnessStep);
        step_block(c, kBrightnessStep);
        wait_frames(frames);
    }
}

void palette_fade_out_three(int32_t frames, uint16_t* a, uint16_t* b, uint16_t* c) {
    for (int s = 0; s < kFadeSteps; ++s) {
        step_block(a, -kBrightnessStep);
        step_block(b, -kBrightnessStep);
        step_block(c, -kBrightnessStep);
        wait_frames(frames);
    }
    wait_frames(frames);
}

void frame_tick() { game_state.frame_counter = static_cast<uint8_t>(game_state.frame_counter + 1); }

}  // namespace mira2
