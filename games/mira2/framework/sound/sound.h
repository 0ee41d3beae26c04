// The sound back end: effect commands turned into voice starts and stops of
// the game's effect bank on the shell's 24 voices, music commands into the
// shell's music player, and the two volume options of the saved options
// block (levels 0-8).
//
// Effect commands: 0-56 start that effect; 207 stops the music and voices 1,
// 2 and 18-23; 208, 209, 211, 213 stop the voice of effect 48, 49, 22, 53;
// 212 those of effects 11, 4 and 13; 214 those of 31 and 34; 215 the music
// and every voice; 220 keys off all the effect player's voices. Any other
// number plays nothing.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kEffectCount = 57;

// By effect: the voice (absolute value; negative = the effect owns its voice
// while it plays) and the level handed to the voice start.
extern const int8_t effect_voice_table[kEffectCount];
extern const uint8_t effect_level_table[kEffectCount];

// Offsets in the saved options block.
constexpr int kSaveFlags = 0x208;        // bit 0: the music-variant option
constexpr int kSaveKeyAssignment = 0x20C;  // eight 32-bit words a player
constexpr int kSaveMusicVolume = 0x30C;
constexpr int kSaveEffectVolume = 0x30D;
constexpr int kVolumeLevels = 8;

// The music track playing (-1 none).
extern int32_t music_track;

void sound_effect_command(int32_t command);
void sound_effect_play(int32_t effect, int32_t voice);
void music_command(int32_t request);
void music_stop();
void music_pause();
void music_resume();
int32_t music_volume_get();
int32_t effect_volume_get();
void music_volume_set(int32_t level);
void effect_volume_set(int32_t level);
void sound_init();
void xa_init();
void xa_step();

// The shell's volume (0-127) of an option level; levels past 8 count as 8.
int32_t volume_of_level(int32_t level);

}  // namespace mira2
