/*
 * Lets the player edit the game options in a lobby window and writes them back on request. Setup
 * turns the category mask, the cheats and the display settings into two layouts: rows_, which the
 * cursor walks, and line_count, which places the drawing. Each frame Update runs the window and
 * the pad through ListStep and applies a left or right to the row under the cursor, while Draw
 * paints from the same state. Edits stay in the panel and in category->values until Commit, which
 * acts on result; the Custom values are kept apart in custom, so a look at another level does not
 * lose them.
 */
#include "shell/wireless/lobby_option_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"
#include "shell/wireless/lobby_panels.h"

namespace {

// Texts go on this layer, and the bars, frame lines and preview one below it, so a text is not
// covered by its bar.
constexpr int32_t kTextLayer = 5;
// This order is the order of the rows and of the drawn lines. Setup and DrawRows both walk it with
// the same skips, so a new id or skip has to reach both.
constexpr int32_t kCategoryIds[kLobbyOptionCategoryBits] = {kOptionDifficulty, kOptionPlayer,     kOptionPlLevel,
                                                            kOptionExtend,     kOptionTimeLimit,  kOptionSoundRemix,
                                                            kOptionStageSelect};
// The cheats whose switch offers the extras.
constexpr int32_t kExtrasCheats[] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13};
constexpr const char* kLevelTexts[3] = {"Normal", "Hard", "Custom"};

const char* category_label(int32_t id) {
    switch (id) {
        case kOptionDifficulty: return "DIFFICULTY";
        case kOptionPlayer: return "PLAYER";
        case kOptionPlLevel: return "PL LEVEL";
        case kOptionExtend: return "EXTEND";
        case kOptionTimeLimit: return "TIME LIMIT";
        case kOptionSoundRemix: return "SOUND REMIX";
        default: return "STAGE SELECT";
    }
}

TexRect rect_wh(int32_t u, int32_t v, int32_t w, int32_t h) { return TexRect{u, v, u + w, v + h}; }

bool titles_without_difficulty(int32_t title) { return title == 13 || title == 14 || title == 15; }

// The texts of the game's EXTEND list (at least one line).
int32_t extend_texts(OptionCategory* category, const char* const** texts) {
    *texts = nullptr;
    // A missing category or an empty list still counts as one line, which leaves room for the
    // EXTEND label; *texts may then be null and needs a test before use.
    int32_t count = 0;
    if (category != nullptr) category->GetExtend(texts, &count);
    return count < 1 ? 1 : count;
}

}  // namespace

CLobbyOptionPanel::~CLobbyOptionPanel() { Release(); }

bool CLobbyOptionPanel::DifficultyUnnumbered() const { return titles_without_difficulty(title_); }

