/*
 * Runs the wireless lobby from the fade to black until a game starts or the player leaves. On each
 * running frame Update lets PollState advance the network side of the current state, then lets
 * HandleResult answer the active panel's choice. Both change state through SetState, which closes
 * the active panel, names its successor in next and refills the message panel; Update swaps the
 * two once the closing panel is no longer alive. Several states are shared by host and entrant,
 * and previous_state tells them apart. A process-wide gate holds back results, and polling outside
 * kLobbyErrorClassify, until the panel has settled.
 */
#include "shell/wireless/lobby_scene.h"

#include "console/net/identity.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/option_menu.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/text/system_font.h"
#include "shell/graphics/windows/guide_plate.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/lobby_curtain.h"
#include "shell/wireless/lobby_option_panel.h"
#include "shell/wireless/lobby_panels.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_matching.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/net_adhoc.h"

namespace {

// The top byte is the alpha: kBlack covers the screen, kClear lets everything through.
constexpr uint32_t kBlack = 0xFF000000u, kClear = 0x00000000u;
constexpr int32_t kFadeFrames = 30;
constexpr int32_t kGateSettle = 6;  // ready frames before the one that opens the gate
// Both codes have the top bit set, so as int32_t they are negative and fit the "below 0 is an
// error" tests on net_adhocctl_status().
constexpr int32_t kErrorSwitchOff = static_cast<int32_t>(0x80410B03u);
constexpr int32_t kErrorFatalLink = static_cast<int32_t>(0x80410D0Cu);
constexpr int32_t kMessageY = 90;

// Process-wide, not part of the scene: Build does not reset them, so lobby_player_count() still
// answers after the scene is deleted.
int32_t g_gate = 0;
int32_t g_gate_settle = 0;
int32_t g_player_count = 0;

// The sprite manager and the system data outlive every lobby run: the first
// lobby takes a reference to each and keeps it until the program exits. The
// system font is held the same way, so that the font the lobby opens is the
// one its panels draw with until Terminate closes it.
void hold_services() {
    // Function-local statics are constructed on the first call alone, so later lobbies reuse these
    // three references.
    static CSharedRef<CSpriteMng> sprites;
    static CSharedRef<CSystemData> system;
    static CSharedRef<CSystemFont> font;
    sprites.get();
    system.get();
    font.get();
}

template <typename T>
void drop(CObjectList& list, T*& object) {
    // Null means never built or already dropped, which lets Terminate run more than once.
    if (object == nullptr) return;
    // Taken out of the list before the delete, so that the list never holds a pointer to a deleted
    // object.
    list.Remove(object);
    delete object;
    object = nullptr;
}

}  // namespace

int32_t lobby_input_gate() { return g_gate; }
int32_t lobby_player_count() { return g_player_count; }

void lobby_scene_reset() {
    g_gate = 0;
    g_gate_settle = 0;
    g_player_count = 0;
}

// The Init call here only starts the fade to black; the panels are built later, from StepPhase.
// The argument is ignored.
CScene* scene_make_lobby(int32_t) {
    auto* scene = new CLobbyScene;
    scene->Init(0);
    return scene;
}

CLobbyScene::CLobbyScene() = default;

// If Terminate has already run, the null pointers it left make this call do nothing.
CLobbyScene::~CLobbyScene() { Terminate(); }

// Does one of two jobs, chosen by phase: the first call starts the fade to black, the later one
// from StepPhase builds the lobby.
void CLobbyScene::Init(int32_t) {
    if (phase == kLobbyPhaseCreated) {
        phase = kLobbyPhaseFadeOut;
        overlay_start_fade(1, kBlack, kFadeFrames);
        return;
    }
    Build();
}

// Returns 1 only in the running phase. Until then Update stops right after this call, because
// active, curtain and the panels do not exist yet.
int32_t CLobbyScene::StepPhase() {
    switch (phase) {
        case kLobbyPhaseFadeOut:
            if (overlay_is_fading() == 0) phase = kLobbyPhaseBuild;
            return 0;
        case kLobbyPhaseBuild:
            // The phase is kLobbyPhaseBuild here, so Init goes on to Build(). The work is done
            // behind the black screen, and the fade back to clear starts only afterwards.
            Init(0);
            phase = kLobbyPhaseRunning;
            overlay_start_fade(1, kClear, kFadeFrames);
            return 0;
        case kLobbyPhaseRunning:
            return 1;
        default:
            return 0;
    }
}

