/*
 * Builds both audio files in memory by walking their tables and synthesising one sound for each
 * entry at that entry's offset. Each buffer starts zeroed and is sized by its table's last entry
 * alone, so no other entry may end beyond it.
 */
#include "games/galvo/data/writer/sound_files.h"

#include <cstddef>

#include "games/galvo/engine/startup/bgm_tracks.h"
#include "games/galvo/program/sound_tables.h"
#include "tools/testdisc/adpcm_writer.h"
#include "tools/testdisc/music_track.h"
#include "tools/testdisc/square_bank.h"

namespace galvo::writer {

namespace {

constexpr uint32_t kTrackRate = 44100;
constexpr int kTrackAmplitude = 3000;

}  // namespace

std::vector<uint8_t> music_file() {
    const BgmTrack& last = kBgmTracks.back();
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    for (int n = 0; n < kBgmTrackCount; ++n) {
        const BgmTrack& t = kBgmTracks[static_cast<size_t>(n)];
        // The bytes after the header hold the frames, at 4 bytes for the two channels' samples.
        // The subtraction is unsigned, so a table size has to be at least the header's.
        const uint32_t frames = (static_cast<uint32_t>(t.size) - testdisc::kMusicTrackHeaderBytes) / 4;
        testdisc::put_music_track(file, static_cast<size_t>(t.offset), kTrackRate, frames, t.loop != 0,
                                  testdisc::tone(static_cast<int>(frames), track_period(n), kTrackAmplitude));
    }
    return file;
}

std::vector<uint8_t> effect_file() {
    const SeBankEntry last = effect_entry(kEffectCount - 1);
    std::vector<uint8_t> file(static_cast<size_t>(last.offset + last.size), 0);
    for (int n = 0; n < kEffectCount; ++n) {
        const SeBankEntry e = effect_entry(n);
        testdisc::adpcm_square_wave(file.data() + e.offset, static_cast<uint32_t>(e.size), effect_period(n));
    }
    return file;
}

std::vector<DiscFile> sound_files() { return {{"BGM.DAT", music_file()}, {"SE.DAT", effect_file()}}; }

}  // namespace galvo::writer
