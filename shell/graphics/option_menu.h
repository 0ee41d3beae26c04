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

    // A peer's blocks, checked before they are stored: a block of the wrong
    // size or with a value outside its range is refused (0) and changes
    // nothing; 1 when stored. The packed settings go through PackValid into
    // the pack buffer and Unpack; the option table into copy B and
    // StoreOptions; the unlock bytes (one per cheat switch, as many as
    // LoadUnlocks took, at most the 53 switches) into the edit copy and
    // CommitUnlocks.
    int32_t UnpackPeer(const uint8_t* block, int32_t size);
    int32_t StorePeerOptions(const void* block, int32_t size);
    int32_t CommitPeerUnlocks(const uint8_t* block, int32_t size);

    // The game's check of a packed settings record (PackSize bytes) before it
    // is unpacked: its display mode, screen size and game level within the
    // settings' ranges (option_settings_in_range), its own fields within
    // theirs. The base accepts every record.
    virtual bool PackValid(const uint8_t* record);

    // The buffer LoadScoreRecord filled for a player (ScoreRecordSize bytes),
    // or null when the game gives none. The base gives none.
    virtual void* ScoreRecordBuffer(int32_t player);
    // The game's check of a peer's key record (KeyRecordSize bytes) and score
    // record (ScoreRecordSize bytes) before either is stored. The base
    // accepts every record.
    virtual bool KeyRecordValid(const void* record);
    virtual bool ScoreRecordValid(const void* record);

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
    [[maybe_unused]] int32_t spare_ = 0;
    int32_t player_ = 0;
    int32_t mode_ = 0;
};

constexpr int32_t kOptionCategoryValues = 7;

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

    // The current mode's seven values, in order; Lookup's index selects one.
    int32_t values[kOptionCategoryValues] = {};
};

// The shell's pointer to the module's option menu.
void create_option_menu();
void destroy_option_menu();
COptionMenu* get_option_menu();

// The settings words a packed record carries, against the settings' ranges:
// display mode 0-3, screen size 0-2, game level 0-2.
bool option_settings_in_range(int32_t displayMode, int32_t screenSize, int32_t gameLevel);

// Whether `value` may stand at `index` of a title's custom option row: -1
// (nothing chosen, the row's initial value), or one of the values of the
// game's category at that index (0 to its count - 1). An index none of the
// game's categories names, or a module without categories, takes any value.
bool option_value_in_range(int32_t index, int32_t value);

// The option adjustment of a wireless game's set-up: when the module's
// category has option 32 on, that option's value steps back by one
// (cyclically); the category is stored and the settings applied to the game.
void option32_step_back();

// The number written by eight decimal digits (bytes), most significant first;
// a sum of 2^31 or more keeps its low 32 bits.
int32_t digits_to_int(const uint8_t digits[8]);

// Defined by the module: its single option-menu object, constructed at the
// first call; the object handed out and forgotten (null when none exists); a
// new option category.
COptionMenu* game_option_menu_factory();
COptionMenu* game_option_menu_take();
OptionCategory* game_option_category_create();
