// Sound start-up and shutdown.
#include "games/pellam/port/sound_start.h"

#include "games/pellam/data/sound_bank.h"
#include "games/pellam/interfaces/game_cells.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"

namespace pellam {

// Brings up the platform's sound layer, registers the effect bank, and sets volume and mono or
// stereo output, with sound_stop undoing this at the end. A failed registration is not fatal:
// se_bank_id stays -1 and start-up goes on.
int16_t se_bank_id = 0;
int16_t music_seq_ids[kMusicIds];

namespace {

// The disc-audio attenuation handed to the mix call for each output mode.
constexpr uint8_t kMonoMix[4] = {0x40, 0x40, 0x40, 0x40};
constexpr uint8_t kStereoMix[4] = {0x80, 0x00, 0x80, 0x00};

}  // namespace

const int16_t kEffectTable[kEffectTableEntries][5] = {
    {0},  {1},  {2},  {3},  {4},  {5},  {6},  {7},
    {8},  {9},  {10}, {11}, {12}, {13}, {14}, {15},
    {0},  {1},  {2},  {3},  {4},  {5},  {6},  {7},
    {8},  {9},  {10}, {11}, {12}, {13}, {14}, {15},
};

void sound_start() {
    psx_sound_init();
    int slot = -1;
    for (int i = 0; i < kBankOpenTries && slot < 0; ++i) slot = psx_sound_bank_open(sound_bank_image());
    if (slot < 0) debug_printf("! error : no sound bank slot, effects stay silent\n");
    se_bank_id = static_cast<int16_t>(slot);
    for (int i = 0; i < kMusicIds; ++i) music_seq_ids[i] = static_cast<int16_t>(i);
    psx_sound_set_master_volume(127, 127);
    if (mono_output()) {
        psx_sound_set_mono();
        psx_cd_set_mix(kMonoMix);
    } else {
        psx_sound_set_stereo();
        psx_cd_set_mix(kStereoMix);
    }
}

void sound_stop() {
    // Starting at 1 still reaches all 16 voices, because entry 16 names voice 0 again. The voices
    // are keyed off before the sound layer is ended.
    for (int i = 1; i < kEffectTableEntries; ++i) psx_voice_key_off(kEffectTable[i][0]);
    psx_sound_end();
}

}  // namespace pellam
