// The play recorder: watches one play of the module's game from its start (the
// play-mode scene, or the start of a wireless game) to its end (the end-of-play
// save scene). It times the play, counts button presses, receives the game's
// events (score readings, continues, misses, reaching the game's end), keeps
// copies of the system data's counters and per-title flags, and at the end
// turns all of it, with the module's result evaluator, into the 19 coin awards
// of the results screen.
//
// A play is being recorded while the recorder holds an evaluator (from Begin
// to End or DropEvaluator). The game-event functions below are what every game
// calls. One recorder per module, shared through PlayRecorderRef. Main thread
// only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/platform/util/singleton.h"
#include "shell/platform/util/tick_timer.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/system_data.h"

constexpr size_t kPlayRecordSize = 72;          // the play record a game's checkpoint block stores
constexpr uint32_t kRecorderCountCap = 99999999;  // counters and presses saturate here
constexpr uint32_t kRecorderCoinCap = 999999;     // the capped coin awards
constexpr uint32_t kEarnedCoinCap = 99999999;     // coins one play can earn in all
constexpr uint64_t kCoinBalanceCap = 9999999999ull;
constexpr int32_t kMaxRelayCount = 999;

// Time bands of the local hour when a play ends.
constexpr int32_t kBandEarlyMorning = 0;  // 5 and 6 o'clock
constexpr int32_t kBandLateNight = 1;     // 22 and 23 o'clock
constexpr int32_t kBandOther = 2;

// Coin awards, by entry.
enum RecorderCoin : int32_t {
    kCoinScore, kCoinMilestone, kCoinPlace, kCoinLevel, kCoinPlayTime, kCoinCleared, kCoinBestClearTime,
    kCoinNoContinue, kCoinNoMiss, kCoinPresses, kCoinRelay, kCoinPlayDays, kCoinTimeBand, kCoinPlays,
    kCoinContinues, kCoinClears, kCoinWireless, kCoinAllTopRank, kCoinAllCleared,
};

// The recorder's copy of the system data's run from bestClearTime to
// clearedFlags (208 bytes in the system data's own layout).
struct RecorderStats {
    uint64_t bestClearTime[kTitleCount];
    uint32_t playCount;
    uint32_t continueCount;
    uint32_t clearCount;
    uint32_t wirelessCount;
    uint8_t topRankFlags[kTitleCount];
    uint8_t clearedFlags[kTitleCount];
    uint8_t pad[2];
};
static_assert(sizeof(RecorderStats) == 208);

// Its copy of the title relay record: relayCount, playedFlags with their pad
// byte, lastTitle (seven 32-bit words).
struct RecorderCarry {
    int32_t relayCount;
    uint8_t playedFlags[kTitleCount];
    uint8_t pad;
    int32_t lastTitle;
};
static_assert(sizeof(RecorderCarry) == 28);

class CPlayRecorder {
public:
    CPlayRecorder();
    virtual ~CPlayRecorder();
    CPlayRecorder(const CPlayRecorder&) = delete;
    CPlayRecorder& operator=(const CPlayRecorder&) = delete;

    // At start-up: the counters and the title relay record from the system
    // data; the next ended play may count as a relay.
    void FetchTotals();
    // A new play: coins and record cleared, a fresh evaluator from the module,
    // the clock started from 0.
    void Begin();
    void ResetRecord();
    // The play ended with results: counters, flags, place and the 19 coin
    // awards; the evaluator is deleted and the counters go back into the
    // system data. Without an evaluator only the clock's pause flag is set.
    void End();
    void ComputeBonuses();
    void PauseClock();
    void ResumeClock();
    // The play ends without results.
    void DropEvaluator();
    void NoteScore(int32_t player);
    void NoteRankScore(int32_t player);
    // Once a frame: one press for each counted button newly pressed on pad 0
    // (`pressed` is pad 0's pressed word of the key states).
    void CountInputs(int32_t pressed);
    // The 72-byte play record (little-endian), with the clock's current value.
    void SaveState(uint8_t* record);
    // Takes a play record back; the clock goes on from its play time.
    void LoadState(const uint8_t* record);

    static void PlayTimeHMS(uint64_t playTime, int32_t* h, int32_t* m, int32_t* s);
    // The band of the console's local hour now, and of a given hour.
    static int32_t TimeBand();
    static int32_t TimeBandOfHour(int32_t hour);

    bool Recording() const { return evaluator != nullptr; }
    // The results list's sums: the 19 awards added with the cap applied after
    // every addition; and the coin total after adding them to the system
    // data's balance (at most kCoinBalanceCap). CreditCoins stores the new
    // total and returns it, giving the old one through `old_total`.
    uint32_t EarnedCoins() const;
    uint64_t CreditCoins(CSystemData& sd, uint64_t* old_total = nullptr) const;

    CResultEvaluator* evaluator = nullptr;
    CTickTimer clock;
    RecorderCarry carry{};
    uint8_t relayPending = 0;
    RecorderStats stats{};
    int32_t bestScore = 0;
    int32_t milestoneNumber = 0;
    int32_t place = 0;
    int32_t gameLevel = 0;
    uint64_t playTime = 0;
    uint8_t cleared = 0;
    uint8_t noContinue = 1;
    int32_t noDownCount = 0;
    uint8_t noMiss = 1;
    int32_t noDamageCount = 0;
    uint32_t presses = 0;
    int32_t continues = 0;
    uint32_t best[kPlayerCount] = {};
    uint32_t bestTable[kPlayerCount] = {};
    uint32_t coins[kResultCoinEntries] = {};
    int32_t timeBand = kBandOther;
    uint8_t paused = 1;
    int32_t playModeAtStart = 0;
    int32_t playerAtStart = 0;

private:
    // As constructed: no play, nothing fetched.
    void Clear();
    void ResetRecordFields();
    friend void play_recorder_reset();
};

using PlayRecorderRef = CSharedRef<CPlayRecorder>;

// Entries of the start-up, the scene manager and the pad reading.
// FetchTotals, creating the recorder if it does not exist.
void play_recorder_startup();
// 1 while a play is being recorded.
int32_t play_recorder_recording();
// The play's clock stands still while a scene holds the game.
void play_recorder_pause_clock();
void play_recorder_resume_clock();
// CountInputs with pad 0's pressed word, once a frame from the pad reading.
void play_recorder_count_inputs(int32_t pressed);

// Game events. Each creates the recorder when missing; all but the three
// counters are ignored while the system data's playMode is 3 (no play).
void recorder_note_score(int32_t player);
void recorder_note_rankscore(int32_t player);
void recorder_note_game_end();
void recorder_note_continue(int32_t player);
void recorder_note_miss();
// Wireless games of the titles that count their own (at most 99999999).
void recorder_count_total();
// Rounds won without going down / without damage (fighting-game titles).
void recorder_count_no_down();
void recorder_count_no_damage();
