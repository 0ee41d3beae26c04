// The final carrier's tests: the bosses' fixture on the last stage, with the
// hulls' flash counters (kept for the whole run of the program) put back
// after each test, and what the tests build and hit the carrier with.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace mira2_test {

class FinalCarrierTest : public BossesTest {
protected:
    void SetUp() override {
        BossesTest::SetUp();
        std::memcpy(saved_counts_, mira2::carrier_flash_counts, sizeof saved_counts_);
        std::memset(mira2::carrier_flash_counts, 0, sizeof saved_counts_);
        mira2::game_state.flow.stage_number = 6;
    }
    void TearDown() override {
        std::memcpy(mira2::carrier_flash_counts, saved_counts_, sizeof saved_counts_);
        BossesTest::TearDown();
    }

private:
    uint8_t saved_counts_[2];
};

// Pool C and the scene slots behind it, the twenty places the carrier may take.
inline mira2::GameObject* carrier_places() { return mira2::pool_c(mira2::game_state.objects); }

// The place of the body (the first slot with its param), or -1.
inline int carrier_at() {
    for (int i = 0; i < mira2::kFinalCarrierPlaces; ++i)
        if (carrier_places()[i].head.state != 0 && carrier_places()[i].head.param == mira2::kParamFinalCarrier) return i;
    return -1;
}
inline mira2::GameObject& carrier_body() { return carrier_places()[carrier_at()]; }

// A player's shot of `damage` on the object now.
inline void shot_on(mira2::GameObject& o, uint8_t damage) {
    mira2::PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    o.hit_timer = 0;
    mira2::obj_shot_hit(o, shot, 0);
}

}  // namespace mira2_test
