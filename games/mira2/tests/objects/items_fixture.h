// The item and riding tests' fixture: the interfaces' fixture (the work
// block, the system data with the cheat switches, the SaveImage and the
// extra-button table put back), and besides the text planes, the stick flags
// and the routine tables; a player in play and helpers to read the request
// rings.
#pragma once
#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"
#include "games/mira2/tests/support/routine_tables_use.h"
#include "shell/platform/psx/pad.h"

namespace mira2_test {

class ItemsTest : public InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        saved_planes_ = std::make_unique<uint16_t[]>(sizeof mira2::text_planes / 2);
        std::memcpy(saved_planes_.get(), mira2::text_planes, sizeof mira2::text_planes);
        for (int p = 0; p < 3; ++p) saved_stick_[p] = psx_pad_stick_directions(p);
        saved_routines_ = mira2::object_routines_use(nullptr);
        for (int p = 0; p < 3; ++p) {
            mira2::PlayerState& pl = mira2::game_state.players[p];
            pl.player_index = static_cast<uint8_t>(p);
            pl.max_health = 40;
            pl.health = 30;
        }
        std::memset(mira2::game_state.sound_pads.sound_ring, 0xFF, sizeof mira2::game_state.sound_pads.sound_ring);
        std::memset(mira2::game_state.sound_pads.score_ring, 0xFF, sizeof mira2::game_state.sound_pads.score_ring);
    }
    void TearDown() override {
        mira2::object_routines_use(saved_routines_);
        for (int p = 0; p < 3; ++p) {
            psx_pad_set_stick_directions(p, saved_stick_[p]);
            psx_pad_set_stick_directions(p, saved_stick_[p]);
        }
        std::memcpy(mira2::text_planes, saved_planes_.get(), sizeof mira2::text_planes);
        InterfacesTest::TearDown();
    }
    // Cheat 0, 5 or 7 on (their switch bytes 31, 33, 32).
    void cheat_on(int cheat) { unlock_cheat(cheat == 0 ? 31 : cheat == 5 ? 33 : 32, 1); }

    // The codes queued in a ring, in order.
    static std::vector<int> ring(const uint8_t* slots) {
        std::vector<int> out;
        for (int i = 0; i < 64; ++i)
            if (slots[i] != 255) out.push_back(slots[i]);
        return out;
    }
    static std::vector<int> sounds() { return ring(mira2::game_state.sound_pads.sound_ring); }
    static std::vector<int> scores() { return ring(mira2::game_state.sound_pads.score_ring); }

private:
    std::unique_ptr<uint16_t[]> saved_planes_;
    int32_t saved_stick_[3] = {};
    const mira2::ObjectRoutines* saved_routines_ = nullptr;
};

}  // namespace mira2_test
