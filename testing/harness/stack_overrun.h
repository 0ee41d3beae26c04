// Runs the calling stack past its bottom, for the tests that show a guard
// page stopping the program with the overrunning stack's name.
#pragma once

namespace harness {

inline int g_overrun_depth_limit = 1 << 30;  // far past any stack

// Recurses with a 1 KB frame until the stack runs out.
inline int overrun_stack(int n = 0) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(n);
    return n < g_overrun_depth_limit ? overrun_stack(n + 1) + frame[0] : 0;
}

}  // namespace harness
