// The stage-0 event task (system-task entry 16, started in slot 3, D =
// $0096): it watches the player's x against 17 thresholds (ROM 00:$B5C7, the
// first by the section, $00:B5C4) and fires one event for each passed. A
// patch event shakes two layers and writes a scripted patch, step by step,
// into the layer-1 map buffer $B000 with upload requests for the screens in
// view; the events of indices 9-11 set two layer source offsets and run the
// layer ride (entry 48) to its end; event 7 also moves the camera's left
// limit to 0x0640. The task ends after the last threshold.
//
// Patch data (at the event's address in its bank, read through the paged
// map): a step count, then per step a group count, then per group a word
// count N, a destination word d and N words stored 64 bytes apart from
// $B000 + d + base. A count of 0 (steps, groups or words) means none, and
// writes wrap inside work RAM bank $7E.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStage0Task = 0x0096;  // system-task slot 3
constexpr uint32_t kStage0FirstIndex = 0xB5C4, kStage0Thresholds = 0xB5C7, kStage0Patches = 0xB5EB,
                   kStage0PatchWords = 0xB5ED, kStage0Bases = 0xB62F;  // ROM bank 00
constexpr int kStage0Events = 17;

// The task body; ends itself.
[[noreturn]] void xr_stage0_event_task();
// One patch event's map patch (D = the task's record, +0x07/+0x09/+0x13
// set): its steps with their upload requests and waits.
void xr_stage0_write_patch();
// Its parts without the waits: the step count read into +0x0D (the data
// offset after it returned), and one step's groups written from data offset
// y (+0x0D counted down; the offset after them returned).
uint16_t stage0_patch_begin();
uint16_t stage0_patch_step(uint16_t y);

}  // namespace morevant
