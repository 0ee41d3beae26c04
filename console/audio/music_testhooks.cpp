/*
 * Passes the tests' requests straight to the decoder's internal switches, and copies its kept
 * calls field by field into the tests' own entry type, so a list once taken no longer changes.
 */
#include "console/audio/music_testhooks.h"

#include "console/audio/audio_internal.h"
#include "console/audio/music_codec.h"

namespace console::test {

std::vector<MusicLogEntry> music_log() {
    std::vector<MusicLogEntry> out;
    for (const auto& e : internal::music_calls_kept()) out.push_back({e.call, e.id, e.value, e.position});
    return out;
}

void music_fail_next_decode() { internal::music_fail_next_decode_once(); }
void music_starve(bool on) { internal::music_starve_on(on); }
std::string music_last_message() { return internal::music_last_message(); }
void music_codec_library(const std::string& name) { music::load_codec_library_for_tests(name); }

}  // namespace console::test