void CLobbyOptionPanel::Setup() {
    cursor = 0;
    decide_mask = kLobbyDecide;
    back_mask = kLobbyBack;
    previous_mask = kLobbyUp;
    next_mask = kLobbyDown;

    CSharedRef<CTextureMng> tm;
    // Loaded only while no slot is held, so a second Setup without Release does not take the
    // texture twice.
    if (texture_slot < 0) texture_slot = tm->Load(kLobbyOptionPicture);
    SystemDataRef sd;
    display_mode = sd->GetDisplayMode();
    screen_size = sd->GetScreenSize();
    title_ = sd->GetTitleIndex();

    category.reset(game_option_category_create());
    const int32_t* mask = category ? category->CategoryMask() : nullptr;
    mask_ = mask != nullptr ? *mask : 0;
    line_count = row_count = 0;
    // Lines and rows differ: EXTEND takes one drawn line per text but is a single row for the
    // cursor. With three texts it adds 3 to line_count and 1 to row_count.
    for (int32_t id : kCategoryIds) {
        if (!Offered(id) || id == kOptionSoundRemix) continue;
        ++line_count;
        ++row_count;
        if (id == kOptionExtend) {
            const char* const* texts = nullptr;
            line_count += extend_texts(category.get(), &texts) - 1;
        }
    }

    // Centres the window around y 112 and rounds its height down to a multiple of 4. Four lines
    // give a top of 112 - 198 / 2 = 13 and a height of 202 / 4 * 4 = 200.
    top_y = 112 - (15 * line_count + 138) / 2;
    const int32_t height = (15 * line_count + 142) / 4 * 4;
    window.Create(121, top_y, height, 2, true);
    if (window.title != nullptr) window.title->title = -1;
    Set(kLobbyCaptionOptionTitle, kTextLayer, 240, top_y + 8);

    extras_shared = 0;
    extras_offered = 0;
    for (int32_t id : kExtrasCheats)
        if (cheat_is_on(id) != 0) extras_offered = 1;

    // The four are the level, extras, display mode and screen size rows; those that cannot be
    // selected are taken off again below.
    row_count += 4;
    if (display_mode == 3) --row_count;
    if (DifficultyUnnumbered()) --row_count;
    if (!extras_offered) --row_count;

    // The rows in drawn order; the same count as above.
    rows_.clear();
    rows_.push_back({LobbyOptionRow::Level, 0});
    for (int32_t id : kCategoryIds) {
        if (!Offered(id) || id == kOptionSoundRemix) continue;
        // Such a title still has its DIFFICULTY line drawn, in grey, but the cursor has no row for
        // it.
        if (id == kOptionDifficulty && DifficultyUnnumbered()) continue;
        rows_.push_back({LobbyOptionRow::Category, id});
    }
    if (extras_offered) rows_.push_back({LobbyOptionRow::Extras, 0});
    if (display_mode != 3) rows_.push_back({LobbyOptionRow::DisplayMode, 0});
    rows_.push_back({LobbyOptionRow::ScreenSize, 0});
    // The cursor runs from 0 to item_count - 1, so this starting result is one past any index a
    // decide press can store.
    item_count = result = static_cast<int32_t>(rows_.size());
    cursor = 0;

    CSharedRef<CSpriteMng> sm;
    for (int32_t& g : groups)
        if (g < 0) g = sm->CreateGroup();
    // The first group sits at the window's corner, and Draw reads its position back as the origin
    // for the texts. The second is placed by DrawPreview.
    widget_group_move(groups[0], 121.0f, static_cast<float>(top_y));

    net_option_screen_setup(*this);
}

SHELL_REPLACEABLE void net_option_screen_setup(CLobbyOptionPanel& panel) {
    // The custom values start as the Custom preset with the sound remix off;
    // the panel opens on Normal with its preset.
    OptionCategory* category = panel.category.get();
    if (category == nullptr) return;
    category->Load();
    category->ApplyPreset(0);
    category->ApplyPreset(1);
    category->ApplyPreset(2);
    int32_t remix_index = 0, remix_count = 0;
    const bool remix = panel.ValueIndex(kOptionSoundRemix, &remix_index, &remix_count);
    // Cleared before the copy, so custom holds 0 for the remix too; after preset 0 is applied the
    // same 0 is put back into the live values.
    if (remix) category->values[remix_index] = 0;
    std::memcpy(panel.custom, category->values, sizeof panel.custom);
    category->ApplyPreset(0);
    if (remix) category->values[remix_index] = panel.custom[remix_index];
    // The level has to leave Custom before CommitValues, which would otherwise copy the Normal
    // values over custom.
    panel.level = 0;
    panel.CommitValues();
    category->Load();
}

// Finds where a category's value lies in category->values. On false the outputs are left as they
// were; on true the index is inside the array and the count at least 1, so StepCategory can divide
// by it.
bool CLobbyOptionPanel::ValueIndex(int32_t id, int32_t* index, int32_t* count) const {
    if (!category || !Offered(id)) return false;
    int32_t i = -1, n = 0;
    category->Lookup(id, &i, &n);
    if (i < 0 || i >= kOptionCategoryValues || n < 1) return false;
    *index = i;
    *count = n;
    return true;
}

int32_t CLobbyOptionPanel::CategoryValue(int32_t id) const {
    int32_t i = 0, n = 0;
    return ValueIndex(id, &i, &n) ? category->values[i] : 0;
}

int32_t CLobbyOptionPanel::CategoryCount(int32_t id) const {
    int32_t i = 0, n = 0;
    return ValueIndex(id, &i, &n) ? n : 0;
}

LobbyOptionRowEntry CLobbyOptionPanel::CursorRow() const {
    // An empty list or a cursor out of range falls back to the level row.
    if (cursor < 0 || cursor >= static_cast<int32_t>(rows_.size())) return {LobbyOptionRow::Level, 0};
    return rows_[static_cast<size_t>(cursor)];
}

