// A fixture for the object lists' runners: MachineTest with every pool
// initialised, the stand-in log kept, and the type tables put back as they
// were after the test (a test installs its own handlers with `install`).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere {

class ListsTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        for (int l = 0; l < kObjectListCount; ++l) {
            const ObjectListInfo& info = object_list(static_cast<ObjectList>(l));
            saved_[l].assign(info.handlers, info.handlers + info.entries);
        }
        pools_init();
        type_standin_log_keep(true);
    }
    void TearDown() override {
        type_standin_log_keep(false);
        for (int l = 0; l < kObjectListCount; ++l) {
            ObjectListInfo& info = object_list(static_cast<ObjectList>(l));
            std::copy(saved_[l].begin(), saved_[l].end(), info.handlers);
        }
        MachineTest::TearDown();
    }
    static void pools_init() {
        obj_pool_init_a();
        obj_pool_init_b();
        obj_pool_init_c();
        obj_pool_init_d();
        obj_pool_init_e();
        obj_pool_init_f();
        obj_pool_init_g();
    }
    static void install(ObjectList list, uint16_t type, M68kRoutine handler) {
        object_list(list).handlers[type / 4] = handler;
    }
    // A slot of a list, in 32 bits (list F's run past A5 + 0xFFFF).
    static uint32_t slot_of(uint16_t first, int i) { return a5_address(first) + 128u * static_cast<uint32_t>(i); }
    static uint16_t pool_count(int k) { return a5_rw(static_cast<uint16_t>(0x1100 + 2 * k)); }

private:
    std::vector<M68kRoutine> saved_[kObjectListCount];
};

}  // namespace tallowmere
