// The inert entry points that do a little: the stack pointer, and stored
// values that nothing draws with.
#include <algorithm>
#include <cmath>

#include "shell/platform/psx/inert.h"

namespace {

float g_scale[3] = {1.0f, 1.0f, 1.0f};
int32_t g_gamma[32];

}  // namespace

extern "C" {

__attribute__((noinline)) uintptr_t psx_stack_pointer() {
#if defined(__x86_64__)
    // Above the frame pointer: the saved frame pointer and the return address,
    // then the caller's stack as it was before the call.
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) + 16;
#else
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
}

void psx_color_scale_set(float r, float g, float b) {
    g_scale[0] = r;
    g_scale[1] = g;
    g_scale[2] = b;
}

const float* psx_color_scale() { return g_scale; }

void psx_gamma_table_build(float gamma) {
    for (int i = 0; i < 32; ++i) {
        const double v = std::pow(i / 31.0, 1.0 / gamma) * 31.0 + 0.5;
        g_gamma[i] = std::isnan(v) ? 0 : static_cast<int32_t>(std::clamp(v, 0.0, 31.0));
    }
}

const int32_t* psx_gamma_table() { return g_gamma; }

}  // extern "C"
