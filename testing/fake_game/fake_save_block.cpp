// The fake module's save block.
//
// Save block bytes: 0..3 and 4..7 the two players' scores, 8 stage, 9 lives,
// 10 difficulty, 11 in-play flag, 12 and 13 cheat switches 50 and 51, 14..15 0,
// 16..87 the play recorder's play record (the play resumed from a checkpoint
// goes on with its time, presses and events).
#include <algorithm>
#include <cstring>
#include <new>

#include "shell/save/play_recorder.h"
#include "shell/save/save_block.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {
namespace {

constexpr int32_t kPlayRecordOffset = 16;
static_assert(kPlayRecordOffset + static_cast<int32_t>(kPlayRecordSize) == kSaveBlockSize);

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The two switches go back through the unlock set, copied out whole.
void store_switches(const uint8_t* from) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < 2; ++i)
        if (kCheatSwitches[i] < set.cheatSwitches.Count()) set.cheatSwitches[kCheatSwitches[i]] = from[i];
    sd->StoreUnlockSet(set);
}

class CFakeSaveBlock : public CSaveBlock {
public:
    ~CFakeSaveBlock() override { delete[] bytes; }
    void Init() override {
        log_call("Init");
        size = kSaveBlockSize;
        if (bytes == nullptr) bytes = new uint8_t[kSaveBlockSize]();
    }
    int32_t Store() override {
        log_call("Store");
        if (bytes == nullptr) return 0;
        Game& g = game();
        put32(bytes + 0, g.playerScore[0]);
        put32(bytes + 4, g.playerScore[1]);
        bytes[8] = static_cast<uint8_t>(g.stage);
        bytes[9] = static_cast<uint8_t>(g.lives);
        bytes[10] = static_cast<uint8_t>(g.difficulty);
        bytes[11] = static_cast<uint8_t>(g.inPlay);
        SystemDataRef sd;
        for (int i = 0; i < 2; ++i) bytes[12 + i] = sd->CheatSwitch(kCheatSwitches[i]);
        bytes[14] = bytes[15] = 0;
        PlayRecorderRef recorder;
        recorder->SaveState(bytes + kPlayRecordOffset);
        return size;
    }
    int32_t Restore() override {
        log_call("Restore");
        if (bytes == nullptr) return 0;
        Game& g = game();
        g.playerScore[0] = get32(bytes + 0);
        g.playerScore[1] = get32(bytes + 4);
        g.stage = bytes[8];
        g.lives = std::min<int32_t>(bytes[9], 4);
        g.difficulty = std::min<int32_t>(bytes[10], 3);
        g.inPlay = bytes[11] != 0 ? 1 : 0;
        store_switches(bytes + 12);
        PlayRecorderRef recorder;
        recorder->LoadState(bytes + kPlayRecordOffset);
        return size;
    }
    // Lives and difficulty hold before play; the overwritten values are kept.
    void Apply() override {
        log_call("Apply");
        if (bytes == nullptr) return;
        spare[0] = static_cast<uint8_t>(game().lives);
        spare[1] = static_cast<uint8_t>(game().difficulty);
        game().lives = std::min<int32_t>(bytes[9], 4);
        game().difficulty = std::min<int32_t>(bytes[10], 3);
        store_switches(bytes + 12);
    }
    void Revert() override {
        log_call("Revert");
        game().lives = spare[0];
        game().difficulty = spare[1];
    }
    void Release() override {
        log_call("Release");
        delete[] bytes;
        bytes = nullptr;
        size = 0;
        delete this;
    }
};

}  // namespace
}  // namespace fake_game

CSaveBlock* game_save_block_create() { return new (std::nothrow) fake_game::CFakeSaveBlock(); }