// Stores two sets: first the custom values under the Custom level, then the values on screen under
// the chosen level. The second pass comes last so that the level word and category->values end on
// what the player sees.
void CLobbyOptionPanel::CommitValues() {
    if (!category) return;
    if (level == kOptionLevelCustom) std::memcpy(custom, category->values, sizeof custom);
    // Set aside here because the Load and the copy of custom below both overwrite
    // category->values.
    int32_t shown[kOptionCategoryValues];
    std::memcpy(shown, category->values, sizeof shown);
    // Only the low byte carries the level; the upper bits are kept. A word of 0x1200 becomes
    // 0x1201 for level 1.
    const int32_t word = settings_game_level() & ~0xFF;
    settings_set_game_level(word | kOptionLevelCustom);
    category->Load();
    std::memcpy(category->values, custom, sizeof custom);
    category->Store(1);
    settings_set_game_level(word | level);
    category->Load();
    std::memcpy(category->values, shown, sizeof shown);
    category->Store(1);
}

// Moves round the three levels; left adds 2, which is one step back modulo 3, so level 0 goes to
// 2. The sound remix value is carried over, since it does not belong to the level.
void CLobbyOptionPanel::StepLevel(int32_t direction) {
    const int32_t next = (level + (direction < 0 ? 2 : 1)) % 3;
    int32_t ri = 0, rn = 0;
    const bool remix = ValueIndex(kOptionSoundRemix, &ri, &rn);
    const int32_t kept = remix ? category->values[ri] : 0;
    // Custom edits are saved before the next level's preset replaces them, and come back when the
    // player steps round to Custom again.
    if (level == kOptionLevelCustom) std::memcpy(custom, category->values, sizeof custom);
    if (next == kOptionLevelCustom) std::memcpy(category->values, custom, sizeof custom);
    else category->ApplyPreset(next);
    if (remix) category->values[ri] = kept;
    level = next;
}

void CLobbyOptionPanel::StepCategory(int32_t id, int32_t direction) {
    const bool free_row = id == kOptionSoundRemix || id == kOptionStageSelect;
    // Presets are fixed: outside Custom the step is ignored, except for the categories that do not
    // depend on the level.
    if (level != kOptionLevelCustom && !free_row) return;  // locked
    int32_t i = 0, n = 0;
    if (!ValueIndex(id, &i, &n)) return;
    int32_t& v = category->values[i];
    // The value is first brought below n, so a stored value out of range also lands inside. With n
    // = 4, left from 0 gives 3, right from 3 gives 0, and right from 9 gives (1 + 5) % 4 = 2.
    v = direction < 0 ? (v % n + n - 1) % n : (v % n + n + 1) % n;
}

void CLobbyOptionPanel::StepScreenSize(int32_t direction) {
    const int32_t step = direction < 0 ? 2 : 1;
    // The double remainder brings a negative stored size into 0 to 2 before the step.
    screen_size = ((screen_size % 3 + 3) % 3 + step) % 3;
    // Size 2 needs the rotated or the game's own display.
    if ((display_mode == 0 || display_mode == 1) && screen_size == 2) screen_size = (screen_size + step) % 3;
}

// Runs the window and the pad for one frame and returns -1 for left, 1 for right or 0 for no
// change. It has to keep running after Close, since it is here that the alive flag drops once the
// window is shut.
int32_t CLobbyOptionPanel::ListStep() {
    window.Update();
    if (!lobby_window_open(window)) {
        if (lobby_window_shut(window)) flags &= ~kListAlive;
        return 0;
    }
    // Once a result is set the list takes no more input, so the choice stays until the caller has
    // dealt with it.
    if (!editable || HasResult()) return 0;
    const int32_t pressed = lobby_pad_pressed();
    const int32_t input = lobby_pad_moved();
    // Decide wins over back, and either wins over a cursor move in the same frame. The cursor
    // wraps at both ends.
    if (pressed & decide_mask) result = cursor;
    else if (pressed & back_mask) result = kLobbyResultBack;
    else if (item_count > 0 && (input & previous_mask)) cursor = (cursor + item_count - 1) % item_count;
    else if (item_count > 0 && (input & next_mask)) cursor = (cursor + 1) % item_count;
    // Kept for DrawBar, which shows the arrow of the held direction in its other picture.
    last_input = input;
    if (HasResult()) return 0;
    return (input & kLobbyLeft) ? -1 : (input & kLobbyRight) ? 1 : 0;
}

