// Runs of stage 0 on our program image (player/'s fixture) in which the
// player's task is sent into a special move at frame kAttackFrame, as the
// special move's trigger does it ($14E3 set, the control locked), and what
// each frame then shows: the attack count $1447, $14E3, the control lock,
// the attack pool's objects, and the feedback requests the port took over
// (read from its request cell and taken, as the port takes them).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_run_fixture.h"

namespace morevant::test {

constexpr int kAttackFrame = 20;
constexpr uint32_t kPoolFirst = 11, kPoolEnd = 19;

struct PoolObject {
    int slot = 0, made = 0;  // the frame it was first seen
    uint8_t type = 0, number = 0;
    uint8_t direction = 0, code = 0, steps = 0;  // +0x11, +0x0F, +0x2D when first seen
    uint8_t counter = 0;                         // $02C3 then
};

struct AttackSeen {
    std::vector<uint8_t> free_count, running, lock;
    std::vector<std::pair<int, int16_t>> feedback;  // frame, pattern
    std::vector<PoolObject> made;
    uint8_t last_state[kPoolEnd] = {};
};
inline AttackSeen& attack_seen() {
    static AttackSeen s;
    return s;
}
inline TranslatedRoutine& attack_move() {
    static TranslatedRoutine r = nullptr;
    return r;
}
inline void (*&attack_setup())() {
    static void (*f)() = nullptr;
    return f;
}

// The move run from the player's base, as the main loop's trigger runs it.
[[noreturn]] inline void attack_entry() { player_run_from_base(attack_move()); }

// The frame's observation (of what frame f - 1 left), and the attack's start.
inline void attack_poke(int f) {
    using cells::b;
    AttackSeen& s = attack_seen();
    s.free_count.push_back(b(0x1447));
    s.running.push_back(b(0x14E3));
    s.lock.push_back(b(0x044B));
    if (video.rumble_queue != 0) {
        s.feedback.push_back({f, video.rumble_queue});
        video.rumble_queue = 0;
    }
    for (uint32_t k = kPoolFirst; k < kPoolEnd; ++k) {
        const uint32_t slot = obj::slot(static_cast<int>(k));
        const uint8_t state = obj::at(slot, obj::kState);
        if (state != 0 && s.last_state[k] == 0)
            s.made.push_back({static_cast<int>(k), f, obj::at(slot, obj::kType), obj::at(slot, obj::kParameter),
                              obj::at(slot, obj::kDirection), obj::at(slot, obj::kHitCode), obj::at(slot, obj::kFallSpeed),
                              b(0x02C3)});
        s.last_state[k] = state;
    }
    if (f == kAttackFrame) {
        if (attack_setup() != nullptr) attack_setup()();
        b(0x14E3) = 1;
        b(0x044B) = 0xFF;
        cells::set_l(0x043E, code_address_of(attack_entry));
    }
}

// An object of `type` put into attack slot 11 as its attack makes it (state
// 12, the attack count lowered to 7, $14E3 set), at (x, y).
inline void put_in_attack_slot(uint8_t type, uint8_t parameter, uint8_t facing, uint16_t x, uint16_t y) {
    const uint32_t s = obj::slot(11);
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kType) = type;
    obj::at(s, obj::kParameter) = parameter;
    obj::at(s, obj::kFacing) = facing;
    obj::set_at_w(s, obj::kX, x);
    obj::set_at_w(s, obj::kY, y);
    cells::b(0x1447) = 7;
    cells::b(0x14E3) = 1;
}

// The port's feedback and display cells as a start finds them.
inline void port_cells_clear() {
    video.rumble_queue = 0;
    video.rumble_countdown = 0;
    video.rumble_follow_up = 0;
    video.dark_flag = 0;
}

class AttackRunTest : public PlayerRunTest {
protected:
    void SetUp() override {
        PlayerRunTest::SetUp();
        port_cells_clear();
        attack_seen() = {};
        attack_setup() = nullptr;
        poke() = attack_poke;
    }
    void TearDown() override {
        attack_setup() = nullptr;
        attack_move() = nullptr;
        port_cells_clear();
        PlayerRunTest::TearDown();
    }
    // The first frame from `from` on whose observation the lock is 0 (the
    // move over), or -1.
    static int control_back(int from) {
        const std::vector<uint8_t>& lock = attack_seen().lock;
        for (size_t f = static_cast<size_t>(from); f < lock.size(); ++f)
            if (lock[f] == 0) return static_cast<int>(f);
        return -1;
    }
    // The attack count's values, each run of equal values once.
    static std::vector<int> count_runs() {
        std::vector<int> v;
        for (uint8_t c : attack_seen().free_count)
            if (v.empty() || v.back() != c) v.push_back(c);
        return v;
    }
    static std::vector<PoolObject> made_of(uint8_t type) {
        std::vector<PoolObject> v;
        for (const PoolObject& o : attack_seen().made)
            if (o.type == type) v.push_back(o);
        return v;
    }
};

}  // namespace morevant::test
