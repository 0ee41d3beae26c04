// The formatted debug check (used by the interpolation class with texts such
// as "CLinear::Set() frame==0"). Like the other diagnostic entries its body
// is empty in the shipped configuration: nothing is printed and the caller
// goes on, so callers must keep within the limits the check names.
#pragma once

void debug_checkf(bool condition, const char* format, ...) __attribute__((format(printf, 2, 3)));
