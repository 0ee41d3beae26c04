// .MES message files: the input is a message file in the asset pack beside the
// two font pages. It is loaded into a fixed and an on-demand slot; every
// message (up to 64) is measured whole and by line, its lines counted, and
// drawn wrapped, unwrapped and in each alignment, for the upright and the
// rotated display, then the sprite manager's records are drawn.
#include <cstdint>
#include <vector>

#include "fuzz/shell/shell_fuzz_draw.h"
#include "fuzz/support/console_session.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/platform/util/singleton.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/disc_messages.h"
#include "tools/testdisc/pack_writer.h"

namespace {

constexpr int32_t kMaxMessages = 64;

void exercise(CMessageManager& mm, CSpriteMng& sm, int32_t slot) {
    if (slot < 0) return;
    const int32_t count = mm.MessageCount(slot);
    for (int32_t i = -1; i <= count && i < kMaxMessages; ++i) {
        int32_t w = 0, h = 0;
        mm.Measure(slot, i, &w, &h, -1);
        const int32_t lines = mm.CountLines(slot, i);
        for (int32_t line = 1; line <= lines + 1 && line <= 8; ++line) mm.Measure(slot, i, &w, &h, line);
        for (const int32_t mode : {kMesDisplayNormal, kMesDisplayRotated}) {
            mm.display_mode = mode;
            mm.Draw(slot, i, 10, 20, 0, 3, 0xFFFFFFFF, 0);
            mm.Draw(slot, i, 10, 20, 120, 3, 0xFFFFFFFF, 0);
            for (int32_t alignment = 0; alignment < 3; ++alignment)
                mm.DrawAligned(slot, i, 240, 100, 3, 0xFFFFFFFF, 0, alignment);
        }
        // The records written go to the engine now and then, so the buffer
        // does not fill and every kind of record is drawn.
        fuzz::begin_target();
        sm.DrawAll();
        sm.ResetTags();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<testdisc::PackMember> fonts = {
        {"DATA/MESSAGE/USA/FONT0.AIM", testdisc::font_aim(0)},
        {"DATA/MESSAGE/USA/FONT1.AIM", testdisc::font_aim(1)},
    };
    std::vector<testdisc::PackMember> members = fonts;
    members.push_back({"DATA/MESSAGE/USA/FUZZ.MES", std::vector<uint8_t>(data, data + size)});
    const std::vector<uint8_t> pack = testdisc::build_pack(members).bytes;
    harness::write_file(fuzz::session_config().disc_dir + "/DATA.DPC", pack.data(), pack.size());
    fuzz::run_in_console([&] {
        harness::pack_open_fresh();
        CSharedRef<CSpriteMng> sm;
        CSharedRef<CMessageManager> mm;
        mm->LoadFonts();
        mm->FixLoad(0, "FUZZ.MES");
        exercise(*mm, *sm, mm->MessageCount(0) > 0 ? 0 : -1);
        const int32_t slot = mm->Load("FUZZ.MES");
        mm->SetScale(1.5f);
        mm->SetLineSpacing(2.0f);
        exercise(*mm, *sm, slot);
        mm->ReleaseAll();
    });
    return 0;
}
