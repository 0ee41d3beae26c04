// The game's save block: the bytes of one title's checkpoint, converted from
// and to the game's live state by the module's class. The save content owns it.
#pragma once
#include <cstdint>

class CSaveBlock {
public:
    CSaveBlock() = default;
    CSaveBlock(const CSaveBlock&) = delete;
    CSaveBlock& operator=(const CSaveBlock&) = delete;

    virtual ~CSaveBlock() = default;
    // Sets the size and allocates the bytes when none exist; called once
    // right after creation.
    virtual void Init() {}
    // The game's live state into the bytes; returns the size.
    virtual int32_t Store() { return 0; }
    // The game's live state from the bytes.
    virtual int32_t Restore() { return 0; }
    // On resuming a checkpoint: puts into effect what must hold before play,
    // keeping what it overwrites.
    virtual void Apply() {}
    // Undoes Apply.
    virtual void Revert() {}
    // Frees the bytes and the object.
    virtual void Release() { delete this; }

    int32_t Size() const { return size; }
    uint8_t* Bytes() { return bytes; }
    const uint8_t* Bytes() const { return bytes; }

protected:
    int32_t size = 0;
    uint8_t* bytes = nullptr;
    uint8_t spare[2] = {};  // for the implementation, between Apply and Revert
};

// Defined by the module: a new block of its game (not yet initialised).
CSaveBlock* game_save_block_create();
