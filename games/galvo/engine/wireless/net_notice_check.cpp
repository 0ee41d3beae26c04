// The module's form of the choice window's per-frame step (the link layer's
// notice check, which the display composition runs): nothing while a leave
// is handled; while the window shows, both pads' pause-menu button is held
// for the frame and the window runs, the wallpaper's frame is reset while it
// closes, and a new choice made while it was fully open goes out once as the
// status code: item 0 10, item 1 11, item 2 12 (a state of 4 records the
// exchange's time-out for player 0).
#include "games/galvo/engine/wireless/net_play_hooks.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_notices.h"

void net_status_window_update() {
    using namespace galvo;
    if (net_session.leaving != 0) return;
    const bool open = net_choice_window_is_open() != 0;
    const bool closing = net_choice_window_is_closing() != 0;
    if (!open && !closing && net_choice_window_is_opening() == 0) return;
    scene_set_menu_lock(-1, 1);
    net_choice_window_update();
    if (net_choice_window_is_closing()) wallpaper_frame_reset();
    if (!open || closing) return;
    const int32_t state = net_choice_window_choice();
    if (state == net_notice_last_state) return;
    net_notice_last_state = state;
    switch (state) {
    case 4: net_record_error(0, kNetExchangeTimeOut); break;
    case 2: net_set_error_once(kNetStatusQuit); break;
    case 1: net_set_error_once(kNetStatusJoinB); break;
    case 0: net_set_error_once(kNetStatusJoin); break;
    default: break;
    }
}
