// Taking the program image into Z80 memory.
#include "games/fennimor/program/program_image.h"

#include <cstring>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Copies a program image into the Z80 ROM area, touching that memory only once the pointer and the
// exact size have been checked.
bool program_image_install(const uint8_t* bytes, size_t size, const std::string& file_name,
                           std::string& error) {
    if (size != static_cast<size_t>(kZ80RomBytes) || bytes == nullptr) {
        // A null pointer is reported as 0 bytes, whatever `size` says.
        error = file_name + ": a program image is " + std::to_string(kZ80RomBytes) +
                " bytes, this file has " + std::to_string(bytes == nullptr ? 0 : size);
        return false;
    }
    std::memcpy(&Z80Memory.bytes[kZ80Rom], bytes, size);
    error.clear();
    return true;
}

}  // namespace fennimor
