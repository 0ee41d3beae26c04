// Between the services of the stand-in: per-run set-up and teardown, and the
// end of a run. Not for callers outside console/.
#pragma once
#include <string>

#include "console/kernel/run.h"

namespace console::internal {

const RunConfig& config();

// Ends the run from the calling console thread (does not return) or, from an
// interrupt handler or the scheduler, marks it to end.
[[noreturn]] void end_run(RunEnd end, int exit_code, const std::string& message);
void request_end(RunEnd end, int exit_code, const std::string& message);
// The same, with the kernel mutex already held.
void request_end_locked(RunEnd end, int exit_code, const std::string& message);
bool run_ending();
// The program start recorded by LoadExec in this run.
ProgramStartRecord& program_start_record();

// Each service resets its state at the start of a run and lets go of host
// resources at its end.
void kernel_reset();
void clock_reset();
void io_reset();
void savedata_reset();
void dialogs_reset();
void io_teardown();
void pad_reset();
// Audio: channels, mixer and decoder state; the teardown writes the WAV file.
void audio_reset();
void audio_teardown();
void umd_reset();
void modules_reset();
void display_reset();
void power_reset();
void program_reset();

// Called by the kernel once per vertical blank, before the handlers run.
void display_on_vblank();

// Timed events for services (async I/O completion, drive state changes):
// `fn` runs between console threads when the clock reaches `at_us`.
void schedule_event(uint64_t at_us, void (*fn)(void*), void* arg);

// Power callbacks registered through the power service.
void notify_power_callbacks(uint32_t word);

}  // namespace console::internal
