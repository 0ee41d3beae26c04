// The first edition's script interpreter on scripts from the input: the
// input's first byte gives the fight's answers (distance, chances, opponent
// flags), the rest is cut into a main script, two sub-scripts and two
// reaction scripts, each held in a buffer of exactly its length. The
// interpreter starts, runs, resumes, reacts and ends reactions for a number
// of frames, then runs the command machines on the same scripts. Whatever
// the bytes: nothing is read outside a script (the sanitizers), every
// position stays within its script, and each run and tick stops.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/support/require.h"
#include "games/qv2/program/cpu/interpreter.h"
#include "games/qv2/program/cpu/machines.h"

namespace {

using namespace qv2;

class InputWorld : public ScriptWorld, public MachineWorld {
public:
    explicit InputWorld(uint8_t bits) : bits_(bits) {}
    uint8_t random() override { return static_cast<uint8_t>(seed_ = seed_ * 1103515245u + 12345u) ; }
    bool chance(Chance) override { return (random() & 1) != 0; }
    uint16_t distance() override { return static_cast<uint16_t>(random()); }
    uint16_t metric() override { return static_cast<uint16_t>(random()); }
    uint16_t test_distance(uint8_t) override { return static_cast<uint16_t>(random()); }
    bool opponent_airborne() override { return (bits_ & 1) != 0; }
    bool opponent_reached_height_limit() override { return (bits_ & 2) != 0; }
    bool opponent_flagged_or_recovering() override { return (bits_ & 4) != 0; }
    bool opponent_air_mark() override { return (bits_ & 8) != 0; }
    bool throw_pending() override { return (bits_ & 16) != 0; }
    uint8_t reaction_detect() override { return (random() & 7) < 4 ? static_cast<uint8_t>(random() & 1) : kNoReaction; }
    int16_t x() override { return static_cast<int16_t>(random() * 3); }
    bool faces_left() override { return (random() & 1) != 0; }
    int16_t opponent_x() override { return static_cast<int16_t>(random() * 3); }
    int16_t opponent_half_width() override { return static_cast<int16_t>(random() & 31); }
    bool stop_pending() override { return (random() & 15) == 0; }
    bool projectile_out() override { return (bits_ & 32) != 0; }
    bool opponent_attacking() override { return (random() & 1) != 0; }
    bool opponent_move_past_limit(uint8_t) override { return (random() & 3) == 0; }
    bool opponent_below(int16_t) override { return (random() & 3) == 0; }
    bool opponent_move_flags_clear() override { return (random() & 3) == 0; }
    uint8_t character_wait(uint8_t) override { return static_cast<uint8_t>(random() & 15); }
    bool move_done() override { return (random() & 3) == 0; }

private:
    uint8_t bits_;
    uint32_t seed_ = 1;
};

// A script in a buffer of its own length, so that a read past it is caught.
struct Owned {
    std::unique_ptr<uint8_t[]> bytes;
    Script script;
};
Owned owned(const uint8_t* data, size_t size) {
    Owned o;
    o.bytes.reset(new uint8_t[size > 0 ? size : 1]);
    if (size > 0) std::memcpy(o.bytes.get(), data, size);
    o.script = {size > 0 ? o.bytes.get() : nullptr, static_cast<uint16_t>(size)};
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    InputWorld world(data[0]);
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;
    // Five scripts: the main script takes half, the others an eighth each.
    const size_t cuts[6] = {0, n / 2, n / 2 + n / 8, n / 2 + 2 * (n / 8), n / 2 + 3 * (n / 8), n};
    std::vector<Owned> parts;
    for (int i = 0; i < 5; ++i) parts.push_back(owned(rest + cuts[i], cuts[i + 1] - cuts[i]));
    uint8_t sub_picks[32], react_picks[64];
    for (int i = 0; i < 32; ++i) sub_picks[i] = static_cast<uint8_t>(i % 3);  // 2 picks past the set
    for (int i = 0; i < 64; ++i) react_picks[i] = static_cast<uint8_t>(i % 3);
    const Script subs[2] = {parts[1].script, parts[2].script};
    const Script reacts[2] = {parts[3].script, parts[4].script};
    const SubScriptSet set{sub_picks, subs, 2};
    const ReactionEntry reaction[2] = {{react_picks, reacts, 2}, {react_picks, reacts, 2}};
    const ScriptTables tables{&parts[0].script, &set, 1, reaction, 2};
    ScriptState state;
    ScriptInterpreter ai(state, tables, world);
    ai.start();
    for (int frame = 0; frame < 64; ++frame) {
        state.ai_react_armed = static_cast<uint8_t>(frame % 3);
        ai.react_gate();
        const int check = ai.react_check();
        if (check != 0) {
            ai.react_start(check);
        } else {
            ai.react_drop();
        }
        if (state.ai_status == kStatusReactionEnded && state.ai_reacting) ai.react_end();
        ai.resume();
        ai.machine_start();
        require(!ai.continuing(), "a run that did not stop");
        require(state.ai_main_pos <= state.ai_main.size || state.ai_main.bytes == nullptr, "main position");
        require(state.ai_sub_pos <= state.ai_sub.size || state.ai_sub.bytes == nullptr, "sub position");
        require(state.ai_react_pos <= state.ai_react.size || state.ai_react.bytes == nullptr, "reaction position");
        if (frame % 16 == 15) {
            state.ai_index = 0;
            ai.start();
        }
    }
    ScriptState machine_state;
    ScriptInterpreter machine_ai(machine_state, tables, world);
    ScriptMachines machines(machine_state, machine_ai, world);
    machine_ai.start();
    machine_state.ai_command_done = 2;
    for (int frame = 0; frame < 256; ++frame) {
        machine_state.ai_react_armed = static_cast<uint8_t>(frame % 3);
        machine_ai.react_gate();
        if (const int check = machine_ai.react_check()) machine_ai.react_start(check);
        machines.tick();
        require(machine_state.ai_main_pos <= machine_state.ai_main.size || machine_state.ai_main.bytes == nullptr,
                "main position after a tick");
        require(machine_state.ai_react_pos <= machine_state.ai_react.size || machine_state.ai_react.bytes == nullptr,
                "reaction position after a tick");
        if (machine_state.data_error && frame % 32 == 31) {
            machine_state.ai_index = 0;
            machine_ai.start();
            machine_state.ai_command_done = 2;
        }
    }
    return 0;
}
