// The inert entry points answer as an absent device would, so the games'
// loops over them end at once; and the few with a small effect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shell/platform/psx/inert.h"

namespace {

// The rows of the table below are evaluated while the array is being built, so each stub has
// already run once, in row order, before the loop compares anything. Rows written as a comparison,
// such as the CD command, fix only that the answer is non-zero, not its value.
TEST(PsxInert, AnswersLeadTheGamesDownTheAbsentDevicePaths) {
    PsxDirEntry entry;
    // The fill makes a stray write visible: a search that finds nothing must leave the entry as
    // the caller had it.
    std::memset(&entry, 0x5A, sizeof entry);
    EXPECT_EQ(psx_dir_first("bu00:*", &entry), nullptr);
    for (uint8_t b : entry.bytes) ASSERT_EQ(b, 0x5A);  // left as it was
    EXPECT_EQ(psx_dir_next(&entry), nullptr);
    // Left unset on purpose of the check: only the returned pointer is compared, which must be the
    // first argument.
    uint8_t position[4];
    EXPECT_EQ(psx_cd_find_file(position, "\\DATA.BIN;1"), position);
    const struct { const char* what; int32_t got, want; } cases[] = {
        {"vsync returns at once", psx_vsync(0), 0},
        {"CD read done", psx_cd_read_status(0, nullptr), 0},
        {"CD command repeated until non-zero ends", psx_cd_control_wait(2, nullptr, nullptr) != 0, 1},
        {"card format fails", psx_card_format("bu00:"), 0},
        {"event not signalled", psx_event_test(0xF4000001u), 0},
        {"pad port set", psx_pad_port_set(2048), 1},
        {"pad port query is no error", psx_pad_port_query() != -1, 1},
        {"voice off", psx_voice_is_on(0xFFFFFF), 0},
        {"first argument back", static_cast<int32_t>(psx_sys_entry_61(1234, 5, 6)), 1234},
        {"first argument back, sound", static_cast<int32_t>(psx_snd_entry_86(-9)), -9},
        {"family zero", psx_gs_entry_57(1, 2, 3), 0},
        {"variadic", psx_variadic_stub(1, "x", 2.5), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Kept out of line so that the function has a frame of its own for the reported pointer to fall
// in; volatile keeps the local in memory, where it has an address to compare.
__attribute__((noinline)) void check_stack_pointer() {
    volatile char here = 0;
    const uintptr_t sp = psx_stack_pointer();
    const auto local = reinterpret_cast<uintptr_t>(&here);
    // The caller's stack pointer lies below its locals, within its frame.
    EXPECT_LE(sp, local + 1);
    EXPECT_GT(sp + 4096, local);
}

TEST(PsxInert, StackPointerIsTheCallers) { check_stack_pointer(); }

TEST(PsxInert, GammaTableStaysInRange) {
    // With gamma 1 the exponent 1/g is 1 and the table is the identity. With 2.2, entry 1 is
    // (1/31)^(1/2.2) * 31 + 0.5, about 7.008, cut to 7.
    psx_gamma_table_build(1.0f);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(psx_gamma_table()[i], i == 31 ? 31 : i);
    psx_gamma_table_build(2.2f);
    EXPECT_EQ(psx_gamma_table()[0], 0);
    EXPECT_EQ(psx_gamma_table()[1], static_cast<int32_t>(std::pow(1 / 31.0, 1 / 2.2f) * 31 + 0.5));
    EXPECT_EQ(psx_gamma_table()[31], 31);
    // Exponents that break the formula: 1/g is infinite for 0, negative for -1, NaN for NaN and
    // huge for 1e-30. Only the range 0 to 31 is fixed for them, not the entries.
    for (float g : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f}) {
        psx_gamma_table_build(g);
        for (int i = 0; i < 32; ++i) {
            EXPECT_GE(psx_gamma_table()[i], 0) << g;
            EXPECT_LE(psx_gamma_table()[i], 31) << g;
        }
    }
    psx_color_scale_set(0.5f, 0.25f, 2.0f);
    EXPECT_EQ(psx_color_scale()[1], 0.25f);
}

}  // namespace