void CLobbyScene::Build() {
    hold_services();
    net_lobby_prepare_options();
    key_config_select_directions(0);
    {
        CSharedRef<CWindowMng> wm;
        *wm->RotatedFlag() = 0;
    }
    {
        CSharedRef<CSystemFont> font;
        // Paired with the Close in Terminate. The local reference ends with this block; the one in
        // hold_services keeps the font in existence.
        font->Open();
    }
    const int32_t passes = kListUpdatePass | kListDrawPass;

    // Terminate takes a non-null mode_panel as the sign that Build has run and that there is music
    // to stop and a font to close.
    mode_panel = new CLobbyModePanel;
    objects.Append(mode_panel);
    mode_panel->Setup();
    mode_panel->flags |= passes;
    mode_panel->Open();

    // This panel and the next three start closed; SetState picks one as next and Update opens it.
    option_panel = new CLobbyOptionPanel;
    objects.Append(option_panel);
    option_panel->Setup();
    option_panel->flags |= passes;
    option_panel->Close();

    host_panel = new CLobbyHostPanel;
    objects.Append(host_panel);
    host_panel->Setup();
    host_panel->flags |= passes;
    host_panel->Close();

    join_panel = new CLobbyJoinPanel;
    objects.Append(join_panel);
    join_panel->Setup();
    join_panel->flags |= passes;
    join_panel->Close();

    message_panel = new CLobbyMessagePanel;
    objects.Append(message_panel);
    message_panel->Setup(kBlack);
    message_panel->flags |= passes;
    message_panel->Close();
    if (message_panel->band) message_panel->band->Close();

    background = new CTileBackground(kLobbyWallpaper, 1, 0, 0, 0.4f, 0.3f);
    // The panels get only the pass bits here. The background has no Open call, so its kListAlive
    // is set by hand.
    background->flags |= passes | kListAlive;
    objects.Append(background);

    // The guide and the curtain stay outside the list, so the scene must update, draw and delete
    // them itself.
    guide = new CGuidePlate;
    guide->Create(2, 5);
    guide->Open();

    curtain = new CLobbyCurtain;
    curtain->Setup(2);

    // Set directly and not through SetState, which would record the placeholder kLobbyLeaving as
    // the previous state. previous_state keeps 21, a value no state has, so no test on it succeeds
    // on the first screen.
    state = kLobbyChooseMode;
    active = mode_panel;
    next = nullptr;
    counter = 0;
    curtain->speed = 8.0f;
    ShowCurtain();
    FollowGuide();

    bgm_set_volume(127);
    bgm_play_file(kLobbyMusic, 1);
    PlayPanelSound();
}

int32_t CLobbyScene::Update() {
    // The panels are updated first, so a result set there can be handled further down in the same
    // frame.
    objects.UpdateAll();
    if (StepPhase() == 0) return kSceneDraw;

    curtain->Update();
    PlayCursorSound();
    net_next_session_number();

    if (active == nullptr) {
        // Closing: the screen is black; the overlay clears while the game's
        // frames already run, and pad 0 stays blocked so that the button that
        // ended the lobby does not reach the game.
        if (overlay_is_fading() == 1) return kSceneDraw;
        overlay_start_fade(60, kClear, kFadeFrames);
        scene_block_pad(95, 0);
        // This frame ends with kSceneFinished and not kSceneDraw, so the overlay and the sprites
        // are drawn here.
        overlay_update();
        overlay_draw();
        CSharedRef<CSpriteMng> sm;
        sm->DrawAll();
        sm->ResetTags();
        return kSceneFinished;
    }

    PollState();
    // A non-null next means a state change is under way, perhaps one PollState has just made. The
    // result then belongs to the old state and must not be applied to the new one.
    if (active != nullptr && active->HasResult() && next == nullptr && g_gate == 1) HandleResult();
    FollowGuide();

    if ((active->flags & kListAlive) == 0) {
        // SetState leaves next null for kLobbyLeaving and kLobbyGameStarts. With active null, the
        // following frames take the closing branch above and wait for this fade.
        if (next == nullptr) {
            active = nullptr;
            overlay_start_fade(1, kBlack, kFadeFrames);
            return kSceneDraw;
        }
        active = next;
        next = nullptr;
        // The panel may still hold the result of its last showing, which HandleResult would
        // otherwise take for a new choice.
        active->ClearResult();
        active->Open();
        PlayPanelSound();
    }
    ShowCurtain();

    // Tests previous_state, because the error screens are entered from kLobbyErrorClassify and
    // kLobbyLeaving from an error screen. A status that stays negative therefore does not restart
    // the error sequence. If the state is already kLobbyErrorClassify, SetState ignores the call.
    if (previous_state != kLobbyErrorClassify && previous_state != kLobbyErrorFatal &&
        previous_state != kLobbyErrorOther && net_adhocctl_status() < 0)
        SetState(kLobbyErrorClassify);

    // Six ready frames raise g_gate_settle from 0 to 6 and the seventh sets g_gate, which
    // PollState first sees in the next Update. One frame without a ready panel starts the count
    // again.
    if (active != nullptr && active->IsReady() != 0) {
        if (g_gate_settle < kGateSettle) ++g_gate_settle;
        else g_gate = 1;
    } else {
        g_gate_settle = 0;
        g_gate = 0;
    }
    return kSceneDraw;
}

