// The state the players' tests work on: RecordsTest's (image, registers,
// board, options, system data with the cheat switches) and the play
// recorder's miss mark, with the sound ring
// emptied, the play byte set (no attract silence), the routine log kept and list
// E's pool fresh (the effects the players leave are counted there); a
// player record made active with a class, and a frame of the runner with
// the input bytes a test gives.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_runner.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/records_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "shell/save/play_recorder.h"

namespace tallowmere_test {

class PlayersTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        no_miss_ = recorder_->noMiss;  // the trap and the time-out note a miss
        cleared_ = recorder_->cleared;  // a cleared play notes no miss: none here
        recorder_->cleared = 0;
        sound_ring_reset();
        a5_wb(kPlayByte, 1);
        time_left(50);
        effects_keep();
        obj_pools_init_attacks();
    }
    void TearDown() override {
        routine_log_keep(false);
        recorder_->noMiss = no_miss_;
        recorder_->cleared = cleared_;
        RecordsTest::TearDown();
    }

    PlayRecorderRef recorder_;
    uint8_t no_miss_ = 1, cleared_ = 0;

    // Player n's record, active, of class c, at level 0 with full vitality.
    uint32_t player(int n, int c = 2) {
        const uint32_t p = record_address(n);
        set_pb(p, pl::kActive, 1);
        set_pb(p, pl::kIndex, static_cast<uint32_t>(n));
        set_pb(p, pl::kClass, static_cast<uint32_t>(c));
        set_pb(p, pl::kLives, 2);
        set_pw(p, pl::kVitality, 40);
        set_pw(p, pl::kMaxVitality, 40);
        return p;
    }
    void mode(uint32_t p, uint8_t m, uint8_t s, uint8_t st = 0, uint8_t sst = 0) { player_mode_set(p, m, s, st, sst); }
    // The four bytes +4..+7.
    std::vector<int> mode_of(uint32_t p) {
        return {pb(p, pl::kMode), pb(p, pl::kSubMode), pb(p, pl::kState), pb(p, pl::kSubState)};
    }
    // The stage timer running with this count.
    void time_left(uint8_t count) {
        image_ptr(kImageStageTimer)[0] = 2;
        image_ptr(kImageStageTimer)[2] = count;
    }
    // Player n's input bytes for the next frame: this one's, and the last.
    void input(int n, uint8_t now, uint8_t last = 0) {
        a5_wb(static_cast<uint16_t>(kFrameInputs + n), now);
        a5_wb(static_cast<uint16_t>(kFramePrevious + n), last);
    }
    // One play frame of the runner: the frame counter moves on first.
    void frame() {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        players_run();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames with one input held (its first frame a new press).
    void hold(int n, uint8_t bits, int count) {
        for (int i = 0; i < count; ++i) {
            input(n, bits, i == 0 ? 0 : bits);
            frame();
        }
    }
    // Runs frames until `done` holds, at most `limit`; the frames run.
    template <class F>
    int frames_until(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    // The sound codes queued since the last call.
    std::vector<int> sounds() {
        std::vector<int> out;
        uint8_t& read = a5_b(kSoundRing.read_index);
        while (read != a5_b(kSoundRing.write_index)) {
            const uint16_t cell = static_cast<uint16_t>(kSoundRing.entries + read);
            out.push_back(a5_rw(cell));
            a5_ww(cell, kFreeEntry);
            read = static_cast<uint8_t>((read + 2) & kRingIndexMask);
        }
        return out;
    }
    // the routine log and list E emptied, to count what follows.
    void effects_keep() {
        routine_log_keep(true);
        obj_pool_init_e();
    }
    // The list-E objects of a type word made since.
    int effects_made(uint16_t type) {
        int n = 0;
        for (int i = 0; i < 32; ++i) {
            const uint32_t o = a5_address(static_cast<uint16_t>(kListESlots + 128 * i));
            n += obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type;
        }
        return n;
    }
    // Live player-attack objects of a type word (of one player, or of all).
    int attacks_of_type(uint16_t type, int owner = -1) {
        int n = 0;
        for (int i = 0; i < 30; ++i) {
            const uint32_t a = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + kObjectBytes * i));
            n += obj_b(a, obj::active) != 0 && obj_w(a, obj::type) == type && (owner < 0 || obj_b(a, 54) == owner);
        }
        return n;
    }
    // The player-attack list emptied, its pools full.
    void attacks_clear() { obj_pools_init_attacks(); }
    int routine_count(const std::string& name) {
        int n = 0;
        for (const RoutineCall& c : routine_log()) n += c.name == name;
        return n;
    }
};

}  // namespace tallowmere_test
