/*
 * Reads and writes cheat switches two at a time in the system data, holding a switch at 0 while
 * its cheat is locked; the sync call reads a pair and writes it back, which clears the locked
 * ones.
 */
#include "games/galvo/engine/interface/cheat_switches.h"

#include "shell/save/system_data.h"

namespace galvo {

namespace {

// An index past the unlock list counts as locked.
bool unlocked(const UnlockSet& set, int32_t index) {
    return static_cast<size_t>(index) < set.cheatUnlocks.size() && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
}

// Each switch := its new value where the cheat is unlocked, else 0.
void put(UnlockSet& set, const int32_t switches[2], const uint8_t values[2]) {
    for (int i = 0; i < 2; ++i) {
        const int32_t index = switches[i];
        // Any nonzero value is stored as 1.
        if (index < set.cheatSwitches.Count()) set.cheatSwitches[index] = unlocked(set, index) && values[i] != 0 ? 1 : 0;
    }
}

}  // namespace

void cheat_switches_read(const int32_t switches[2], uint8_t out[2]) {
    SystemDataRef sd;
    for (int i = 0; i < 2; ++i) out[i] = sd->CheatSwitch(switches[i]);
}

void cheat_switches_write(const int32_t switches[2], const uint8_t values[2]) {
    SystemDataRef sd;
    // The whole set is copied and stored back, so the other entries keep their values.
    UnlockSet set = sd->CopyUnlockSet();
    put(set, switches, values);
    sd->StoreUnlockSet(set);
}

void cheat_switches_sync(const int32_t switches[2]) {
    uint8_t values[2];
    cheat_switches_read(switches, values);
    cheat_switches_write(switches, values);
}

}  // namespace galvo
