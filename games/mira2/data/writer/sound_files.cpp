/*
 * Builds two zero-filled files from the sound tables and writes a generated sound at each entry's
 * offset, its period taken from the entry's number.
 */
#include "games/mira2/data/writer/sound_files.h"

#include <algorithm>
#include <cstddef>

#include "games/mira2/framework/sound/sound_tables.h"
#include "tools/testdisc/adpcm_writer.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/music_track.h"
#include "tools/testdisc/square_bank.h"

namespace mira2::writer {

std::vector<uint8_t> music_file() {
    // The last entry alone sizes the file, so no other may end further on.
    const BgmTrack& last = kMusicTable.back();
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const size_t at = static_cast<size_t>(kMusicTable[static_cast<size_t>(n)].offset);
        testdisc::put_music_track(file, at, kTrackRate, kTrackFrames, true,
                                  testdisc::tone(kTrackFrames, track_period(n), 3000));
    }
    return file;
}

std::vector<uint8_t> effect_file() {
    const SeBankEntry& last = kEffectTable.back();
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    // The wave goes through a bare pointer that cannot grow the vector, so each offset must leave
    // room for it before the file's end.
    for (int n = 0; n < kEffectCount; ++n)
        testdisc::adpcm_square_wave(file.data() + kEffectTable[static_cast<size_t>(n)].offset, kEffectBytes,
                                    effect_period(n));
    return file;
}

}  // namespace mira2::writer
