#include "shell/save/save_content.h"

#include <algorithm>
#include <cstring>

#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checksum16.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"

namespace {

constexpr int32_t kSceneMemoryStick = 17;
constexpr int32_t kStatusSaved = kSaveTell | kSaveMsgSaved;
constexpr int32_t kStatusLoaded = kSaveTell | kSaveMsgLoaded;
constexpr int32_t kStatusDeleted = kSaveTell | kSaveMsgDeleted;
constexpr int32_t kStatusSaveFailed = kSaveTell | kSaveMsgSaveFailed;
constexpr int32_t kStatusLoadFailed = kSaveTell | kSaveMsgLoadFailed;
constexpr int32_t kStatusDeleteFailed = kSaveTell | kSaveMsgDeleteFailed;

// The column of each title's custom option row that holds the game's
// save-status answer instead of the stored value.
constexpr int kSpecialColumn[kCheckpointTitles] = {2, 1, 1, 2, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 3, 3, 2};

SaveContentSceneRequest g_scene_request = nullptr;
SaveContentOptionCheck g_option_check = nullptr;

constexpr int32_t kLevelCustom = 2;
bool level_in_range(int32_t level) { return level >= 0 && level <= kLevelCustom; }

SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

CSharedRef<CPowerControl>& power() {
    static CSharedRef<CPowerControl> ref;
    return ref;
}

CSharedRef<CSaveContent>& content() {
    static CSharedRef<CSaveContent> ref;
    return ref;
}

void power_unlock() { power()->PowerUnLock(); }

}  // namespace

CSaveContent::CSaveContent() = default;

CSaveContent::~CSaveContent() { Release(); }

void CSaveContent::Release() {
    if (block != nullptr) block->Release();
    block = nullptr;
    delete[] savedCopy;
    savedCopy = nullptr;
}

void CSaveContent::Clear() {
    Release();
    std::memset(header, 0, sizeof header);
    state = kContentIdle;
    busy = changed = stickChanged = 0;
    result = 0;
    resumeLevel = kResumeNotRun;
    loadedBytes_ = 0;
}

CSaveBlock* CSaveContent::EnsureBlock() {
    if (block == nullptr) {
        block = game_save_block_create();
        if (block != nullptr) block->Init();
    }
    return block;
}

int32_t CSaveContent::Title() const { return system_data()->GetTitleIndex(); }

int32_t CSaveContent::BlockSize() const {
    if (block == nullptr || block->Bytes() == nullptr) return 0;
    return std::max<int32_t>(block->Size(), 0);
}

void CSaveContent::LoadImage(const uint8_t* image) {
    EnsureBlock();
    busy = 0;
    changed = 0;
    checkpoint_set_total(header, 0);
    for (int i = 0; i < kCheckpointTitles; ++i) checkpoint_set_record(header, i, CheckpointRecord{});
    // A header whose total or records point outside the image is taken as no
    // checkpoint at all, so nothing later reads or writes past the block.
    if (!checkpoint_image_whole(image, kCheckpointBlockSize, false)) {
        std::memset(header, 0, sizeof header);
        return;
    }
    std::memcpy(header, image, kCheckpointHeaderSize);
    const CheckpointRecord r = checkpoint_record(header, Title());
    const int32_t size = BlockSize();
    if (r.used == 1 && size > 0 && r.size == size) std::memcpy(block->Bytes(), image + r.offset, size);
}

void CSaveContent::KeepSavedCopy() {
    const int32_t size = BlockSize();
    if (TitleSlotUsed() && size > 0) {
        if (savedCopy == nullptr) savedCopy = new uint8_t[size];
        std::memcpy(savedCopy, block->Bytes(), size);
    } else {
        delete[] savedCopy;
        savedCopy = nullptr;
    }
    result = 0;
}

void CSaveContent::CommitSavedCopy() {
    if (savedCopy == nullptr) {
        MarkSlotUnused();
        return;
    }
    const int t = Title();
    CheckpointRecord r = checkpoint_record(header, t);
    r.used = 1;
    checkpoint_set_record(header, t, r);
    if (BlockSize() > 0) std::memcpy(block->Bytes(), savedCopy, BlockSize());
    WriteSlot();
}

void CSaveContent::WriteSlot() {
    std::memcpy(CheckpointBlock, header, kCheckpointHeaderSize);
    const CheckpointRecord r = checkpoint_record(header, Title());
    const int32_t size = BlockSize();
    const int32_t total = checkpoint_total(header);
    // The block goes to its place only when the record says it has one of
    // this size inside the file.
    if (size > 0 && r.size == size && total <= static_cast<int32_t>(kCheckpointFileMax) &&
        checkpoint_record_inside(r, total))
        std::memcpy(CheckpointBlock + r.offset, block->Bytes(), size);
    checkpoint_refresh_checksum(CheckpointBlock);
    std::memcpy(header + kCheckpointChecksumOffset, CheckpointBlock + kCheckpointChecksumOffset, 2);
}

