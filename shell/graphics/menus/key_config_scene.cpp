/*
 * Runs the controls screen in three steps: the frame opens, the widgets are built and take input,
 * then the widgets are destroyed while the frame closes. Edits go straight into the player's key
 * words, and PlaceIcons rereads those words to put the button icons on their rows, so the words
 * are the one state behind the picture. In a frame of input MoveCursor runs first; assignments and
 * options follow only if the cursor stayed where it was. The widget pointers are null outside the
 * running step, and the methods that may meet them then test for it.
 */
#include "shell/graphics/menus/key_config_scene.h"

#include <algorithm>
#include <cstring>

#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/cell_list.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/widget.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {

// Marks an entry of window_ids that holds no id, so that DestroyWidgets and Terminate can run
// again without giving an id back twice.
constexpr uint8_t kNoWindow = 255;
enum WindowSlot { kFrameWindow = 0, kWidgetWindow = 1, kIconWindow = 2 };

// Sounds of the controls screen.
constexpr int32_t kSoundBack = 0, kSoundMove = 1, kSoundDecide = 2, kSoundToggle = 5, kSoundDefaults = 9,
                  kSoundAssign = 10;
// Guide layouts: leave row, defaults row, any other row.
constexpr int32_t kGuideLeave = 3, kGuideDefaults = 1, kGuideNone = 0;

// Texts: labels and values in "CONTROLS.MES", the last two rows in "MENU.MES".
constexpr int32_t kTextNone = 25, kTextAutofire = 24, kTextAutofireOn = 26, kTextAutofireOff = 27;
constexpr int32_t kTextLock = 31, kTextLockOff = 32, kTextLockOn = 33;
constexpr int32_t kTextStick = 34, kTextStickOff = 35, kTextStickOn = 36;
constexpr int32_t kTextDefaults = 16, kTextLeave = 13;
constexpr int32_t kTitle = 9;

constexpr uint32_t kBlack = 0xFF000000, kGrey = 0xFF808080, kFaint = 0x80000000;
constexpr int32_t kTextLayer = 2;

// The one title whose rotated display edits the alternative assignment.
constexpr int32_t kAltButtonsTitle = 12;

constexpr int32_t kAutofireWord = GameSettings::kAutofire;
// One word serves two options: the lock row and the stick row both toggle it. Which meaning
// applies depends on has_lock and has_stick, so test those before reading the word.
constexpr int32_t kStickWord = GameSettings::kStickDirection;
constexpr int32_t kStickWords = GameSettings::kExtraButtons;  // 16-19

// The main buttons in key-word order: word offset, logical bit, icon image.
struct MainButton {
    int32_t word, bit, image;
};
// Offsets 2 and 3 have no entry, so Assign leaves those two words of the block alone and no icon
// stands for them. An entry's position here is also its cell index in icons, which Build and
// PlaceIcons both rely on.
constexpr MainButton kMainButtons[6] = {
    {0, kKeyR, 5}, {1, kKeyL, 4}, {4, kKeySquare, 3}, {5, kKeyTriangle, 0}, {6, kKeyCircle, 1}, {7, kKeyCross, 2},
};
constexpr int32_t kStickBits = 0xF0;
// The stick's logical bit of words 16-19 on each display.
constexpr int32_t kStickBitRotated[4] = {kKeyStickUp, kKeyStickRight, kKeyStickDown, kKeyStickLeft};
constexpr int32_t kStickBitNormal[4] = {kKeyStickLeft, kKeyStickUp, kKeyStickRight, kKeyStickDown};
// Cells 6-9 show words 19, 18, 17, 16.
constexpr int32_t kMainCells = 6, kStickCells = 4;

// Reads the setting afresh on each call, whereas the direction masks are taken once in Init.
bool rotated_display() { return settings_display_mode() == 2; }

}  // namespace

CKeyConfigScene::~CKeyConfigScene() { Terminate(); }

// Assign writes through this base and PlaceIcons reads through it; both must use it, or the icons
// would show a different set of words from the one being edited.
int32_t CKeyConfigScene::MainBase() const {
    return (game_title_index() == kAltButtonsTitle && rotated_display()) ? GameSettings::kAltButtons
                                                                        : GameSettings::kMainButtons;
}

// The has_lock test matters because in a layout without the lock row a nonzero word means the
// stick option, which must not shut the action rows.
bool CKeyConfigScene::Locked() const { return has_lock != 0 && keys != nullptr && keys[kStickWord] != 0; }

