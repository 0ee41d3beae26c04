// The shell's diagnostic print entries. Their bodies are empty in the shipped
// configuration: nothing is printed and the caller goes on. They stay as calls
// so the conditions a debug configuration would report remain named in the code.
#pragma once

void debug_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void debug_check(bool condition, const char* text);
