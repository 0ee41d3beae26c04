#include "games/qv2/program/cpu/cpu_scripts.h"

#include <array>
#include <cstddef>
#include <vector>

namespace qv2 {

namespace {

// The reach of characters 0 to 7 is the first edition's reach byte; the
// bosses' and the rest of the styles are ours.
constexpr ScriptStyle kStyles[kScriptCharacters] = {
    {64, 2, 120, 0, 0, 2, 1},   // 0: the projectile from afar, the rising special close
    {56, 2, 0, 20, 1, 1, 2},    // 1
    {80, 2, 0, 20, 1, 2, 0},    // 2
    {56, 2, 120, 30, 0, 1, 1},  // 3: special A's projectile from afar, the leap
    {64, 2, 120, 0, 0, 2, 1},   // 4: character 0's routines
    {80, 2, 0, 30, 1, 2, 0},    // 5
    {64, 1, 0, 0, 1, 1, 2},     // 6: the grappler, the spin
    {80, 2, 120, 0, 1, 2, 1},   // 7: the projectiles from afar
    {72, 1, 0, 30, 1, 2, 0},    // 8
    {64, 2, 0, 20, 0, 1, 2},    // 9
    {64, 2, 0, 20, 0, 2, 2},    // 10
    {72, 2, 0, 0, 1, 2, 0},     // 11
};

// Script bytes (head byte first). Actions: 0x00 wait (flags), 0x02 walk,
// 0x04 approach, 0x08 jump, 0x0A punch, 0x0C kick; commands: 0x82 into the
// sub-script, 0x84 back to the main script, 0x8E arm with a chance, 0xA6 b
// skip to the marker 0xA8 when b reaches the distance, 0x9E b skip to the
// marker 0xA0 when the distance reaches b; 0x80 in a reaction ends it.
constexpr uint8_t kWaitRandom = 0x04;  // a count from the second wait table
constexpr uint8_t kWalkAway = 0x82;    // 32 pixels away
constexpr uint8_t kJumpForward = 0x30, kJumpBack = 0x01;
constexpr uint8_t kSpecialBase = 80;  // punch p1 80 + 2k: special k

using Bytes = std::vector<uint8_t>;

struct CharacterScripts {
    std::vector<Bytes> sub_bytes, react_bytes;
    Bytes main_bytes;
    std::vector<Script> main, sub, react;
    std::array<uint8_t, 32> sub_picks{};
    std::array<uint8_t, 64> react_picks{};
    SubScriptSet set{};
    std::array<ReactionEntry, 2> reactions{};
    ScriptTables tables{};
};

Bytes approach(uint8_t distance) { return {0x04, 0x00, distance}; }

void append(Bytes& to, const Bytes& from) { to.insert(to.end(), from.begin(), from.end()); }

// The openings of a character, in the order of their pick weights.
std::vector<Bytes> openings(const ScriptStyle& st, std::vector<uint8_t>& weights) {
    std::vector<Bytes> subs;
    auto add = [&](Bytes body, uint8_t weight) {
        Bytes b{0x00};
        append(b, body);
        b.insert(b.end(), {0x00, kWaitRandom, 0x84});
        subs.push_back(b);
        weights.push_back(weight);
    };
    // Close in, a medium punch; a light kick after it only while still close.
    Bytes close = approach(st.reach);
    close.insert(close.end(), {0x0A, 0x02, 0x00, 0x00, 0x9E, uint8_t(st.reach + 24), 0x0C, 0x00, 0x00, 0xA0});
    add(close, 8);
    // Close in, a heavy kick.
    Bytes kick = approach(st.reach);
    kick.insert(kick.end(), {0x0C, 0x04, 0x00});
    add(kick, 6);
    // Walk away.
    add({0x02, kWalkAway}, 4);
    // A jump in with a kick.
    add({0x08, uint8_t(kJumpForward), uint8_t(st.jump_strength * 2), 0x00, 0x00}, 4);
    // The specials: from afar (past the range) or close in first.
    for (uint8_t k = 0; k < st.specials; ++k) {
        Bytes sp;
        if (st.special_range != 0 && k == 0) {
            sp = {0xA6, st.special_range, 0x0A, uint8_t(kSpecialBase + 2 * k), 0x04, st.special_hold, 0xA8};
        } else {
            sp = approach(st.reach);
            sp.insert(sp.end(), {0x0A, uint8_t(kSpecialBase + 2 * k), 0x04, st.special_hold});
        }
        add(sp, k == 0 ? 4 : 2);
    }
    // A close throw (a medium punch with the throw asked for).
    if (st.throws) add({0x04, 0x00, 0x04, 0x0A, 0x82, 0x00, 0x00}, 2);
    return subs;
}

// The reaction scripts: 0 the plain answer (step away), 1 the strong one.
std::vector<Bytes> answers(const ScriptStyle& st) {
    std::vector<Bytes> r;
    r.push_back({0x00, 0x02, kWalkAway, 0x80});
    switch (st.strong_answer) {
    case 1:
        r.push_back({0x00, 0x0A, kSpecialBase, 0x04, st.special_hold, 0x80});
        break;
    case 2:
        r.push_back({0x00, 0x0A, 0x00, 0x00, 0x00, 0x80});
        break;
    default:
        r.push_back({0x00, 0x08, kJumpBack, 0x00, 0x00, 0x00, 0x80});
        break;
    }
    return r;
}

void build(CharacterScripts& c, const ScriptStyle& st) {
    c.main_bytes = {0x00, 0x8E, 0x00};
    append(c.main_bytes, approach(st.reach));
    // 0x9A: a new opening picked each time round (the way back to the main
    // script goes on after it, into the loop).
    c.main_bytes.insert(c.main_bytes.end(), {0x0A, 0x00, 0x00, 0x00, 0x9A, 0x80});
    c.main = {Script{c.main_bytes.data(), uint16_t(c.main_bytes.size())}};

    std::vector<uint8_t> weights;
    c.sub_bytes = openings(st, weights);
    for (const Bytes& b : c.sub_bytes) c.sub.push_back(Script{b.data(), uint16_t(b.size())});
    // The pick list holds each opening as often as its weight, in turn, over
    // its 32 entries.
    int total = 0;
    for (uint8_t w : weights) total += w;
    for (int i = 0; i < 32; ++i) {
        int n = i * total / 32;
        std::size_t at = 0;
        while (n >= weights[at]) n -= weights[at++];
        c.sub_picks[std::size_t(i)] = uint8_t(at);
    }
    c.set = SubScriptSet{c.sub_picks.data(), c.sub.data(), uint8_t(c.sub.size())};

    c.react_bytes = answers(st);
    for (const Bytes& b : c.react_bytes) c.react.push_back(Script{b.data(), uint16_t(b.size())});
    // The first half picks the plain answer three times in four, the strong
    // half the strong answer three times in four.
    for (int i = 0; i < 64; ++i) c.react_picks[std::size_t(i)] = uint8_t(((i < 32) == ((i & 3) == 3)) ? 1 : 0);
    for (ReactionEntry& e : c.reactions) e = ReactionEntry{c.react_picks.data(), c.react.data(), uint8_t(c.react.size())};

    c.tables = ScriptTables{c.main.data(), &c.set, 1, c.reactions.data(), uint8_t(c.reactions.size())};
}

// Built in place once: the tables point into their own character's storage.
const std::array<CharacterScripts, kScriptCharacters>& all_scripts() {
    static std::array<CharacterScripts, kScriptCharacters> scripts;
    static const bool built = [] {
        for (int c = 0; c < kScriptCharacters; ++c) build(scripts[std::size_t(c)], kStyles[c]);
        return true;
    }();
    (void)built;
    return scripts;
}

int index_of(int character) { return character >= 0 && character < kScriptCharacters ? character : 0; }

}  // namespace

const ScriptStyle& script_style(int character) { return kStyles[index_of(character)]; }

const ScriptTables& cpu_scripts(int character) { return all_scripts()[std::size_t(index_of(character))].tables; }

}  // namespace qv2
