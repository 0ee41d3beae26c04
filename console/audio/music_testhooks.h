// What tests use to look at and steer the music decoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

struct MusicLogEntry {
    std::string call;     // "set_data", "loop_num", "decode", "stream_info", "add", "release"
    int id;
    int64_t value;        // bytes, loop count, frames decoded, writable bytes
    uint32_t position;    // file position within the track (stream requests)
};

std::vector<MusicLogEntry> music_log();
// The next Decode of any id fails with kErrorInjected.
void music_fail_next_decode();
// While on, the decoder asks for no stream data (writable bytes 0), so a
// stream that needs data starves: remain 0 and no frames.
void music_starve(bool on);
// The last refusal (SetData) or decode error the decoder printed on the
// host's standard error; empty when none in this run.
std::string music_last_message();
// While not empty, each set-up of a track of the console's music codec opens
// the library `name` in place of the host's codec library (a missing one, or
// one without the codec's functions, shows the refusal); empty restores it.
void music_codec_library(const std::string& name);

}  // namespace console::test
