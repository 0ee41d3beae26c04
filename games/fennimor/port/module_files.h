// The module's files on the disc (its folder FENNIMOR/), read whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fennimor {

constexpr const char* kModuleFolder = "disc0:/PSP_GAME/USRDIR/FENNIMOR/";
constexpr uint32_t kModuleFileLimit = 1u << 20;  // no file the module reads whole is larger

// The file `name` of the module's folder into `bytes`; false with `error`
// naming the file when it cannot be opened or read, or is larger than the
// module reads.
bool module_file_read(const char* name, std::vector<uint8_t>& bytes, std::string& error);

// Tells the person at the terminal that the file `name` of the module's
// folder is refused and why (`error` as the reads above give it, with or
// without the file's path in front), once a run; the module plays on. With
// `required` the module cannot run without it and the run ends (exit 3).
void module_file_refused(const char* name, const std::string& error, bool required);

}  // namespace fennimor