// Counts its own calls since the last SetState, so After(120) is true on the 121st. Call it at
// most once a frame and behind the gate test, or the delay changes length.
bool CLobbyScene::After(int32_t n) { return counter++ == n; }

bool CLobbyScene::HostHasEntrant() const { return host_panel->EntryHeld(0) || host_panel->EntryHeld(1); }

// Chooses where kLobbyStartUp leads. The entrant comes straight from the mode choice and goes on
// to the host list; the host comes from the options and goes on to wait for entrants.
void CLobbyScene::CheckWlanSwitch() {
    if (console::net::WlanGetSwitchState() == 0) {
        SetState(kLobbyErrorFatal);
    } else if (previous_state == kLobbyChooseMode) {
        SetState(kLobbyChooseHost);
    } else if (previous_state == kLobbyHostOptions) {
        SetState(kLobbyHostWaits);
    }
}

void CLobbyScene::PollState() {
    const bool gated = g_gate == 1;
    switch (state) {
        case kLobbyStartUp:
            if (!gated) return;
            // Must come first, since it reads the previous_state that led to start-up. The state
            // it sets is provisional: if init or open fails, kLobbyErrorClassify replaces it
            // before another panel opens. Open is tried only after init has returned 1.
            CheckWlanSwitch();
            if (net_lobby_init() != 1) SetState(kLobbyErrorClassify);
            else if (net_lobby_open() != 1) SetState(kLobbyErrorClassify);
            return;
        case kLobbyHostWaits: {
            if (!gated) return;
            // Both rows are emptied and refilled on each gated frame, so a console that has left
            // disappears from the panel.
            host_panel->ClearEntry(0);
            host_panel->ClearEntry(1);
            for (int32_t slot = 0; slot < 2; ++slot)
                if (const char* name = net_joined_name(slot)) host_panel->AddEntry(slot, name);
            const char* asking = net_requester_name();
            if (asking != nullptr && host_panel->IsFull() == 0) {
                // Stored before SetState, which puts the name into the question through
                // ShowStateMessage. Only the pointer is kept, not the characters.
                entrant_name = asking;
                SetState(kLobbyHostAsked);
            } else if (asking != nullptr) {
                // With both rows taken the request is refused at once, without asking the player.
                net_refuse_request();
            }
            return;
        }
        case kLobbyHostAsked:
            // A member change while the question is up takes the question down unanswered.
            if (gated && net_take_member_change() == 1) SetState(kLobbyHostWaits);
            return;
        case kLobbyOptionsShown:
            if (!gated) return;
            // Only a result of 1 or more lets the game go on; 0 is treated as a failure like a
            // negative value.
            if (net_exchange_settings(g_player_count) < 1) {
                SetState(kLobbyErrorClassify);
                return;
            }
            net_set_game_result(g_player_count);
            SetState(option_panel->extras_shared ? kLobbyExtrasShared : kLobbyGameStarts);
            return;
        case kLobbyConnecting: {
            if (!gated) return;
            // The host arrives from kLobbyHostWaits and the entrant from kLobbyAcceptedWait; each
            // has its own connect call, and both then exchange the options flag.
            if (previous_state == kLobbyHostWaits) {
                const int32_t count = net_host_connect_game();
                if (count <= 0) {
                    SetState(kLobbyErrorClassify);
                    return;
                }
                g_player_count = count;
                // The host's own setting goes into the exchange, but counts as 0 when the extras
                // were not offered.
                int32_t flag = option_panel->extras_offered ? option_panel->extras_shared : 0;
                SetState(net_exchange_options(count, &flag) > 0 ? kLobbyOptionsAgreed : kLobbyErrorClassify);
            } else if (previous_state == kLobbyAcceptedWait) {
                // The entrant lets 301 gated frames pass and connects on the 302nd; the host
                // connects on its first.
                if (!After(301)) return;
                const int32_t count = net_entrant_connect_game();
                if (count <= 0) {
                    SetState(kLobbyErrorClassify);
                    return;
                }
                g_player_count = count;
                // Starts at 0 and is read back after the exchange, so here the flag decides
                // whether the entrant uses the extras.
                int32_t flag = 0;
                if (net_exchange_options(count, &flag) <= 0) {
                    SetState(kLobbyErrorClassify);
                    return;
                }
                COptionMenu* menu = get_option_menu();
                // Runs before the flag is looked at; a flag of 0 then clears the unlocks again.
                // The menu may be null, while the option panel is updated either way.
                if (menu != nullptr) menu->CommitUnlocks();
                option_panel->extras_shared = flag == 1 ? 1 : 0;
                if (flag == 0 && menu != nullptr) menu->ClearUnlocks();
                option_panel->Refresh();
                SetState(kLobbyOptionsAgreed);
            }
            return;
        }
        case kLobbyErrorClassify: {
            // Needs no gate, so the error is sorted on the first poll. Fatal takes both a yes from
            // net_error_is_fatal() and one of the two known codes; everything else becomes
            // kLobbyErrorOther.
            const int32_t code = net_adhocctl_status();
            if (code < 0) net_record_error(0, code);
            const bool fatal = net_error_is_fatal() != 0 && (code == kErrorSwitchOff || code == kErrorFatalLink);
            SetState(fatal ? kLobbyErrorFatal : kLobbyErrorOther);
            return;
        }
        case kLobbyErrorFatal:
        case kLobbyErrorOther:
            // The message leaves by itself on the 901st gated frame, unless the player dismisses
            // it first.
            if (gated && After(900)) SetState(kLobbyLeaving);
            return;
        case kLobbyChooseHost:
            if (!gated) return;
            net_check_hosts();
            // The rows are emptied before they are refilled, so a host that is no longer found
            // does not stay on the list.
            for (int32_t row = 0; row < 3; ++row) join_panel->ClearHost(row);
            for (int32_t row = 0; row < 3; ++row)
                if (const char* name = net_host_name(row)) join_panel->AddHost(row, name);
            return;
        case kLobbyRequestWait: {
            if (!gated) return;
            const int32_t r = net_request_state();
            if (r > 0) SetState(kLobbyAcceptedWait);
            else if (r < 0) SetState(kLobbyRefused);
            else if (After(600)) {
                net_cancel_join();
                SetState(kLobbyRefused);
            }
            return;
        }
        case kLobbyAcceptedWait: {
            if (!gated) return;
            const int32_t r = net_take_assignment();
            if (r == 1) {
                // The lobby is closed before the state changes; the game connection is made later,
                // from kLobbyConnecting.
                net_lobby_close();
                SetState(kLobbyConnecting);
            } else if (r < 0) {
                SetState(kLobbyRefused);
            }
            return;
        }
        case kLobbyRefused:
            if (gated && After(900)) SetState(kLobbyChooseHost);
            return;
        case kLobbyQuitQuestion:
            // The assignment is polled only if the question was asked from kLobbyAcceptedWait. A
            // nonzero answer takes the question down.
            if (gated && previous_state == kLobbyAcceptedWait && net_take_assignment() != 0)
                SetState(kLobbyAcceptedWait);
            return;
        case kLobbyOptionsAgreed:
            if (gated && After(120)) SetState(kLobbyOptionsShown);
            return;
        case kLobbyExtrasShared:
            if (gated && After(180)) SetState(kLobbyGameStarts);
            return;
        default:
            return;
    }
}