void CLobbyOptionPanel::Update() { lobby_option_list_update(*this); }

SHELL_REPLACEABLE void lobby_option_list_update(CLobbyOptionPanel& list) {
    const int32_t direction = list.ListStep();
    if (direction == 0) return;
    // Read after ListStep, so when up or down comes together with left or right, the change
    // applies to the row just reached.
    const LobbyOptionRowEntry row = list.CursorRow();
    switch (row.kind) {
        case LobbyOptionRow::Level: list.StepLevel(direction); break;
        case LobbyOptionRow::Category: list.StepCategory(row.category, direction); break;
        case LobbyOptionRow::Extras: list.extras_shared = list.extras_shared ? 0 : 1; break;
        // Left and right change nothing on this row; decide still reports its index through
        // result.
        case LobbyOptionRow::DisplayMode: break;
        case LobbyOptionRow::ScreenSize: list.StepScreenSize(direction); break;
    }
}

int32_t CLobbyOptionPanel::IsReady() { return lobby_window_open(window) ? 1 : 0; }

void CLobbyOptionPanel::Open() {
    // A repeated call is ignored, so the window is not started again while it opens.
    if (lobby_window_opening(window)) return;
    window.Open();
    flags |= kListAlive;
}

void CLobbyOptionPanel::Close() {
    if (lobby_window_opening(window)) window.Close();
}

void CLobbyOptionPanel::Prepare(bool editable_) {
    SystemDataRef sd;
    // Reads the stored display settings again, which drops size changes that were not committed.
    display_mode = sd->GetDisplayMode();
    screen_size = sd->GetScreenSize();
    editable = editable_ ? 1 : 0;
}

void CLobbyOptionPanel::Commit() {
    if (!category) return;
    // Leaving with back skips CommitValues and the system data, so the game level word and the
    // stored display settings are not written here.
    if (result == kLobbyResultBack) {
        category->Store(0);
        return;
    }
    SystemDataRef sd;
    sd->SetDisplayMode(display_mode);
    sd->SetScreenSize(screen_size);
    CommitValues();
}

void CLobbyOptionPanel::Refresh() {
    if (category) category->Load();
}

void CLobbyOptionPanel::Release() {
    if (texture_slot >= 0) {
        CSharedRef<CTextureMng> tm;
        tm->Release(texture_slot);
        texture_slot = -1;
    }
    // Uses the manager only if it already exists, so a late Release does not create one. Ids and
    // slot are then set to -1, which makes the destructor's second call harmless.
    if (CSpriteMng* sm = CSharedInstance<CSpriteMng>::Existing())
        for (int32_t& g : groups)
            if (g >= 0) sm->ReleaseGroup(g);
    groups[0] = groups[1] = -1;
    window.Release();
    category.reset();
}

// ---- Drawing ------------------------------------------------------------------------

void CLobbyOptionPanel::Draw() {
    window.Draw();
    // While the window is still opening or closing it is drawn without contents.
    if (!lobby_window_open(window)) return;
    CLobbyListItem::Draw();
    list.DrawAll();
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(1);
    // Without a usable group the texts are placed from the screen's corner.
    float ox = 0.0f, oy = 0.0f;
    if (groups[0] >= 0 && groups[0] <= 254) {
        CSharedRef<CSpriteMng> sm;
        ox = sm->Group(groups[0])->x;
        oy = sm->Group(groups[0])->y;
    }
    DrawLevelRow(ox, oy);
    DrawRows(ox, oy);
    DrawFrame();
    DrawPreview();
}

