// The console's debug text output: where a development console shows the
// diagnostic texts of the program it runs. A shipped console discards them;
// this console writes them into the run's diagnostics file when the run names
// one (RunConfig::diagnostics_path, the host front's --diagnostics FILE), each
// line after the vertical blank at which it began. The console's own services
// write their traces there too (the ad hoc service: groups, streams, bytes).
#pragma once
#include <cstddef>

namespace console {

// True while the run writes a diagnostics file (callers may skip the
// formatting of a text nobody reads).
bool DebugOutputOn();
// Appends `length` bytes of text; a line may come in several writes.
void DebugWrite(const char* text, size_t length);
// The same for a formatted text.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace console
