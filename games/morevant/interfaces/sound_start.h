// Entries of the console-style layer in this module's forms: the sound
// library's start, which here starts the shell's sound system (the shell's
// layer leaves it empty), and the key-off by mode and voice mask, an empty
// entry that answers 0 (the shell's own key-off of one voice,
// psx_voice_key_off(voice), keeps its form for the code that keys a voice
// off for real). The sequence and disc-audio entries, which the shell's layer
// maps onto its music player, are empty here (sound_start.cpp): the game's
// music goes through its sound commands.
#pragma once
#include <cstdint>

// Calls sound_api_init; its answer.
int psx_sound_start();
// No effect; 0.
int psx_voice_key_off(int32_t mode, uint32_t voices);
