// Placeholders for the factories of the settings menus and the message boxes:
// until their scenes exist they construct nothing, so their ids open nothing.
// Each scene's file defines its factory and deletes it here.
#include "shell/graphics/scenes/scene_table.h"

CScene* scene_make_key_config(int32_t) { return nullptr; }
CScene* scene_make_sound(int32_t) { return nullptr; }
CScene* scene_make_display(int32_t) { return nullptr; }
CScene* scene_make_message_box(int32_t) { return nullptr; }
CScene* scene_make_thank_you(int32_t) { return nullptr; }
