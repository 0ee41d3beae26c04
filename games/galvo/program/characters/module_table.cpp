// GALVO's character-module table: the pad-driven modules of characters 0 to
// 11, then their computer-driven modules.
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/character_module.h"

namespace galvo {

// Binds each character to its two start routines by position alone, since no entry carries a
// character number. Counting from 0 in the order written, character c has its pad routine at c and
// its computer routine at 12 + c, so character 8 sits at 8 and 20. Both halves must keep the same
// numeric order, unlike the includes, where 10 and 11 sort before 2.
const CharacterModuleTable character_module_table = {{
    char0_pad_init, char1_pad_init, char2_pad_init, char3_pad_init, char4_pad_init, char5_pad_init,
    char6_pad_init, char7_pad_init, char8_pad_init, char9_pad_init, char10_pad_init, char11_pad_init,
    char0_cpu_init, char1_cpu_init, char2_cpu_init, char3_cpu_init, char4_cpu_init, char5_cpu_init,
    char6_cpu_init, char7_cpu_init, char8_cpu_init, char9_cpu_init, char10_cpu_init, char11_cpu_init,
}};

}  // namespace galvo
