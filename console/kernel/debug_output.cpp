// The run's diagnostics file: opened at the run's start, every line after its
// vertical blank, flushed line by line (a program that is killed keeps what it
// wrote), closed at the run's end.
#include "console/kernel/debug_output.h"

#include <cstdarg>
#include <cstdio>

#include "console/kernel/services.h"

namespace console {

namespace internal {

namespace {
FILE* g_file = nullptr;
bool g_line_start = true;
}  // namespace

void debug_output_reset() {
    debug_output_teardown();
    const std::string& path = config().diagnostics_path;
    if (path.empty()) return;
    g_file = std::fopen(path.c_str(), "w");
    if (g_file == nullptr) {
        std::fprintf(stderr, "console: the diagnostics file '%s' cannot be written; diagnostics are dropped\n",
                     path.c_str());
        return;
    }
    g_line_start = true;
}

void debug_output_teardown() {
    if (g_file == nullptr) return;
    if (!g_line_start) std::fputc('\n', g_file);
    std::fclose(g_file);
    g_file = nullptr;
}

}  // namespace internal

bool DebugOutputOn() { return internal::g_file != nullptr; }

void DebugWrite(const char* text, size_t length) {
    FILE* f = internal::g_file;
    if (f == nullptr || text == nullptr) return;
    bool flush = false;
    for (size_t i = 0; i < length; ++i) {
        if (internal::g_line_start) {
            std::fprintf(f, "%u ", internal::vblank_count());
            internal::g_line_start = false;
        }
        std::fputc(text[i], f);
        if (text[i] == '\n') {
            internal::g_line_start = true;
            flush = true;
        }
    }
    if (flush) std::fflush(f);
}

void DebugPrintf(const char* format, ...) {
    if (!DebugOutputOn() || format == nullptr) return;
    char text[1024];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0) return;
    DebugWrite(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
}

}  // namespace console
