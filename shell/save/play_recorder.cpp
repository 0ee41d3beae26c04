// The play recorder: its clock, the game's events, the play record and the
// coin awards at the end of a play.
#include "shell/save/play_recorder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "console/kernel/clock.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"

namespace {

SystemDataRef g_system_data;
// Held from static initialisation on, so that a unit that takes the recorder
// only for a call never makes it anew.
PlayRecorderRef g_recorder;
[[maybe_unused]] const bool g_recorder_held = (g_recorder.get(), true);

constexpr int32_t kNoPlay = 3;  // the system data's playMode while no play is recorded
// The buttons a press counts for: circle, cross, triangle, square, L, R and
// the four stick bits of the rotated display's own stick directions.
constexpr int32_t kCountedButtons = 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x40 | 0x80 | 0x10 | 0x20;
// The fighting-game titles count their wireless games themselves.
constexpr int32_t kOwnWirelessCountFirst = 13, kOwnWirelessCountLast = 15;

// The sum is formed in 64 bits so it cannot wrap before it is cut to the cap. A value already at
// or above the cap comes back unchanged, not lowered: with a cap of 100, 98 plus 5 gives 100,
// while 120 stays 120.
uint32_t saturating_add(uint32_t value, uint64_t step, uint32_t cap) {
    if (value >= cap) return value;
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{value} + step, cap));
}

uint32_t capped(uint64_t value, uint32_t cap) { return static_cast<uint32_t>(std::min<uint64_t>(value, cap)); }

bool no_play() { return g_system_data->playMode == kNoPlay; }

// The module's row in the per-title tables, or -1 for a title index outside them.
int32_t title_slot() {
    // Callers must test for -1 before indexing a per-title table; counters that are not per title
    // go on counting without a slot.
    const int32_t t = g_system_data->GetTitleIndex();
    return t >= 0 && t < kTitleCount ? t : -1;
}

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The mirror of stats_into, and a field must appear in both. Left out here, it would be written
// back as zero after a Clear; left out there, what a play adds to it would never reach the system
// data.
void stats_from(const CSystemData& sd, RecorderStats& s) {
    std::memcpy(s.bestClearTime, sd.bestClearTime, sizeof s.bestClearTime);
    s.playCount = sd.playCount;
    s.continueCount = sd.continueCount;
    s.clearCount = sd.clearCount;
    s.wirelessCount = sd.wirelessCount;
    std::memcpy(s.topRankFlags, sd.topRankFlags, kTitleCount);
    std::memcpy(s.clearedFlags, sd.clearedFlags, kTitleCount);
    std::memcpy(s.pad, sd.clearedPad, sizeof s.pad);
}

void stats_into(const RecorderStats& s, CSystemData& sd) {
    std::memcpy(sd.bestClearTime, s.bestClearTime, sizeof s.bestClearTime);
    sd.playCount = s.playCount;
    sd.continueCount = s.continueCount;
    sd.clearCount = s.clearCount;
    sd.wirelessCount = s.wirelessCount;
    std::memcpy(sd.topRankFlags, s.topRankFlags, kTitleCount);
    std::memcpy(sd.clearedFlags, s.clearedFlags, kTitleCount);
    std::memcpy(sd.clearedPad, s.pad, sizeof s.pad);
}

// The carry is kept apart from the stats because it goes back at another point: ComputeBonuses
// writes it through carry_into, while End writes the stats afterwards.
void carry_from(const CSystemData& sd, RecorderCarry& c) {
    c.relayCount = sd.relayCount;
    std::memcpy(c.playedFlags, sd.playedFlags, kTitleCount);
    c.pad = sd.playedPad;
    c.lastTitle = sd.lastTitle;
}

void carry_into(const RecorderCarry& c, CSystemData& sd) {
    sd.relayCount = c.relayCount;
    std::memcpy(sd.playedFlags, c.playedFlags, kTitleCount);
    sd.playedPad = c.pad;
    sd.lastTitle = c.lastTitle;
}

// Only the exact value 1 counts as set, so any other nonzero byte makes the answer false.
bool all_set(const uint8_t (&flags)[kTitleCount]) {
    return std::all_of(std::begin(flags), std::end(flags), [](uint8_t f) { return f == 1; });
}

}  // namespace

CPlayRecorder::CPlayRecorder() = default;

// The recorder owns its evaluator; each place that drops or replaces it deletes it first.
CPlayRecorder::~CPlayRecorder() { delete evaluator; }

