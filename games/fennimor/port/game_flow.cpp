/*
 * Fades the picture and carries the high scores and the tile layer past events that would lose
 * them. fade_level is the one brightness value: the fades change it and apply_brightness copies it
 * into the records, where the next draw picks it up. Both keepers hold a single copy, so a second
 * save replaces the first, and a restore needs a save before it.
 */
#include "games/fennimor/port/game_flow.h"

#include <algorithm>
#include <cstring>

#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

namespace {

constexpr int kFullBrightness = 128;
constexpr int kFadeOutStep = 4;
constexpr int kFadeInStep = 16;
constexpr uint16_t kTileLayer = 0xD000;
constexpr uint16_t kTileLayerCopy = 0x8000;
constexpr int kTileLayerBytes = 0x800;

void colour(PsxGsSprite& s, int level) { s.r = s.g = s.b = static_cast<uint8_t>(level); }

}  // namespace

void apply_brightness() {
    const auto level = static_cast<uint8_t>(fade_level);
    tile_map.gs.r = tile_map.gs.g = tile_map.gs.b = level;
    for (FenGsSprite& s : sprite_records) colour(s.gs, level);
    for (FenGsSprite& s : text_records) colour(s.gs, level);
}

void full_brightness() {
    tile_map.gs.r = tile_map.gs.g = tile_map.gs.b = kFullBrightness;
    for (FenGsSprite& s : sprite_records) colour(s.gs, kFullBrightness);
}

// From 128 this shows 32 frames, at 124 down to 0, and then one more at 0. If the level is already
// 0, just that last frame is drawn.
void fade_out() {
    music.paused = 0;
    while (fade_level != 0) {
        if (remix != 0) music_fade_step();
        fade_level = std::max(fade_level - kFadeOutStep, 0);
        apply_brightness();
        redraw_frame();
    }
    apply_brightness();
    redraw_frame();
}

// Eight steps lead from 0 to 128; a level such as 120 is capped at 128 rather than reaching 136.
void fade_in_step() {
    if (restart_request != 0 || fade_level == kFullBrightness) return;
    fade_level = std::min(fade_level + kFadeInStep, kFullBrightness);
    apply_brightness();
}

// The count is put back after the draw, so the same texts stay on screen through a fade, where the
// program adds none.
void redraw_frame() {
    const int count = text_record_count;
    build_display();
    text_record_count = count;
}

void derive_top_score() {
    for (int i = 0; i < 3; ++i)
        Z80Memory[static_cast<uint16_t>(kTopScore + i)] = Z80Memory[static_cast<uint16_t>(kHighScoreTable + i)];
}

void high_scores_keep() { std::memcpy(high_score_copy, &Z80Memory.bytes[kHighScoreTable], kHighScoreAreaBytes); }

void high_scores_put_back() {
    std::memcpy(&Z80Memory.bytes[kHighScoreTable], high_score_copy, kHighScoreAreaBytes);
    derive_top_score();
}

void save_tile_layer() { std::memcpy(&Z80Memory.bytes[kTileLayerCopy], &Z80Memory.bytes[kTileLayer], kTileLayerBytes); }

void restore_tile_layer() {
    std::memcpy(&Z80Memory.bytes[kTileLayer], &Z80Memory.bytes[kTileLayerCopy], kTileLayerBytes);
    // Queued after the copy back, so that the commands draw over the restored layer.
    z80_queue_command(3, 0);
    z80_queue_command(2, 0);
    z80_command_drain();
    tile_layer_clear();
    tile_shadow_reset();
    tile_layer_update();
    // Flips the bit that picks the tile half, so another tile update before the next pass converts
    // the other half.
    frame_counter ^= 1;
}

}  // namespace fennimor
