// The four wall scripts: three intact looks, five broken phases and the
// freeing entry, then the loop mark back to the start. The scripts differ
// only in their patterns (0x08.., 0x11.., 0x1A.., 0x23..).
#include "games/pellam/program/craft/wall_scripts.h"

namespace pellam {

namespace {

constexpr uint8_t script_entry_flags(int i) { return i < 3 ? 3 : (i < 8 ? kWallBroken : 0); }

struct WallScript {
    uint8_t bytes[kWallScriptBytes];
};

constexpr WallScript make_script(uint8_t first_pattern) {
    WallScript s{};
    for (int i = 0; i < 9; ++i) {
        s.bytes[4 * i] = script_entry_flags(i);
        s.bytes[4 * i + 1] = i < 3 ? 3 : 4;
        s.bytes[4 * i + 2] = static_cast<uint8_t>(first_pattern + i);
        s.bytes[4 * i + 3] = i < 3 ? 0 : 3;
    }
    s.bytes[36] = 0xFF;
    s.bytes[37] = 0xFF;
    s.bytes[38] = 36;  // back to the first entry
    s.bytes[39] = 0;
    return s;
}

constexpr WallScript kScripts[kWallScripts] = {make_script(0x08), make_script(0x11), make_script(0x1A),
                                               make_script(0x23)};

}  // namespace

const uint8_t* const wall_scripts[kWallScripts] = {kScripts[0].bytes, kScripts[1].bytes, kScripts[2].bytes,
                                                   kScripts[3].bytes};

}  // namespace pellam