// Empties the totals as well as the play. FetchTotals has to run before the next play ends, or End
// would write counts that started from zero over those in the system data.
void CPlayRecorder::Clear() {
    delete evaluator;
    evaluator = nullptr;
    clock = CTickTimer();
    carry = {};
    relayPending = 0;
    stats = {};
    ResetRecordFields();
    gameLevel = 0;
    std::fill(std::begin(coins), std::end(coins), 0u);
    timeBand = kBandOther;
    paused = 1;
    playModeAtStart = 0;
    playerAtStart = 0;
}

// Touches only what belongs to a single play. Totals, carry, coins and clock are left alone, so a
// new play can start without losing them. The two "no" flags start at 1 and are taken away by the
// events that break them.
void CPlayRecorder::ResetRecordFields() {
    bestScore = milestoneNumber = place = 0;
    playTime = 0;
    cleared = 0;
    noContinue = 1;
    noDownCount = 0;
    noMiss = 1;
    noDamageCount = 0;
    presses = 0;
    continues = 0;
    std::fill(std::begin(best), std::end(best), 0u);
    std::fill(std::begin(bestTable), std::end(bestTable), 0u);
}

void CPlayRecorder::FetchTotals() {
    stats_from(*g_system_data, stats);
    carry_from(*g_system_data, carry);
    // Allows one relay step per fetch; ComputeBonuses uses it up, so further plays before the next
    // fetch cannot raise the relay count.
    relayPending = 1;
}

void CPlayRecorder::ResetRecord() {
    ResetRecordFields();
    gameLevel = g_system_data->gameLevel;
}

// A Begin while a play is still recorded replaces that play's evaluator,
// which is deleted rather than left behind.
void CPlayRecorder::Begin() {
    // The coins of the previous play stay readable after End and are dropped only here, so they
    // have to be credited before the next Begin.
    std::fill(std::begin(coins), std::end(coins), 0u);
    ResetRecord();
    delete evaluator;
    evaluator = create_result_evaluator();
    if (evaluator != nullptr) evaluator->Begin();
    // The last two arguments are the low and high halves of the time already on the clock, as
    // LoadState passes them; a new play starts from zero.
    clock.Start(0, 0, 0);
    paused = 0;
    // Kept so that End judges a play as wireless by the mode it began in, even if the system
    // data's mode has changed since.
    playModeAtStart = g_system_data->playMode;
    playerAtStart = g_system_data->localPlayer;
}

// Closes the play in a fixed order: time, counters, place, coins, then the write back. Without an
// evaluator it only sets the paused flag, so a second End does not count the play twice.
void CPlayRecorder::End() {
    paused = 1;
    if (evaluator == nullptr) return;
    clock.Stop();
    playTime = clock.Accumulated();
    timeBand = TimeBand();

    const int32_t t = title_slot();
    stats.playCount = saturating_add(stats.playCount, 1, kRecorderCountCap);
    // The count is signed and LoadState can bring in a negative one, which would become a huge
    // step once cast to unsigned.
    if (continues > 0)
        stats.continueCount = saturating_add(stats.continueCount, static_cast<uint32_t>(continues), kRecorderCountCap);
    const bool wireless = playModeAtStart == 1 || playModeAtStart == 2;
    const int32_t title = g_system_data->GetTitleIndex();
    if (wireless && (title < kOwnWirelessCountFirst || title > kOwnWirelessCountLast))
        stats.wirelessCount = saturating_add(stats.wirelessCount, 1, kRecorderCountCap);
    if (cleared) {
        // A title outside the table sets no flag, but the clear is still counted.
        if (t >= 0) stats.clearedFlags[t] = 1;
        stats.clearCount = saturating_add(stats.clearCount, 1, kRecorderCountCap);
    }
    // Has to come before place is read for the top-rank flag, which in turn has to be set before
    // the coins for all top ranks are worked out.
    evaluator->ComputePlace();
    if (place == 1 && t >= 0) stats.topRankFlags[t] = 1;
    // Runs after the counters are raised, so this play is included in its own coins: the first
    // play ever counted pays 300. It also needs the evaluator alive, and it may change a best
    // clear time that stats_into then stores.
    ComputeBonuses();

    delete evaluator;
    evaluator = nullptr;
    stats_into(stats, *g_system_data);
    settings_store_from_game();
}

