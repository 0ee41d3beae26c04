// GALVO's sound tables as the shell reads them: the music file and its 79
// tracks, and the effect bank. The engine keys its effects by id (a bank
// kind's base plus the sample number, the highest kind starting at 168): the
// bank file holds 200 effects of equal length, each behind its 48-byte
// header, and every effect plays once at full volume at its recorded rate.
#include <array>

#include "games/galvo/engine/startup/bgm_tracks.h"
#include "games/galvo/program/sound_tables.h"
#include "shell/platform/sound/game_sound_tables.h"

namespace {

using galvo::kEffectCount;

constexpr std::array<SeBankEntry, kEffectCount> effects() {
    std::array<SeBankEntry, kEffectCount> e{};
    for (int32_t i = 0; i < kEffectCount; ++i) e[i] = galvo::effect_entry(i);
    return e;
}
constexpr std::array<SeBankEntry, kEffectCount> kEffects = effects();

}  // namespace

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables = {galvo::kBgmPath, galvo::kBgmTracks.data(), galvo::kBgmTrackCount,
                                            galvo::kSePath,  kEffects.data(),         kEffectCount,
                                            nullptr,         0};
    return kTables;
}