void CLobbyScene::HandleResult() {
    switch (state) {
        case kLobbyChooseMode: OnModeChosen(); break;
        case kLobbyHostOptions: OnOptionsChosen(); break;
        case kLobbyHostWaits: OnHostPanelChosen(); break;
        case kLobbyHostAsked: OnEntryAnswered(); break;
        case kLobbyErrorFatal: OnErrorChosen(); break;
        case kLobbyErrorOther: OnLinkErrorChosen(); break;
        case kLobbyChooseHost: OnJoinPanelChosen(); break;
        case kLobbyRequestWait: OnRequestWaitChosen(); break;
        case kLobbyAcceptedWait: OnAcceptedWaitChosen(); break;
        case kLobbyRefused: OnRefusedChosen(); break;
        case kLobbyQuitQuestion: OnQuitAnswered(); break;
        default: break;  // no handler: the result stays unread
    }
}

// Result 0 hosts, 1 joins, and anything else, back included, leaves. Only the host passes through
// the options, which is how CheckWlanSwitch later tells the two roles apart.
void CLobbyScene::OnModeChosen() {
    switch (active->result) {
        case 0:
            menu_se_play(2);
            net_set_lobby_role(0);
            SetState(kLobbyHostOptions);
            break;
        case 1:
            menu_se_play(2);
            net_set_lobby_role(1);
            SetState(kLobbyStartUp);
            break;
        default:
            SetState(kLobbyLeaving);
            break;
    }
}

