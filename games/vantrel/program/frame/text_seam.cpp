// Placeholders of the text helpers until they are built.
#include "games/vantrel/program/frame/text.h"

namespace vantrel {

void text_clear() {}

}  // namespace vantrel
