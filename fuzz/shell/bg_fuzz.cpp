// .BG pictures: the input is a picture file (placement, then an AIM image).
// Sprites are made of it from the asset pack and from memory, for the upright
// and the rotated display, drawn with the sprite's own linear filter and with
// the nearest texel, and released.
#include <cstdint>
#include <vector>

#include "fuzz/shell/shell_fuzz_draw.h"
#include "fuzz/support/console_session.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/util/singleton.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/pack_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> picture(data, data + size);
    const std::vector<uint8_t> pack = testdisc::build_pack({{"DATA/TEST/FUZZ.BG", picture}}).bytes;
    harness::write_file(fuzz::session_config().disc_dir + "/DATA.DPC", pack.data(), pack.size());
    fuzz::run_in_console([&] {
        harness::pack_open_fresh();
        CSharedRef<CSpriteMng> m;
        std::vector<uint8_t> copy(picture);  // exactly the input's size
        const int32_t made[] = {m->CreateSprite("DATA/TEST/FUZZ.BG", 0),
                                m->CreateSpriteFromMemory(copy.data(), copy.size(), 1)};
        fuzz::begin_target();
        m->DrawAll();
        for (const int32_t s : made) {
            if (s < 0) continue;
            CSprSprite* sp = m->Sprite(s);
            sp->prim.head.min_filter = sp->prim.head.mag_filter = kSprFilterNearest;
        }
        fuzz::begin_target();
        m->DrawAll();
        m->ReleaseSprite(kSprSprites);
    });
    return 0;
}
