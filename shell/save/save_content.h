// The save content: the checkpoint file's header in memory (19 title records,
// the custom option rows, total length, checksum), the module's game save
// block and the state of the running checkpoint operation (save, load, delete
// through the save-data utility). The file's layout is in checkpoint_file.h.
//
// One instance per module, shared through CSharedRef<CSaveContent> (the
// global entries at the end reach it too). Main thread only.
#pragma once
#include <cstdint>

#include "shell/save/checkpoint_file.h"
#include "shell/save/save_block.h"

// `state` values.
constexpr int32_t kContentIdle = 0;
constexpr int32_t kContentSaving = 1;
constexpr int32_t kContentLoading = 2;
constexpr int32_t kContentLoadingKept = 3;
constexpr int32_t kContentDeleting = 4;
constexpr int32_t kContentVerifying = 5;
// `resumeLevel` until Process has run.
constexpr int32_t kResumeNotRun = 3;

class CSaveContent {
public:
    CSaveContent();
    virtual ~CSaveContent();
    CSaveContent(const CSaveContent&) = delete;
    CSaveContent& operator=(const CSaveContent&) = delete;

    // The block and the saved copy given back.
    void Release();
    // At start-up, from the CheckpointBlock: takes the header and, when this
    // title's record holds a block of this module's size, the block's bytes.
    // An image whose total length or records do not fit the 4096 bytes is not
    // taken: the header stays empty.
    void LoadImage(const uint8_t* image);
    void KeepSavedCopy();
    void CommitSavedCopy();
    // The header and this title's block into the CheckpointBlock, with its
    // checksum made to match.
    void WriteSlot();
    // The new checkpoint image (this title's block stored and packed with
    // the other titles' blocks) into the header and the CheckpointBlock.
    // False when this title's block finds no room in the 4096 bytes: header
    // and CheckpointBlock stay as they were.
    bool BuildImage();
    // 1 when a save has begun (the stick is verified first), 0 when declined
    // (an earlier failure not cleared, a newly inserted stick, or no room
    // for the block: `result` says which).
    int32_t StartSave();
    int32_t StartLoad();
    void StartDelete();
    // The save-data utility operation the current state needs (12: none).
    int32_t RequestType() const;
    // Once a frame.
    void Update();
    void FinishSave();
    // Takes the file read into the SaveDataBuffer when it holds together and
    // its checksum matches; otherwise header and block stay as they were.
    void FinishLoad();
    void FinishDelete();
    void MarkSlotUnused();
    uint8_t TitleSlotUsed() const;
    uint8_t* DirtyFlag() { return &changed; }
    void ClearDirty() { changed = 0; }
    // Resumes this title's checkpoint (its game level, its custom options,
    // the block's Apply); the work runs once until ResetMode. The header's
    // level byte and option row lie outside its checksum: a level other than
    // 0-2 is not applied (the level in force stays), and an option value the
    // game does not offer leaves the system data's value as it was.
    void Process();
    void ResetMode();
    int32_t StoreBlock();
    int32_t LoadBlock();

    // Bytes of the block, 0 without one.
    int32_t BlockSize() const;
    bool HasSavedCopy() const { return savedCopy != nullptr; }
    // As constructed (test support, through save_content_reset).
    void Clear();

    uint8_t header[kCheckpointHeaderSize] = {};
    CSaveBlock* block = nullptr;
    int32_t state = kContentIdle;
    uint8_t busy = 0;
    uint8_t changed = 0;
    uint8_t stickChanged = 0;
    int32_t result = 0;
    int32_t resumeLevel = kResumeNotRun;
    uint8_t* savedCopy = nullptr;

private:
    CSaveBlock* EnsureBlock();
    int32_t Title() const;
    // Bytes of the last file read into the SaveDataBuffer, 0 when none fitted.
    uint32_t loadedBytes_ = 0;
};

// How the save content asks for the memory-stick scene: the start-up hands in
// the scene manager's request (the scene manager lies above the save content).
// Without it no scene is asked for.
using SaveContentSceneRequest = void (*)(int32_t id);
void save_content_set_scene_request(SaveContentSceneRequest request);

// How the save content tells whether a value of a custom option row read from
// a checkpoint is one the game offers at that index: the start-up hands in the
// option categories' check (they lie above the save content). Without it
// every value is taken.
using SaveContentOptionCheck = bool (*)(int32_t index, int32_t value);
void save_content_set_option_check(SaveContentOptionCheck check);

// The entries of the start-up, the hand-over and the scene manager.
// Copies the checkpoint header and the current title's saved game block into
// the CheckpointBlock (before a hand-over).
void save_content_store_to_checkpoint();
// Loads the checkpoint header from the CheckpointBlock and restores the current
// title's saved game block when that title's record holds data (at start-up).
void save_content_load_from_checkpoint();
// The save content's per-frame step, run by the scene manager at every frame
// (it may request the memory-stick scene).
void save_content_update();

// The entries of the games and the play-mode scene.
void save_content_process();
int32_t save_content_is_dirty();
void save_content_clear();
int32_t save_content_block_query();
int32_t save_content_restore_block();
// The block and the saved copy given back (the shell's termination).
void save_content_release();
