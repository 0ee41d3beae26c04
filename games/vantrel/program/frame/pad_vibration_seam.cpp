// Placeholders of the pad reading and vibration until they are built.
#include "games/vantrel/program/frame/pad_vibration.h"

namespace vantrel {

uint8_t vibration_work[kVibrationWorkSize] = {};

void vibration_reset() {}
void vibration_stop() {}

}  // namespace vantrel
