// The configurations without the system font: no system-font text is ever
// made, so a message's "[libfont]" placeholder is never replaced, and there is
// no font to close.
#include "shell/graphics/text/system_font_text.h"

CMessageTextObject* system_font_message_text(const uint16_t*, int32_t) { return nullptr; }
void system_font_close_for_exit() {}
