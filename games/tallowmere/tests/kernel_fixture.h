// What the kernel and flow tests share: the program's globals kept at the
// start of a test and put back at its end, and a console run of a task script
// that logs (frame, scan within the frame, slot) each time a task runs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "testing/harness/run_console.h"

namespace tallowmere_test {

using namespace tallowmere;

// The register file, the image, the board, the kernel and the program's
// module words as the test found them.
class ProgramState {
public:
    ProgramState()
        : regs_(M68kRegs), io_(M68kIo), image_(new uint8_t[kM68kImageBytes]), kernel_(new TaskKernel(g_task_kernel)),
          first_time_(attract_first_time), page_flag_(ending_text_page_flag) {
        std::memcpy(image_.get(), M68kWorkRam, kM68kImageBytes);
    }
    ~ProgramState() {
        M68kRegs = regs_;
        M68kIo = io_;
        std::memcpy(M68kWorkRam, image_.get(), kM68kImageBytes);
        std::memcpy(static_cast<void*>(&g_task_kernel), kernel_.get(), sizeof(TaskKernel));
        task_kernel_set_boot_entry(nullptr);
        attract_first_time = first_time_;
        ending_text_page_flag = page_flag_;
    }
    // Everything as the program loads it.
    static void clear() {
        M68kRegs = M68kRegisterFile{};
        M68kIo = M68kIoBlock{};
        std::memset(M68kWorkRam, 0, kM68kImageBytes);
        std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof(TaskKernel));
    }

private:
    M68kRegisterFile regs_;
    M68kIoBlock io_;
    std::unique_ptr<uint8_t[]> image_;
    std::unique_ptr<TaskKernel> kernel_;
    int32_t first_time_, page_flag_;
};

struct TaskRun {
    int frame, scan, slot;
    bool operator==(const TaskRun&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const TaskRun& r) {
    return o << "(" << r.frame << ", " << r.scan << ", 0x" << std::hex << r.slot << std::dec << ")";
}

// The frame (vertical blanks counted by the program) and the scan of that
// frame (1 to 5) the running task runs in.
inline TaskRun current_run() {
    const int frame = a5_rw(kFrameCounter);
    const int scan = 5 - static_cast<int>(g_task_kernel.pass_counter);
    return {frame, scan, task_slot_index(g_task_kernel.current) * 16};
}

// The frame-counting switches set, so that vblank_irq counts and latches;
// switch byte A as the port layer writes it, and every input port idle
// (nothing pressed, no coin).
inline void switches_for_frames() {
    M68kIo.dip_c = 0x18;
    M68kIo.dip_a = 0x10;
    M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
}

// Runs the kernel from the reset with `boot` as task 0x00's entry for
// `frames` vertical blanks.
inline console::RunResult run_kernel(M68kRoutine boot, int frames) {
    console::RunConfig config = harness::test_config();
    config.frames = frames;
    return harness::run_console(config, [boot] {
        ProgramState::clear();
        switches_for_frames();
        task_kernel_set_boot_entry(boot);
        game_reset();
    });
}

inline void sleep_frames(int frames) {
    M68kRegs.D0 = frames;
    task_sleep();
}

// The body run_in_task runs on task 0x00.
inline std::function<void()>& task_body() {
    static std::function<void()> body;
    return body;
}

// Runs `body` as task 0x00 of a console run of the kernel from the reset (the
// image cleared: the body sets up what it needs), then keeps that task
// suspended until the run has had `frames` vertical blanks. Task forms and
// sleeps called in the body meet the real kernel.
inline console::RunResult run_in_task(std::function<void()> body, int frames) {
    task_body() = std::move(body);
    const console::RunResult r = run_kernel(
        [] {
            task_body()();
            for (;;) sleep_frames(0);
        },
        frames);
    task_body() = nullptr;
    return r;
}

// Sleeps a frame at a time until `done` holds or `limit` frames have passed;
// gives the frames slept.
inline int sleep_until(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        sleep_frames(1);
        ++frames;
    }
    return frames;
}

}  // namespace tallowmere_test
