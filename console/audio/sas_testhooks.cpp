/*
 * Copies the kept voice events, field by field and in order, into the type that tests read.
 */
#include "console/audio/sas_testhooks.h"

#include "console/audio/audio_internal.h"

namespace console::test {

std::vector<SasVoiceEvent> sas_voice_log() {
    std::vector<SasVoiceEvent> out;
    for (const auto& e : internal::sas_voices_kept()) out.push_back({e.call, e.voice, e.address, e.value, e.block});
    return out;
}

}  // namespace console::test
