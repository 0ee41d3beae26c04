// The shell's common effect bank, COMMON_SE.DAT: the menu sounds every module
// shares. All play once at full volume, at pitch 1792.
#include "shell/platform/sound/se_mixer.h"

namespace {
constexpr SeBankEntry menu(int32_t offset, int32_t size) { return {offset, size, 0, 128, 1792, -1}; }
}  // namespace

const SeBankEntry kCommonSeBank[] = {
    menu(48, 2080),    menu(2176, 3280),  menu(5504, 4592),  menu(10144, 11264),
    menu(21456, 20496), menu(42000, 4528), menu(46576, 15792), menu(62416, 7504),
    menu(69968, 6224),  menu(76240, 5648), menu(81936, 1520),  menu(83504, 21024),
};
const int32_t kCommonSeBankCount = static_cast<int32_t>(sizeof kCommonSeBank / sizeof kCommonSeBank[0]);
const char* const kCommonSePath = "disc0:/PSP_GAME/USRDIR/COMMON_SOUND/COMMON_SE.DAT";
