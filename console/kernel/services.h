// Between the services of the stand-in: per-run set-up and teardown, the end
// of a run, the host back end of the run, the few kernel calls the other
// services block and notify with, and the logs they keep for tests. Not for
// callers outside console/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/kernel/run.h"

namespace console::host {
class CBackend;
}

namespace console::internal {

// Console time runs in units of 1/441000000 s, so that microseconds (441),
// audio sample frames at 44100 Hz (10000) and vertical blanks at 60 Hz
// (7350000) are all whole numbers.
constexpr uint64_t kUnitsPerSecond = 441000000;
constexpr uint64_t kUnitsPerMicrosecond = 441;
constexpr uint64_t kUnitsPerVblank = kUnitsPerSecond / 60;

const RunConfig& config();
// The back end through which this run's display, audio output, pad and clock
// meet the host (console/host/backend.h).
host::CBackend& backend();

// Ends the run from the calling console thread (does not return) or, from an
// interrupt handler or the scheduler, marks it to end.
[[noreturn]] void end_run(RunEnd end, int exit_code, const std::string& message);
void request_end(RunEnd end, int exit_code, const std::string& message);
// The same, from inside the kernel (the scheduler, a kernel call).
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
// The save folders on the host that saves of this run wrote, one line each for
// RunResult::wrote.
void savedata_written(std::vector<std::string>* lines);
void dialogs_reset();
void io_teardown();
void pad_reset();
// Audio: channels, mixer and decoder state.
void audio_reset();
void audio_teardown();
void umd_reset();
void modules_reset();
void display_reset();
void power_reset();
void program_reset();
// The argument block the stand-in front end started the module with (empty:
// none, the run's own stand).
std::vector<uint8_t>& stand_in_arguments();
void font_reset();
// The ad hoc service (console/net/); its teardown lets go of the host links
// to consoles in other processes.
void net_reset();
void net_teardown();
// The debug text output's file (kernel/debug_output.cpp): opened first, closed last.
void debug_output_reset();
void debug_output_teardown();

// Called by the kernel at vertical blank n (counted from the start of the
// run), before the handlers run, from inside the scheduler.
void display_on_vblank(uint32_t vblank);

// Timed events for services (async I/O completion, drive state changes):
// `fn` runs between console threads when the clock reaches `at_us`.
void schedule_event(uint64_t at_us, void (*fn)(void*), void* arg);

// A hold on the clock's jumps (the ad hoc service keeps the clocks of consoles
// in other processes in step): with no thread ready, before the clock jumps
// from `now` to `next` (units), the scheduler asks the gate, which may wait in
// host time and may schedule timed events; the clock then jumps to the time it
// returns (no later than `next`; `now` when it is earlier). `real_time`: the
// back end keeps host time, and the gate must not wait. Null: no hold. Reset
// at every run's start.
using ClockGate = uint64_t (*)(uint64_t now_units, uint64_t next_units, bool real_time);
void set_clock_gate(ClockGate gate);

// Power callbacks registered through the power service.
void notify_power_callbacks(uint32_t word);

// The home menu's exit request: notifies the program's exit callback, if it
// registered one (a host back end's window being closed).
void request_home_exit();

// --- The kernel as the other services see it -------------------------------
// (kernel/kernel_services.cpp). None of these may be called with a service's
// own lock held by a thread that then blocks.

// The console time now, in units, and the vertical blanks since the run began.
uint64_t now_units();
uint32_t vblank_count();
// Begins a call that may block the calling console thread: 0, or
// kErrorIllegalContext from an interrupt handler, a host thread, or a thread
// that is already unwinding. A thread that was terminated, or whose run is
// ending, unwinds here.
int enter_blocking_call();
// Blocks the calling console thread (after enter_blocking_call) in a delay
// until console time `at` (units); other threads run meanwhile.
void delay_until(uint64_t at_units);
// Blocks the calling console thread until the next vertical blank; with
// `callbacks`, runs the callbacks notified to it meanwhile. 0, or
// kErrorIllegalContext when not called from a console thread.
int wait_next_vblank(bool callbacks);
// Notifies a callback: its owner runs it in its next callback-servicing wait.
// 0, or kErrorUnknownCallbackId.
int notify_callback(int id, int arg);
bool callback_exists(int id);

// --- Logs for tests ---------------------------------------------------------
// Each log a service keeps for tests is off at the start of a run and is kept
// only while a test asks for it (console::test::keep_logs). `keep(true)`
// clears it and keeps it from then on; `keep(false)` stops keeping it.
struct TestLog {
    const char* name;
    void (*keep)(bool on);
    size_t (*size)();   // entries kept
};
extern const TestLog kSwitchTraceLog;     // kernel/kernel_testhooks.cpp
extern const TestLog kCallbackRunLog;     // kernel/kernel_testhooks.cpp
extern const TestLog kPowerCallLog;       // kernel/power.cpp
extern const TestLog kGraphicsCommandLog; // graphics/ge_testhooks.cpp
extern const TestLog kAudioWriteLog;      // audio/audio.cpp
extern const TestLog kAudioCaptureLog;    // audio/audio.cpp (frames of PCM)
extern const TestLog kMixerVoiceLog;      // audio/sas.cpp
extern const TestLog kMusicDecoderLog;    // audio/music.cpp
extern const TestLog kFileReadLog;        // io/io.cpp
extern const TestLog kDriveCallLog;       // io/umd.cpp
extern const TestLog kFontGlyphLog;       // text/font.cpp
extern const TestLog kDialogLog;          // utility/dialogs.cpp
extern const TestLog kSaveDataRequestLog; // utility/savedata.cpp
extern const TestLog kNetLog;             // net/net_state.cpp (traffic and events)

}  // namespace console::internal
