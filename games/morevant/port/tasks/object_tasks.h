// The object tasks of the translated program: 53 slots of 65 bytes in work
// RAM from $7E:043C, run one after another once a frame by a pass over the
// slots. Each slot's task runs on a console context of its own, a host-sized
// stack from the console's pool taken when the task starts and given back once
// the slot is found free; a waiting task keeps its frames on its own stack, so
// nothing is copied. The pass runs on the context that begins it (a system
// task's), and a continuation of the pass from any depth of nesting comes back
// to that pass through a mark, dropping what stood above it.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kObjectSlots = 53;
constexpr uint32_t kObjectSlotFirst = 0x043C;  // work RAM $7E
constexpr uint32_t kObjectSlotBytes = 65;

// ObjectSlot fields used by the switcher.
constexpr uint32_t kObjState = 0;       // 0 free, 1 sleeping, 2-11 resume, 12-0x7F start, 0x80+ ending; 8 running
constexpr uint32_t kObjSleepCount = 1;
constexpr uint32_t kObjResume = 2;      // three bytes: the resume routine's reference (third byte 0: none)
constexpr uint32_t kObjType = 6;
constexpr uint32_t kObjFlags = 9;       // bit 7: the type's per-frame handler runs every frame

constexpr uint8_t kObjFree = 0;
constexpr uint8_t kObjSleeping = 1;
constexpr uint8_t kObjRunning = 8;
constexpr uint8_t kObjFirstStart = 12;
constexpr uint8_t kObjFirstEnding = 0x80;

// Runner cells in work RAM $7E.
constexpr uint32_t kPassSlotsLeft = 0x02C5;
constexpr uint32_t kPassSlotsDone = 0x02C6;
constexpr uint32_t kFreezeAll = 0x1F96;   // only slots 0, 1, 50, 51 run
constexpr uint32_t kFreezeSome = 0x1F95;  // only slots 0, 50, 51, 52 run
constexpr uint32_t kPassSumWord = 0x14DA; // = word $045E + word $14D8 after each slot
constexpr uint32_t kPassSumA = 0x045E;
constexpr uint32_t kPassSumB = 0x14D8;

// The work-RAM address of slot k, and the slot of an address (-1 for none).
constexpr uint32_t object_slot_address(int k) { return kObjectSlotFirst + kObjectSlotBytes * static_cast<uint32_t>(k); }
int object_slot_of_address(uint32_t address);
uint8_t* object_slot(int k);

// One pass over the object slots. resume 0: called once a frame by the
// game's tasks; returns when the pass is over. resume 1: the object-ending
// routines (and the switcher) continue the pass after the current slot; the
// call does not return: the pass goes on on its own context.
void object_tasks_run(uint32_t resume);
// Called by the running object task (its slot's context). mode 1: sleep
// `frames` frames (low byte; 0 sleeps 256); mode 0: sleep one frame. Returns
// when the pass resumes the task. Mode 2 is the switcher's own resume and
// does nothing when called.
void object_task_wait(uint32_t mode, uint32_t frames);

// The slot whose task the calling code runs on, or -1.
int running_object_task();
// Main's clear of the saved tasks at a full start: every slot's context goes
// back to the pool.
void object_task_saves_clear();
// The switcher's pass state back to no pass (the start of every run).
void object_tasks_run_start();

}  // namespace morevant
