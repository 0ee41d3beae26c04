// Kernel services of the console: threads, scheduling, semaphores, callbacks,
// delays and the vertical-blank interrupt. One console thread runs at a time,
// the ready thread with the lowest priority number first (FIFO among equals);
// a thread keeps the processor until it blocks in a kernel call, and a call that
// readies a higher-priority thread hands the processor over at that call.
#pragma once
#include <cstdint>

#include "console/errors.h"

namespace console {

using ThreadEntry = int (*)(uint32_t arg_length, void* args);
using CallbackFunction = int (*)(int count, int arg, void* common);
using InterruptHandler = void (*)(int sub_number, void* arg);

// Threads. Ids are > 0; failures are negative codes.
int CreateThread(const char* name, ThreadEntry entry, int priority, int stack_size,
                 uint32_t attributes = 0, const void* options = nullptr);
int StartThread(int id, uint32_t arg_length = 0, const void* args = nullptr);
int DeleteThread(int id);
[[noreturn]] void ExitThread(int status);
[[noreturn]] void ExitDeleteThread(int status);
int TerminateThread(int id);
int TerminateDeleteThread(int id);
// Blocks until the thread has ended; returns its exit status.
int WaitThreadEnd(int id, uint32_t* timeout_us = nullptr);
int GetThreadId();
int ChangeThreadPriority(int id, int priority);
int RotateThreadReadyQueue(int priority);

// Sleep and wake-up with wake-up counts: a wake-up sent before the target
// sleeps is kept, and the next SleepThread returns at once.
int SleepThread();
int SleepThreadCB();
int WakeupThread(int id);
// Drops the pending wake-ups of a thread (0 = the caller); returns how many.
int CancelWakeupThread(int id);

int DelayThread(uint32_t microseconds);
// As DelayThread, but runs the callbacks notified to this thread meanwhile.
int DelayThreadCB(uint32_t microseconds);

// Semaphores. Two semaphores may share a name; they stay distinct objects.
int CreateSema(const char* name, uint32_t attributes, int initial, int maximum,
               const void* options = nullptr);
int DeleteSema(int id);
int WaitSema(int id, int count, uint32_t* timeout_us = nullptr);
int WaitSemaCB(int id, int count, uint32_t* timeout_us = nullptr);
int PollSema(int id, int count);
int SignalSema(int id, int count);

// Event flags: no caller of this system uses them; the calls are refused with
// kErrorNotSupported.
int CreateEventFlag(const char* name, uint32_t attributes, uint32_t bits, const void* options = nullptr);
int DeleteEventFlag(int id);
int SetEventFlag(int id, uint32_t bits);
int ClearEventFlag(int id, uint32_t bits);
int WaitEventFlag(int id, uint32_t bits, uint32_t wait, uint32_t* out_bits, uint32_t* timeout_us);

// Callbacks run only on the thread that created them, and only inside the
// callback-servicing waits (DelayThreadCB, SleepThreadCB, WaitSemaCB).
// A callback that returns non-zero is deleted.
int CreateCallback(const char* name, CallbackFunction function, void* common);
int DeleteCallback(int id);
int NotifyCallback(int id, int arg);
int RegisterExitCallback(int callback_id);

// Vertical-blank interrupt (interrupt 30), sub-interrupt handlers. Handlers run
// once per vertical blank, between console threads; they must not block.
constexpr int kVblankInterrupt = 30;
int RegisterSubIntrHandler(int interrupt, int sub_number, InterruptHandler handler, void* arg);
int ReleaseSubIntrHandler(int interrupt, int sub_number);
int EnableSubIntr(int interrupt, int sub_number);
int DisableSubIntr(int interrupt, int sub_number);
// True while an interrupt handler runs.
bool InInterrupt();
// Blocks the calling thread until the next vertical blank's handlers have
// run: the wait of a game's loop that polls a counter its handler raises
// (other threads run, and the clock moves on, meanwhile). 0, or
// kErrorIllegalContext outside a console thread or in a handler.
int WaitForInterrupt();

// Clock: microseconds since the console run began, on the run's one clock.
uint64_t now_us();

}  // namespace console
