// The module's sound tables, as the shell's music streamer, effect mixer and
// platform-layer sound glue read them. Each module compiles its own tables and
// hands them out through game_sound_tables(); the shell's common effect bank
// (the menu sounds) is the shell's own (se_mixer.h).
#pragma once
#include <cstdint>

// One track of the module's music file: where its bytes lie, whether it loops
// and which track follows it. All tracks stream through the music streamer's
// one stream buffer.
struct BgmTrack {
    int32_t offset;  // data offset of the track in the music file
    int32_t size;    // bytes
    int32_t loop;    // 0 once, 1 for ever, n >= 2 n times
    float volume;    // 1.0 = as recorded
    int32_t next;    // the track that follows, -1 = none
};

// One effect of a sound-effect bank file: its sample lies at `offset` (past the
// sample's 48-byte header) and is handed to the mixer core in place.
struct SeBankEntry {
    int32_t offset;  // in the bank file
    int32_t size;    // bytes of sample data
    int32_t loop;    // 1 = replay when the sample ends
    int32_t volume;  // 128 = full; the mixer core gets volume x 32
    int32_t pitch;   // 4096 = the sample's recorded rate
    int32_t next;    // the effect that follows in the same bank, -1 = none
};

struct GameSoundTables {
    const char* bgm_path;          // the module's music file, e.g. ".../PSX_DATA/BGM.DAT"
    const BgmTrack* bgm_tracks;
    int32_t bgm_track_count;
    const char* se_path;           // the module's effect bank, ".../PSX_DATA/SE.DAT"
    const SeBankEntry* se_entries;
    int32_t se_entry_count;
    // Byte offsets of the samples of the earlier console's sound banks, by
    // sample number - 1, for the platform layer's voice calls.
    const int32_t* sample_offsets;
    int32_t sample_offset_count;
};

// Defined by the module.
const GameSoundTables& game_sound_tables();