void CLobbyScene::OnOptionsChosen() {
    if (active->result == kLobbyResultBack) {
        menu_se_play(0);
        SetState(kLobbyChooseMode);
        return;
    }
    menu_se_play(2);
    // Commit comes before start-up, so the chosen options are in place when the network lobby
    // opens.
    option_panel->Commit();
    SetState(kLobbyStartUp);
}

void CLobbyScene::OnHostPanelChosen() {
    if (active->result == kLobbyResultBack) {
        menu_se_play(0);
        SetState(kLobbyQuitQuestion);
        return;
    }
    // Starting without an entrant is ignored. The result is cleared so that the panel's next
    // choice can be noticed.
    if (!HostHasEntrant()) {
        active->ClearResult();
        return;
    }
    menu_se_play(2);
    // The start is given while the lobby is still open; requests that did not become members are
    // cancelled and then the lobby is closed.
    net_host_start_game();
    net_cancel_unjoined_all();
    net_lobby_close();
    SetState(kLobbyConnecting);
}

void CLobbyScene::OnEntryAnswered() {
    // Read before SetState, which closes the panel that holds it. previous_state is
    // kLobbyHostWaits here, the only state that asks this question.
    const int32_t answer = active->result;
    SetState(previous_state);
    if (answer != 0) {
        menu_se_play(0);
        net_refuse_request();
        return;
    }
    // The entrant takes the first free row. With row 0 held and row 1 free, the name goes into row
    // 1.
    for (int32_t slot = 0; slot < 2; ++slot) {
        if (host_panel->EntryHeld(slot)) continue;
        menu_se_play(2);
        net_accept_request();
        host_panel->AddEntry(slot, entrant_name);
        return;
    }
    // Reached only when both rows are held: the player said yes, but there is no place left.
    menu_se_play(0);
    net_refuse_request();
}

// Back does not close an error message; any other result leaves the lobby.
void CLobbyScene::OnErrorChosen() {
    if (active->result == kLobbyResultBack) active->ClearResult();
    else SetState(kLobbyLeaving);
}

void CLobbyScene::OnLinkErrorChosen() {
    if (active->result == kLobbyResultBack) active->ClearResult();
    else SetState(kLobbyLeaving);
}

void CLobbyScene::OnJoinPanelChosen() {
    const int32_t row = active->result;
    if (row == kLobbyResultBack) {
        menu_se_play(0);
        SetState(kLobbyQuitQuestion);
        return;
    }
    // The range test keeps an unexpected result from being used as a row number.
    const char* name = row >= 0 && row < 3 ? net_host_name(row) : nullptr;
    if (name == nullptr) {
        // An empty row, or its host left the list this frame.
        menu_se_play(0);
        active->ClearResult();
        return;
    }
    menu_se_play(2);
    net_request_join(row);
    // Set before SetState, because the waiting message shows this name at once. The pointer is
    // kept, not a copy.
    host_name = name;
    SetState(kLobbyRequestWait);
}

void CLobbyScene::OnRequestWaitChosen() {
    if (active->result == kLobbyResultBack) {
        menu_se_play(0);
        // Back cancels a pending request without a question, unlike back in kLobbyAcceptedWait.
        SetState(kLobbyChooseHost);
        net_cancel_join();
        return;
    }
    active->ClearResult();
}

