// The shell's diagnostic print entries. Nothing is shown on the console: the
// caller goes on, and the texts reach only the console's debug text output
// (console/kernel/debug_output.h: the run's --diagnostics file), so the
// conditions a debug configuration would report stay named in the code.
// debug_print_at is the one that shows something: text on the screen.
#pragma once
#include <cstddef>
#include <cstdint>

void debug_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void debug_check(bool condition, const char* text);

// The static text buffer of debug_print_at: a longer text is cut to its size
// less one (the closing NUL).
constexpr size_t kDebugTextSize = 256;

// Formats into the static text buffer and draws it with the graphics library's
// debug text (8 x 8 cells, '\n' a new line) in colour (8888) at (column x cell
// width, row x cell height) of the current draw buffer. `ignored` is not read.
void debug_print_at(int32_t column, int32_t row, int32_t cell_width, int32_t cell_height, uint32_t colour,
                    int32_t ignored, const char* format, ...) __attribute__((format(printf, 7, 8)));
