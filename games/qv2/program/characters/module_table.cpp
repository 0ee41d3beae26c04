// QV2's character-module table: the human-player modules of characters 0 to
// 11, then their computer-player modules. Characters 8 to 11 have skeleton
// human-player modules; the modules of character 3 and character 9's
// computer-player module are the engine's with the first edition's
// projectile starts; every other entry is the engine's module of that
// character until the first edition's own modules are in the tree.
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/qv2/program/characters/projectile_starts.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/hum0_pad.h"
#include "games/qv2/program/characters/hum6_pad.h"
#include "games/qv2/program/characters/hum7_pad.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/skeleton_modules.h"

namespace galvo {

const CharacterModuleTable character_module_table = {{
    qv2::hum0_init, qv2::hum1_init, qv2::hum2_init, qv2::char3_pad_init, qv2::hum0_init, qv2::hum5_init,
    qv2::hum6_init, qv2::hum7_init, qv2::char8_skeleton_init, qv2::char9_skeleton_init,
    qv2::char10_skeleton_init, qv2::char11_skeleton_init,
    qv2::cpu0_init, qv2::cpu1_init, qv2::cpu2_init, qv2::cpu3_init, qv2::cpu0_init, qv2::cpu5_init,
    qv2::cpu6_init, qv2::cpu7_init, qv2::cpu8_init, qv2::cpu9_init, qv2::cpu10_init, qv2::cpu11_init,
}};

}  // namespace galvo
