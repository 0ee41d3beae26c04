// MIRA2's saved records straight into the game: the input's first 868 bytes
// are the module's settings region (GameSettings and the option record), the
// next 104 a checkpoint block (a short input is padded with zeros). With a
// SaveImage of main's defaults in place, LoadSettings and the block's Restore,
// Apply and Revert run; whatever the bytes, every option byte, key word,
// volume and score table the game takes, and every field the checkpoint
// restores, lies inside the game's ranges.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/shell/option_record.h"
#include "games/mira2/shell/save_block.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "fuzz/support/require.h"

namespace {

void image_in_range(const mira2::SaveImage& image) {
    require(image.game_level < mira2::kGameLevels, "level");
    require(image.join_switch <= 1 && image.vibration <= 1, "switches");
    require(image.display_mode <= 2, "display mode");
    require((image.flags & 0x7E) == 0, "flags");
    require(image.highest_stage < mira2::kStages, "highest stage");
    for (const auto& keys : image.keys)
        for (uint32_t k : keys) require(mira2::key_code_valid(static_cast<int32_t>(k)), "key word");
    require(image.music_volume <= 8 && image.effect_volume <= 8, "volumes");
    require(mira2::score_table_valid(image.high_scores), "score table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t input[sizeof(mira2::ModuleSettingsArea) + 104] = {};
    std::memcpy(input, data, std::min(size, sizeof input));
    fuzz::run_in_console([&] {
        mira2::SaveImage image{};
        mira2::save_image_defaults(image);
        mira2::save_image = &image;
        game_interface_attach();
        std::memcpy(&mira2::module_area(), input, sizeof(mira2::ModuleSettingsArea));
        settings_apply_to_game();
        image_in_range(image);
        require(mira2::module_area().record.effect_volume == 4, "effect volume after a load");
        for (const auto& table : mira2::module_area().record.tables)
            require(mira2::score_table_valid(table), "a saved table left damaged");

        CSaveBlock* block = game_save_block_create();
        require(block != nullptr, "no block");
        block->Init();
        require(block->Size() == 104, "block size");
        std::memcpy(block->Bytes(), input + sizeof(mira2::ModuleSettingsArea), 104);
        block->Restore();
        const mira2::PlayerState& p = mira2::game_state.players[0];
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&p);
        require(mira2::game_state.flow.stage_number < mira2::kStages, "stage");
        require(b[mira2::kPlayerMaxHealth] >= 32 && b[mira2::kPlayerMaxHealth] <= 48, "max health");
        require(b[mira2::kPlayerHealth] <= b[mira2::kPlayerMaxHealth], "health");
        require(b[mira2::kPlayerWeaponType] < 4 && b[mira2::kPlayerSpeedClass] < 4, "weapon type, speed");
        require(b[mira2::kPlayerWeaponLevel] < 10 && b[mira2::kPlayerIndex] < 3, "weapon level, index");
        require((b[mira2::kPlayerCrashCount] & 15) <= 9 && (b[mira2::kPlayerCrashCount] >> 4) <= 9, "crashes");
        for (int i = 0; i < 8; ++i)
            require(mira2::game_state.scores.score[0][i] <= 9 && mira2::game_state.scores.rank_score[0][i] <= 9,
                    "score digits");
        image_in_range(image);
        SystemDataRef sd;
        for (int32_t index : {31, 32, 33})
            require(sd->CheatSwitch(index) == 0 || sd->cheatUnlocks[static_cast<size_t>(index)] != 0, "cheat");
        const uint8_t level = image.game_level;
        block->Apply();
        image_in_range(image);
        block->Revert();
        require(image.game_level == level, "revert");
        block->Release();
        game_interface_detach();
        mira2::save_image = nullptr;
    });
    return 0;
}
