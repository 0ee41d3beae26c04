// The two fade channels, their steps, the palette-fade task and the fades the
// screens start. A step recomputes the working colours of a channel's sets
// from the source colours at the channel's level, so a fade never drifts from
// the picture the loaders wrote.
#include <cstdlib>

#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

PaletteFadeChannel palette_fade_channels[2];
uint8_t palette_fade_running;
uint8_t display_hold;

namespace {

int channel_value(int v) { return v < 0 ? 0 : (v > 31 ? 31 : v); }

// The working colours of the sets of `mask` from the source colours with each
// of red, green and blue moved by `delta` and kept within 0-31; a source
// colour 0 stays 0 (transparent), every other gets bit 15.
void sets_shift(uint16_t mask, int delta) {
    for (int set = 0; set < kPaletteSets; ++set) {
        if ((mask >> set & 1) == 0) continue;
        for (int i = set * kPaletteSetColours; i < (set + 1) * kPaletteSetColours; ++i) {
            const uint16_t c = source_palettes[i];
            if (c == 0) {
                working_palettes[i] = 0;
                continue;
            }
            const int r = channel_value((c & 31) + delta);
            const int g = channel_value((c >> 5 & 31) + delta);
            const int b = channel_value((c >> 10 & 31) + delta);
            working_palettes[i] = static_cast<uint16_t>(0x8000 | r | g << 5 | b << 10);
        }
    }
}

// One step of the channel's direction at its level, then the level moves on
// and the channel stops after its last step: to or from black 16 steps of 2,
// to or from white 32 steps of 1.
void channel_step(PaletteFadeChannel& ch) {
    const int level = ch.level;
    switch (ch.direction) {
        case kFadeFromBlack:
            sets_shift(ch.mask, -level);
            if (level - 2 < 0) ch.mask = 0;
            ch.level = static_cast<int8_t>(level - 2);
            break;
        case kFadeToBlack:
            sets_shift(ch.mask, -level);
            if (level >= 30 && level <= 125) ch.mask = 0;
            ch.level = static_cast<int8_t>(level + 2);
            break;
        case kFadeFromWhite:
            sets_shift(ch.mask, level);
            if (level - 1 < 0) ch.mask = 0;
            ch.level = static_cast<int8_t>(level - 1);
            break;
        case kFadeToWhite:
            sets_shift(ch.mask, level);
            if (level >= 31 && level <= 126) ch.mask = 0;
            ch.level = static_cast<int8_t>(level + 1);
            break;
        default:  // no such direction: the channel would never end
            ch.mask = 0;
            break;
    }
}

// One frame of the fade task: each busy channel counts its timer down and
// steps when it runs out.
void fade_pass() {
    for (PaletteFadeChannel& ch : palette_fade_channels) {
        if (ch.mask == 0) continue;
        ch.timer = static_cast<int8_t>(ch.timer - 1);
        if (ch.timer > 0) continue;
        ch.timer = ch.speed;
        channel_step(ch);
        ++palette_dirty_count;
    }
}

}  // namespace

void palette_fade_task() {
    PaletteFadeChannel* ch = palette_fade_channels;
    do {
        fade_pass();
        task_sleep(1);
    } while (ch[0].mask != 0 || ch[1].mask != 0);
    // A finished fade to black leaves the screen off, so that the next one is
    // built unseen.
    if (display_hold != 1 && ch[0].direction == kFadeToBlack && ch[1].direction == kFadeToBlack)
        psx_frame_swap_enable(0);
    ch[0].mask = ch[1].mask = 0;
    palette_fade_running = 0;
    task_end();
}

void palette_channel_start(int32_t channel, uint16_t mask, uint8_t direction, int32_t speed) {
    if (channel < 0 || channel > 1) return;
    PaletteFadeChannel& ch = palette_fade_channels[channel];
    ch.speed = static_cast<int8_t>(speed);
    ch.mask = mask;
    ch.direction = direction;
    ch.timer = palette_fade_channels[0].speed;
    ch.level = (direction == kFadeFromBlack || direction == kFadeFromWhite) ? 31 : 0;
    palette_fade_running = 1;
    game_thread_set(kPaletteFadeSlot, palette_fade_task);
}

// An idle channel 1 takes channel 0's direction, so that the end of the fade
// sees one direction on both.
void palette_fade_in(int32_t speed) {
    for (int i = 0; i < 9 * kPaletteSetColours; ++i) working_palettes[i] = 0;
    ++palette_dirty_count;
    palette_channel_start(0, kPaletteSetsShown, kFadeFromBlack, speed);
    palette_channel_start(1, 0, kFadeFromBlack, speed);
    psx_frame_swap_enable(1);
}

void palette_fade_in_fast() { palette_fade_in(1); }

void palette_fade_in_masked(uint16_t mask, int32_t speed) {
    palette_apply_level(mask, -31);
    palette_channel_start(0, mask, kFadeFromBlack, speed);
    palette_channel_start(1, 0, kFadeFromBlack, speed);
    psx_frame_swap_enable(1);
}

// Goes on from channel 0's level when it is busy (a fade-out during a
// fade-in), from 0 when it is idle.
void palette_fade_start(uint16_t mask, int32_t speed) {
    const int8_t level = palette_fade_channels[0].mask != 0 ? palette_fade_channels[0].level : 0;
    palette_channel_start(0, mask, kFadeToBlack, speed);
    palette_fade_channels[0].level = level;
    palette_channel_start(1, 0, kFadeToBlack, speed);
}

void palette_fade_out(int32_t speed) { palette_fade_start(kPaletteSetsShown, speed); }

void palette_fade_out_fast() { palette_fade_out(1); }

int32_t palette_apply_level(uint16_t mask, int32_t level) {
    const int value = static_cast<int8_t>(level);
    const int size = std::abs(value);
    PaletteFadeChannel& ch = palette_fade_channels[0];
    ch.mask = mask;
    ch.level = static_cast<int8_t>(size);
    sets_shift(mask, value < 0 ? -size : size);
    ch.mask = 0;
    ++palette_dirty_count;
    return size;
}

void palette_fade_in_blocking(int32_t frames_per_step) {
    for (int level = -31; level <= 0; ++level) {
        palette_apply_level(kPaletteSetsShown, level);
        if (frames_per_step > 0) task_sleep(frames_per_step);
    }
}

void palette_fade_out_wait(int32_t frames) {
    palette_fade_out(frames);
    if (frames > 0) task_sleep(frames * 31);
    while (palette_fade_running != 0) task_sleep(1);
}

}  // namespace galvo