// On the early return keys stays null and no frame exists; Update takes the null as the sign to
// finish, and Terminate copes with the missing frame.
void CKeyConfigScene::Init() {
    {
        SystemDataRef sd;
        player = sd->localPlayer;
    }
    GameSettings* settings = settings_block();
    if (settings == nullptr || player < 0 || player >= kSettingsPlayers) return;  // no game: the scene ends at once
    keys = settings->Player(player);
    std::memcpy(backup, keys, sizeof backup);

    const bool rotated = rotated_display();
    directions = menu_direction_masks(rotated ? 1 : 0);

    int32_t bits = 0;
    // The label buffer holds ten actions; a layout naming more keeps ten rows.
    actions = std::clamp(settings_key_config_layout(labels, &bits), 0, kMaxActions);
    has_autofire = (bits & kLayoutAutofire) != 0;
    has_lock = (bits & kLayoutLock) != 0;
    has_stick = (bits & kLayoutStick) != 0;
    // The 3 stands for the no-action row, defaults and leave. With 6 actions and all three options
    // there are 12 rows: actions 0-5, no action 6, autofire 7, lock 8, stick 9, defaults 10, leave
    // 11. At most 10 + 3 + 3 = 16 rows arise, which is kMaxRows.
    rows = actions + has_autofire + has_lock + has_stick + 3;

    CSharedRef<CWindowMng> wm;
    frame = new CWindowFrame;
    // With stick icons the no-action row is two lines tall, hence one extra line: 12 rows give 13
    // * 16 + 40 = 248.
    const int32_t height = (rows + has_stick) * 16 + 40;
    if (rotated) frame->Open(136, 164, kWindowWidth, height);
    else frame->Open(240, 116 + 8 * has_stick, kWindowWidth, height);
    window_ids[kFrameWindow] = wm->FreeId();
    wm->Add(frame, window_ids[kFrameWindow]);
    wm->Open(window_ids[kFrameWindow]);

    step = kStepOpening;
    cursor = rows - 1;
}

int32_t CKeyConfigScene::Update() {
    if (keys == nullptr) return kSceneFinished;
    switch (step) {
        case kStepOpening:
            // The widgets wait until the frame reports that it is open, because Build lays them
            // out from the frame's rectangle.
            if (frame->Update() != 0) {
                Build();
                step = kStepRunning;
            }
            return kSceneDraw;
        case kStepRunning:
            // The widgets go before the first Close, so during closing list is null and Draw only
            // dims the screen.
            if (Input()) {
                DestroyWidgets();
                step = kStepClosing;
            }
            return kSceneDraw;
        default:
            // Close is called once per frame until it reports the end. The frame itself is freed
            // later, by Terminate.
            return frame->Close() != 0 ? kSceneFinished : kSceneDraw;
    }
}

void CKeyConfigScene::Build() {
    CSharedRef<CWindowMng> wm;
    const bool rotated = rotated_display();
    int32_t fw = 0;
    frame->GetRect(nullptr, nullptr, &fw, nullptr);
    // Centres a 232-wide content column: a 252-wide frame gives left = 10. DrawRows repeats this
    // sum for its texts, so change both together.
    const int32_t left = (fw - 232) / 2;
    // Rows below the no-action row start one line lower when that row has its second line for
    // stick icons; without it, the shift takes the 16 back out of the 48.
    const int32_t shift = has_stick ? 0 : 16;

    title = new CTitlePlate;
    title->width = fw;
    title->title = kTitle;

    list = new CItemList(rows);
    list->style = 0;
    for (int32_t i = 0; i <= actions; ++i) list->SetItem(i, left + 114, 32 + 16 * i, 118);
    for (int32_t i = actions + 1; i < rows - 2; ++i) list->SetItem(i, left + 125, 48 + 16 * i - shift, 96);
    for (int32_t i = rows - 2; i < rows; ++i) list->SetItem(i, left + 29, 48 + 16 * i - shift, 174);
    list->SetText(DefaultsRow(), kMesMenu, kTextDefaults);
    list->SetText(LeaveRow(), kMesMenu, kTextLeave);
    list->Select(cursor);
    // On the normal display the cursor cannot stand on the stick row, so its bar is switched off
    // as well.
    if (has_stick && !rotated) list->items[StickRow()].no_bar = 1;

    // A one-item list that highlights the second line of the no-action row. It lies 16 below that
    // row's own item, and MoveCursor selects it together with the row.
    if (has_stick) {
        none_highlight = new CItemList(1);
        none_highlight->SetItem(0, left + 114, 48 + 16 * actions, 118);
    }

    guide = new CGuideWindow;
    icons = new CCellList;
    icons->Resize(has_stick ? kMainCells + kStickCells : kMainCells);
    icons->SetScale(0.8f);
    for (int32_t c = 0; c < kMainCells; ++c) icons->SetCell(c, kMainButtons[c].image);
    if (has_stick)
        for (int32_t c = 0; c < kStickCells; ++c) icons->SetCell(kMainCells + c, 9 - c);

    window_ids[kWidgetWindow] = wm->FreeId();
    wm->Add(title, window_ids[kWidgetWindow]);
    wm->Add(list, window_ids[kWidgetWindow]);
    wm->Add(guide, window_ids[kWidgetWindow]);
    if (none_highlight != nullptr) wm->Add(none_highlight, window_ids[kWidgetWindow]);
    // The icons get an id of their own so that ApplyLockState can close and open them while the
    // list and title stay.
    window_ids[kIconWindow] = wm->FreeId();
    wm->Add(icons, window_ids[kIconWindow]);
    // The guide's rotated layouts need the window resources, so it is laid out once registered.
    guide->SetGuide(1);

    ApplyStickState();
    ApplyLockState();
    PlaceIcons();
}

