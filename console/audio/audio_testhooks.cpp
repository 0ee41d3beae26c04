/*
 * Passes the tests' calls on to the audio services' internal hooks and keeps no state itself.
 */
#include "console/audio/audio_testhooks.h"

#include "console/audio/audio_internal.h"

namespace console::test {

void audio_capture(bool on) { internal::audio_capture_on(on); }
std::vector<int16_t> audio_channel_pcm(int channel) {
    // The internal call takes -1 as the mix, so negative channels give an empty vector here.
    return channel >= 0 ? internal::audio_captured(channel) : std::vector<int16_t>{};
}
std::vector<int16_t> audio_mix_pcm() { return internal::audio_captured(-1); }

std::vector<AudioWrite> audio_write_log() {
    std::vector<AudioWrite> out;
    // Filled by position, so the order must follow AudioWrite's fields.
    for (const auto& w : internal::audio_writes_kept())
        out.push_back({w.channel, w.frames, w.left, w.right, w.start_frame});
    return out;
}

void audio_fail_reservation(bool on) { internal::audio_refuse_next_reservation(on); }

}  // namespace console::test
