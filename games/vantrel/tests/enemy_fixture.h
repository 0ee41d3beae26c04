// A fresh playfield for the enemy tests: empty object and shot tables, sprite
// table and entries free, the ship at (100, 40) in a real game of stage 1 at
// game level 0, no escorts or shots, scores 0, the fire settings of the
// stage, the module's game interface attached with every cheat switch off.
// Helpers place objects and shots, read the score and switch cheats.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/giant_bomber.h"
#include "games/vantrel/program/enemies/items.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"

namespace vantrel_test {

using namespace vantrel;

inline void enemy_state_reset() {
    enemy_tables_clear();
    std::memset(sprite_table, 0, sizeof sprite_table);
    for (SpriteSlot& p : large_bomber_parts) p = SpriteSlot{kNoSprite, 0, 0, 0, 0};
    large_bomber_phase = 0;
    large_bombers_shot = 0;
    for (PlayerShot& s : player_shots) s = PlayerShot{};
    escort_left = Escort{};
    escort_right = Escort{};
    escort_pending = 0;
    powerup_taken = 0;
    powered_shot = 0;
    player_x = 100;
    player_y = 40;
    player_dying = 0;
    end_state = 0;
    mix_byte = 0;
    loops_left = 0;
    play_flags = 0x80;
    player_flags = 0;
    stage_index = 1;
    game_level = 0;
    frame_counter = 0;
    lives = 3;
    std::memset(player_score, 0, sizeof player_score);
    std::memset(top_score, 0, sizeof top_score);
    for (uint8_t* c : {kills_game, kills_stage, counted_game, counted_stage}) std::memset(c, 0, 3);
    std::memset(award_digits, 0, sizeof award_digits);
    std::memset(random_pool, 0, sizeof random_pool);
    bonus_plane_countdown = 200;
    bonus_plane_count = 0;
    giant_bomber_on = 0;
    giant_damage = 0;
    giant_destroyed = 0;
    for (TurretRecord& t : giant_turrets) t = TurretRecord{};
    max_live_shots = 15;
    stream_count = stream_target = stream_pending = formation_type = 0;
    bonus_plane_request = 0;
    extra_life_shown = 0;
    large_bomber_mark = 0;
    group_gone = 0;
    squadron_members = 0;
    scroll_control = 0;
    enemy_fire_flags = 0;
    fire_stop_seconds = 0;
    fire_stop_frames = 0;
    fire_settings_for_stage(stage_index, game_level);
}

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        enemy_state_reset();
        *sd.get() = CSystemData();
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatSwitches.Count() < 16) set.cheatSwitches.Allocate(16);
        sd->StoreUnlockSet(set);
        game_interface_attach();
    }
    void TearDown() override { game_interface_detach(); }

    // Cheat 0 doubles the scores; with cheat 2 an extra-loop item adds none.
    void set_cheat(int cheat, bool on) {
        UnlockSet set = sd->CopyUnlockSet();
        set.cheatSwitches[9 + cheat] = on ? 1 : 0;
        sd->StoreUnlockSet(set);
    }

    // The current player's score as a number.
    static long score() {
        long v = 0;
        for (int i = 0; i < kScoreDigits; ++i) v = v * 10 + player_score[player_flags & 1][i];
        return v;
    }

    // An active object in `row` of the kind and family bytes, at (x, 9-bit y),
    // owning sprite entry `entry` (taken in sprite_slot_used).
    static EnemyObject& place(int row, uint8_t status, uint8_t family, int x, int y9, int entry = 4) {
        EnemyObject& o = enemy_objects[row];
        o = EnemyObject{};
        o.status = status;
        o.family = family;
        o.sprite.slot = static_cast<uint8_t>(entry * 4);
        o.sprite2.slot = kNoSprite;
        o.sprite.code = 64;
        o.sprite.x = static_cast<uint8_t>(x);
        object_set_y9(o, static_cast<unsigned>(y9) & 0x1FF);
        sprite_slot_used[entry] |= 0x80;
        return o;
    }

    // A main player shot in flight at (x, y).
    static PlayerShot& shoot(int i, int x, int y) {
        PlayerShot& s = player_shots[i];
        s = PlayerShot{};
        s.flags = 0x01;
        s.x = static_cast<uint8_t>(x);
        s.y = static_cast<uint8_t>(y);
        return s;
    }

    // An escort present and attached at (x, y).
    static Escort& escort(Escort& e, int x, int y) {
        e = Escort{};
        e.flags = 0x83;
        e.x = static_cast<uint8_t>(x);
        e.y = static_cast<uint8_t>(y);
        return e;
    }

    // An active enemy shot in `slot` at (x, y) with its sprite in `entry`.
    static EnemyShot& enemy_shot(int slot, int x, int y, int entry = 5) {
        EnemyShot& s = enemy_shots[slot];
        s = EnemyShot{};
        s.status = kShotActive;
        s.sprite.slot = static_cast<uint8_t>(entry * 4);
        s.sprite.code = 187;
        s.sprite.attr = 14;
        s.sprite.x = static_cast<uint8_t>(x);
        s.sprite.y = static_cast<uint8_t>(y);
        sprite_slot_used[entry] |= 0x80;
        ++live_shot_count;
        return s;
    }

    static bool entry_taken(int entry) { return (sprite_slot_used[entry] & 0x80) != 0; }

    SystemDataRef sd;
};

}  // namespace vantrel_test