bool CSaveContent::BuildImage() {
    if (EnsureBlock() != nullptr) block->Store();
    CSystemData& sd = *system_data();
    const int t = Title();
    const int32_t size = BlockSize();
    // The new header is made aside: when this title's block finds no room,
    // the header and the CheckpointBlock stay as they were.
    uint8_t next[kCheckpointHeaderSize];
    std::memcpy(next, header, sizeof next);
    int32_t total = static_cast<int32_t>(kCheckpointHeaderSize);
    uint8_t* p = SaveDataBuffer;
    for (int i = 0; i < kCheckpointTitles; ++i) {
        CheckpointRecord r = checkpoint_record(next, i);
        if (i == t) {
            r.used = 1;
            r.size = size;
            r.level = static_cast<uint8_t>(settings_game_level());
            if (sd.gameLevel == 2)
                for (int j = 0; j < kCheckpointRowValues; ++j)
                    checkpoint_set_row_value(next, i, j, sd.customOptions[t][j]);
        }
        // Another title's block that would not fit the file, or whose old
        // place lies outside the block, is dropped rather than read or
        // written past it; this title's block that would not fit fails the
        // image.
        const bool fits = total + static_cast<int64_t>(r.size) <= static_cast<int64_t>(kCheckpointFileMax);
        if (i == t && !fits) return false;
        const bool readable = i == t || checkpoint_record_inside(r, kCheckpointFileMax);
        if (r.size < 0 || !fits || !readable) {
            r.used = 0;
            r.size = 0;
        }
        if (r.size > 0) {
            if (i == t) std::memcpy(p, block->Bytes(), r.size);
            else std::memcpy(p, CheckpointBlock + r.offset, r.size);
        }
        r.offset = total;
        checkpoint_set_record(next, i, r);
        total += r.size;
        p += r.size;
    }
    checkpoint_set_total(next, total);
    const uint32_t blocks = static_cast<uint32_t>(total) - kCheckpointHeaderSize;
    checkpoint_set_checksum(next, checksum16(SaveDataBuffer, blocks));
    std::memcpy(header, next, kCheckpointHeaderSize);
    std::memcpy(CheckpointBlock, header, kCheckpointHeaderSize);
    std::memcpy(CheckpointBlock + kCheckpointHeaderSize, SaveDataBuffer, blocks);
    std::memset(CheckpointBlock + total, 0, kCheckpointFileMax - total);
    return true;
}

int32_t CSaveContent::StartSave() {
    EnsureBlock();
    // A file with no room left for this title's block is not written: the
    // save fails as one without space, and the previous file stands.
    if (!BuildImage()) result = kSaveResultNoSpace;
    if (ms_stick_flag()) result = -1;
    if (result != 0) return 0;
    state = kContentVerifying;
    checkpoint_load_prepare();
    busy = 1;
    return 1;
}

int32_t CSaveContent::StartLoad() {
    EnsureBlock();
    checkpoint_load_prepare();
    busy = 1;
    if (state != kContentLoadingKept) state = kContentLoading;
    return 1;
}

void CSaveContent::StartDelete() {
    for (int i = 0; i < kCheckpointTitles; ++i) {
        CheckpointRecord r = checkpoint_record(header, i);
        r.used = 0;
        checkpoint_set_record(header, i, r);
    }
    checkpoint_set_total(header, 0);
    checkpoint_load_prepare();
    state = kContentDeleting;
    busy = 1;
}

int32_t CSaveContent::RequestType() const {
    switch (state) {
        case kContentSaving: return 1;
        case kContentLoading: case kContentLoadingKept: case kContentVerifying: return 0;
        case kContentDeleting: return 9;
        default: return kSaveOpNone;
    }
}

