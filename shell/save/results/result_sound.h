// The results screen's sounds: every sound of the screen, its list and its
// prompt goes through result_se_play, which plays it with the menus' sound
// player. A listener (tests) sees every play with whether the player's
// reserved voice refused it.
#pragma once
#include <cstdint>

// Sounds of the results screen (entries of the menus' player).
constexpr int32_t kResultSePromptIn = 13;   // the turning pictures fade in
constexpr int32_t kResultSeFade = 14;       // the white overlay starts to move
constexpr int32_t kResultSeLoaded = 15;     // the list is built
constexpr int32_t kResultSeEarned = 17;     // the earned sum zooms in
constexpr int32_t kResultSeBar = 18;        // the bar moves to the next row
constexpr int32_t kResultSeCountStart = 22; // a row's count begins
constexpr int32_t kResultSeCountEnd = 24;   // a row's count ends

// The reserved voices of the menus' player the screen uses.
constexpr int32_t kResultVoicePrompt = 0;
constexpr int32_t kResultVoiceRows = 1;
constexpr int32_t kResultVoiceBar = 2;

// Plays through CMenuSe::Play; its answer.
int result_se_play(int32_t sound, int32_t voice);

// Told of every play: refused is 1 when the voice was a reserved voice marked
// busy (the play did not happen), else 0. Null: no listener.
using ResultSoundListener = void (*)(int32_t sound, int32_t voice, int32_t refused);
void result_se_set_listener(ResultSoundListener listener);
