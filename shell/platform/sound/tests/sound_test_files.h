// Sound files and a sound start for the sound tests: music tracks in the
// console's own track format whose frames say which track and frame they are,
// effect banks of ADPCM samples at their tables' offsets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "console/audio/adpcm.h"
#include "console/audio/audio_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/graphics/display.h"
#include "console/audio/music_format.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace sound_test {

// Frame f of track t: left = f mod 32768, right = the track's mark.
inline int16_t track_mark(int track) { return static_cast<int16_t>(1000 + 500 * track); }

inline void put16(std::vector<uint8_t>& out, size_t at, int16_t v) {
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// A track of exactly `size` bytes that loops as a whole when its loop count says so.
inline std::vector<uint8_t> music_track(int track, int32_t size) {
    console::music::TrackHeader h;
    h.total_frames = (static_cast<uint32_t>(size) - console::music::kTrackHeaderBytes) / 4;
    h.loop_start = h.loop_end = 0;
    std::vector<uint8_t> out(static_cast<size_t>(size), 0);
    console::music::write_track_header(h, out.data());
    for (uint32_t f = 0; f < h.total_frames; ++f) {
        const size_t at = console::music::kTrackHeaderBytes + 4 * f;
        put16(out, at, static_cast<int16_t>(f & 0x7FFF));
        put16(out, at + 2, track_mark(track));
    }
    return out;
}

// The module's music file with every track of the table at its offset.
inline void write_music_file(const std::string& disc_dir, const GameSoundTables& t) {
    std::vector<uint8_t> file;
    for (int i = 0; i < t.bgm_track_count; ++i) {
        const BgmTrack& b = t.bgm_tracks[i];
        const std::vector<uint8_t> track = music_track(i, b.size);
        if (file.size() < static_cast<size_t>(b.offset + b.size)) file.resize(static_cast<size_t>(b.offset + b.size));
        std::copy(track.begin(), track.end(), file.begin() + b.offset);
    }
    const std::string prefix = "disc0:/PSP_GAME/USRDIR/";
    harness::write_file(disc_dir + "/" + std::string(t.bgm_path).substr(prefix.size()), file.data(), file.size());
}

// `size` bytes of ADPCM blocks sounding a constant level (filter 0), the last
// block flagged as the end.
inline void adpcm_sample(std::vector<uint8_t>& out, size_t at, int32_t size, uint8_t nibble, uint8_t shift) {
    for (int32_t b = 0; b < size / console::adpcm::kBlockBytes; ++b) {
        uint8_t* block = &out[at + static_cast<size_t>(b) * console::adpcm::kBlockBytes];
        block[0] = shift;
        block[1] = (b + 1) * console::adpcm::kBlockBytes >= size ? console::adpcm::kFlagEnd : 0;
        for (int i = 2; i < console::adpcm::kBlockBytes; ++i) block[i] = static_cast<uint8_t>(nibble | (nibble << 4));
    }
}

inline void write_bank(const std::string& path, const SeBankEntry* entries, int32_t count) {
    std::vector<uint8_t> file;
    for (int32_t i = 0; i < count; ++i) {
        const SeBankEntry& e = entries[i];
        if (file.size() < static_cast<size_t>(e.offset + e.size)) file.resize(static_cast<size_t>(e.offset + e.size));
        adpcm_sample(file, static_cast<size_t>(e.offset), e.size, 4, 4);
    }
    harness::write_file(path, file.data(), file.size());
}

inline std::string disc_path(const std::string& disc_dir, const char* console_path) {
    return disc_dir + "/" + std::string(console_path).substr(std::string("disc0:/PSP_GAME/USRDIR/").size());
}

// A disc with the module's music file and both effect banks.
inline console::RunConfig sound_disc(const GameSoundTables& t) {
    console::RunConfig c = harness::test_config();
    write_music_file(c.disc_dir, t);
    write_bank(disc_path(c.disc_dir, t.se_path), t.se_entries, t.se_entry_count);
    write_bank(disc_path(c.disc_dir, kCommonSePath), kCommonSeBank, kCommonSeBankCount);
    c.time_limit_seconds = 60;
    return c;
}

// Program-start state of disc access and sound, the system modules loaded,
// the console's logs kept and the channels captured, the sound started.
inline void start_sound() {
    console::test::keep_logs(true);
    disc_access_reset();
    umd_io_sema_create();
    load_system_modules();
    sound_api_reset();
    psx_sound_reset();
    console::test::audio_capture(true);
    sound_api_init();
}

// Frames of the game: one vertical blank and the sound step each.
inline void run_frames(int n) {
    for (int i = 0; i < n; ++i) {
        console::display::WaitVblankStart();
        sound_api_update();
    }
}

struct Frame {
    int16_t left, right;
};

inline std::vector<Frame> channel_frames(int channel) {
    const std::vector<int16_t> pcm = console::test::audio_channel_pcm(channel);
    std::vector<Frame> out(pcm.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = {pcm[2 * i], pcm[2 * i + 1]};
    return out;
}

}  // namespace sound_test
