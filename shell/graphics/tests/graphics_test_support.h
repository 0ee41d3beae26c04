// Shared pieces of the graphics tests: a console run with a pack of the test's
// own images, a drawing target in video memory, and pixel reads.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "console/graphics/ge_testhooks.h"
#include "console/graphics/gu.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/disc/disc_access.h"
#include "testing/shell_harness/pack_run.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/pack_writer.h"

namespace gtest_support {

namespace gu = console::gu;

// Runs the body on a console whose pack holds `members` (no pack without any).
inline void with_pack(const std::vector<testdisc::PackMember>& members, const std::function<void()>& body) {
    const console::RunResult r = harness::run_with_pack(members, [&] {
        if (!members.empty()) {
            ASSERT_TRUE(pack_is_open());
        }
        body();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Screen buffer A as the target, cleared to transparent black, depth cleared;
// the engine starts afresh, so the texture manager forgets its binding.
inline void begin_target() {
    if (CTextureMng* tm = CSharedInstance<CTextureMng>::Existing()) tm->Unbind();
    alignas(16) static uint8_t list[0x40000];
    gu::Init();
    gu::Start(gu::kDirect, list, sizeof list);
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::DepthBuffer(reinterpret_cast<void*>(uintptr_t{0x88000}), 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::ClearColor(0);
    gu::ClearDepth(0);
    gu::Clear(gu::kColorBufferBit | gu::kDepthBufferBit);
}

// The pixel of buffer A (5551 expanded to 8888).
inline uint32_t pixel(int x, int y) { return console::test::edram_pixel_rgba(0, x, y); }

// What an opaque 8888 colour reads back as from a 5551 target.
inline uint32_t as5551(uint32_t c) {
    auto ch = [](uint32_t v) { v >>= 3; return (v << 3) | (v >> 2); };
    const uint32_t r = ch(c & 0xFF), g = ch((c >> 8) & 0xFF), b = ch((c >> 16) & 0xFF);
    return r | g << 8 | b << 16 | ((c >> 24) >= 0x80 ? 0xFF000000u : 0u);
}

}  // namespace gtest_support
