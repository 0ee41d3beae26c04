// What the three save screens share: the prompt message centred on the band,
// the yes/no cursor under it, the logo behind them and the message files of
// the save prompts.
#pragma once
#include <cstdint>

class CTileBackground;

constexpr int32_t kSaveMesSlot = 2;         // "SAVEMES.MES"
constexpr int32_t kSaveMesSlotRotated = 3;  // "SAVEMES_V.MES"
constexpr const char* kSaveLogoImage = "DATA/WALL/USA/LOGO.AIM";
constexpr int32_t kSaveBandLayer = 2;
// The scene's own layer while a prompt is up. The window manager has no layer
// to set: the guide a screen adds to it keeps the layers its widgets draw on.
constexpr int32_t kSavePromptLayer = 5;
// The pad bits a prompt decides with.
constexpr int32_t kSaveDecideMask = 0x10000;
// The pad buttons held after a prompt closes, until released.
constexpr uint16_t kSavePromptHoldButtons = 0x60;
constexpr int32_t kSoundCursor = 1, kSoundDecide = 2;
constexpr int32_t kGuideAcknowledge = 1, kGuideNone = 0;

// The message file slot of the display.
inline int32_t save_mes_slot(bool rotated) { return rotated ? kSaveMesSlotRotated : kSaveMesSlot; }

// The logo scrolling behind the prompts, turned as the display.
CTileBackground* save_logo_create(bool rotated);

// The message at x 20, centred on y 110, 440 wide (rotated: x 5, y 170, 262
// wide), layer 3, black, at scale mode 0 and line spacing 0.2.
void save_prompt_draw_message(int32_t slot, int32_t message, bool rotated);

// The yes/no cursor: the two answers of "MENU.MES" (116, 117) under the
// message, the one under the cursor (0 yes, 1 no) blinking; `frames` paces the
// blink.
void save_prompt_draw_yes_no(int32_t cursor, bool rotated, int32_t frames);

// Whether the display is rotated, as the window manager has it.
bool save_prompt_rotated();
