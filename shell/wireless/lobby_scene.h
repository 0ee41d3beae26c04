// CLobbyScene: scene 9, the ad hoc lobby in which two consoles find each other
// before a wireless game. The player hosts or joins; the host sees the
// consoles that ask to enter, the entrant the hosts found; the lobby asks its
// yes/no questions, reports network errors, and ends either with a wireless
// game (the session layer then holds the player count) or without one.
//
// A state machine (0-20; 16 and 17 unused) chooses the active panel, what the
// message panel says and which matching step runs each frame. Panels take
// their own input; the scene reads a panel's result once the input gate is
// open (the panel ready on 7 consecutive frames).
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"
#include "shell/platform/util/object_list.h"

class CLobbyPanel;
class CLobbyModePanel;
class CLobbyOptionPanel;
class CLobbyHostPanel;
class CLobbyJoinPanel;
class CLobbyMessagePanel;
class CLobbyCurtain;
class CTileBackground;
class CGuidePlate;

constexpr const char* kLobbyMusic = "disc0:/PSP_GAME/USRDIR/COMMON_SOUND/COMMU_BGM.AT3";
constexpr const char* kLobbyWallpaper = "DATA/WALL/USA/LOGO.AIM";

// The lobby's states.
enum LobbySceneState : int32_t {
    kLobbyChooseMode = 0,
    kLobbyHostOptions = 1,
    kLobbyStartUp = 2,
    kLobbyHostWaits = 3,
    kLobbyHostAsked = 4,
    kLobbyOptionsShown = 5,
    kLobbyConnecting = 6,
    kLobbyErrorClassify = 7,
    kLobbyErrorFatal = 8,
    kLobbyErrorOther = 9,
    kLobbyChooseHost = 10,
    kLobbyRequestWait = 11,
    kLobbyAcceptedWait = 12,
    kLobbyRefused = 13,
    kLobbyLeaving = 14,
    kLobbyGameStarts = 15,
    kLobbyQuitQuestion = 18,
    kLobbyOptionsAgreed = 19,
    kLobbyExtrasShared = 20,
};

// The messages of "MENU.MES" the lobby shows.
constexpr int32_t kLobbyMesStartUp = 75, kLobbyMesTakeEntrant = 78, kLobbyMesConnecting = 76;
constexpr int32_t kLobbyMesFatal = 90, kLobbyMesLinkError = 99, kLobbyMesRequestWait = 79;
constexpr int32_t kLobbyMesAccepted = 80, kLobbyMesRefused = 94, kLobbyMesQuitEntrant = 109;
constexpr int32_t kLobbyMesQuitAsk = 104, kLobbyMesQuitWaiting = 106, kLobbyMesAgreed = 77;
constexpr int32_t kLobbyMesExtrasInUse = 113;

// The scene's phases.
constexpr int32_t kLobbyPhaseCreated = 0, kLobbyPhaseFadeOut = 1, kLobbyPhaseBuild = 2, kLobbyPhaseRunning = 3;

class CLobbyScene : public CScene {
public:
    CLobbyScene();
    ~CLobbyScene() override;

    int32_t Update() override;
    void Draw() override;
    void Terminate() override;

    void Init(int32_t unused);
    int32_t StepPhase();
    void SetState(int32_t state);
    void ShowStateMessage();
    void PlayCursorSound();
    void PlayPanelSound();
    void CheckWlanSwitch();

    void OnModeChosen();
    void OnOptionsChosen();
    void OnHostPanelChosen();
    void OnEntryAnswered();
    void OnErrorChosen();
    void OnLinkErrorChosen();
    void OnJoinPanelChosen();
    void OnRequestWaitChosen();
    void OnAcceptedWaitChosen();
    void OnRefusedChosen();
    void OnQuitAnswered();

    int32_t phase = kLobbyPhaseCreated;
    CLobbyModePanel* mode_panel = nullptr;
    CLobbyOptionPanel* option_panel = nullptr;
    CLobbyHostPanel* host_panel = nullptr;
    CLobbyJoinPanel* join_panel = nullptr;
    CLobbyMessagePanel* message_panel = nullptr;
    CTileBackground* background = nullptr;
    CLobbyCurtain* curtain = nullptr;
    CGuidePlate* guide = nullptr;
    int32_t state = kLobbyLeaving;
    int32_t previous_state = 21;
    CLobbyPanel* active = nullptr;
    CLobbyPanel* next = nullptr;
    const char* entrant_name = nullptr;
    const char* host_name = nullptr;
    int32_t counter = 0;
    CObjectList objects;

private:
    void Build();
    void PollState();
    void HandleResult();
    void FollowGuide();
    void ShowCurtain();
    // The state counter on a gated frame: true on the frame it was n.
    bool After(int32_t n);
    bool HostHasEntrant() const;
    void Leave();
    void StartGame();
};

// The lobby's input gate and the game's player count (process-wide).
int32_t lobby_input_gate();
int32_t lobby_player_count();

// Test support (shell_reset.h): the gate closed, its counter and the player count 0.
void lobby_scene_reset();