void CPlayRecorder::ComputeBonuses() {
    // Goes first because the entries assigned below replace whatever the evaluator may have put in
    // them.
    if (evaluator != nullptr) evaluator->GetResult(coins);
    const uint32_t seconds = static_cast<uint32_t>(playTime / 1000000);
    // Half a coin per second, cut to a whole number: 125 seconds give 62.
    coins[kCoinPlayTime] = static_cast<uint32_t>(static_cast<float>(seconds) * 0.5f);

    const int32_t t = title_slot();
    coins[kCoinBestClearTime] = 0;
    // The play must be cleared and strictly faster; equalling the stored time pays nothing.
    if (cleared && t >= 0 && playTime < stats.bestClearTime[t]) {
        coins[kCoinBestClearTime] = 500;
        stats.bestClearTime[t] = playTime;
    }

    if (relayPending && carry.relayCount < kMaxRelayCount) {
        // Used up even when the title is the same as last time, so only the first play finished
        // after a fetch can extend the relay. A switch of title that takes the count from 2 to 3
        // pays 150 coins.
        relayPending = 0;
        const int32_t title = g_system_data->GetTitleIndex();
        if (carry.lastTitle != title) {
            ++carry.relayCount;
            carry.lastTitle = title;
        }
    }
    bool allPlayed = false;
    // The test for all titles runs only when this play sets a new flag, so the 10000 coins come
    // once, with the play that fills the table. The all-top-rank and all-cleared coins below are
    // paid at every play's end while their tables are full.
    if (t >= 0 && carry.playedFlags[t] == 0) {
        carry.playedFlags[t] = 1;
        allPlayed = all_set(carry.playedFlags);
    }
    CSystemData& sd = *g_system_data;
    carry_into(carry, sd);

    // Products of counters that a damaged file may bring in are formed
    // unsigned, so they wrap instead of overflowing.
    coins[kCoinRelay] = static_cast<uint32_t>(carry.relayCount) * 50u + (allPlayed ? 10000u : 0u);
    const uint32_t days = static_cast<uint32_t>(sd.playDays);
    // Grows with the square of the days: 3 days pay 450.
    coins[kCoinPlayDays] = days * days * 50u;
    coins[kCoinTimeBand] = timeBand != kBandOther ? 500 : 0;
    // These products are formed in 64 bits and cut to the cap afterwards, so a large counter gives
    // the cap and not a wrapped small number.
    coins[kCoinPlays] = capped(uint64_t{stats.playCount} * 300, kRecorderCoinCap);
    coins[kCoinContinues] = capped(uint64_t{stats.continueCount} * 50, kRecorderCoinCap);
    coins[kCoinClears] = capped(uint64_t{stats.clearCount} * 3000, kRecorderCoinCap);
    coins[kCoinWireless] = capped(uint64_t{stats.wirelessCount} * 200, kRecorderCoinCap);
    coins[kCoinAllTopRank] = all_set(stats.topRankFlags) ? 30000 : 0;
    coins[kCoinAllCleared] = all_set(stats.clearedFlags) ? 100000 : 0;
}

// The paused flag also stops CountInputs, so presses made while the clock stands are not counted.
// Without an evaluator neither flag nor clock changes.
void CPlayRecorder::PauseClock() {
    if (evaluator == nullptr) return;
    paused = 1;
    clock.Stop();
}

void CPlayRecorder::ResumeClock() {
    if (evaluator == nullptr) return;
    paused = 0;
    clock.Restart();
}

// Abandons a play: no totals are raised and no coins worked out, because End returns early once
// the evaluator is gone.
void CPlayRecorder::DropEvaluator() {
    delete evaluator;
    evaluator = nullptr;
}

void CPlayRecorder::NoteScore(int32_t player) {
    if (evaluator == nullptr || no_play()) return;
    CSystemData& sd = *g_system_data;
    const int32_t kept = sd.localPlayer;
    // UpdateBest takes no player, so the player is passed through the system data for the length
    // of the call. The old value must be put back, since recorder_note_continue compares against
    // it.
    sd.localPlayer = player;
    evaluator->UpdateBest();
    sd.localPlayer = kept;
}

void CPlayRecorder::NoteRankScore(int32_t player) {
    if (evaluator == nullptr || no_play()) return;
    CSystemData& sd = *g_system_data;
    const int32_t kept = sd.localPlayer;
    // The same exchange as in NoteScore, for the second table of scores.
    sd.localPlayer = player;
    evaluator->UpdateBestTable();
    sd.localPlayer = kept;
}

