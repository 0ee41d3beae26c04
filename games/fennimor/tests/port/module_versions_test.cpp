// The module's versions of shell members run in place of the shell's weak
// defaults: the link holds the module's strong definitions, and each does
// what the module's form does where it differs from the shell's (the scene
// manager's eleven cached scenes and no lobby, the end-of-play save scene's
// hand-over, the voice start at full volume, the picture's crop).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "games/fennimor/port/sound.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/save/scenes/result_save_scene.h"
#include "shell/shell_reset.h"
#include "testing/harness/program_symbols.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

TEST(FennimorModuleVersions, TheModulesDefinitionsAreTheOnesLinked) {
    const std::string symbols = harness::program_symbols();
    ASSERT_FALSE(symbols.empty()) << "nm could not be run";
    for (const char* name : {
             "shell_system_update()",
             "CPauseMenuScene::PlainLeave()",
             "CResultSaveScene::HandOver()",
             "CResultScene::Dismiss()",
             "CSceneManager::CacheSlot(int)",
             "CMessageManager::DrawAligned(int, int, int, int, int, unsigned int, int, int)",
             "psx_pad_update()",
             "psx_pad_convert(int)",
             "psx_voice_key_on(int, int, int, int, int, int, int, int)",
             "psx_draw_poly_ft4(void const*, int, int)",
             "psx_draw_sprite(void const*, int, int)",
             "psx_screen_crop(int, int*, int*, int*, int*)",
             "psx_frame_compose(int, int, int)",
             "psx_clut_id",
             "psx_prim_init_poly_ft4",
             "psx_gs_sort_sprite",
             "psx_gs_sort_sprite_flip",
             "psx_gs_sort_tiled_bg",
         }) {
        EXPECT_EQ(harness::symbol_type(symbols, name), 'T') << name << ": the module's strong definition, not the shell's weak default (W)";
    }
}

// The shell's palette loads store at the module's identifiers: rows from 480
// on, twenty palettes a row, each colour but 0 marked opaque.
TEST(FennimorModuleVersions, ThePaletteLoadsStoreAtTheModulesIdentifiers) {
    in_console([] {
        // The rows the loads write, kept to be put back.
        uint16_t kept[56][16];
        for (uint32_t row = 0; row < 56; ++row) std::memcpy(kept[row], psx_clut_row(row), sizeof kept[row]);
        uint16_t colours[256];
        for (int i = 0; i < 256; ++i) colours[i] = static_cast<uint16_t>(i);
        EXPECT_EQ(psx_load_clut16(colours, 32, 481), 22);
        EXPECT_EQ(psx_clut_row(22)[0], 0) << "colour 0 stays clear";
        EXPECT_EQ(psx_clut_row(22)[5], 0x8005);
        EXPECT_EQ(psx_load_clut256(colours, 0, 482), 40);
        EXPECT_EQ(psx_clut_row(55)[15], 0x8000 | 255) << "the 16th palette of the load";
        EXPECT_EQ(psx_load_clut16(colours, 0, 479), 0xFFFF) << "above row 480: no palette";
        for (uint32_t row = 0; row < 56; ++row) std::memcpy(psx_clut_row(row), kept[row], sizeof kept[row]);
    });
}

TEST(FennimorModuleVersions, TheSceneManagerCachesElevenScenesAndNoLobby) {
    in_console([] {
        scene_manager_reset();
        CSharedRef<CSceneManager> m;
        std::set<CScene**> slots;
        for (int32_t id = 0; id < kSceneIdCount; ++id) {
            CScene** slot = m->CacheSlot(id);
            if (id == kSceneLobby) {
                EXPECT_EQ(slot, nullptr);
                continue;
            }
            ASSERT_NE(slot, nullptr) << id;
            slots.insert(slot);
            // The ids of one class share its slot.
            if (id > 0 && scene_class_of(id) == scene_class_of(id - 1)) {
                EXPECT_EQ(slot, m->CacheSlot(id - 1)) << id;
            }
        }
        EXPECT_EQ(slots.size(), 11u);
        // Even with a factory in its row the lobby is never created.
        static int made = 0;
        made = 0;
        const SceneFactory kept = scene_factory_set(kSceneLobby, [](int32_t) -> CScene* {
            ++made;
            return nullptr;
        });
        scene_request(kSceneLobby);
        scene_update();
        scene_factory_set(kSceneLobby, kept);
        EXPECT_EQ(made, 0);
        EXPECT_FALSE(m->IsOpen(kSceneLobby));
        EXPECT_EQ(m->Top(), -1);
    });
}

TEST(FennimorModuleVersions, TheEndOfPlaySaveHandsOverToTheResultsOrTheSave) {
    struct Case {
        const char* name;
        int32_t result, auto_save;
        int32_t scene;
    };
    const Case cases[] = {
        {"no checkpoint saved: the results", 0, 1, kSceneResult},
        {"saved, the automatic save on: the save scene", 1, 1, kSceneSaveFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            scene_manager_reset();
            settings_set_auto_save(c.auto_save);
            CResultSaveScene scene;
            scene.result = c.result;
            scene.HandOver();
            EXPECT_EQ(queued_scenes(), std::vector<int32_t>{c.scene});
        });
    }
}

TEST(FennimorModuleVersions, AToneStartsAtFullVolumeWhateverTheLevelsAsked) {
    in_console([] {
        sound_init();
        ASSERT_GE(sound_bank, 0);
        auto volume = [](int left, int right, bool module) {
            if (module) psx_voice_key_on(0, sound_bank, 0, 0, 60, 0, left, right);
            else psx_voice_key_on_levels(0, sound_bank, 0, 0, 60, 0, left, right);
            return se_output_volume();
        };
        const int full = volume(127, 127, false);
        EXPECT_LT(volume(20, 20, false), full);  // the levels would lower it
        EXPECT_EQ(volume(20, 20, true), full);
    });
}

TEST(FennimorModuleVersions, ThePictureIsCroppedByItsOwnMargins) {
    struct Case {
        int32_t mode;
        int32_t left, top, right, bottom;
    };
    // Display mode 1 shows the frame uncropped: the margins stay as given.
    for (const Case& c : {Case{0, 0, 13, 2, 4}, Case{2, 0, 13, 2, 4}, Case{1, -1, -1, -1, -1}}) {
        int32_t left = -1, top = -1, right = -1, bottom = -1;
        psx_screen_crop(c.mode, &left, &top, &right, &bottom);
        EXPECT_EQ(left, c.left) << c.mode;
        EXPECT_EQ(top, c.top) << c.mode;
        EXPECT_EQ(right, c.right) << c.mode;
        EXPECT_EQ(bottom, c.bottom) << c.mode;
    }
}

}  // namespace
