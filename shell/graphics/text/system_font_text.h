// The system-font text as the rest of the shell reaches it, so that a shell
// configuration without the system font carries no renderer: the library
// shell_sysfont (configuration with the lobby) answers with CSystemFont
// (system_font.h), shell_sysfont_inert (inert/) with no text at all.
#pragma once
#include <cstdint>

class CMessageTextObject;

// A line of system-font text for a message's "[libfont]" placeholder
// (CMessageManager::SetTextObject): the string (at most kSysFontTextMaxUnits
// code units) on a sprite-manager layer, the font opened when it is not yet.
// Null when the configuration has no system font or the font does not open.
// The caller deletes it.
CMessageTextObject* system_font_message_text(const uint16_t* string, int32_t layer);
// Closes the system font on the way out of the game, when one was made; a
// thread that reaches the font afterwards parks instead of calling the closed
// library.
void system_font_close_for_exit();
