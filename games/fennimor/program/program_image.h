// The arcade program image: 32 KB at Z80 0x0000-0x7FFF, read by the port from
// the module's PSX_DATA folder (a user's own image plays in place of ours).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fennimor {

// The image's file in the module's folder.
constexpr const char* kProgramImageFile = "PSX_DATA/PROGRAM.ROM";

// Puts `size` bytes read from `file_name` into Z80 0x0000-0x7FFF. An image of
// any other size than 32768 bytes is refused: `error` names the file and both
// sizes, and Z80 memory is left as it was.
bool program_image_install(const uint8_t* bytes, size_t size, const std::string& file_name,
                           std::string& error);

}  // namespace fennimor
