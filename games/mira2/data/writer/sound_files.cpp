#include "games/mira2/data/writer/sound_files.h"

#include <algorithm>
#include <cstddef>

#include "games/mira2/framework/sound_tables.h"
#include "tools/testdisc/adpcm_writer.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/square_bank.h"

namespace mira2::writer {

std::vector<uint8_t> music_file() {
    const BgmTrack& last = kMusicTable.back();
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const size_t at = static_cast<size_t>(kMusicTable[static_cast<size_t>(n)].offset);
        const char magic[4] = {'T', 'M', 'U', '1'};
        std::copy(magic, magic + 4, file.begin() + static_cast<std::ptrdiff_t>(at));
        testdisc::put_le32(file, at + 4, kTrackRate);
        testdisc::put_le32(file, at + 8, kTrackFrames);
        testdisc::put_le32(file, at + 12, 0);
        testdisc::put_le32(file, at + 16, kTrackFrames);
        testdisc::put_le16(file, at + 20, 2);
        const std::vector<int16_t> tone = testdisc::tone(kTrackFrames, track_period(n), 3000);
        for (size_t f = 0; f < tone.size(); ++f) {
            const size_t p = at + static_cast<size_t>(kTrackHeaderBytes) + 4 * f;
            testdisc::put_le16(file, p, static_cast<uint16_t>(tone[f]));
            testdisc::put_le16(file, p + 2, static_cast<uint16_t>(tone[f]));
        }
    }
    return file;
}

std::vector<uint8_t> effect_file() {
    const SeBankEntry& last = kEffectTable.back();
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    for (int n = 0; n < kEffectCount; ++n)
        testdisc::adpcm_square_wave(file.data() + kEffectTable[static_cast<size_t>(n)].offset, kEffectBytes,
                                    effect_period(n));
    return file;
}

}  // namespace mira2::writer
