// The module's form of the link layer's per-frame player-state step (its
// link monitor): each player who is deciding takes a status from its
// exchanged word (outside a wireless game the stored code, else the choice
// window's item: 0 -> 10, 1 -> 11, 2 -> 12), and the local player's frame
// is held (one wait frame shown) while it decides or waits halted.
#include "games/galvo/engine/wireless/net_play_hooks.h"
#include "shell/platform/draw/draw.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_session.h"

namespace {

using namespace galvo;

constexpr int32_t kPlayers = 3;
constexpr int32_t kJoinNone = 0, kJoinPlaying = 2, kJoinLeft = 3, kJoinGone = 4;
constexpr int32_t kSlotDone = 2;

// The status a deciding player gives this frame.
int32_t status_of(int32_t i, bool wireless) {
    int32_t a = 0;
    if (wireless) {
        a = net_get_input(i);
    } else {
        // A stored code takes precedence; the window's choice is read only when there is none.
        a = net_get_error();
        if (a == 0) {
            switch (net_choice_window_choice()) {
            case 0: a = kNetStatusJoin; break;
            case 1: a = kNetStatusJoinB; break;
            case 2: a = kNetStatusQuit; break;
            // This records the error but leaves the status at 0 for this frame.
            case 4: net_record_error(0, kNetExchangeTimeOut); break;
            default: break;
            }
        }
    }
    // A held status overrides the live one while the counter lasts: from 3, two calls return the
    // held value and the third clears it and returns the live status. The one counter is shared by
    // all slots.
    if (net_session.leaving == 0 && net_held_status[i] != 0) {
        if (--net_hold_counter > 0) {
            a = net_held_status[i];
        } else {
            net_held_status[i] = 0;
            net_hold_counter = 0;
        }
    }
    return a;
}

}  // namespace

// Returns 1 when the local player's frame was held, else 0. Players are handled in slot order, so
// a later slot sees what an earlier one changed in the same call.
int32_t net_player_states_step() {
    SystemDataRef sd;
    NetLobbyState& L = net_lobby();
    const bool wireless = sd->playMode == 1;
    bool changed = false;
    for (int32_t i = 0; i < kPlayers; ++i) {
        const int32_t join = sd->playerState[i];
        if (join == kJoinNone || join == kJoinGone) continue;
        if (join == kJoinPlaying) {
            const int32_t a = status_of(i, wireless);
            if (a == kNetStatusQuit) {
                L.end_state[i] = kNetStatusQuit;
                sd->playerState[i] = kJoinLeft;
                // One player quitting also ends the wait of those who left with Halt: their end
                // becomes Quit and their slots are done.
                for (int32_t j = 0; j < kPlayers; ++j) {
                    if (sd->playerState[j] == kJoinLeft && L.end_state[j] == kNetStatusHalt) {
                        L.end_state[j] = kNetStatusQuit;
                        L.slot_state[j] = kSlotDone;
                    }
                }
                net_set_error_once(0);
                L.slot_state[i] = kSlotDone;
                changed = true;
            } else if (a == kNetStatusHalt) {
                // Unlike a quit, a halt leaves the slot state alone, so this player stays waiting
                // until the check below finishes it.
                L.end_state[i] = kNetStatusHalt;
                sd->playerState[i] = kJoinLeft;
                net_set_error_once(0);
            } else if (a == kNetStatusJoin || a == kNetStatusJoinB) {
                L.end_state[i] = a;
                net_player_join(i);
                net_set_error_once(0);
                changed = true;
            }
        } else if (!(L.end_state[i] == kNetStatusHalt && wireless)) {
            changed = true;
        }
        if (L.end_state[i] != kNetStatusHalt) continue;
        // Stays true only if nobody is in state 1 or still deciding and all who left did so with
        // Halt. If players 0 and 1 left that way and 2 is gone, both slots become done together.
        bool all_finished = true;
        for (int32_t j = 0; j < kPlayers; ++j) {
            const int32_t s = sd->playerState[j];
            if (s == 1 || s == kJoinPlaying) all_finished = false;
            if (s == kJoinLeft && L.end_state[j] != kNetStatusHalt) {
                L.end_state[j] = kNetStatusQuit;
                L.slot_state[j] = kSlotDone;
                all_finished = false;
            }
        }
        if (all_finished)
            for (int32_t j = 0; j < kPlayers; ++j)
                if (sd->playerState[j] == kJoinLeft && L.end_state[j] == kNetStatusHalt) L.slot_state[j] = kSlotDone;
    }
    if (changed) return 0;
    const int32_t local = sd->localPlayer;
    // Checked before `local` indexes the three-entry player arrays.
    if (local < 0 || local >= kPlayers) return 0;
    // A halted local player is held only until its slot is done; after that the call returns 0 and
    // the frame goes on.
    if (sd->playerState[local] == kJoinPlaying ||
        (L.end_state[local] == kNetStatusHalt && L.slot_state[local] != kSlotDone)) {
        psx_wait_frame();
        return 1;
    }
    return 0;
}