// Draws a bar of two 11-wide ends and a middle stretched over the units, so 8 units make 110
// pixels. Arrows appear beside it only on the selected row of an editable panel.
void CLobbyOptionPanel::DrawBar(int32_t x, int32_t y, int32_t units, bool selected, int32_t arrow_x,
                                int32_t arrow_y) {
    if (texture_slot < 0) return;
    const bool lit = selected && editable;
    const int32_t u0 = lit ? 200 : 164;
    CRecordRun run;
    run.Tex(texture_slot, -1, x, y, 11, 11, rect_wh(u0, 104, 11, 11), false);
    run.Tex(texture_slot, -1, x + 11, y, 11 * units, 11, rect_wh(u0 + 12, 104, 11, 11), false);
    run.Tex(texture_slot, -1, x + 11 + 11 * units, y, 11, 11, rect_wh(u0 + 24, 104, 11, 11), false);
    if (lit && arrow_x >= 0 && arrow_y >= 0) {
        // Position 0, 0 means at the bar itself; a negative coordinate draws no arrows.
        if (arrow_x == 0 && arrow_y == 0) arrow_x = x, arrow_y = y;
        const int32_t left_u = (last_input & kLobbyLeft) ? 11 : 0;
        const int32_t right_u = (last_input & kLobbyRight) ? 11 : 0;
        run.Tex(texture_slot, -1, arrow_x - 11, arrow_y, 11, 12, rect_wh(left_u, 158, 11, 12), false);
        // The right arrow is the left arrow's picture mirrored.
        if (SprRectTex* r = run.Tex(texture_slot, -1, arrow_x + 11 * units + 22, arrow_y, 11, 12,
                                    rect_wh(right_u, 158, 11, 12), false))
            r->head.uv_flags |= kUvMirrorX;
    }
    run.Finish(kTextLayer - 1);
}

void CLobbyOptionPanel::DrawCentredText(int32_t x, int32_t y, int32_t units, const char* text, uint32_t colour) {
    CSharedRef<CMessageManager> mm;
    // The field is the full width of a bar with the same units. With 8 units a text 50 wide starts
    // at x + 2 + (110 - 50) / 2 = x + 32.
    const int32_t field = units * 11 + 22;
    const int32_t w = mm->MeasureFormat("%s", text);
    mm->DrawFormat(x + 2 + (field - w) / 2, y, 0, kTextLayer, colour, "%s", text);
}

void CLobbyOptionPanel::DrawLevelRow(float fx, float fy) {
    net_option_level_row_draw(*this, static_cast<int32_t>(fx), static_cast<int32_t>(fy));
}

// A level out of range reads as the first text, so the index stays inside the table.
const char* lobby_option_level_text(int32_t level) { return kLevelTexts[level >= 0 && level < 3 ? level : 0]; }

SHELL_REPLACEABLE void net_option_level_row_draw(CLobbyOptionPanel& panel, int32_t x, int32_t y) {
    CSharedRef<CMessageManager> mm;
    mm->DrawFormat(x + 91, y + 28, 0, kTextLayer, kLobbyOptionInk, "GAME  LEVEL");
    // The level row is always pushed first in Setup, so cursor 0 is this row.
    panel.DrawBar(x + 68, y + 40, 8, panel.cursor == 0, 0, 0);
    panel.DrawCentredText(x + 68, y + 40, 8, lobby_option_level_text(panel.level), kLobbyOptionInk);
}

// Draws one line of a category. text_index counts the lines of EXTEND; the label and the bar
// appear on its first line only.
void CLobbyOptionPanel::DrawValueRow(int32_t id, int32_t line, int32_t ox, int32_t oy, int32_t text_index) {
    CSharedRef<CMessageManager> mm;
    const int32_t y = oy + 55 + 15 * line;
    const bool grey = id == kOptionDifficulty && DifficultyUnnumbered();
    const uint32_t ink = grey ? kLobbyOptionGrey : kLobbyOptionInk;
    bool selected = false;
    // The row is looked up by category, because line numbers and cursor rows drift apart after a
    // long EXTEND list or a grey DIFFICULTY.
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].kind == LobbyOptionRow::Category && rows_[r].category == id)
            selected = static_cast<int32_t>(r) == cursor;
    if (text_index == 0) mm->DrawFormat(ox + 20, y, 0, kTextLayer, ink, "%s", category_label(id));
    const bool bar = !grey && id != kOptionStageSelect && (level == kOptionLevelCustom || id == kOptionTimeLimit);
    if (bar && text_index == 0) DrawBar(ox + 108, y, 8, selected, 0, 0);
    const int32_t value = CategoryValue(id);
    switch (id) {
        case kOptionDifficulty: {
            const int32_t count = CategoryCount(id);
            if (texture_slot < 0) break;
            CRecordRun run;
            for (int32_t i = 0; i < count; ++i) {
                const int32_t u = i <= value ? 77 : 87;
                // The marks are 12 apart and centred on the bar. For a count of 3 they start at
                // 147, 159 and 171 from ox, and a value of 1 lights the first two.
                run.Tex(texture_slot, -1, ox + 108 + 57 - 6 * count + 12 * i, y, 10, 10, rect_wh(u, 150, 10, 10),
                        false);
            }
            run.Finish(kTextLayer);
            break;
        }
        case kOptionPlayer: {
            char digit[16];
            // The value counts from 0, so 0 is shown as 1 player.
            std::snprintf(digit, sizeof digit, "%d", 1 + value);
            DrawCentredText(ox + 108, y, 8, digit, ink);
            break;
        }
        case kOptionPlLevel: {
            const char* text = nullptr;
            category->GetPlLevel(&text);
            if (text != nullptr) DrawCentredText(ox + 108, y, 8, text, ink);
            break;
        }
        case kOptionExtend: {
            const char* const* texts = nullptr;
            const int32_t n = extend_texts(category.get(), &texts);
            if (texts != nullptr && text_index < n && texts[text_index] != nullptr)
                DrawCentredText(ox + 108, y, 8, texts[text_index], ink);
            break;
        }
        case kOptionTimeLimit: DrawCentredText(ox + 108, y, 8, value != 0 ? "ON" : "OFF", ink); break;
        default: break;  // STAGE SELECT: the label alone
    }
}

