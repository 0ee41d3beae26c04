// The bosses' damage gauge.
#include "games/mira2/objects/bosses/boss_gauge.h"

#include "games/mira2/framework/text/printing.h"

namespace mira2 {

namespace {

// Adds up a boss's lost hit points and prints the next pair of texts each time the total passes a
// limit. Two packed references in the boss's work area hold the place: the set in the high word,
// and below it the text entry, or the player row and limit entry.
const BossGaugeSet* set_of(uint32_t ref) {
    const uint32_t set = ref >> 16;
    return set < kGaugeSets ? &boss_gauge_sets[set] : nullptr;
}

// The first item of the pair `ref` names, or null past the set's end.
const uint16_t* text_of(uint32_t ref) {
    const BossGaugeSet* s = set_of(ref);
    const uint32_t entry = ref & 0xFFFF;
    return s && entry < s->texts.size() ? s->texts[entry] : nullptr;
}

void print_pair(const uint16_t* first, const uint16_t* (*put)(const uint16_t*)) {
    if (!first) return;
    // put returns where the next item starts, so the inner call finds the second.
    put(put(first));
}

}  // namespace

BossGaugeWork& boss_gauge_work(GameObject& boss) {
    return *reinterpret_cast<BossGaugeWork*>(boss.area + kGaugeWorkOffset);
}

void boss_gauge_init(GameObject& boss, uint16_t set, int players) {
    const int row = players < 1 ? 0 : players > 3 ? 2 : players - 1;
    BossGaugeWork& g = boss_gauge_work(boss);
    g.gauge_texts = static_cast<uint32_t>(set) << 16;
    // Set 1 with two players gives 0x00010100: row 1, entry 0.
    g.gauge_limits = static_cast<uint32_t>(set) << 16 | static_cast<uint32_t>(row) << 8;
    g.gauge_total = 0;
    g.gauge_last_hp = kGaugeNoHp;
}

void boss_gauge_update(GameObject& boss) {
    BossGaugeWork& g = boss_gauge_work(boss);
    const int16_t hp = static_cast<int16_t>(boss.hp);
    if (g.gauge_last_hp != kGaugeNoHp && g.gauge_last_hp != hp) {
        // A fall from 100 to 93 adds 7; a rise in hit points takes away.
        g.gauge_total = static_cast<uint16_t>(g.gauge_total + g.gauge_last_hp - hp);
        g.gauge_last_hp = hp;
    }
    const BossGaugeSet* s = set_of(g.gauge_limits);
    const uint32_t row = g.gauge_limits >> 8 & 0xFF, entry = g.gauge_limits & 0xFF;
    if (!s || row > 2 || entry >= kGaugeLimitEntries) return;
    // At most one step a call, so a hit that passes two limits needs two updates.
    if (s->limits[row][entry] < g.gauge_total) {
        boss_gauge_step(boss);
        ++g.gauge_limits;
    }
}

void boss_gauge_step(GameObject& boss) {
    BossGaugeWork& g = boss_gauge_work(boss);
    const uint16_t* first = text_of(g.gauge_texts);
    if (!first) return;
    print_pair(first, text16_print);
    ++g.gauge_texts;
}

void boss_gauge_erase(GameObject& boss) {
    const uint32_t ref = boss_gauge_work(boss).gauge_texts;
    // With nothing printed, ref - 1 would borrow from the set number.
    if ((ref & 0xFFFF) == 0) return;
    print_pair(text_of(ref - 1), text16_erase);
}

}  // namespace mira2