// The stick option takes effect on the rotated display alone; on the normal display the icons stay
// dim and 0 is passed on, whatever the word holds. Must be called after each change of the word,
// since nothing rereads it for this purpose.
void CKeyConfigScene::ApplyStickState() {
    if (!has_stick || icons == nullptr) return;
    const bool own = keys[kStickWord] == 1 && rotated_display();
    for (int32_t c = kMainCells; c < icons->count; ++c) icons->cells[c].bright = own ? 1 : 0;
    key_config_select_directions(own ? 1 : 0);
}

void CKeyConfigScene::ApplyLockState() {
    if (!has_lock || list == nullptr) return;
    CSharedRef<CWindowMng> wm;
    const bool locked = keys[kStickWord] != 0;
    if (locked) wm->Close(window_ids[kIconWindow]);
    else wm->Open(window_ids[kIconWindow]);
    // Covers the action rows and the no-action row, the rows that lose their icons.
    for (int32_t i = 0; i <= actions; ++i) list->items[i].no_bar = locked ? 1 : 0;
}

// While locked, the rows down to autofire are shut but the lock row stays open, so the player can
// unlock again.
bool CKeyConfigScene::CursorMayStand(int32_t row) const {
    if (Locked() && row <= actions + has_autofire) return false;
    if (has_stick && !rotated_display() && row == StickRow()) return false;
    return true;
}

bool CKeyConfigScene::MoveCursor() {
    const KeyState& k = key_states[0];
    const int32_t live = k.pressed | k.repeat;
    const int32_t from = cursor;
    int32_t by = 0;
    // Adding rows - 1 is a step of -1 modulo rows: with 11 rows, from row 0, (0 + 10) % 11 = 10,
    // the leave row. This keeps the operand of % from going negative.
    if ((live & directions.previous) != 0) by = rows - 1;
    else if ((live & directions.next) != 0) by = 1;
    else if ((k.pressed & kKeyStart) != 0) cursor = rows - 1;
    if (by != 0) {
        // The leave and defaults rows are always open to the cursor, so the walk ends.
        do cursor = (cursor + by) % rows;
        while (!CursorMayStand(cursor));
    }
    list->Select(cursor);
    if (none_highlight != nullptr) none_highlight->Select(cursor == actions ? 0 : -1);
    // Compares with the starting row, so start pressed on the leave row counts as no move and
    // Input carries on.
    return cursor != from;
}

// Stores the cursor's action into the word of each button pressed this frame. Values are the row
// plus one, with 0 for no action, so row 2 stores 3. Several buttons may hold the same action, but
// a button has one word and therefore one action. A value reported as saturated is not stored,
// though the sound still plays.
void CKeyConfigScene::Assign() {
    const KeyState& k = key_states[0];
    const int32_t value = cursor == actions ? 0 : cursor + 1;
    const int32_t base = MainBase();
    bool pressed = false;
    for (const MainButton& b : kMainButtons) {
        if ((k.pressed & b.bit) == 0) continue;
        pressed = true;
        if (key_config_value_saturated(value) == 0) keys[base + b.word] = value;
    }
    // The tables give the same word a different direction on each display: word 16 belongs to
    // stick up when rotated and to stick left otherwise.
    const int32_t* stick = rotated_display() ? kStickBitRotated : kStickBitNormal;
    for (int32_t i = 0; i < 4; ++i) {
        if ((k.pressed & kStickBits & stick[i]) == 0) continue;
        pressed = true;
        if (key_config_value_saturated(value) == 0) keys[kStickWords + i] = value;
    }
    if (pressed) menu_se_play(kSoundAssign);
}

