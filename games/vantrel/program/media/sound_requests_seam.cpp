// Placeholders of the sound requests until they are built.
#include "games/vantrel/program/media/sound_requests.h"

namespace vantrel {

void sound_start() {}
void sound_stop_all() {}
void sound_mute() {}
void sound_stop_requests() {}

}  // namespace vantrel
