/*
 * Turns the game's music codes into stream tracks and sends starts, stops and fades through
 * music_request. Stage music goes through music_play like other codes, so the stop for code 0 and
 * the replacement by a sound apply to it too. The code table is built at compile time and only
 * read afterwards.
 */
#include "games/galvo/engine/battle_sound/music_requests.h"

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"

namespace galvo {

namespace {

constexpr int32_t kMusicStart = 1, kMusicStopRequest = 4, kMusicFadeOut = 6;
constexpr int32_t kFadeSpeed = 2;

// Tracks run on without gaps while codes skip: code 17 is track 17, code 19 is track 18, code 24
// is track 22 and code 121 is track 32. Skipped codes such as 18 and 23 keep 0.
constexpr auto make_tracks() {
    struct Table {
        uint16_t t[kMusicCodes]{};
    } table;
    for (int c = 1; c <= 17; ++c) table.t[c] = uint16_t(c);
    for (int c = 19; c <= 22; ++c) table.t[c] = uint16_t(c - 1);
    for (int c = 24; c <= 31; ++c) table.t[c] = uint16_t(c - 2);
    table.t[52] = 30;
    table.t[53] = 31;
    for (int c = 121; c <= 132; ++c) table.t[c] = uint16_t(c - 89);
    table.t[140] = 44;
    table.t[141] = 45;
    return table;
}
constexpr auto kTracks = make_tracks();

}  // namespace

const uint8_t kStageMusic[kStages] = {1, 2, 3, 5, 4, 6, 7, 8, 12, 11, 9, 10, 13, 13, 13};

uint16_t music_track_of(int32_t code) { return kTracks.t[code >= 0 && code < kMusicCodes ? code : 0]; }

void music_play(int32_t code) {
    if (code == 0) {
        music_stop();
        return;
    }
    const uint16_t t = music_track_of(code);
    // Track 20 belongs to code 21. With the bank bit set, sound 143 plays and no music request is
    // sent.
    if (t == kSwappedTrack && (sound_bank_mode & kSoundBankTrackSwap)) {
        sound_play_forward(0, kSwapSound, 0);
        return;
    }
    // A code without a track asks for index 65535, which has no track.
    music_request(kMusicStart, uint16_t(t - 1));
}

void music_play_forward(int32_t code) { music_play(code); }

void stage_music_play() {
    if (run_state.stage < kStages) music_play(kStageMusic[run_state.stage]);
}

void music_stop() { music_request(kMusicStopRequest, 0); }

void music_fade_out() { music_request(kMusicFadeOut, kFadeSpeed); }

}  // namespace galvo
