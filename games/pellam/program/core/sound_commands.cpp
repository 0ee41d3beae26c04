// The sound commands of the translated program.
#include "games/pellam/program/core/sound_commands.h"

#include <cstring>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace pellam {

// Effect commands key a fixed voice, tone and note through effect(); music commands pass ids,
// mainly looked up with M(), to the volume, stop and play wrappers. The lookup happens at the
// call, so a changed music_source applies from the next command. in_play gates the award count in
// command 9 and the whole of 15 and 22, while session_state decides in 22 and 24 between stopping
// two tracks and pairing them.
const int32_t disc_music_tracks[kDiscMusicTracks] = {11, 13, 10, 15, 14, 8, 9, 12};

namespace {

constexpr int kEventHit = 6;
constexpr int kEventAward = 7;

void effect(int voice, int tone, int note) {
    psx_voice_key_on(voice, se_bank_id, 0, tone, note, 0, port.se_volume_left, port.se_volume_right);
}

// M(i): the sequenced or the disc id of music i, by the music source.
int16_t M(int i) {
    // The index is not checked and must stay within 0 to 7 for the disc table. With source 1, M(2)
    // is disc track 10; any other source value reads music_seq_ids.
    return static_cast<int16_t>(mem.music_source == 1 ? disc_music_tracks[i] : music_seq_ids[i]);
}
bool sequenced() { return mem.music_source != 1; }

int16_t L(int add = 0) { return static_cast<int16_t>(port.music_volume_left + add); }
int16_t R(int add = 0) { return static_cast<int16_t>(port.music_volume_right + add); }

void volume(int id, int left, int right) {
    psx_seq_volume(static_cast<int16_t>(id), static_cast<int16_t>(left), static_cast<int16_t>(right));
}
void stop(int id) { psx_seq_stop(static_cast<int16_t>(id)); }
void play(int id) { psx_seq_play(static_cast<int16_t>(id), 1, 1); }
void pair(int a, int b) { psx_seq_pair_call(static_cast<int16_t>(a), static_cast<int16_t>(b)); }

}  // namespace

void tr_sound_cmd_03() { effect(1, 1, 61); }
void tr_sound_cmd_04() { effect(2, 2, 62); }
void tr_sound_cmd_05() { effect(3, 3, 63); }
void tr_sound_cmd_06() { effect(4, 4, 64); }
void tr_sound_cmd_07() { effect(5, 5, 65); }
void tr_sound_cmd_08() { effect(6, 6, 66); }

void tr_sound_cmd_09() {
    effect(7, 7, 67);
    if (mem.in_play == 0) return;
    hit_count = static_cast<uint8_t>(hit_count + 1);
    game_event_hook(kEventHit, 1);
    // This holds from the 16th hit on, so hit 17 raises the award event again.
    if (hit_count >= kAwardHits) {
        mem.award_flag = 1;
        game_event_hook(kEventAward, 1);
    }
}

void tr_sound_cmd_11() { effect(8, 8, 68); }
void tr_sound_cmd_10() { effect(9, 9, 69); }
void tr_sound_cmd_12() { effect(10, 10, 70); }
// Same tone and note as command 12 but on voice 11, so neither cuts the other off.
void tr_sound_cmd_13() { effect(11, 10, 70); }
void tr_sound_cmd_14() { effect(12, 11, 71); }

void tr_sound_cmd_15() {
    // Stage 0 of loop 0 starts nothing here; stage 0 of loop 1 does.
    if (mem.in_play == 0 || (mem.stage_number == 0 && mem.loop_count == 0)) return;
    if (sequenced()) volume(7, 0, 0);
    stop(7);
    volume(M(2), L(7), R(7));
    play(M(2));
}

void tr_sound_cmd_16() {
    for (int i = 0; i < kMusicIds; ++i) {
        volume(music_seq_ids[i], 0, 0);
        stop(music_seq_ids[i]);
    }
}

void tr_sound_cmd_17() {
    if (sequenced()) volume(2, 0, 0);
    stop(M(2));
    volume(M(0), L(), R());
    play(M(0));
}

void tr_sound_cmd_18() {
    if (sequenced()) volume(M(0), 0, 0);
    stop(M(0));
}

void tr_sound_cmd_19() {
    volume(M(3), L(), R());
    play(M(3));
}

void tr_sound_cmd_20() {
    volume(M(1), L(), R());
    play(M(1));
}

void tr_sound_cmd_21() {
    top_score_saved_mark = 1;
    // The copy comes before settings_pack(), so the saved cell already holds the new top score
    // when the options are packed.
    std::memcpy(mem.saved_top_score, mem.top_score, sizeof mem.saved_top_score);
    settings_pack();
    volume(M(3), 0, 0);
    stop(M(3));
    volume(M(4), L(), R());
    play(M(4));
}

void tr_sound_cmd_22() {
    if (mem.in_play == 0) return;
    volume(M(2), L(7), R(7));
    if (session_state != 0) {
        stop(M(6));
        stop(M(2));
    } else {
        pair(M(6), M(2));
    }
}

void tr_sound_cmd_23() {
    volume(M(2), 0, 0);
    stop(M(2));
    volume(M(7), L(), R());
    play(M(7));
}

void tr_sound_cmd_24() {
    volume(M(6), L(), R());
    // Both volumes are set up front because pair() passes two ids and no volume.
    volume(M(5), L(), R());
    play(M(5));
    if (session_state != 0) {
        stop(M(5));
        stop(M(6));
    } else {
        sound_api_nop2();
        pair(M(5), M(6));
    }
}

void tr_music_stop_all() {
    // Command 16 goes through the sequenced ids under either source; this one leaves at once when
    // the source is the disc.
    if (!sequenced()) return;
    for (int i = 0; i < kMusicIds; ++i) {
        volume(music_seq_ids[i], 0, 0);
        stop(music_seq_ids[i]);
    }
}

}  // namespace pellam