bool CKeyConfigScene::Input() {
    if (MoveCursor()) {
        menu_se_play(kSoundMove);
        return false;
    }
    // Reached only in a frame without a cursor move, so the guide follows the cursor one frame
    // later.
    guide->SetGuide(cursor == LeaveRow() ? kGuideLeave : cursor == DefaultsRow() ? kGuideDefaults : kGuideNone);

    const KeyState& k = key_states[0];
    const int32_t live = k.pressed | k.repeat;
    bool end = false;
    // Tested before decide and back: on these rows every main button is something to assign, so
    // none of them may act as a command here.
    if (cursor <= actions) {
        Assign();
    } else if ((live & kKeyDecide) != 0) {
        if (cursor == DefaultsRow()) {
            // The reset may change the lock and stick word too, so both states are applied again
            // before the icons are placed.
            settings_reset_player_keys(player);
            menu_se_play(kSoundDefaults);
            ApplyLockState();
            ApplyStickState();
        } else if (cursor == LeaveRow()) {
            settings_apply_key_config(0, player);
            menu_se_play(kSoundDecide);
            end = true;
        }
    } else if ((live & kKeyBack) != 0) {
        if (cursor == LeaveRow()) {
            // Restores all 22 words. The stick state is applied again because its direction choice
            // reaches beyond this scene's widgets; the lock state affects widgets that Update
            // destroys right after.
            std::memcpy(keys, backup, sizeof backup);
            menu_se_play(kSoundBack);
            if (has_stick) ApplyStickState();
            end = true;
        }
    } else if ((live & (directions.increase | directions.decrease)) != 0) {
        if (cursor == AutofireRow()) {
            keys[kAutofireWord] ^= 1;
            menu_se_play(kSoundToggle);
        } else if (cursor == LockRow()) {
            keys[kStickWord] ^= 1;
            ApplyLockState();
            menu_se_play(kSoundToggle);
        } else if (cursor == StickRow()) {
            keys[kStickWord] ^= 1;
            ApplyStickState();
            menu_se_play(kSoundToggle);
        }
    }
    // Runs after every branch, so an assignment, a reset or a restore shows in the same frame.
    PlaceIcons();
    return end;
}

void CKeyConfigScene::PlaceIcons() {
    if (icons == nullptr || list == nullptr) return;
    int32_t fx = 0, fy = 0;
    frame->GetRect(&fx, &fy, nullptr, nullptr);
    // Counts the icons already placed on each row, so that each new one goes 16 further left.
    // Stick icons on the second line have their own count.
    int32_t on_row[kMaxRows] = {};
    int32_t below_none = 0;
    // A cell on row r as the k-th icon there; a word holding no action of
    // this layout shows on no row.
    auto place = [&](int32_t c, int32_t value, bool second_line) {
        Cell& cell = icons->cells[c];
        const int32_t row = value == 0 ? actions : value - 1;
        if (value < 0 || row > actions) {
            cell.visible = 0;
            return;
        }
        const Item& item = list->items[row];
        int32_t& k = second_line ? below_none : on_row[row];
        cell.visible = 1;
        // Fills from the right edge: for an action row at x 124 and width 118, the first icon is
        // at 214 and the next at 198, both relative to the frame.
        cell.x = fx + item.x + item.width - 28 - 16 * k;
        cell.y = fy + item.y + (second_line ? 16 : 0);
        ++k;
    };
    const int32_t base = MainBase();
    for (int32_t c = 0; c < kMainCells; ++c) place(c, keys[base + kMainButtons[c].word], false);
    if (has_stick)
        for (int32_t c = 0; c < kStickCells; ++c) {
            // Counts backwards to match the images chosen in Build: c = 0 takes word 19 and c = 3
            // word 16. An unassigned stick direction goes to the second line.
            const int32_t value = keys[kStickWords + 3 - c];
            place(kMainCells + c, value, value == 0);
        }
}

// The ids are given back before the widgets registered under them are deleted. Every pointer is
// then cleared, so Terminate can call this again after Update already has.
void CKeyConfigScene::DestroyWidgets() {
    CSharedRef<CWindowMng> wm;
    for (int32_t slot : {kWidgetWindow, kIconWindow})
        if (window_ids[slot] != kNoWindow) {
            wm->Remove(window_ids[slot]);
            window_ids[slot] = kNoWindow;
        }
    delete title;
    delete list;
    delete none_highlight;
    delete guide;
    delete icons;
    title = nullptr;
    list = nullptr;
    none_highlight = nullptr;
    guide = nullptr;
    icons = nullptr;
}

