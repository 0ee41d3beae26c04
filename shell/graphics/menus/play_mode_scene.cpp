/*
 * Runs a pop-up menu as a small state machine: Update moves through the phases, and while the menu
 * runs it calls one step function per update, some of which go straight on to the next. StepInput
 * hands the decided item to Decide, which sets play_mode_request for choices that need no
 * question. A choice that does need one closes the window, pushes the question scene and waits;
 * the next StepOpen reads the answer through HandleAnswer. The choice field must therefore survive
 * the closing, because it tells which question was asked.
 */
#include "shell/graphics/menus/play_mode_scene.h"

#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/popup_frame.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"

namespace {

constexpr int32_t kSoundCursor = 1, kSoundDecide = 2, kSoundBack = 4, kSoundOpen = 7;
constexpr int32_t kTitleCaption = 3;
constexpr int32_t kGuideDecideBack = 3;
constexpr int32_t kItemX = 30, kItemFirstY = 30, kItemPitch = 16, kItemWidth = 150;
constexpr int32_t kTextScaleMode = 1;  // 0.7
constexpr uint32_t kTextBlack = 0xFF000000u;
constexpr int32_t kFrameX = 240, kFrameY = 116, kFrameRotatedX = 136, kFrameRotatedY = 164;
constexpr int32_t kQuestionNewOverSaved = 24;
constexpr int32_t kQuestionFrontEnd = 22;
constexpr int32_t kPlayModeLocal = 0;

struct Variant {
    int32_t count;
    int32_t items[kPlayModeMaxItems];
    int32_t height;
};
// Each entry gives the item count, the message numbers from top to bottom and the window height
// outside game-sharing mode. Shorter variants leave the rest of the array at zero, and count keeps
// those slots from being read.
constexpr Variant kVariants[kPlayModeVariants] = {
    {4, {kPlayItemContinue, kPlayItemNewGame, kPlayItemWireless, kPlayItemFrontEnd}, 110},
    {3, {kPlayItemContinue, kPlayItemNewGame, kPlayItemFrontEnd}, 90},
    {7,
     {kPlayItemContinue, kPlayItemNewGameAlt, kPlayItemWirelessAlt, kPlayItemMode3, kPlayItemMode4, kPlayItemMode5,
      kPlayItemFrontEnd},
     150},
};

bool slot_used() {
    CSharedRef<CSaveContent> content;
    return content->TitleSlotUsed() != 0;
}

bool sharing() {
    SystemDataRef sd;
    return sd->gameSharing == 1;
}

int32_t rotated() {
    CSharedRef<CWindowMng> wm;
    return *wm->RotatedFlag();
}

bool is_new_game(int32_t item) { return item == kPlayItemNewGame || item == kPlayItemNewGameAlt; }

// A play starts: local play mode, the recorder watching it.
void begin_play(int32_t request) {
    play_mode_request = request;
    SystemDataRef sd;
    sd->playMode = kPlayModeLocal;
    PlayRecorderRef recorder;
    recorder->Begin();
}

}  // namespace

// Copies the variant's items in order, leaving out those not on offer; the caller's array must
// have room for kPlayModeMaxItems entries. Variant 0 without a checkpoint in sharing mode shrinks
// from 4 items to 2 (messages 7 and 8), with a height of 110 - 20 = 90. A missing continue item
// alone does not change the height.
int32_t CPlayModeScene::ItemsOf(int32_t variant, bool slot_used, bool sharing, int32_t* items, int32_t* height) {
    // An unknown variant falls back to the first, so the table is not indexed out of range.
    if (variant < 0 || variant >= kPlayModeVariants) variant = 0;
    const Variant& v = kVariants[variant];
    int32_t n = 0;
    for (int32_t i = 0; i < v.count; ++i) {
        const int32_t item = v.items[i];
        if (item == kPlayItemContinue && !slot_used) continue;
        if (item == kPlayItemFrontEnd && sharing) continue;
        items[n++] = item;
    }
    *height = v.height - (sharing ? kPlayModeSharingShorter : 0);
    return n;
}

CPlayModeScene::~CPlayModeScene() { Terminate(); }

int32_t CPlayModeScene::Update() {
    switch (phase) {
    case kPlayModePhaseNew:
        Init();
        phase = kPlayModePhaseRunning;
        RunStep();
        return kSceneDraw;
    case kPlayModePhaseRunning:
        RunStep();
        return kSceneDraw;
    case kPlayModePhaseFinished: {
        if (play_mode_request == kPlayRequestContinue) {
            CSharedRef<CSaveContent> content;
            // The phase stays finished while the save content is busy, so every later update tests
            // again. Other requests do not wait.
            if (content->busy != 0) return kSceneDraw;  // the checkpoint is still being resumed
        }
        // When the menu closes with no request set, the music plays on.
        if (play_mode_request != kPlayRequestNone) bgm_stop();
        Terminate();
        return kSceneFinished;
    }
    default:
        return kSceneDraw;
    }
}

