// Text and number drawing helpers: the text items, the text layer's cells,
// text blocks, the status areas and digits.
#pragma once

namespace vantrel {

// Clears the text items of the frame.
void text_clear();

}  // namespace vantrel
