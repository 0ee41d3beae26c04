// The sound commands of the translated program: one routine per command code
// (3 to 24), each turned at once into the platform layer's sound calls. An
// effect keys one voice of the game's bank (a new effect on a voice replaces
// what it played); a music command silences, stops and starts music tracks of
// the sequenced set (music_seq_ids) or the disc set (disc_music_tracks), by
// the saved music source. No queue, no per-frame work, no priorities.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kDiscMusicTracks = 8;
extern const int32_t disc_music_tracks[kDiscMusicTracks];
// Code-9 effects in one game that earn the award.
constexpr uint8_t kAwardHits = 16;

// Effects: code, voice, tone, note.
void tr_sound_cmd_03();  // 1, 1, 61: an extra life
void tr_sound_cmd_04();  // 2, 2, 62
void tr_sound_cmd_05();  // 3, 3, 63
void tr_sound_cmd_06();  // 4, 4, 64
void tr_sound_cmd_07();  // 5, 5, 65
void tr_sound_cmd_08();  // 6, 6, 66
void tr_sound_cmd_09();  // 7, 7, 67; counts towards the award while in play
void tr_sound_cmd_10();  // 9, 9, 69
void tr_sound_cmd_11();  // 8, 8, 68
void tr_sound_cmd_12();  // 10, 10, 70
void tr_sound_cmd_13();  // 11, 10, 70
void tr_sound_cmd_14();  // 12, 11, 71

// Music.
void tr_sound_cmd_15();  // stage music (M2), not on the first section of the first loop
void tr_sound_cmd_16();  // every sequenced id silenced and stopped
void tr_sound_cmd_17();  // wall-section music (M0)
void tr_sound_cmd_18();  // M0 ends
void tr_sound_cmd_19();  // name entry (M3)
void tr_sound_cmd_20();  // game over (M1)
void tr_sound_cmd_21();  // end of name entry: top score packed, M3 to M4
void tr_sound_cmd_22();  // start of a game
void tr_sound_cmd_23();  // stage end (M7)
void tr_sound_cmd_24();  // game opening (M5, M6)
// The end of the high-score screens: all sequenced music off (disc music
// keeps playing).
void tr_music_stop_all();

}  // namespace pellam
