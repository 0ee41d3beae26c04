#include "shell/platform/debug_print.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/debug_output.h"

namespace {

char g_debug_text[kDebugTextSize];

// A cell position in pixels, held inside the range of an int.
int cell_position(int32_t cell, int32_t size) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{cell} * size, INT_MIN, INT_MAX));
}

}  // namespace

// Nothing is shown on the console; the console's debug text output keeps
// the texts when a run asks for them (--diagnostics).
void debug_printf(const char* format, ...) {
    if (format == nullptr || !console::DebugOutputOn()) return;
    char text[kDebugTextSize];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n > 0) console::DebugWrite(text, std::min(static_cast<size_t>(n), sizeof text - 1));
}

void debug_check(bool condition, const char* text) {
    if (condition || text == nullptr || !console::DebugOutputOn()) return;
    console::DebugWrite(text, std::strlen(text));
    console::DebugWrite("\n", 1);
}

void debug_print_at(int32_t column, int32_t row, int32_t cell_width, int32_t cell_height, uint32_t colour,
                    int32_t, const char* format, ...) {
    if (format == nullptr) return;
    va_list ap;
    va_start(ap, format);
    if (std::vsnprintf(g_debug_text, sizeof g_debug_text, format, ap) < 0) g_debug_text[0] = '\0';
    va_end(ap);
    console::gu::DebugPrint(cell_position(column, cell_width), cell_position(row, cell_height), colour, g_debug_text);
}
