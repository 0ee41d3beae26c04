// The object engine's tests: the work block cleared for each test and put
// back after it, the routine tables of the test in force meanwhile (put back
// too), and the small things the tests make objects with.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/tests/support/routine_tables_use.h"

namespace mira2_test {

// What the tests' handlers and call routines note.
inline std::vector<std::string> g_object_log;

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<mira2::GameState>(mira2::game_state);
        std::memset(static_cast<void*>(&mira2::game_state), 0, sizeof mira2::game_state);
        saved_routines_ = mira2::object_routines_use(nullptr);
        g_object_log.clear();
    }
    void TearDown() override {
        mira2::object_routines_use(saved_routines_);
        mira2::game_state = *saved_;
        g_object_log.clear();
    }
    // The test's tables in force until the test ends.
    static void use(const mira2::ObjectRoutines& routines) { mira2::object_routines_use(&routines); }

private:
    std::unique_ptr<mira2::GameState> saved_;
    const mira2::ObjectRoutines* saved_routines_ = nullptr;
};

// Whole pixels of a 16.16 position, and the position of whole pixels.
inline int16_t pixels(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }
inline int32_t fixed(int pixels) { return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16); }

// A kind that only plays its script, drawn in list 2, kept when off screen
// and left out of every hit test, as the tests' objects are.
inline mira2::ObjectDescriptor script_kind(mira2::ScriptPos script) {
    mira2::ObjectDescriptor d{};
    d.state = mira2::kObjActive;
    d.anim_timer = 1;
    d.layer = 2;
    d.flags = mira2::kObjKeptOffscreen | mira2::kObjNoContact | mira2::kObjNoShotTest | mira2::kObjNoCrashTest;
    d.handler_active = d.handler_other = mira2::kHandlerAnimStep;
    d.script = script;
    return d;
}

}  // namespace mira2_test