void CPlayRecorder::CountInputs(int32_t pressed) {
    if (evaluator == nullptr || paused) return;
    // Buttons outside the mask drop out before the bits are counted: 0x4300 gives 2, as 0x4000 is
    // not a counted button.
    const int n = std::popcount(static_cast<uint32_t>(pressed & kCountedButtons));
    presses = capped(uint64_t{presses} + static_cast<uint32_t>(n), kRecorderCountCap);
}

// Offsets of the play record.
namespace {
// Byte offsets shared by SaveState and LoadState; changing one makes records already written
// unreadable. Single-byte fields are followed by gaps up to the next 4-byte field, and the best
// scores have 12 bytes before the table at 60.
constexpr size_t kRecBestScore = 0, kRecMilestone = 4, kRecPlace = 8, kRecLevel = 12, kRecPlayTime = 16;
constexpr size_t kRecCleared = 24, kRecNoContinue = 25, kRecNoDown = 28, kRecNoMiss = 32, kRecNoDamage = 36;
constexpr size_t kRecPresses = 40, kRecContinues = 44, kRecBest = 48, kRecBestTable = 60;
}  // namespace

void CPlayRecorder::SaveState(uint8_t* record) {
    // Clears the gaps between fields too, so equal states give equal records.
    std::memset(record, 0, kPlayRecordSize);
    // While a play runs the current scores are in the evaluator, so they are copied into the
    // recorder's own arrays before those are written out.
    if (evaluator != nullptr) {
        std::copy(std::begin(evaluator->best), std::end(evaluator->best), best);
        std::copy(std::begin(evaluator->bestTable), std::end(evaluator->bestTable), bestTable);
    }
    // The running clock is read, not playTime, which End fills in only when the play is over.
    const uint64_t now = clock.Elapsed();
    put32(record + kRecBestScore, static_cast<uint32_t>(bestScore));
    put32(record + kRecMilestone, static_cast<uint32_t>(milestoneNumber));
    put32(record + kRecPlace, static_cast<uint32_t>(place));
    put32(record + kRecLevel, static_cast<uint32_t>(gameLevel));
    put32(record + kRecPlayTime, static_cast<uint32_t>(now));
    put32(record + kRecPlayTime + 4, static_cast<uint32_t>(now >> 32));
    record[kRecCleared] = cleared;
    record[kRecNoContinue] = noContinue;
    put32(record + kRecNoDown, static_cast<uint32_t>(noDownCount));
    record[kRecNoMiss] = noMiss;
    put32(record + kRecNoDamage, static_cast<uint32_t>(noDamageCount));
    put32(record + kRecPresses, presses);
    put32(record + kRecContinues, static_cast<uint32_t>(continues));
    for (int i = 0; i < kPlayerCount; ++i) {
        put32(record + kRecBest + 4 * i, best[i]);
        put32(record + kRecBestTable + 4 * i, bestTable[i]);
    }
}

void CPlayRecorder::LoadState(const uint8_t* record) {
    bestScore = static_cast<int32_t>(get32(record + kRecBestScore));
    milestoneNumber = static_cast<int32_t>(get32(record + kRecMilestone));
    place = static_cast<int32_t>(get32(record + kRecPlace));
    gameLevel = static_cast<int32_t>(get32(record + kRecLevel));
    // The 64-bit time is stored low half first: 5000000000 is low 705032704 and high 1.
    const uint32_t low = get32(record + kRecPlayTime), high = get32(record + kRecPlayTime + 4);
    playTime = uint64_t{high} << 32 | low;
    cleared = record[kRecCleared];
    noContinue = record[kRecNoContinue];
    noDownCount = static_cast<int32_t>(get32(record + kRecNoDown));
    noMiss = record[kRecNoMiss];
    noDamageCount = static_cast<int32_t>(get32(record + kRecNoDamage));
    presses = get32(record + kRecPresses);
    continues = static_cast<int32_t>(get32(record + kRecContinues));
    for (int i = 0; i < kPlayerCount; ++i) {
        best[i] = get32(record + kRecBest + 4 * i);
        bestTable[i] = get32(record + kRecBestTable + 4 * i);
    }
    // Without this copy the evaluator would keep its old scores, and the next SaveState would
    // write them over the loaded ones.
    if (evaluator != nullptr) {
        std::copy(std::begin(best), std::end(best), evaluator->best);
        std::copy(std::begin(bestTable), std::end(bestTable), evaluator->bestTable);
    }
    // The clock is restarted with the loaded time as its base, so the time played before the save
    // goes on counting.
    clock.Stop();
    clock.Start(0, low, high);
}

