// Small helpers shared by the audio tests: starting the sound system modules
// and building ADPCM blocks by hand.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "console/kernel/modules.h"
#include "console/kernel/services.h"

namespace audio_test {

// For tests that call the sound services outside a console run: each starts
// with them as a run starts them (no system module loaded, the mixer, the
// music decoder and the output channels idle), whatever an earlier test or run
// of the process left, and leaves them so.
class SoundOutsideARun : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        console::internal::modules_reset();
        console::internal::audio_reset();
    }
};

inline void start_module(const char* path) {
    console::ModuleLoadOption option{20, 1, 0, 0, 0, 1, {}};
    const int id = console::LoadModule(path, 0, &option);
    ASSERT_GT(id, 0) << path;
    int status = 0;
    ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0) << path;
}

inline void start_sound_modules() {
    start_module("disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX");
    start_module("disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX");
    start_module("disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX");
}

// One 16-byte block: shift/filter byte, flags, 14 copies of `data`.
inline std::array<uint8_t, 16> block(uint8_t shift_filter, uint8_t flags, uint8_t data) {
    std::array<uint8_t, 16> b{};
    b[0] = shift_filter;
    b[1] = flags;
    for (int i = 2; i < 16; ++i) b[i] = data;
    return b;
}

}  // namespace audio_test
