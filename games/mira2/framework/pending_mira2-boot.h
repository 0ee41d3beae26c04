// Routines of the other parts of this module's framework that the start-up,
// the cycle of play and the end of play call, with do-nothing stand-ins
// (pending_mira2-boot.cpp) until those parts are in the tree: the renderer
// and palette memory, the loaders, pads, sound, requests, text planes,
// printing and the screen clears.
#pragma once
#include <cstdint>

#include "games/mira2/framework/game_state.h"

namespace mira2 {

// Renderer and palette memory: four banks of 32 palettes of 16 colour words,
// one "changed" flag a bank.
constexpr int kPaletteBanks = 4;
constexpr int kBankColours = 32 * 16;
extern uint16_t palette_memory[kPaletteBanks][kBankColours];
extern uint8_t palette_changed[kPaletteBanks];
void prims_build_all();
void palette_convert();
void display_mode_set(int mode);

// Loaders and the texture-page cache.
void tpage_cache_reset();
void object_data_load(int mode);
void object_cells_upload();
void vram_blank_first_tiles();

// Pads and vibration.
void pad_start();
void pad_stick_enable(int player, int value);
void vibration_player_stop(PlayerState* player);

// Sound and its requests.
void sound_init();
void xa_init();
void sound_effect_command(int command);
void sound_request(int code);
void sound_cmd_240();
// The score ring and the sound ring emptied: 64 entries of 255 each, read
// and write index 0.
void request_rings_clear();

// Text planes, printing and the screen clears.
void line_offsets_select(int table);
void line_offsets_choose(int mode0, int mode1, int mode2);
const uint16_t* text16_print(const uint16_t* item);
void sprite_lists_clear();
void text_planes_clear();
void scroll_map_a_clear();
void scroll_map_b_clear();

}  // namespace mira2

// The module's sound tables for the shell's streamer and mixer
// (shell/platform/sound/game_sound_tables.h) belong to the sound back end too.
