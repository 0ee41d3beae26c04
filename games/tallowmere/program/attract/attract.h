// The attract sequence: while no game is played, task 0x00 runs a three-level
// state machine on the controller record at A5+0x2080 (top state, phase,
// sub-state): the opening with the title objects, three demonstrations of
// play, two title screens, three story screens, the high scores and the
// notice, one after the other forever; and the leave routine the start check
// runs when a game begins.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/random_words.h"  // the eight random words

namespace tallowmere {

// The controller record (16 longs, cleared when the sequence is left).
constexpr uint16_t kAttractRecord = 0x2080;
constexpr uint32_t kAttractRecordBytes = 64;
namespace attract {
constexpr uint16_t kTop = kAttractRecord + 0;         // 0 initialise, 2 run
constexpr uint16_t kPhase = kAttractRecord + 1;       // 0, 2, ... 28
constexpr uint16_t kSub = kAttractRecord + 2;         // the phase's sub-state 0, 2, 4, ...
constexpr uint16_t kTimer = kAttractRecord + 16;      // word, frames
constexpr uint16_t kWord18 = kAttractRecord + 18;     // word, cleared at initialisation
constexpr uint16_t kBlink = kAttractRecord + 20;      // toggled every 32 frames
constexpr uint16_t kTextIndex = kAttractRecord + 21;  // story text index 0, 4, ... 16
constexpr uint16_t kWait = kAttractRecord + 22;       // set while the title objects move
constexpr uint16_t kScrollCount = kAttractRecord + 23;
constexpr uint16_t kScrollPointer = kAttractRecord + 24;  // long
// The demonstration being played (word 0-2; its low 2 bits choose the input
// script), and the playback's progress: the script's step and the frames
// left of it (words, port/frame_inputs.h).
constexpr uint16_t kDemoNumber = kAttractRecord + 28;
constexpr uint16_t kDemoStep = kAttractRecord + 30;
constexpr uint16_t kDemoFramesLeft = kAttractRecord + 32;
}  // namespace attract

constexpr uint8_t kAttractPhaseWrap = 30;  // phase 28 goes on to 0
constexpr int kAttractBlinkFrames = 32;
constexpr uint8_t kAttractSlideEnd = 176;
constexpr uint32_t kTitleCyclePalette = 0x34CC0;   // image offset of A5+0x2CCC0, five words
constexpr uint8_t kAttractFadeSlot = 0x10;

// The opening's first-time flag: set when a phase ends and when a
// demonstration starts; the start check (start 1) and the leave read it, the
// reset clears it.
extern int32_t attract_first_time;
// The reset's clear of that flag.
void attract_flow_word_clear();

// Task 0x00's entry while no game is played: the menu lock, one step of the
// state machine (A0 = the record), a frame's sleep, for ever.
[[noreturn]] void attract_task();
// One step of the state machine on the record at A5+0x2080.
void attract_step();

// Leaving the sequence when a game starts: every step (the slide-in
// undone, a sleep for the running fade, the sound stopped, then the clean-up).
void attract_leave();
// The leave's last two steps: the typewriter ended, the record, the camera
// words, the text layers and the scroll state cleared; the title sprites
// shown when the opening's first-time flag is clear.
void attract_leave_cleanup();

}  // namespace tallowmere
