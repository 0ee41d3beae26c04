// The player's routines on a fresh machine with our program image (its
// player tables, player_tables.h) and the player as the current object.
#pragma once
#include <cstring>
#include <vector>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant::test {

class PlayerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        static const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
        use_slot(0);
    }
    static uint8_t& b(uint32_t a) { return cells::b(a); }
    static uint16_t w(uint32_t a) { return cells::w(a); }
    static bool z() { return flag(kFlagZ); }
    static bool c() { return flag(kFlagC); }
};

// The same, with the stand-ins' log kept (and left empty and off after).
class PlayerRoutineTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        routine_log_keep(true);
        routine_log_clear();
    }
    void TearDown() override {
        routine_log_clear();
        routine_log_keep(false);
        PlayerTest::TearDown();
    }
};

}  // namespace morevant::test
