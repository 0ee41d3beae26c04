/*
 * Loads the bank of sound effects and plays its tones for the program's effect hooks. sound_init
 * copies the sample body into Z80 memory and sets sound_bank only once both bank calls succeed, so
 * a load that stops early leaves it negative and tone plays nothing. sound_volume_apply turns the
 * option levels into volumes; cd_audio_setup takes music_volume as it stands and so needs that
 * call before it.
 */
#include "games/fennimor/port/sound.h"

#include <cstdio>
#include <cstring>

#include "games/fennimor/data/sound_bank.h"
#include "games/fennimor/port/module_files.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/platform_sound.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"

namespace fennimor {

int sound_bank = -1;
int music_volume = 0;
int sequence_volume = 0;
int effect_volume = 0;

namespace {

// Indexed by level 0..8: level 4 gives a music volume of 55 and a sequence volume of 105.
constexpr uint8_t kMusicVolumes[9][2] = {{0, 0},    {13, 26},  {26, 52},  {39, 78},  {55, 105},
                                         {73, 110}, {91, 115}, {109, 120}, {127, 127}};
constexpr uint8_t kEffectVolumes[9] = {0, 10, 20, 30, 41, 62, 83, 104, 127};
constexpr int kEffectNote = 60;

std::vector<uint8_t> g_bank;

uint32_t u16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) { return u16(p) | u16(p + 2) << 16; }

// With key_off_0 voice 0 is released first, which cuts off whatever hook 0, 1 or 2 still has
// sounding there. effect_volume is handed on, but the module's psx_voice_key_on plays at 127
// regardless.
void tone(int voice, int t, bool key_off_0) {
    if (sound_bank < 0) return;
    if (key_off_0) psx_voice_key_off(0);
    psx_voice_key_on(voice, sound_bank, 0, t, kEffectNote, 0, effect_volume, effect_volume);
}

uint8_t level(uint8_t l) { return l > 8 ? 4 : l; }

}  // namespace

bool sound_bank_check(const std::vector<uint8_t>& bank, std::string& error) {
    const size_t size = bank.size();
    if (size < kBankToneTableAt) {
        error = "it is " + std::to_string(size) + " bytes, too short for a bank";
        return false;
    }
    const uint8_t* h = bank.data();
    if (std::memcmp(h, "pBAV", 4) != 0 || u32(h + 4) != 7) {
        error = "it is not a bank of version 7";
        return false;
    }
    if (u32(h + 12) != size) {
        error = "it holds " + std::to_string(size) + " bytes where its header says " + std::to_string(u32(h + 12));
        return false;
    }
    const uint32_t programs = u16(h + 18), samples = u16(h + 22);
    if (programs == 0 || programs > kBankPrograms || samples > kBankMaxSamples) {
        error = "its header names " + std::to_string(programs) + " programs and " + std::to_string(samples) +
                " samples";
        return false;
    }
    const uint32_t body_at = bank_body_at(programs);
    // The first test guards the second: size - body_at is unsigned and would wrap to a huge number
    // if the body began past the end.
    if (body_at > size || size - body_at > kBankBodyLimit) {
        error = "its tone records and body do not fit its " + std::to_string(size) + " bytes";
        return false;
    }
    return true;
}

// A sound bank that cannot be read or that the check refuses is named once
// on standard error, and the game plays without its sound effects.
void sound_init() {
    std::string error;
    std::vector<uint8_t> bank;
    if (!module_file_read(kSoundBankFile, bank, error)) {
        module_file_refused(kSoundBankFile, error + "; the game plays without its sound effects", false);
        return;
    }
    if (!sound_bank_check(bank, error)) {
        module_file_refused(kSoundBankFile, "a damaged sound bank: " + error + "; the game plays without its sound effects",
                            false);
        return;
    }
    // Moved out of the local vector so that the bytes handed to psx_sound_bank_open outlive this
    // call.
    g_bank = std::move(bank);
    const uint32_t body_at = bank_body_at(u16(g_bank.data() + 18));
    const uint32_t body_bytes = static_cast<uint32_t>(g_bank.size()) - body_at;
    // The check has held the body to 4096 bytes, so from 0xF000 it ends at 0x10000 at most, the
    // top of the Z80's address space.
    std::memcpy(&Z80Memory.bytes[kBankBodyAt], g_bank.data() + body_at, body_bytes);
    const int slot = psx_sound_bank_open(g_bank.data());
    if (slot < 0) return;
    const int body = psx_sound_bank_body(&Z80Memory.bytes[kBankBodyAt], slot);
    if (body < 0) return;
    sound_bank = body;
    psx_sound_set_master_volume(127, 127);
    psx_seq_volume(0, music_volume, music_volume);
}

void sound_volume_apply() {
    // The corrected level goes back into the shared cell, so other readers see it too, and the
    // table index stays within 0..8. A stored effect level of 9 becomes 4 and gives a volume of
    // 41.
    music_level = level(music_level);
    effect_level = level(effect_level);
    music_volume = kMusicVolumes[music_level][0];
    sequence_volume = kMusicVolumes[music_level][1];
    effect_volume = kEffectVolumes[effect_level];
    psx_seq_volume(0, music_volume, music_volume);
    // The CD mix at the music volume: left to left, right to right.
    const uint8_t cd_mix[4] = {static_cast<uint8_t>(music_volume), 0, static_cast<uint8_t>(music_volume), 0};
    psx_cd_set_mix(cd_mix);
}

void cd_audio_setup() {
    psx_cd_audio_volume(0, music_volume, music_volume);
    music.xa_volume = 1;
}

void effect_hook_0() { tone(0, 0, false); }
void effect_hook_1() {
    z80_vib_b_request();
    tone(0, 1, false);
    vib_hold = 1;
}
void effect_hook_2() { tone(0, 2, false); }
void effect_hook_3() { tone(3, 3, true); }
void effect_hook_4() { tone(7, 4, true); }
void effect_hook_5() { tone(5, 5, true); }
void effect_hook_6() { tone(6, 6, false); }
void effect_hook_7() {
    const int t = remix != 0 ? 11 : 7;
    tone(t, t, false);
}
void effect_hook_9() { tone(9, 9, true); }
void effect_hook_10() {
    z80_vib_a_request();
    tone(10, 10, true);
}

// Clears the words alone: g_bank keeps its bytes, and the -1 silences tone until sound_init
// succeeds again.
void sound_reset() {
    sound_bank = -1;
    music_volume = sequence_volume = effect_volume = 0;
}

}  // namespace fennimor