// Draws the categories and then the three settings below them. The lines stepped here have to add
// up to line_count, from which the lower rows and the frame take their place.
void CLobbyOptionPanel::DrawRows(float fx, float fy) {
    const auto ox = static_cast<int32_t>(fx), oy = static_cast<int32_t>(fy);
    int32_t line = 0;
    for (int32_t id : kCategoryIds) {
        if (!Offered(id) || id == kOptionSoundRemix) continue;
        if (id == kOptionExtend) {
            const char* const* texts = nullptr;
            const int32_t n = extend_texts(category.get(), &texts);
            for (int32_t t = 0; t < n; ++t) DrawValueRow(id, line++, ox, oy, t);
        } else {
            DrawValueRow(id, line++, ox, oy, 0);
        }
    }
    auto row_selected = [&](LobbyOptionRow kind) {
        return cursor >= 0 && cursor < static_cast<int32_t>(rows_.size()) && rows_[static_cast<size_t>(cursor)].kind == kind;
    };
    CSharedRef<CMessageManager> mm;
    // With four lines the extras stand at oy + 123, the display mode at oy + 150 and the screen
    // size at oy + 165.
    const int32_t extras_y = oy + 63 + 15 * line_count;
    const uint32_t extras_ink = extras_offered ? kLobbyOptionInk : kLobbyOptionGrey;
    mm->DrawAligned(kMesMenu, kLobbyMesExtras, ox + 20, extras_y, kTextLayer, extras_ink, -1, 0);
    // The extras line is drawn even when not offered, then grey and unselected, as Setup gave it
    // no row.
    DrawBar(ox + 108, extras_y, 8, extras_offered && row_selected(LobbyOptionRow::Extras), 0, 0);
    DrawCentredText(ox + 108, extras_y, 8, extras_shared ? "ON" : "OFF", extras_ink);

    const int32_t display_y = extras_y + 27;
    mm->DrawAligned(kMesMenu, kLobbyMesDisplayMode, ox + 20, display_y, kTextLayer, kLobbyOptionInk, -1, 0);
    DrawBar(ox + 108, display_y, 8, display_mode != 3 && row_selected(LobbyOptionRow::DisplayMode), 0, 0);
    // Modes outside the table show the first text.
    const int32_t mode_text = kLobbyMesDisplayValues[display_mode >= 0 && display_mode < 4 ? display_mode : 0];
    int32_t w = 0, h = 0;
    mm->Measure(kMesMenu, mode_text, &w, &h, -1);
    mm->DrawAligned(kMesMenu, mode_text, ox + 108 + 2 + (8 * 11 + 22 - w) / 2, display_y, kTextLayer,
                    display_mode == 3 ? kLobbyOptionGrey : kLobbyOptionInk, -1, 0);

    const int32_t size_y = display_y + 15;
    mm->DrawAligned(kMesMenu, kLobbyMesScreenSize, ox + 20, size_y, kTextLayer, kLobbyOptionInk, -1, 0);
    DrawBar(ox + 108, size_y, 8, row_selected(LobbyOptionRow::ScreenSize), 0, 0);
    const int32_t size_text = kLobbyMesSizeValues[screen_size >= 0 && screen_size < 3 ? screen_size : 0];
    mm->Measure(kMesMenu, size_text, &w, &h, -1);
    mm->DrawAligned(kMesMenu, size_text, ox + 108 + 2 + (8 * 11 + 22 - w) / 2, size_y, kTextLayer, kLobbyOptionInk,
                    -1, 0);
}

