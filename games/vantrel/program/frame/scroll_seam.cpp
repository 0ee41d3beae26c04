// Placeholders of the background scroll until it is built.
#include "games/vantrel/program/frame/scroll.h"

namespace vantrel {

uint8_t scroll_control = 0;

}  // namespace vantrel