void CSaveContent::Update() {
    if (result != 0 && utility_dialog_active() == 0) {
        power_unlock();
        if (g_scene_request != nullptr) g_scene_request(kSceneMemoryStick);
    }
    if (state == kContentIdle) return;
    const int32_t status = savedata_status();
    switch (state) {
        case kContentSaving:
            if (status == kStatusSaved) {
                FinishSave();
                KeepSavedCopy();
                state = kContentIdle;
            } else if (status == kStatusSaveFailed) {
                FinishSave();
                state = kContentIdle;
            } else if (status == 0) {
                checkpoint_save_prepare();
                savedata_set_operation(1);
                if (savedata_start() != 0) {
                    FinishSave();
                    state = kContentIdle;
                }
            }
            return;
        case kContentLoading:
        case kContentLoadingKept:
            if (status == kStatusLoaded || status == kStatusLoadFailed) {
                // The file read is kept in the SaveDataBuffer when it fits.
                uint32_t count = 0;
                const uint8_t* data = savedata_get_data(&count);
                loadedBytes_ = 0;
                if (status == kStatusLoaded && count <= kSaveDataBufferSize) {
                    std::memcpy(SaveDataBuffer, data, count);
                    loadedBytes_ = count;
                }
                FinishLoad();
            }
            return;
        case kContentDeleting:
            if (status == kStatusDeleted || status == kStatusDeleteFailed) {
                FinishDelete();
                state = kContentIdle;
            }
            return;
        case kContentVerifying:
            if (ms_stick_flag()) {
                FinishSave();
                ms_stick_watch_off();
                stickChanged = 1;
            }
            // A stick with no checkpoint file yet holds nothing a save could
            // lose: the save goes on and makes the file, as the interactive
            // save flow goes on past no data (else the first automatic save
            // on every new stick would fail and hold the game in the
            // memory-stick scene). Any other load error (no stick, broken
            // data, a stick changed meanwhile) fails the save, which keeps the
            // file and asks for the memory-stick scene.
            if (status == kStatusLoaded ||
                (status == kStatusLoadFailed && savedata_result() == kSaveResultNoData && !stickChanged)) {
                state = kContentSaving;
            } else if (status == kStatusLoadFailed) {
                FinishSave();
                state = kContentIdle;
            }
            if (state != kContentVerifying && stickChanged) {
                stickChanged = 0;
                state = kContentIdle;
                result = -1;
                ms_stick_watch_on();
            }
            return;
        default:
            state = kContentIdle;
            return;
    }
}

void CSaveContent::FinishSave() {
    busy = 0;
    result = savedata_result();
    power_unlock();
}

void CSaveContent::FinishLoad() {
    busy = 0;
    if (savedata_result() == 0 && checkpoint_image_whole(SaveDataBuffer, std::min<uint32_t>(loadedBytes_, kCheckpointFileMax), true)) {
        std::memcpy(header, SaveDataBuffer, kCheckpointHeaderSize);
        const CheckpointRecord r = checkpoint_record(header, Title());
        const int32_t size = BlockSize();
        if (r.used == 1 && size > 0 && r.size == size) std::memcpy(block->Bytes(), SaveDataBuffer + r.offset, size);
    }
    loadedBytes_ = 0;
    state = kContentIdle;
    power_unlock();
}

void CSaveContent::FinishDelete() {
    busy = 0;
    power_unlock();
}

void CSaveContent::MarkSlotUnused() {
    const int t = Title();
    CheckpointRecord r = checkpoint_record(header, t);
    r.used = 0;
    checkpoint_set_record(header, t, r);
}

uint8_t CSaveContent::TitleSlotUsed() const { return checkpoint_record(header, Title()).used; }

void CSaveContent::Process() {
    changed = 1;
    if (resumeLevel != kResumeNotRun) return;
    resumeLevel = settings_game_level();
    const int t = Title();
    settings_store_from_game();
    // The record's level byte and the option row lie outside the file's
    // checksum, so each is checked before it is applied: a level out of range
    // keeps the level in force, a value out of range the system data's value.
    const int32_t level = checkpoint_record(header, t).level;
    if (level_in_range(level)) settings_set_game_level(level);
    settings_apply_to_game();
    if (settings_game_level() == kLevelCustom && t >= 0 && t < kCheckpointTitles) {
        CSystemData& sd = *system_data();
        for (int j = 0; j < kCheckpointRowValues; ++j) {
            if (j == kSpecialColumn[t]) {
                sd.customOptions[t][j] = settings_save_status();
                continue;
            }
            const int32_t value = checkpoint_row_value(header, t, j);
            if (g_option_check == nullptr || g_option_check(j, value)) sd.customOptions[t][j] = value;
        }
    }
    if (EnsureBlock() != nullptr) block->Apply();
}

void CSaveContent::ResetMode() {
    changed = 0;
    resumeLevel = kResumeNotRun;
}

int32_t CSaveContent::StoreBlock() { return EnsureBlock() != nullptr ? block->Store() : 0; }
int32_t CSaveContent::LoadBlock() { return EnsureBlock() != nullptr ? block->Restore() : 0; }

// ---- Global entries -----------------------------------------------------------------

void save_content_set_scene_request(SaveContentSceneRequest request) { g_scene_request = request; }
void save_content_set_option_check(SaveContentOptionCheck check) { g_option_check = check; }

void save_content_store_to_checkpoint() { content()->WriteSlot(); }
void save_content_load_from_checkpoint() { content()->LoadImage(CheckpointBlock); }
void save_content_update() { content()->Update(); }

void save_content_process() { content()->Process(); }
int32_t save_content_is_dirty() { return content()->changed != 0 ? 1 : 0; }
void save_content_clear() { content()->ClearDirty(); }
int32_t save_content_block_query() { return content()->StoreBlock(); }
int32_t save_content_restore_block() { return content()->LoadBlock(); }
void save_content_release() { content()->Release(); }

void save_content_reset() {
    if (CSaveContent* c = CSharedInstance<CSaveContent>::Existing()) c->Clear();
    g_scene_request = nullptr;
    g_option_check = nullptr;
}