void CPlayRecorder::PlayTimeHMS(uint64_t playTime, int32_t* h, int32_t* m, int32_t* s) {
    // The time is in microseconds. 3725000000 becomes 3725 seconds, shown as 1 hour, 2 minutes and
    // 5 seconds; the hours are not limited to two digits.
    const uint32_t seconds = static_cast<uint32_t>(playTime / 1000000);
    *h = static_cast<int32_t>(seconds / 3600);
    *m = static_cast<int32_t>(seconds / 60 % 60);
    *s = static_cast<int32_t>(seconds % 60);
}

int32_t CPlayRecorder::TimeBandOfHour(int32_t hour) {
    // Covers 5:00 to 6:59, and the late band 22:00 to 23:59; midnight already belongs to the other
    // hours.
    if (hour == 5 || hour == 6) return kBandEarlyMorning;
    if (hour == 22 || hour == 23) return kBandLateNight;
    return kBandOther;
}

// End calls this, so the band depends on the local time at which a play finishes, not on when it
// began.
int32_t CPlayRecorder::TimeBand() {
    console::DateTime now{};
    console::GetCurrentClockLocalTime(&now);
    return TimeBandOfHour(now.hour);
}

uint32_t CPlayRecorder::EarnedCoins() const {
    uint32_t earned = 0;
    // Capped after every addition, so the running sum never exceeds the limit whatever the single
    // entries hold.
    for (uint32_t c : coins) earned = capped(uint64_t{earned} + c, kEarnedCoinCap);
    return earned;
}

uint64_t CPlayRecorder::CreditCoins(CSystemData& sd, uint64_t* old_total) const {
    const uint64_t old = sd.coinBalance;
    // The sum is formed only for a balance below the cap; one at or above it becomes the cap. The
    // coins are not cleared here, so the function must be called once per play, or they are added
    // again.
    const uint64_t total = old >= kCoinBalanceCap ? kCoinBalanceCap : std::min(old + EarnedCoins(), kCoinBalanceCap);
    if (old_total != nullptr) *old_total = old;
    sd.coinBalance = total;
    return total;
}

// ---- Entries -------------------------------------------------------------------------

void play_recorder_startup() { g_recorder->FetchTotals(); }
int32_t play_recorder_recording() { return g_recorder->Recording() ? 1 : 0; }
void play_recorder_pause_clock() { g_recorder->PauseClock(); }
void play_recorder_resume_clock() { g_recorder->ResumeClock(); }
void play_recorder_count_inputs(int32_t pressed) { g_recorder->CountInputs(pressed); }

void recorder_note_score(int32_t player) { g_recorder->NoteScore(player); }
void recorder_note_rankscore(int32_t player) { g_recorder->NoteRankScore(player); }

void recorder_note_game_end() {
    CPlayRecorder& r = *g_recorder;
    // From here on, a miss or a continue no longer takes away noMiss or noContinue, so those
    // describe the play up to its clear.
    if (!no_play()) r.cleared = 1;
}

void recorder_note_continue(int32_t player) {
    CPlayRecorder& r = *g_recorder;
    // Continues of other players are ignored; only the local player's count.
    if (no_play() || player != g_system_data->localPlayer) return;
    if (!r.cleared) r.noContinue = 0;
    // A continue after the clear is still counted here, although it leaves noContinue as it was.
    if (r.continues < INT32_MAX) ++r.continues;
}

void recorder_note_miss() {
    CPlayRecorder& r = *g_recorder;
    if (!no_play() && !r.cleared) r.noMiss = 0;
}

void recorder_count_total() {
    CPlayRecorder& r = *g_recorder;
    // Raises only the recorder's copy, with no check for a running play. It reaches the system
    // data when End next writes the stats back, and a FetchTotals before that would replace it.
    r.stats.wirelessCount = saturating_add(r.stats.wirelessCount, 1, kRecorderCountCap);
}

void recorder_count_no_down() {
    CPlayRecorder& r = *g_recorder;
    // The cap is cast to signed to match the counter, which stops there instead of overflowing.
    if (r.noDownCount < static_cast<int32_t>(kRecorderCountCap)) ++r.noDownCount;
}

void recorder_count_no_damage() {
    CPlayRecorder& r = *g_recorder;
    if (r.noDamageCount < static_cast<int32_t>(kRecorderCountCap)) ++r.noDamageCount;
}

void play_recorder_reset() {
    // Looks up an existing recorder only, so a reset never creates one just to clear it.
    if (CPlayRecorder* r = CSharedInstance<CPlayRecorder>::Existing()) r->Clear();
}