void CLobbyScene::OnAcceptedWaitChosen() {
    if (active->result == kLobbyResultBack) {
        menu_se_play(0);
        SetState(kLobbyQuitQuestion);
        return;
    }
    active->ClearResult();
}

void CLobbyScene::OnRefusedChosen() {
    if (active->result == kLobbyResultBack) active->ClearResult();
    else SetState(kLobbyChooseHost);
}

void CLobbyScene::OnQuitAnswered() {
    // Copied because SetState overwrites previous_state.
    const int32_t asked_from = previous_state;
    if (active->result != 0) {
        menu_se_play(0);
        SetState(asked_from);
        return;
    }
    menu_se_play(2);
    if (asked_from == kLobbyAcceptedWait) {
        SetState(kLobbyChooseHost);
        net_cancel_join();
    } else if (asked_from == kLobbyChooseHost) {
        SetState(kLobbyLeaving);
    } else if (asked_from == kLobbyHostWaits) {
        // With an entrant present, yes only sends everyone away and returns to waiting. A host
        // with one entrant therefore answers yes twice to leave: once to empty the lobby, once to
        // quit it.
        if (HostHasEntrant()) {
            net_drop_everyone_all();
            net_cancel_unjoined_all();
            SetState(kLobbyHostWaits);
        } else {
            SetState(kLobbyLeaving);
        }
    }
}

// The single way to change state once the lobby is built. It only schedules the panel: active
// stays in place until it has closed, and Update then opens next.
void CLobbyScene::SetState(int32_t new_state) {
    // Asking for the current state changes nothing, so the counter and previous_state survive
    // repeated calls.
    if (new_state == state) return;
    counter = 0;
    previous_state = state;
    state = new_state;
    if (active != nullptr) active->Close();
    switch (new_state) {
        case kLobbyChooseMode: next = mode_panel; break;
        case kLobbyHostOptions:
            option_panel->Prepare(true);
            next = option_panel;
            break;
        case kLobbyHostWaits: next = host_panel; break;
        case kLobbyOptionsShown:
            option_panel->Prepare(false);
            option_panel->SetExtrasOffered();
            next = option_panel;
            break;
        // No panel of its own: the next poll moves on to kLobbyErrorFatal or kLobbyErrorOther, and
        // that call selects the message panel.
        case kLobbyErrorClassify: break;
        case kLobbyChooseHost: next = join_panel; break;
        case kLobbyLeaving:
            next = nullptr;
            Leave();
            break;
        case kLobbyGameStarts:
            next = nullptr;
            StartGame();
            break;
        // The remaining states are plain messages or questions, and ShowStateMessage fills in
        // their text.
        default: next = message_panel; break;
    }
    // Comes last, since the text depends on the new state, on previous_state and on the stored
    // names.
    ShowStateMessage();
}

// Takes the network side down at once, while the panel is still closing. The game result is set to
// 0, where kLobbyOptionsShown sets the player count.
void CLobbyScene::Leave() {
    bgm_fade_out(10);
    net_cancel_unjoined_all();
    net_drop_everyone_all();
    net_lobby_close();
    net_reset_players();
    net_lobby_leave();
    net_set_game_result(0);
    session_begin();
    PlayRecorderRef recorder;
    recorder->DropEvaluator();
    menu_se_play(4);
}

// Makes no network call, so the connection built in kLobbyConnecting is left as it is for the
// game.
void CLobbyScene::StartGame() {
    PlayRecorderRef recorder;
    recorder->Begin();
    recorder->PauseClock();
}

