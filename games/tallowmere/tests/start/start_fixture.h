// The state the coin, start, join and class-select tests work on: the
// records fixture's (image, registers, board, options, system data) plus the
// task kernel (and the boot entry a console run of a test's task set), the
// shell's play-mode request word, the lobby state and the scene manager, each
// put back after the test. The ports start idle (nothing
// held), the switches as the port layer writes them, the sound ring empty.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/records_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_lobby_state.h"

namespace tallowmere_test {

class StartTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        kernel_ = std::make_unique<TaskKernel>(g_task_kernel);
        lobby_ = net_lobby();
        request_ = play_mode_request;
        play_mode_request = kPlayRequestNone;
        std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof(TaskKernel));
        task_free_list_rebuild();
        scene_manager_reset();
        M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
        M68kIo.dip_a = 0x10;
        M68kIo.dip_c = 0x88;
        sound_ring_reset();
        m68k_load_a5();
    }
    void TearDown() override {
        scene_manager_reset();
        play_mode_request = request_;
        net_lobby() = lobby_;
        std::memcpy(static_cast<void*>(&g_task_kernel), kernel_.get(), sizeof(TaskKernel));
        task_kernel_set_boot_entry(nullptr);  // a console run of a test's task set it
        RecordsTest::TearDown();
    }

    // The codes queued in the sound ring, oldest first.
    static std::vector<uint16_t> sounds() {
        std::vector<uint16_t> out;
        for (int i = 0; i < kRingEntries; ++i) {
            const uint16_t w = a5_rw(static_cast<uint16_t>(kSoundRing.entries + 2 * i));
            if (w != kFreeEntry) out.push_back(w);
        }
        return out;
    }
    static void sounds_clear() { sound_ring_reset(); }

private:
    std::unique_ptr<TaskKernel> kernel_;
    NetLobbyState lobby_;
    int32_t request_ = kPlayRequestNone;
};

}  // namespace tallowmere_test
