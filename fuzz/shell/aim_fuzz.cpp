// AIM images: the input is an image file. It is loaded from memory (the sized
// load, as a module hands over an image it read) and from the asset pack into
// an on-demand and a fixed slot, then bound and drawn with both filters, uploaded to video memory, drawn
// from there, and restored.
#include <cstdint>
#include <vector>

#include "fuzz/shell/shell_fuzz_draw.h"
#include "fuzz/support/console_session.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/pack_writer.h"

namespace {

void draw_and_upload(CTextureMng& tm, int32_t slot) {
    if (slot < 0) return;
    int32_t w = 0, h = 0;
    tm.GetImageSize(slot, &w, &h);
    for (const bool linear : {true, false}) {
        fuzz::begin_target();
        tm.Bind(slot);
        fuzz::draw_slot(slot, w, h, linear);
    }
    if (tm.Upload(slot)) {
        fuzz::begin_target();
        fuzz::draw_slot(slot, w, h, true);
    }
    tm.Restore(slot);
    fuzz::begin_target();
    fuzz::draw_slot(slot, w, h, true);
    tm.Release(slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> image(data, data + size);
    const std::vector<uint8_t> pack = testdisc::build_pack({{"DATA/FUZZ.AIM", image}}).bytes;
    harness::write_file(fuzz::session_config().disc_dir + "/DATA.DPC", pack.data(), pack.size());
    fuzz::run_in_console([&] {
        harness::pack_open_fresh();
        CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
        // A copy the size of the input, so that a read past it is seen.
        std::vector<uint8_t> copy(image);
        draw_and_upload(tm, tm.LoadFromMemory(copy.data(), copy.size()));
        draw_and_upload(tm, tm.Load("DATA/FUZZ.AIM"));
        tm.FixLoad(kTexWindow, "DATA/FUZZ.AIM");
        if (tm.Slot(kTexWindow)->format != -1) draw_and_upload(tm, kTexWindow);
        CSharedInstance<CTextureMng>::Release();
    });
    return 0;
}
