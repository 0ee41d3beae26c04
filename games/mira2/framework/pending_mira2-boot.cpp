// Stand-ins for the routines of pending_mira2-boot.h: nothing is drawn,
// loaded or played, the pads are read for the shell alone; the palette memory
// is plain storage.
#include "games/mira2/framework/pending_mira2-boot.h"

#include "shell/platform/psx/pad.h"
#include "shell/platform/sound/game_sound_tables.h"

namespace mira2 {

uint16_t palette_memory[kPaletteBanks][kBankColours];
uint8_t palette_changed[kPaletteBanks];

void prims_build_all() {}
void palette_convert() {}
void display_mode_set(int) {}
void tpage_cache_reset() {}
void object_data_load(int) {}
void object_cells_upload() {}
void vram_blank_first_tiles() {}
// The pad layer started with two port buffers of the earlier console's
// multitap form, so that the shell reads the pads (its pause menu among its
// readers); nothing is mapped to the players.
void pad_start() {
    static uint8_t ports[2][34];
    psx_pad_init(ports[0], ports[1]);
}
void pad_stick_enable(int, int) {}
void vibration_player_stop(PlayerState*) {}
void sound_init() {}
void xa_init() {}
void sound_effect_command(int) {}
void sound_request(int) {}
void sound_cmd_240() {}
void request_rings_clear() {}
void line_offsets_select(int) {}
void line_offsets_choose(int, int, int) {}
const uint16_t* text16_print(const uint16_t* item) { return item; }
void sprite_lists_clear() {}
void text_planes_clear() {}
void scroll_map_a_clear() {}
void scroll_map_b_clear() {}

}  // namespace mira2

// The sound tables of the sound back end: no track and no effect, so the
// shell's streamer and mixer refuse every request.
const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables{"disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/BGM.DAT", nullptr, 0,
                                         "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/SE.DAT",  nullptr, 0,
                                         nullptr, 0};
    return kTables;
}
