// The hold and escape counters and the mashing that runs them down.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/untimed_training.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throw_tables.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kDirectionBits = 0xF000, kAttackBits = 0x00FC;

FighterRecord& holder() { return *hot_state().current_fighter.get(); }

}  // namespace

void struggle_init(int32_t base, uint8_t kind) {
    FighterRecord& f = holder();
    // The draw is masked to 0 to 31 to match the spread's 32 entries, which run from -9 to 9. A
    // base of 60 with entry 0 starts at 69.
    f.struggle = int16_t(base + kHoldSpread[random_byte() & 31]);
    // Keeps the varied start, so hold_tick can refill the counter without another draw.
    f.struggle_reload = f.struggle;
    f.hold_byte = kind;
}

void struggle_init_opponent(int32_t base) {
    FighterRecord& o = *holder().opponent.get();
    o.struggle = int16_t(base + kEscapeSpread[random_byte() & 31]);
}

int32_t throw_mash_value(const FighterRecord& f, bool held) {
    if (f.pad_driven) {
        int32_t v = 0;
        // A direction scores on leaving neutral: rolling from one direction to another adds
        // nothing. Together with an attack button the frame is worth 4.
        if ((f.buttons_new & kDirectionBits) && !(f.buttons_prev & kDirectionBits)) v += 3;
        if (f.buttons_new & kAttackBits) v += 1;
        return v;
    }
    const MashSet& set = held ? kEscapeMash : kHoldMash;
    // The draw is made before the character check, so random numbers are used up even when the
    // result is 0.
    const int bit = random_byte() & 31;
    const int level = f.cpu_level < 0 ? 0 : f.cpu_level >= kMashLevels ? kMashLevels - 1 : f.cpu_level;
    if (!((set.mask[level] >> bit) & 1) || f.character >= 12) return 0;
    return set.strength[f.character];
}

int32_t throw_escape_check() {
    FighterRecord& o = *holder().opponent.get();
    if ((untimed_training() && o.vitality <= 0) || round_work.round_winner != 0) return 1;
    o.struggle = int16_t(o.struggle - throw_mash_value(o, true));
    // A counter at exactly 0 still holds; it has to pass below.
    return o.struggle < 0;
}

int32_t hold_tick() {
    FighterRecord& f = holder();
    f.struggle = int16_t(f.struggle - throw_mash_value(f, false));
    if (f.struggle >= 0) return 0;
    // Refilled on running out, so one hold yields a series of ticks.
    f.struggle = f.struggle_reload;
    return 1;
}

}  // namespace galvo
