// Between the audio services: per-run resets of the mixer and the decoder,
// called by audio_reset().
#pragma once

namespace console::internal {

void sas_reset();
void music_reset();

}  // namespace console::internal
