// What tests use to look at the sound mixer's voices.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

struct SasVoiceEvent {
    std::string call;     // "key_on", "key_off", "pitch", "volume", "end"
    int voice;
    uint32_t address;     // the sample's console address (key_on)
    int value;            // pitch, left volume
    uint64_t block;       // Mix blocks done before the event
};

std::vector<SasVoiceEvent> sas_voice_log();

}  // namespace console::test
