// The five bytes of the module's game record that its defaults clear
// together: a flag the title mode reads, the reached stage, the reached
// stage's section flag, the second-round marker and an option flag. Host
// data of the module, outside the emulated memory; 0 after the defaults.
#pragma once
#include <cstdint>

namespace morevant {

struct GameRecordProgress {
    uint8_t flag;
    uint8_t reached_stage;
    uint8_t reached_section;
    uint8_t second_round;
    uint8_t option_flag;
};

extern GameRecordProgress game_record_progress;

}  // namespace morevant
