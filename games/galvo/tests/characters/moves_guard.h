// The fixture of the character move tests: the characters' fixture, and the
// round bytes a move's throw, gate and end touch kept as a test found them;
// two fighters of chosen characters and control started through their
// modules and activated, 100 pixels apart on the ground, facing each other.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {

class MovesGuard : public CharactersGuard {
protected:
    void SetUp() override {
        CharactersGuard::SetUp();
        for (uint8_t* b : {&throw_side_bits, &post_throw_holdoff, &fighters_frozen, &slowmo_frames, &ko_flash,
                           &no_damage, &fighter_order})
            keep(b, 1);
        keep(rules_edition, sizeof rules_edition);
        throw_side_bits = post_throw_holdoff = fighters_frozen = slowmo_frames = ko_flash = no_damage = 0;
        game_frames_until(1, 0);  // an even frame: the projectiles' hit checks alternate by it
        for (uint8_t& e : rules_edition) e = 2;
    }
    void TearDown() override {
        for (Kept& k : kept_) std::memcpy(k.where, k.bytes.data(), k.bytes.size());
        kept_.clear();
        CharactersGuard::TearDown();
    }

    // Fighter 0 of `character` at x 200 facing larger x, fighter 1 of
    // `opponent` at x 300 facing smaller x, both under the GALVO rules, each
    // started by its module (pad-driven or not) and activated, standing.
    static void pair(uint8_t character, uint8_t pad0, uint8_t opponent = 0, uint8_t pad1 = 1) {
        const uint8_t characters[2] = {character, opponent}, pads[2] = {pad0, pad1};
        for (int s = 0; s < 2; ++s) {
            FighterRecord& f = fighters[s];
            f.character = characters[s];
            f.pad_driven = pads[s];
            f.set_x_px(s == 0 ? 200 : 300);
            f.set_y_px(40);
            f.facing = f.facing_wanted = uint8_t(1 - s);
            f.rules_edition() = 2;
            f.vitality = f.vitality_seen = 144;
            as(f);
            character_module_init();
            player_activate();
            player_anim_set0(0);
        }
        as(fighters[0]);
    }
    static FighterRecord& as(FighterRecord& f) {
        hot_state().current_fighter = &f;
        return f;
    }

private:
    struct Kept {
        void* where;
        std::vector<uint8_t> bytes;
    };
    void keep(void* where, size_t size) {
        const auto* b = static_cast<const uint8_t*>(where);
        kept_.push_back({where, std::vector<uint8_t>(b, b + size)});
    }
    std::vector<Kept> kept_;
};

// The next draw of the engine's random sequence from state `s`, by its rule:
// b is the high byte of 3 × s, the draw the low byte of s plus b.
inline uint8_t draw_from(uint16_t s) {
    const uint8_t b = uint8_t(uint16_t(3u * s) >> 8);
    return uint8_t((s & 0xFF) + b);
}

// A state whose next draw ANDed with `mask` is `value`.
inline uint16_t state_drawing(uint8_t value, uint8_t mask) {
    for (uint32_t s = 1; s < 65536; ++s)
        if ((draw_from(uint16_t(s)) & mask) == value) return uint16_t(s);
    return 0;
}

}  // namespace galvo