void CLobbyOptionPanel::DrawFrame() {
    if (texture_slot < 0) return;
    // The frame grows with the category lines, so the two lower boxes move down with the rows they
    // enclose.
    const int32_t h = 15 * line_count;
    struct Line {
        int32_t x, y, w, h;
    };
    // Coordinates are relative to the first group. The top edge leaves a gap from x 84 to 160 for
    // the GAME LEVEL heading; the other lines close that box and the two below.
    const Line lines[13] = {
        {12, 33, 72, 1},       {160, 33, 70, 1},      {12, 33, 1, h + 20},   {229, 33, 1, h + 20},
        {12, h + 53, 218, 1},  {12, h + 57, 218, 1},  {12, h + 80, 218, 1},  {12, h + 57, 1, 23},
        {229, h + 57, 1, 23},  {12, h + 84, 218, 1},  {12, h + 122, 218, 1}, {12, h + 84, 1, 38},
        {229, h + 84, 1, 38},
    };
    CRecordRun run;
    for (const Line& l : lines) run.Tex(texture_slot, groups[0], l.x, l.y, l.w, l.h, TexRect{0, 109, 120, 110}, false);
    run.Finish(kTextLayer - 1);
}

void CLobbyOptionPanel::DrawPreview() {
    if (texture_slot < 0) return;
    const bool turned = display_mode == 2;
    const float gx = turned ? 377.0f : 382.0f, gy = turned ? 148.0f : 174.0f;
    widget_group_move(groups[1], gx, gy);
    struct Pic {
        int32_t u, v, w, h;
    };
    // Indexed by screen size, with the last entry standing in for size 2 on the turned display.
    static constexpr Pic kScreens[4] = {{95, 48, 34, 34}, {129, 48, 27, 32}, {34, 48, 61, 34}, {0, 48, 34, 61}};
    // Centre of the game picture for each display mode, relative to the second group.
    static constexpr int32_t kCentres[4][2] = {{30, 17}, {20, 17}, {17, 30}, {30, 17}};
    CRecordRun run;
    if (turned) {
        // The 113 by 48 picture is drawn into a 48 by 113 field, as the flag turns it.
        if (SprRectTex* r = run.Tex(texture_slot, -1, 371, 122, 48, 113, rect_wh(0, 0, 113, 48), false))
            r->head.uv_flags |= kUvTurnRight;
    } else {
        run.Tex(texture_slot, -1, 356, 168, 113, 48, rect_wh(0, 0, 113, 48), false);
    }
    const int32_t size = screen_size >= 0 && screen_size < 3 ? screen_size : 0;
    Pic p = kScreens[turned && size == 2 ? 3 : size];
    int32_t w = p.w;
    // Only the drawn width shrinks, from 61 to 61 - 15 - 8 = 38, while the source stays 61 wide,
    // so the picture is squeezed. Around centre 20 it then starts at 1.
    if (display_mode == 1 && size == 2) w = w - w / 4 - 8;
    const int32_t mode = display_mode >= 0 && display_mode < 4 ? display_mode : 0;
    const int32_t px = std::max(0, kCentres[mode][0] - w / 2), py = kCentres[mode][1] - p.h / 2;
    run.Tex(texture_slot, groups[1], px, py, w, p.h, rect_wh(p.u, p.v, p.w, p.h), false);
    // The marker beside the game screen, with the score caption next to it.
    run.Flat(groups[1], px + w + 2, py, 3, 3, 0xFFFFFFFF, false);
    run.Finish(kTextLayer - 1);
    CSharedRef<CMessageManager> mm;
    // This text is not tied to a group, so the group's position is added by hand. Mode 0 with size
    // 0 gives px 13 and w 34, hence x = 382 + 13 + 34 + 7 = 436.
    mm->DrawFormat(static_cast<int32_t>(gx) + px + w + 7, static_cast<int32_t>(gy) + py - 3, 0, kTextLayer,
                   0xFFFFFFFF, "SCORE");
}
