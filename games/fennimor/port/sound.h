// The port's sound: the sound bank read from the disc and checked, the volume
// levels and their tables, and the effect hooks the translated program calls
// (one per sound event), each a tone of the bank on a fixed voice. The music
// is music.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

extern int sound_bank;      // the bank the effect hooks play, -1 before sound_init or without a bank
extern int music_volume;    // 0..127, from music_level
extern int sequence_volume; // the second column of the music table
extern int effect_volume;   // 0..127, from effect_level

constexpr uint16_t kBankBodyAt = kZ80SampleBody;  // the bank's sample body in Z80 memory

// A bank file is taken only when it is whole: "pBAV" version 7 of its own
// size, 1 to 128 programs whose tone records lie inside it, at most 254
// samples, and a body of at most 4096 bytes behind the sample table. Else
// false with `error` saying what is wrong.
bool sound_bank_check(const std::vector<uint8_t>& bank, std::string& error);

// Start-up: reads and checks the bank (a damaged or missing one is reported
// on standard error with the file's name, and no effect plays), keeps its
// body at Z80 0xF000, registers it, the master volume, the music volume.
void sound_init();
// Levels above 8 become 4; the volumes from the tables, the music volume to
// every sequence and to the CD mix.
void sound_volume_apply();
// The CD-audio volume and the remix fade-in's start value.
void cd_audio_setup();

// The effect hooks (no 8: the arcade program has no such sound).
void effect_hook_0();
void effect_hook_1();  // the throw: its vibration, and the throw-vibration hold
void effect_hook_2();
void effect_hook_3();
void effect_hook_4();
void effect_hook_5();
void effect_hook_6();
void effect_hook_7();  // voice 11, tone 11 with the remixed set
void effect_hook_9();
void effect_hook_10();  // the jump: its vibration first

void sound_reset();  // the words as after port_reset; the bank forgotten

}  // namespace fennimor
