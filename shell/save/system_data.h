// The system data: the record that every module and the front end share
// (coins, per-title records, play counters, unlocks, cheat switches, custom
// option rows, the date of the last play) and the words of the current play.
//
// Its persistent part travels as the system-data stream (Serialize /
// Deserialize, 1744 bytes with the standard vector lengths) and as two raw
// blocks that the hand-over block carries beside the stream: the 28-byte title
// relay record and the 24 bytes of the front end's words.
//
// One instance per module, shared through CSharedRef<CSystemData>.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "console/kernel/clock.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/archive.h"

constexpr int kTitleCount = 19;
constexpr int kCustomOptionCount = 7;
constexpr int kArtUnlockCount = 414;
constexpr int kMusicUnlockCount = 428;
constexpr int kCheatCount = 53;
constexpr int kPlayerCount = 3;

constexpr uint64_t kInitialBestClearTime = 35999000000ull;  // 9 h 59 min 59 s in microseconds
constexpr int32_t kNoTitle = 19;
constexpr int32_t kMaxPlayDays = 365;

constexpr size_t kSystemDataStreamSize = 1744;  // with the standard vector lengths
constexpr size_t kRelayRecordSize = 28;
constexpr size_t kFrontEndWordsSize = 24;

// The unlock set, which the game interface and the option menu copy out as a
// whole, change and store back.
struct UnlockSet {
    std::vector<uint8_t> artUnlocks;
    std::vector<uint8_t> musicUnlocks;
    std::vector<uint8_t> cheatUnlocks;
    CByteBlock cheatSwitches;
    uint32_t unlockWords[3] = {};
};

class CSystemData : public CSerializable {
public:
    CSystemData();

    // The system-data stream.
    void Serialize(CArchive& archive) override;
    void Deserialize(CArchive& archive) override;

    // Play state at the start of a play run; returns 0.
    int ResetPlayState();
    // Counts consecutive days played against the console's local time.
    void UpdatePlayDays();
    // The same step against a given time.
    void UpdatePlayDaysAt(const console::DateTime& now);

    void SetDisplayMode(int32_t mode);
    void SetScreenSize(int32_t size);
    int32_t GetDisplayMode() const;
    int32_t GetScreenSize() const;
    int32_t GetTitleIndex() const;
    // Passes a value to the module's system hook.
    void SystemHook(int32_t value);

    int32_t ArtUnlockedCount() const;
    int32_t MusicUnlockedCount() const;
    int32_t CheatUnlockedCount() const;
    int32_t ArtTotal() const { return static_cast<int32_t>(artUnlocks.size()); }
    int32_t MusicTotal() const { return static_cast<int32_t>(musicUnlocks.size()); }
    int32_t CheatTotal() const { return static_cast<int32_t>(cheatUnlocks.size()); }

    UnlockSet CopyUnlockSet() const;
    void StoreUnlockSet(const UnlockSet& set);

    // Cheat switch `index`, 0 for an index outside the switch buffer.
    uint8_t CheatSwitch(int32_t index) const;

    // The raw blocks the hand-over carries: relayCount, playedFlags with their
    // pad byte and lastTitle as seven 32-bit words; the six front-end words.
    std::array<uint8_t, kRelayRecordSize> RelayRecordBytes() const;
    void SetRelayRecordBytes(std::span<const uint8_t, kRelayRecordSize> bytes);
    std::array<uint8_t, kFrontEndWordsSize> FrontEndWordBytes() const;
    void SetFrontEndWordBytes(std::span<const uint8_t, kFrontEndWordsSize> bytes);

    // Play state (never stored).
    uint8_t quitRequested = 0;
    uint8_t exitRequested = 0;
    int32_t localPlayer = 0;
    int32_t playerState[kPlayerCount] = {};
    int32_t playMode = 0;
    int32_t gameSharing = 0;
    int32_t gameLevel = 0;
    int32_t fromFrontEnd = 0;

    // Title relay record.
    int32_t relayCount = 0;
    uint8_t playedFlags[kTitleCount] = {};
    uint8_t playedPad = 0;
    int32_t lastTitle = kNoTitle;

    // Records and counters.
    uint64_t coinBalance = 0;
    uint64_t bestClearTime[kTitleCount];
    uint32_t playCount = 0;
    uint32_t continueCount = 0;
    uint32_t clearCount = 0;
    uint32_t wirelessCount = 0;
    uint8_t topRankFlags[kTitleCount] = {};
    uint8_t clearedFlags[kTitleCount] = {};
    uint8_t clearedPad[2] = {};
    console::DateTime lastPlayDate = {};
    int32_t playDays = 1;
    int32_t reservedWord = 0;

    // The unlock set.
    std::vector<uint8_t> artUnlocks;
    std::vector<uint8_t> musicUnlocks;
    std::vector<uint8_t> cheatUnlocks;
    CByteBlock cheatSwitches;
    uint32_t unlockWords[3] = {1, 0, 0};

    int32_t customOptions[kTitleCount][kCustomOptionCount];
    int32_t frontEndWords[6] = {};
};

// The play-day counter after a play at `now`, given the stored date and count:
// the same calendar day keeps the count, the next day adds one (at most 365),
// anything else (a day missed, the clock set back, a stored date that is no
// date) starts again at 1.
int32_t next_play_days(const console::DateTime& stored, const console::DateTime& now, int32_t days);

// Reads a system-data stream from outside (a save file, a hand-over block) into
// `target`: the stream is read into a copy first and taken over only when it
// was whole, so a damaged stream leaves `target` untouched. `used` receives the
// stream's length. False for a damaged stream.
bool system_data_read_stream(CSystemData& target, std::span<const uint8_t> bytes, size_t* used);

using SystemDataRef = CSharedRef<CSystemData>;

// The settings questions that need the system data (the game interface maps
// the cheat, the system data holds the switch and the player being configured):
// 1 when the cheat's switch is on; 0 for a cheat the module does not map.
int32_t cheat_is_on(int32_t cheatId);
// 1 when 6 or more of the configured player's 12 assignable words already
// hold the action (so one more would be too many).
int32_t key_config_value_saturated(int32_t action);
