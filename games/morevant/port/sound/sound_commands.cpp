// The sound-command dispatch.
#include "games/morevant/port/sound/sound_commands.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/sound/bgm.h"

namespace morevant {
namespace {

// Turns a command byte into calls on the effect driver and the music stream. sound_command first
// serves the commands that need a fixed voice, a condition or a state change; the rest fall
// through to number ranges handled by music or effect. A note needs two things from its bank, the
// number that becomes the driver's effect base and the handle that finds the tone. pending_music
// and loop_voice_active carry state from one command to later ones, and ending_started changes
// both the bank choice and what 0xF1 silences.
constexpr int kNote = 60, kFine = 0, kFullVolume = 127;
constexpr int kVoice17 = 17, kVoice18 = 18, kVoice19 = 19, kFirstFree = 20, kLoopVoice = 23, kPairVoice = 22;
constexpr int32_t kMusicVolume = 127;
constexpr uint32_t kSceneNumberCell = 0x028D;
constexpr uint32_t kInStageCell = 0x032E;
constexpr uint16_t kQuietScrollH = 0x177, kQuietScrollV = 0x1F0;

enum Bank { kResident = 0, kStage = 1, kExtra = 2 };

// Music command c (1-21) -> stream track.
constexpr int8_t kTrackOfCommand[22] = {-1, 0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15, 0, 17, 18};

int32_t handle_of(Bank b) { return b == kResident ? resident_bank : b == kStage ? stage_bank : extra_bank; }

// The driver holds a single base for all voices, so it is set again before each key-on; a base
// left by another bank would turn the same tone into a different effect id.
void set_base(Bank b) { snd_set_effect_base(bank_numbers[b]); }

// A note of program `program` of the bank: on exactly that voice below 20,
// on the first idle one from it up to 23 from 20 on.
void note(Bank b, int program, int voice) {
    set_base(b);
    snd_voice_play(voice, handle_of(b), program, kNote, kFine, kFullVolume, kFullVolume);
}

// The effect row: program c on the first free voice of 20-23, from the bank
// of the bank rule.
void effect(int32_t c) {
    // Once the ending has started, the bank rule is bypassed and the stage slot serves every
    // command that arrives here. Before that, 0x30 takes the resident bank and 0x32 the stage
    // bank.
    const Bank b = ending_started != 0 || effect_from_stage_bank(c) ? kStage : kResident;
    note(b, c, kFirstFree);
}

void music(int32_t c, bool resumable) {
    // Storing kNoPendingMusic also drops an earlier resumable command, so that one is no longer
    // there to resume after this music.
    pending_music = resumable ? c : kNoPendingMusic;
    bgm_set_volume(kMusicVolume);
    const int32_t track = music_track_of_command(c);
    if (track >= 0) disc_music_play(1, track);
    music_stream_state = kStreamStarted;
}

// Commands 0x53-0x57 and 0x6A: in a stage screen's pause the pair of
// voices 22-23 from the stage bank, else voice 19 from the resident bank.
void pair_effect(int32_t program) {
    // A request for 22 moves to 23 when 22 is busy and 23 is idle. Voice 19 lies below the
    // searched range and is used as asked.
    if (*wram7e(kInStageCell) == 0)
        note(kStage, program, kPairVoice);
    else
        note(kResident, program, kVoice19);
}

}  // namespace

int32_t pending_music = kNoPendingMusic;
int32_t music_stream_state = kStreamIdle;
uint8_t loop_voice_active = 0;

// The range check keeps the index inside the 22-entry table: command 8 gives track 6, command 22
// gives -1.
int32_t music_track_of_command(int32_t c) { return c >= 1 && c <= 21 ? kTrackOfCommand[c] : -1; }

bool effect_from_stage_bank(int32_t c) {
    // The one stage-bank command below 0x30, so it is tested before the range check would send it
    // to the resident bank.
    if (c == 0x26) return true;
    if (c < 0x30 || c > 0x69) return false;
    switch (c) {
        case 0x30: case 0x36: case 0x37: case 0x38: case 0x3A: case 0x3B: case 0x44: case 0x48:
        case 0x52: case 0x53: case 0x54: case 0x55: case 0x56: case 0x57:
        case 0x5A: case 0x5F: case 0x61: case 0x63: case 0x67: case 0x69:
            return false;
        default:
            return true;
    }
}

void sound_command(int32_t command) {
    // Wider or negative values fold into 0-255: 0x152 acts as 0x52.
    const int32_t c = command & 0xFF;
    switch (c) {
        case 0x13:
            bgm_set_volume(kMusicVolume);
            note(kExtra, 0, kVoice19);
            return;
        case 0x16:
            if (ending_started == 0) {
                // Cleared before the ending starts so that no earlier music stays resumable.
                // start_ending_sound raises ending_started, which makes a repeated 0x16 do
                // nothing.
                pending_music = kNoPendingMusic;
                start_ending_sound();
            }
            return;
        case 0x21:
        case 0x28:
            // This key-on goes past note and its voice search, so the base has to be set here.
            set_base(kResident);
            snd_voice_key_on(kVoice17, resident_bank, c, kNote, kFine, kFullVolume, kFullVolume);
            return;
        case 0x2F:
            // The extra note on voice 19 sounds once after a 0x52; with the flag cleared, the next
            // 0x2F plays only its ordinary effect.
            if (loop_voice_active != 0) {
                note(kResident, c, kVoice19);
                loop_voice_active = 0;
            }
            effect(c);
            return;
        case 0x31:
            bgm_stop();
            music_stream_state = kStreamIdle;
            note(kResident, c, kVoice19);
            return;
        case 0x39:
            if (*wram7e(kSceneNumberCell) != 0) effect(c);
            return;
        case 0x3C:
        case 0x6B:
            snd_voice_off(kVoice18);
            return;
        case 0x3D:
        case 0x3E:
        case 0x5B:
        case 0x64:
            // Sharing voice 18 lets 0x3C, 0x6B and 0x5C end any of these four without knowing
            // which one sounds.
            note(kStage, c, kVoice18);
            return;
        case 0x45:
            // The effect is held back only when both words match; one differing word is enough to
            // play it.
            if (video.scroll.bg1_h != kQuietScrollH || video.scroll.bg1_v != kQuietScrollV) effect(c);
            return;
        case 0x52:
            // Voice 23 ends the driver's search range, so a request for it yields 23 even when it
            // is busy. 0xF1 releases that same number during the ending.
            if (*wram7e(kInStageCell) == 0)
                note(kStage, c, kLoopVoice);
            else
                note(kResident, c, kVoice19);
            loop_voice_active = 1;
            return;
        case 0x53: case 0x54: case 0x55: case 0x56: case 0x57:
            pair_effect(c);
            return;
        case 0x5C:
            snd_voice_off(kVoice18);
            effect(c);
            return;
        case 0x6A:
            pair_effect(0x3B);
            return;
        case 0x6C:
            if (loop_voice_active != 0) {
                note(kResident, c, kVoice19);
                loop_voice_active = 0;
            }
            return;
        case 0xF0:
            snd_all_voices_off();
            return;
        case 0xF1:
            // Before the ending every voice is silenced; after it has started only voice 23 is
            // released, so effects on other voices keep sounding.
            if (ending_started == 0) {
                snd_all_voices_off();
                loop_voice_active = 0;
            } else if (loop_voice_active != 0) {
                snd_voice_off(kLoopVoice);
                loop_voice_active = 0;
            }
            return;
        case 0xF2:
        case 0xF3:
            disc_music_pause(0);
            return;
        case 0xF4:
            disc_music_pause(1);
            return;
        default:
            break;
    }
    // Commands 0x00 and 0x17-0x1F have no track of their own: nothing.
    if (c >= 0x01 && c <= 0x0E) {
        music(c, true);
    } else if ((c >= 0x0F && c <= 0x12) || c == 0x14 || c == 0x15) {
        // 0x13 and 0x16 are absent from the music ranges because the switch has already returned
        // for them.
        music(c, false);
    } else if (c >= 0x20 && c <= 0x69) {
        effect(c);
    }
}

}  // namespace morevant
