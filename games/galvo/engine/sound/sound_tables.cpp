// The game sound tables as the engine has them.
#include "games/galvo/engine/sound/sound_tables.h"

#include <array>

namespace galvo {
namespace {

// Expands runs of consecutive codes into a flat table. Within a run the effect rises with the
// code: 60 lies in {59, 62, 21} and gives 21 + 60 - 59 = 22.
constexpr std::array<uint8_t, kGameCodes> make_code_map() {
    std::array<uint8_t, kGameCodes> m{};
    // Zero is a real effect code, so codes outside the runs need kNoEffect written explicitly.
    for (auto& e : m) e = kNoEffect;
    struct Run {
        int first, last, effect;
    };
    constexpr Run kRuns[] = {{5, 5, 5},     {32, 47, 0},   {49, 51, 16},  {54, 54, 19},  {57, 57, 20},
                             {59, 62, 21},  {67, 67, 25},  {69, 72, 26},  {74, 74, 30},  {76, 77, 31},
                             {79, 79, 33},  {82, 86, 34},  {87, 94, 6},   {95, 112, 39}, {114, 119, 57},
                             {133, 142, 63}, {143, 143, 14}};
    for (const Run& r : kRuns)
        for (int c = r.first; c <= r.last; ++c) m[c] = static_cast<uint8_t>(r.effect + c - r.first);
    return m;
}
constexpr auto kCodeMap = make_code_map();

// The index is the music number plus 1, so music 19 reads index 20: track 52 in set 0 and track 19
// in set 1. Index 0 gives track 3 in both sets, and index 46 gives none.
constexpr std::array<std::array<uint8_t, kMusicTracksPerSet>, 2> make_tracks() {
    std::array<std::array<uint8_t, kMusicTracksPerSet>, 2> t{};
    t[0][0] = 3;
    for (int i = 1; i <= 45; ++i) t[0][i] = static_cast<uint8_t>(32 + i);
    t[0][46] = kNoTrack;
    t[1][0] = 3;
    for (int i = 1; i <= 21; ++i) t[1][i] = static_cast<uint8_t>(i - 1);
    // Same formula as set 0, so indexes 22 to 31 share their tracks (54 to 63) between the sets,
    // as do 44 and 45 below.
    for (int i = 22; i <= 31; ++i) t[1][i] = static_cast<uint8_t>(32 + i);
    for (int i = 32; i <= 43; ++i) t[1][i] = static_cast<uint8_t>(i - 11);
    t[1][44] = 76;
    t[1][45] = 77;
    t[1][46] = kNoTrack;
    return t;
}
constexpr auto kTracks = make_tracks();

struct VoiceRun {
    int first, last, voice;
};
// The runs are in order, without overlap, and cover effect codes 0 to 72 with no gap. A new effect
// code needs a run here, or its lookup gives -1 and sound_request drops it.
constexpr VoiceRun kKind1Voices[] = {{0, 4, 20},   {5, 13, 22},  {14, 15, 21}, {16, 18, 20}, {19, 19, 22},
                                     {20, 20, 15}, {21, 21, 20}, {22, 22, 22}, {23, 23, 23}, {24, 24, 22},
                                     {25, 33, 23}, {34, 39, 16}, {40, 56, 23}, {57, 57, 22}, {58, 63, 23},
                                     {64, 64, 18}, {65, 72, 22}};
constexpr VoiceRun kKind2Voices[] = {{0, 4, 20}, {5, 5, 22}, {6, 14, 16}, {15, 15, 20}};

// Fixed codes keep one voice for both sides. Code 66 is listed too, but sound_request chooses that
// code's voice from the side alone.
bool kind1_fixed(int c) {
    return (c >= 0 && c <= 4) || (c >= 16 && c <= 18) || c == 20 || (c >= 34 && c <= 39) || c == 66;
}

}  // namespace

int32_t sound_map(int32_t code) { return code >= 0 && code < kGameCodes ? kCodeMap[code] : kNoEffect; }

int32_t music_track(int32_t set, int32_t index) {
    if (set < 0 || set > 1 || index < 0 || index >= kMusicTracksPerSet) return kNoTrack;
    return kTracks[set][index];
}

// Searches the runs of the given kind. Kinds other than 1 and 2 have no runs and end at voice -1.
SoundVoice sound_voice_entry(int32_t kind, int32_t code) {
    // In kind 2, 255 is another name for code 15, giving voice 20 with the fixed bit.
    if (kind == 2 && code == 255) code = 15;
    const VoiceRun* runs = kind == 1 ? kKind1Voices : kind == 2 ? kKind2Voices : nullptr;
    const int n = kind == 1 ? int(std::size(kKind1Voices)) : kind == 2 ? int(std::size(kKind2Voices)) : 0;
    for (int i = 0; i < n; ++i)
        if (code >= runs[i].first && code <= runs[i].last)
            return {runs[i].voice, kind == 1 ? kind1_fixed(code) : code != 5};
    return {-1, false};
}

const char* sound_bank0_file(int32_t set, int32_t index) {
    static const char* const kNames[2][2] = {{"host0:snd\\O_com_1.s00", "host0:snd\\O_sel.s00"},
                                             {"host0:snd\\A_com_1.s00", "host0:snd\\A_sel.s00"}};
    // The extra set's index, kColBankIndex (2), is out of range here and gives null; its file
    // comes from sound_col_bank_file.
    return set >= 0 && set < 2 && index >= 0 && index < 2 ? kNames[set][index] : nullptr;
}

const char* sound_bank1_file(int32_t set) {
    static const char* const kNames[2] = {"host0:snd\\O_com_2.s00", "host0:snd\\A_com_2.s00"};
    return set >= 0 && set < 2 ? kNames[set] : nullptr;
}

int32_t sound_bank0_kind(int32_t set, int32_t index) {
    static const int32_t kKinds[2][2] = {{5, 7}, {0, 2}};
    // Failure is -1 because 0 is itself a kind in this table.
    return set >= 0 && set < 2 && index >= 0 && index < 2 ? kKinds[set][index] : -1;
}

int32_t sound_bank1_kind(int32_t set) { return set == 0 ? 6 : set == 1 ? 1 : -1; }

// The extra set's two files follow the common banks' naming: _1 for slot 0,
// _2 for the file whose program part goes to slot 1.
const char* sound_col_bank_file() { return "host0:snd\\Col_1.S00"; }
const char* sound_seq_file() { return "host0:snd\\Col_2.S00"; }

}  // namespace galvo