void CPlayModeScene::Init() {
    menu_se_play(kSoundOpen);
    // Init does not run again when the menu reopens after a question, so a refused question brings
    // the player back to the same row.
    cursor = 0;
    CSharedRef<CWindowMng> wm;
    frame = new CPopupFrame;
    frame_id = wm->FreeId();
    wm->Add(frame, frame_id);
    directions = menu_direction_masks(rotated());
}

void CPlayModeScene::RunStep() {
    using Step = void (CPlayModeScene::*)();
    static constexpr Step kSteps[] = {
        &CPlayModeScene::StepOpen,  &CPlayModeScene::StepWaitOpen, &CPlayModeScene::StepBuild,
        &CPlayModeScene::StepInput, &CPlayModeScene::StepTearDown, &CPlayModeScene::StepClose,
    };
    if (step >= sizeof kSteps / sizeof kSteps[0]) return;
    const Step run = kSteps[step];
    (this->*run)();
}

void CPlayModeScene::StepOpen() {
    // This must come before choice is cleared below, since the answer can only be matched to its
    // question through the old choice. On the first opening choice is none and the call returns 0.
    if (HandleAnswer() == 1) return;
    CSharedRef<CWindowMng> wm;
    wm->Open(frame_id);
    int32_t items[kPlayModeMaxItems];
    int32_t height = 0;
    // Only the height is used here; StepBuild works out the items again when it fills the list.
    ItemsOf(variant, slot_used(), sharing(), items, &height);
    const bool turned = rotated() != 0;
    frame->Open(turned ? kFrameRotatedX : kFrameX, turned ? kFrameRotatedY : kFrameY, kPlayModeFrameWidth, height);
    choice = kPlayChoiceNone;
    step = kPlayModeStepWaitOpen;
    // Going on at once gives the frame its first movement in the same update that opened it.
    StepWaitOpen();
}

void CPlayModeScene::StepWaitOpen() {
    if (frame->Update() == 1) step = kPlayModeStepBuild;
}

void CPlayModeScene::StepBuild() {
    CSharedRef<CWindowMng> wm;
    widget_id = wm->FreeId();
    int32_t fx = 0, fy = 0, fw = 0, fh = 0;
    frame->GetRect(&fx, &fy, &fw, &fh);
    title = new CTitlePlate;
    title->width = fw;
    title->title = kTitleCaption;
    int32_t items[kPlayModeMaxItems];
    int32_t height = 0;
    const int32_t n = ItemsOf(variant, slot_used(), sharing(), items, &height);
    list = new CItemList(n);
    for (int32_t i = 0; i < n; ++i) {
        list->SetItem(i, kItemX, kItemFirstY + kItemPitch * i, kItemWidth);
        // The item's value doubles as its message number, which is how StepInput gets from a row
        // back to an item even when rows have been left out.
        list->SetText(i, kMesMenu, items[i]);
    }
    list->style = 1;
    list->Select(cursor);
    guide = new CGuideWindow;
    wm->Add(title, widget_id);
    wm->Add(list, widget_id);
    wm->Add(guide, widget_id);
    guide->SetGuide(kGuideDecideBack);
    {
        CSharedRef<CSaveContent> content;
        content->KeepSavedCopy();
    }
    step = kPlayModeStepInput;
    StepInput();
}

void CPlayModeScene::StepInput() {
    const KeyState& keys = key_states[0];
    // Moving the cursor also reacts to key repeat, while decide and back need a fresh press.
    const int32_t moved = keys.pressed | keys.repeat;
    const int32_t count = list->count;
    if (count > 0 && (moved & directions.previous) != 0) {
        menu_se_play(kSoundCursor);
        // Adding count before the subtraction keeps the value from going negative: from row 0 of
        // 4, (0 + 4 - 1) % 4 gives row 3. The count test above also keeps the modulo from dividing
        // by zero.
        cursor = (cursor + count - 1) % count;
    } else if (count > 0 && (moved & directions.next) != 0) {
        menu_se_play(kSoundCursor);
        cursor = (cursor + 1) % count;
    } else if ((keys.pressed & kKeyDecide) != 0 && cursor >= 0 && cursor < count) {
        menu_se_play(kSoundDecide);
        // The row index alone does not identify the item: without a checkpoint, row 0 of variant 0
        // is message 7 rather than 10.
        const int32_t item = list->items[cursor].message;
        Decide(item);
        choice = item;
        step = kPlayModeStepTearDown;
    } else if ((keys.pressed & kKeyBack) != 0) {
        menu_se_play(kSoundBack);
        // With no choice, StepClose takes its last branch and the scene finishes without asking
        // anything.
        choice = kPlayChoiceNone;
        step = kPlayModeStepTearDown;
    }
    list->Select(cursor);
}

