/*
 * Moves one entry of the sound ring to the sound output. sound_command_process reads the word at
 * the ring's read index, copies its bytes to M68kIo and passes the low byte to play_code, then
 * frees the cell and advances the index. play_code makes its requests through sound_output, so
 * replacing that struct redirects them.
 */
#include "games/tallowmere/port/sound_commands.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/sound/sound_codes.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {
namespace {

constexpr int kFullVolume = 127;

void se_volume(int v) { sound_api_se_volume(v); }
void bgm_volume(int v) { sound_api_bgm_volume(v); }

// Music tracks a wireless or shared play does not start (the attract and
// title music), and the one track no play starts.
bool music_held_back(int track) {
    // Either session query is enough to hold back the longer list; track 22 is refused in both
    // cases.
    if (sound_output.session_mode() == 1 || sound_output.net_session_mode() != 0)
        return track == 0 || track == 1 || track == 8 || track == 9 || track == 22;
    return track == 22;
}

void play_code(uint8_t code) {
    // Tested before the range check, so the stop code works whatever the length of the table.
    if (code == kStopAllCode) {
        sound_output.se_stop_all();
        sound_output.bgm_stop();
        return;
    }
    if (code >= kSoundCodes) return;
    const SoundCodeEntry e = kSoundCodeTable[code];
    if (e.kind == kSoundEffect) {
        sound_output.se_volume(kFullVolume);
        sound_output.se_play(e.number);
    } else if (e.kind == kSoundMusic && !music_held_back(e.number)) {
        sound_output.bgm_volume(kFullVolume);
        sound_output.bgm_play(e.number);
    }
}

}  // namespace

const SoundOutput kShellSoundOutput = {
    se_volume, sound_api_se_play, sound_api_se_stop_all, bgm_volume,
    sound_api_bgm_play, sound_api_bgm_stop, system_session_mode, net_play_mode,
};
SoundOutput sound_output = kShellSoundOutput;

void sound_command_process() {
    m68k_load_a5();
    // On odd frames the ring is left untouched and the code cells are reset to 0xFF and 0.
    if (a5_b(kFrameCounter) & 1) {
        M68kIo.sound_code = 0xFF;
        M68kIo.sound_code_high = 0;
        return;
    }
    // Cleared first because the next line replaces just the low byte, and the full register is
    // added to the address. Masking off bit 0 keeps the word access even.
    M68kRegs.D0 = 0;
    m68k_set_low_b(M68kRegs.D0, a5_b(kSoundRing.read_index) & kRingIndexMask & ~1u);
    M68kRegs.A0 = a5_address(kSoundRing.entries);
    const uint32_t cell = M68kRegs.A0 + static_cast<uint32_t>(M68kRegs.D0);
    const uint16_t entry = m68k_read_w(cell);
    m68k_cmp_w(entry, kFreeEntry);
    if (m68k_eq()) return;
    M68kIo.sound_code_high = static_cast<uint8_t>(entry >> 8);
    M68kIo.sound_code = static_cast<uint8_t>(entry);
    play_code(M68kIo.sound_code);
    // Marking the cell free makes the next visit to it stop at the comparison above.
    m68k_write_w(cell, kFreeEntry);
    a5_wb(kSoundRing.read_index, (M68kRegs.D0 + 2) & kRingIndexMask);
}

}  // namespace tallowmere
