// The option menu: the shell's view of a game's options, unlock switches, key
// records and score records while two consoles play together. The wireless play
// saves the local state before a wireless game, exchanges packed settings,
// option tables, unlock switches, key and score records through it, and puts
// the local state back afterwards. The base works on the shell's own data (the
// system data's option table and cheat switches); each module with wireless
// play derives its class and supplies the game's side.
//
// OptionCategory: the game's description of the current mode's seven option
// values, with an identifier lookup.
#pragma once
#include <cstdint>
#include <memory>

constexpr int32_t kOptionTableWords = 133;  // 19 titles x 7 values
constexpr int32_t kOptionTableBytes = kOptionTableWords * 4;

class COptionMenu {
public:
    COptionMenu() = default;
    COptionMenu(const COptionMenu&) = delete;
    COptionMenu& operator=(const COptionMenu&) = delete;

    // 0-4: life and the two selectors.
    virtual ~COptionMenu();
    virtual void Destroy();
    // Frees the pack buffer and both unlock copies.
    virtual void ReleaseBuffers();
    virtual void SetPlayer(int32_t player);
    virtual void SetMode(int32_t mode);

    // 5-10: the game's settings.
    virtual void SelectMode() = 0;
    virtual int32_t PackSize() = 0;
    virtual uint8_t* Pack() = 0;
    virtual void Unpack() = 0;
    virtual void* Snapshot() = 0;
    virtual void Restore() = 0;

    // 11-15: the system data's option table.
    virtual int32_t OptionsSize();
    virtual int32_t* LoadOptions();
    virtual void StoreOptions();
    virtual void LoadOptions2();
    virtual void StoreOptions2();

    // 16-22: the cheat switches.
    virtual int32_t UnlockByte(int32_t position);
    virtual int32_t UnlockLength();
    virtual uint8_t* UnlockData();
    virtual void CommitUnlocks();
    virtual void ClearUnlocks();
    virtual void LoadUnlocks();
    virtual void CommitUnlocks2();

    // 23-29: the game's key and score records.
    virtual int32_t KeyRecordSize() = 0;
    virtual void* KeyRecord(int32_t player) = 0;
    virtual void ApplyKeyRecord(int32_t player) = 0;
    virtual int32_t ScoreRecordSize() = 0;
    virtual void LoadScoreRecord(int32_t player) = 0;
    virtual void MergeScores(int32_t player) = 0;
    virtual void StoreScores() = 0;

    int32_t Player() const { return player_; }
    int32_t Mode() const { return mode_; }

protected:
    // The game's class allocates the pack buffer (PackSize bytes).
    void AllocatePackBuffer(int32_t size);
    uint8_t* PackBuffer() { return packBuffer_.get(); }

private:
    int32_t optionsA_[kOptionTableWords] = {};  // local options kept before a wireless game
    int32_t optionsB_[kOptionTableWords] = {};  // options being exchanged
    std::unique_ptr<uint8_t[]> unlockEdit_;
    std::unique_ptr<uint8_t[]> unlockSaved_;
    int32_t unlockLength_ = 0;
    std::unique_ptr<uint8_t[]> packBuffer_;
    int32_t spare_ = 0;
    int32_t player_ = 0;
    int32_t mode_ = 0;
};

class OptionCategory {
public:
    OptionCategory() = default;
    OptionCategory(const OptionCategory&) = delete;
    OptionCategory& operator=(const OptionCategory&) = delete;

    virtual ~OptionCategory() = default;
    // Reads the current mode's seven option values from the system data.
    virtual void Load() = 0;
    // Writes them back when the flag is not zero.
    virtual void Store(int32_t flag) = 0;
    // The game's presets of values 0-2 by mode.
    virtual void ApplyPreset(int32_t mode);
    // Address of the mask of the categories the game offers (null in the base).
    virtual const int32_t* CategoryMask();
    // Values of option identifiers 1 (difficulty) and 2 (players).
    virtual int32_t GetDifficulty();
    virtual int32_t GetPlayers();
    // Texts of the categories some games offer; the base has none.
    virtual void GetPlLevel(const char** text);
    virtual void GetExtend(const char* const** texts, int32_t* count);
    virtual int32_t GetTimeLimit();
    // 1 when option identifier 32 (the sound remix) has the value 1.
    virtual int32_t IsOption32Set() = 0;
    virtual int32_t GetStageSelect();
    // Identifier -> index of its value among the seven, and its value count.
    virtual void Lookup(int32_t id, int32_t* index, int32_t* count) = 0;
};

// The shell's pointer to the module's option menu.
void create_option_menu();
void destroy_option_menu();
COptionMenu* get_option_menu();

// Defined by the module: its single option-menu object, constructed at the
// first call; the object handed out and forgotten (null when none exists); a
// new option category.
COptionMenu* game_option_menu_factory();
COptionMenu* game_option_menu_take();
OptionCategory* game_option_category_create();