void CLobbyScene::ShowStateMessage() {
    CLobbyMessagePanel* m = message_panel;
    // Runs on every state change; a state without a case below leaves the panel without a new
    // message.
    m->Setup(kBlack);
    switch (state) {
        case kLobbyStartUp: m->SetMessage(kLobbyMesStartUp, kMessageY); break;
        case kLobbyHostAsked:
            m->SetMessage(kLobbyMesTakeEntrant, kMessageY);
            m->AddYesNo(154);
            m->SetCursor(1);
            m->SetName(entrant_name, 74);
            break;
        case kLobbyConnecting: m->SetMessage(kLobbyMesConnecting, kMessageY); break;
        case kLobbyErrorFatal: m->SetMessage(kLobbyMesFatal, kMessageY); break;
        case kLobbyErrorOther: m->SetMessage(kLobbyMesLinkError, kMessageY); break;
        case kLobbyRequestWait:
            m->SetMessage(kLobbyMesRequestWait, 106);
            m->SetName(host_name, 74);
            break;
        case kLobbyAcceptedWait:
            m->SetMessage(kLobbyMesAccepted, kMessageY);
            m->SetName(host_name, 102);
            break;
        case kLobbyRefused: m->SetMessage(kLobbyMesRefused, kMessageY); break;
        case kLobbyQuitQuestion: {
            int32_t id = kLobbyMesQuitAsk;
            // The question depends on what would be lost: an entrant already in the lobby, a place
            // already granted, or nothing.
            if (previous_state == kLobbyHostWaits && HostHasEntrant()) id = kLobbyMesQuitEntrant;
            else if (previous_state == kLobbyAcceptedWait) id = kLobbyMesQuitWaiting;
            m->SetMessage(id, kMessageY);
            CSharedRef<CMessageManager> mm;
            // A three-line message pushes the yes/no pair down by 16, from 154 to 170.
            m->AddYesNo(mm->CountLines(kMesMenu, id) == 3 ? 170 : 154);
            m->SetCursor(1);
            break;
        }
        case kLobbyOptionsAgreed: m->SetMessage(kLobbyMesAgreed, kMessageY); break;
        case kLobbyExtrasShared: m->SetMessage(kLobbyMesExtrasInUse, kMessageY); break;
        default: break;
    }
}

// Sounds only for directions that do something in the state: up and down in lists, left and right
// in yes/no questions, both in the options.
void CLobbyScene::PlayCursorSound() {
    const int32_t moved = lobby_pad_moved();
    const bool vertical = (moved & (kLobbyUp | kLobbyDown)) != 0;
    const bool horizontal = (moved & (kLobbyLeft | kLobbyRight)) != 0;
    switch (state) {
        case kLobbyChooseMode:
        case kLobbyChooseHost:
            if (vertical) menu_se_play(1);
            break;
        case kLobbyHostOptions:
            if (horizontal) menu_se_play(5);
            if (vertical) menu_se_play(1);
            break;
        case kLobbyHostAsked:
        case kLobbyQuitQuestion:
            if (horizontal) menu_se_play(1);
            break;
        default: break;
    }
}

// Called when a panel opens and not when the state changes, so the sound goes with the panel seen.
// Messages and questions have a sound of their own.
void CLobbyScene::PlayPanelSound() {
    switch (state) {
        case kLobbyChooseMode: case kLobbyHostOptions: case kLobbyHostWaits: case kLobbyOptionsShown:
        case kLobbyChooseHost:
            menu_se_play(7);
            break;
        case kLobbyErrorClassify: case kLobbyLeaving: case kLobbyGameStarts: break;
        default: menu_se_play(19); break;
    }
}

void CLobbyScene::FollowGuide() {
    if (active == nullptr || guide == nullptr) return;
    const int32_t type = active->GetGuideType();
    // Type -1 means the panel has no guide text.
    if (type == -1) {
        guide->Close();
        return;
    }
    guide->guide_type = type;
    if (guide->window != nullptr) guide->window->SetGuide(type);
}

void CLobbyScene::ShowCurtain() {
    if (active != nullptr && curtain != nullptr) curtain->SetWaiting(active->IsWaiting() != 0);
}

void CLobbyScene::Draw() {
    overlay_set_rect(0, 0, 480, 272);
    // The fades that StepPhase and the closing branch wait for are updated here, so Draw must go
    // on running in every phase, even before there are panels to show.
    overlay_update();
    overlay_draw();
    if (phase != kLobbyPhaseRunning) return;
    objects.DrawAll();
    if (guide != nullptr) guide->Draw();
}

void CLobbyScene::Terminate() {
    // Noted before the drops set mode_panel to null. A scene ended before Build has started no
    // music and opened no font.
    const bool built = mode_panel != nullptr;
    if (built) bgm_stop();
    drop(objects, mode_panel);
    drop(objects, option_panel);
    drop(objects, host_panel);
    drop(objects, join_panel);
    drop(objects, message_panel);
    drop(objects, background);
    delete guide;
    guide = nullptr;
    delete curtain;
    curtain = nullptr;
    active = next = nullptr;
    if (built) {
        CSharedRef<CSystemFont> font;
        font->Close();
    }
}
