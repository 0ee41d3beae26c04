// TALLOWMERE's checkpoint record from the memory stick: Restore of any 120
// bytes leaves every value that indexes the program's tables in range, and a
// store of the restored state restores to the same state.
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/tallowmere_fuzz.h"
#include "games/tallowmere/interfaces/save_block.h"
#include "games/tallowmere/program/records/player_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallowmere;
    using fuzz_tallowmere::require;
    fuzz_tallowmere::interface_once();
    std::unique_ptr<CSaveBlockImpl> block(static_cast<CSaveBlockImpl*>(game_save_block_create()));
    block->Init();
    std::memcpy(block->Bytes(), data, size < 120 ? size : 120);

    require(block->Restore() == 0);
    const uint16_t p = kPlayerRecord1;
    require(a5_b(kStage) < kStages);
    require(a5_b(kStartParameter) <= 3);
    for (int c = 0; c < kClasses; ++c) require(a5_b(class_record(c)) <= kLastLevel);
    require(a5_b(p + pr::kLevel) <= kLastLevel);
    require(a5_b(p + pr::kWeapon) <= kLastEquipment && a5_b(p + pr::kArmour) <= kLastEquipment);
    require((a5_b(p + pr::kClass) & 15) < kClasses);
    require(a5_b(p + pr::kLives) <= kMaxLives);
    require(a5_rw(p + pr::kVitality) <= a5_rw(p + pr::kMaxVitality));
    require(game_options.difficulty <= 7 && game_options.option1 <= 7 && game_options.bonus_lives <= 2);

    const std::vector<uint8_t> restored(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
    require(block->Store() == 120);
    require(block->Restore() == 0);
    require(std::memcmp(restored.data(), M68kWorkRam, kM68kImageBytes) == 0);
    return 0;
}
