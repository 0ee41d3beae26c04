// What the TALLOWMERE targets share: the game interface attached once, the
// system data with room for the module's cheat switches, and the checks that
// the game's high-score table and options lie in the ranges their readers
// index.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "games/tallowmere/interfaces/settings_area.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/records/score_block.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"

namespace fuzz_tallowmere {

inline CGameInterface* interface_once() {
    static CGameInterface* gi = [] {
        SystemDataRef sd;
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatUnlocks.size() < 53) set.cheatUnlocks.resize(53);
        if (set.cheatSwitches.Count() < 53) set.cheatSwitches.Allocate(53);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        return game_interface();
    }();
    return gi;
}

inline void require(bool ok) {
    if (!ok) std::abort();
}

// Every entry of the work RAM's table: digits 0-9, name codes 0-31, class 0-4.
inline void require_table_sound() {
    using namespace tallowmere;
    for (int e = 0; e < kHighScoreTableEntries; ++e) {
        const uint8_t* p = a5_ptr(static_cast<uint16_t>(kHighScoreTable + 8 * e));
        for (int i = 0; i < 4; ++i) require((p[i] & 15) <= 9 && (p[i] >> 4) <= 9);
        for (int i = 4; i < 7; ++i) require(p[i] <= kLastNameCode);
        require(p[7] <= kLastClass);
    }
}

}  // namespace fuzz_tallowmere
