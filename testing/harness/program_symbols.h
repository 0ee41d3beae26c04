// The symbols the running test program defines, as `nm` lists them, to show
// what the link put into the program (a module's version of a shell function,
// a unit a configuration leaves out).
#pragma once
#include <string>

namespace harness {

// One symbol a line in nm's portable form, "<name> <type> <value> <size>",
// names demangled (type T a strong definition in the text, W a weak one);
// empty when nm cannot be run.
std::string program_symbols();
// The type letter of the symbol with this demangled name (such as
// "psx_voice_key_on(int, int, int, int, int, int, int, int)"), or 0 when the
// program does not define it.
char symbol_type(const std::string& symbols, const std::string& name);

}  // namespace harness
