// The first edition's computer-opponent script state of one side, the
// scripts it reads and what it asks of the fight.
//
// A script byte with bit 7 clear is an action: byte / 2 picks one of eight
// command machines, whose reader takes up to four parameter bytes. A byte with
// bit 7 set is a command: (byte >> 1) & 0x3F indexes the 29 commands 0x80 to
// 0xB8. Conditional commands skip past the next marker byte when their test
// fails. Every read stays inside its script: a byte past a script's end, a
// command or action no table has, or a marker a script lacks is a data error,
// which stops the reading until the behaviour starts again.
#pragma once
#include <cstdint>

namespace qv2 {

// A script: its bytes (the first is its head byte) and their count.
struct Script {
    const uint8_t* bytes = nullptr;
    uint16_t size = 0;
};

// A set of sub-scripts: a 32-entry random pick list and the scripts it picks.
struct SubScriptSet {
    const uint8_t* picks = nullptr;  // 32 entries
    const Script* scripts = nullptr;
    uint8_t count = 0;
};

// A reaction type's entry: a 64-entry pick list (the second half the strong
// choice) and the scripts it picks.
struct ReactionEntry {
    const uint8_t* picks = nullptr;  // 64 entries
    const Script* scripts = nullptr;
    uint8_t count = 0;
};

// A side's scripts (the side table's words 28, 29 and 22).
struct ScriptTables {
    const Script* main = nullptr;  // by behaviour number
    const SubScriptSet* sub = nullptr;
    uint8_t behaviours = 0;  // entries of main and sub
    const ReactionEntry* reactions = nullptr;
    uint8_t reaction_types = 0;
};

constexpr int kMachines = 8;
enum Machine : uint8_t { kWait, kWalk, kApproach, kWatch, kJump, kPunch, kKick, kHold };
constexpr uint8_t kNoReaction = 255;
constexpr uint8_t kStatusRunning = 0, kStatusRestarted = 1, kStatusReactionEnded = 255;
constexpr uint8_t kReactionRetryFrames = 30;

// What the interpreter asks of the fight for its side. The tests give their own.
class ScriptWorld {
public:
    virtual ~ScriptWorld() = default;
    virtual uint8_t random() = 0;
    // The chance tests on the side's tables: the branch table (0x86), the sub
    // table (0x98, 0x9C), the jump table, the reaction chance table.
    enum class Chance { Branch, Sub, Jump, Reaction };
    virtual bool chance(Chance table) = 0;
    virtual uint16_t distance() = 0;  // to the opponent, in pixels
    virtual uint16_t metric() = 0;    // the second distance value (0xA2, 0xAA, tests 2 and 3)
    // The test distance of 0xAE's test 0: to the opponent's projectile when
    // one is out, else the distance.
    virtual uint16_t test_distance(uint8_t reaction_type) = 0;
    virtual bool opponent_airborne() = 0;
    virtual bool opponent_reached_height_limit() = 0;
    virtual bool opponent_flagged_or_recovering() = 0;
    virtual bool opponent_air_mark() = 0;
    virtual bool throw_pending() = 0;
    // The reaction type the opponent's move or projectile shows (its distance
    // and range tests passed), or kNoReaction.
    virtual uint8_t reaction_detect() = 0;
};

// The fields of a side's fighter record that the scripts drive.
struct ScriptState {
    uint8_t ai_index = 0, ai_prev_index = 0;
    Script ai_main{}, ai_sub{}, ai_react{};
    uint16_t ai_main_pos = 0, ai_sub_pos = 0, ai_react_pos = 0;
    uint8_t ai_main_head = 0, ai_sub_head = 0, ai_react_head = 0, ai_sub_pick = 0;
    uint8_t ai_level = 0;  // 0 the main script, 1 the sub-script
    uint8_t ai_reacting = 0;
    uint8_t ai_react_type = kNoReaction, ai_react_next = kNoReaction;
    uint8_t ai_react_armed = 0, ai_react_ready = 0;
    uint8_t ai_status = 0;
    uint8_t ai_cmd[5] = {};
    uint8_t ai_saved_cmd[5] = {};
    uint8_t ai_saved_level = 0, ai_saved_step = 0;
    uint8_t ai_step = 0, ai_phase = 0;
    uint8_t ai_timer[3] = {};
    uint8_t ai_wait = 0, ai_param = 0;
    int16_t ai_target_x = 0;
    uint8_t ai_dir_away = 0;
    uint8_t ai_reaction_grade = 0;  // the fighter's grade the strong choice is measured against
    // Flags the commands set.
    uint8_t ai_hold = 0, ai_watch = 0, ai_watch_off = 0, ai_restart = 0, ai_jump_in = 0, ai_value = 0;
    uint8_t ai_command_done = 0;  // the command's flags byte, bit 1: finished
    // Requests the machines make of the fighter's state routines.
    uint8_t action = 0, attack_kind = 0, attack_strength = 0, special_request = 0, throw_request = 0;
    uint8_t extra_hits = 0, hold_time = 0, jump_kind = 0, jump_flags = 0, jump_p3 = 0, jump_p4 = 0;
    uint8_t jumping = 0, attacking = 0;
    // A data error stopped the reading; the count of them.
    uint8_t data_error = 0;
    uint16_t data_errors = 0;
};

}  // namespace qv2