void CPlayModeScene::Decide(int32_t item) {
    switch (item) {
    case kPlayItemContinue:
        // Update later holds the finished scene back until the work started here no longer reports
        // busy.
        save_content_process();  // resumes the saved checkpoint
        begin_play(kPlayRequestContinue);
        break;
    case kPlayItemNewGame:
    case kPlayItemNewGameAlt:
        // Over a saved checkpoint the play starts only once question 24 is
        // answered yes.
        if (!slot_used()) begin_play(item == kPlayItemNewGame ? kPlayRequestNewGame : kPlayRequestNewGameAlt);
        break;
    case kPlayItemWireless:
    case kPlayItemWirelessAlt:
        // Unlike a new game, this neither sets the play mode nor starts the recorder.
        play_mode_request = kPlayRequestWireless;
        break;
    case kPlayItemMode3:
    case kPlayItemMode4: {
        play_mode_request = item == kPlayItemMode3 ? kPlayRequestMode3 : kPlayRequestMode4;
        SystemDataRef sd;
        sd->playMode = kPlayModeLocal;
        break;
    }
    case kPlayItemMode5:
        play_mode_request = kPlayRequestMode5;
        break;
    default:  // the front end: question 22 once the window has closed
        break;
    }
}

// The widgets go first, so the frame shrinks empty; Draw skips the item texts as soon as list is
// null.
void CPlayModeScene::StepTearDown() {
    RemoveWidgets();
    step = kPlayModeStepClose;
    StepClose();
}

void CPlayModeScene::StepClose() {
    // Called on every update until the frame reports that it has shrunk; nothing below runs before
    // that.
    if (frame->Close() != 1) return;
    CSharedRef<CWindowMng> wm;
    if (choice == kPlayItemFrontEnd) {
        // The frame object and its id are kept while the question runs, so StepOpen can open the
        // same window again.
        scene_push_request(kQuestionFrontEnd);
        wm->Close(frame_id);
    } else if (is_new_game(choice) && slot_used()) {
        scene_push_request(kQuestionNewOverSaved);
        wm->Close(frame_id);
    } else {
        // Reached by going back, and by items whose request Decide has already set, including a
        // new game with no checkpoint to lose.
        phase = kPlayModePhaseFinished;
    }
    // After a question this leads the next update into StepOpen, which looks for the answer. In
    // the finished phase the steps no longer run.
    step = kPlayModeStepOpen;
}

void CPlayModeScene::RemoveWidgets() {
    CSharedRef<CWindowMng> wm;
    // One call takes out all three widgets, which share this id. It comes before the deletes so
    // that the window manager is not left with pointers to freed objects.
    wm->Remove(widget_id);
    delete title;
    title = nullptr;
    delete list;
    list = nullptr;
    delete guide;
    guide = nullptr;
}

// Returns 1 when the answer was yes and has been acted on, so StepOpen must not reopen the window.
// Returns 0 when there was no question or the answer was not yes, and the menu opens again.
int32_t CPlayModeScene::HandleAnswer() {
    if (choice == kPlayItemFrontEnd) {
        if (scene_take_answer() != 1) return 0;
        return_to_frontend();  // the program leaves
        return 1;
    }
    if (is_new_game(choice)) {
        if (scene_take_answer() != 1) return 0;
        begin_play(choice == kPlayItemNewGame ? kPlayRequestNewGame : kPlayRequestNewGameAlt);
        CSharedRef<CSaveContent> content;
        // Only a yes gets here, so refusing the question leaves the checkpoint's slot as it was.
        content->MarkSlotUnused();
        content->KeepSavedCopy();
        phase = kPlayModePhaseFinished;
        return 1;
    }
    return 0;
}

void CPlayModeScene::Draw() {
    CSharedRef<CWindowMng> wm;
    // The dimming does not depend on the widgets, so it also applies while the window is opening,
    // closing or waiting for the save content.
    wm->DimScreen(1);
    if (list == nullptr) return;
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(kTextScaleMode);
    for (int32_t i = 0; i < list->count; ++i) list->DrawText(i, kTextBlack, 1, 1);
}

// May run twice, from Update and again from the destructor: the pointers are null after the first
// pass, so nothing is removed or deleted again.
void CPlayModeScene::Terminate() {
    // An id is freed only while this scene holds it.
    if (title != nullptr || list != nullptr || guide != nullptr) RemoveWidgets();
    if (frame != nullptr) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(frame_id);
        delete frame;
        frame = nullptr;
    }
    phase = kPlayModePhaseNew;
    step = kPlayModeStepOpen;
}

CScene* scene_make_play_mode(int32_t id) { return new CPlayModeScene(id - kScenePlayModeFirst); }