void CKeyConfigScene::Terminate() {
    DestroyWidgets();
    if (window_ids[kFrameWindow] != kNoWindow) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(window_ids[kFrameWindow]);
        window_ids[kFrameWindow] = kNoWindow;
    }
    delete frame;
    frame = nullptr;
}

void CKeyConfigScene::Draw() {
    {
        CSharedRef<CWindowMng> wm;
        wm->DimScreen(1);
    }
    if (list == nullptr) return;
    DrawRows();
    // Defaults and leave are the two rows given a text in the list; DrawRows writes the others
    // itself.
    for (int32_t i = rows - 2; i < rows; ++i) list->DrawText(i, kBlack, 1, 1);
}

void CKeyConfigScene::DrawRows() {
    CSharedRef<CMessageManager> mm;
    const bool rotated = rotated_display();
    mm->SetScaleMode(1);
    mm->display_mode = rotated ? kMesDisplayRotated : kMesDisplayNormal;
    int32_t fx = 0, fy = 0, fw = 0;
    frame->GetRect(&fx, &fy, &fw, nullptr);
    const int32_t l = fx + (fw - 232) / 2;
    const int32_t label_x = l + 11;
    auto row_y = [&](int32_t i) { return fy + 32 + 16 * i; };

    const uint32_t assign_colour = (has_lock && keys[kStickWord] == 1) ? kGrey : kBlack;
    for (int32_t i = 0; i < actions; ++i)
        mm->DrawAligned(kMesControls, labels[i], label_x, row_y(i), kTextLayer, assign_colour, -1, 0);
    // With two lines in this row the label moves down 8, halfway between them.
    mm->DrawAligned(kMesControls, kTextNone, label_x, row_y(actions) + (has_stick ? 8 : 0), kTextLayer, assign_colour,
                    -1, 0);

    const int32_t below = has_stick ? 16 : 0;
    auto option = [&](int32_t row, int32_t label, int32_t value, uint32_t colour) {
        // The row methods return -1 for an option the layout lacks, so the option calls below need
        // no test of their own.
        if (row < 0) return;
        const int32_t y = row_y(row) + below;
        mm->DrawAligned(kMesControls, label, label_x, y, kTextLayer, colour, -1, 0);
        int32_t w = 0;
        mm->Measure(kMesControls, value, &w, nullptr, -1);
        // Centres the value in the 96-wide field: a text 40 wide starts 28 into it.
        mm->DrawAligned(kMesControls, value, l + 125 + (96 - w) / 2, y, kTextLayer, colour, -1, 0);
        if (row == cursor) DrawArrows(l + 114, l + 221, y);
    };
    option(AutofireRow(), kTextAutofire, keys[kAutofireWord] == 1 ? kTextAutofireOn : kTextAutofireOff, kBlack);
    option(LockRow(), kTextLock, keys[kStickWord] == 1 ? kTextLockOn : kTextLockOff, kBlack);
    option(StickRow(), kTextStick, keys[kStickWord] == 1 ? kTextStickOn : kTextStickOff,
           rotated ? kBlack : kFaint);
}

void CKeyConfigScene::DrawArrows(int32_t x_left, int32_t x_right, int32_t y) {
    const bool rotated = rotated_display();
    const int32_t held = key_states[0].held;
    // The lit arrow is the neighbouring 12-wide cell of the texture. It follows the held keys, so
    // it stays lit for as long as the direction is down.
    auto arrow = [](bool lit) { return TexRect{lit ? 104 : 92, 130, lit ? 116 : 104, 143}; };
    CRecordRun run;
    run.Tex(kTexKyaramoji, -1, x_left, y, 12, 13, arrow((held & directions.decrease) != 0), rotated);
    // Both sides use the same left-hand image; the right one is mirrored, provided Tex returned a
    // record.
    if (SprRectTex* r = run.Tex(kTexKyaramoji, -1, x_right, y, 12, 13, arrow((held & directions.increase) != 0),
                                rotated))
        r->head.uv_flags |= kUvMirrorX;
    run.Finish(kTextLayer);
}

// The argument is not used. The caller receives a scene that is already initialised, even when
// Init found no settings; its first Update then reports the end.
CScene* scene_make_key_config(int32_t) {
    auto* scene = new CKeyConfigScene;
    scene->Init();
    return scene;
}
