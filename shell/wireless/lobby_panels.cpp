/*
 * Runs three list menus in a framed window and one message on a band. Setup comes first; Open
 * starts the animation and sets kListAlive, while Close only starts the way back. Update clears
 * the flag once that animation has ended, so it has to go on running after Close. Update also
 * calls BaseInput, which leaves the choice in result for the owner to read; the panels do not act
 * on it themselves.
 */
#include "shell/wireless/lobby_panels.h"

#include "console/utility/sysparam.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"
#include "shell/wireless/net_matching.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;
constexpr int32_t kTextLayer = 5;

// The list panels' window: 242 x 144 on layer 2, no title plate caption.
void make_list_window(CNormalWindow& w) {
    w.Create(kLobbyListX, kLobbyListY, kLobbyListHeight, 2, true);
    if (w.title != nullptr) w.title->title = -1;
}

CLobbyBar* new_bar(CObjectList& list, int32_t layer, int32_t x, int32_t y, int32_t width, int32_t variant) {
    auto* bar = new CLobbyBar(layer, x, y, width, variant);
    bar->flags = kListDrawPass | kListAlive;
    list.Append(bar);
    return bar;
}

void bars_alive(CLobbyBar* const* bars, int32_t n, bool alive) {
    for (int32_t i = 0; i < n; ++i)
        if (bars[i] != nullptr) {
            if (alive) bars[i]->flags |= kListAlive;
            else bars[i]->flags &= ~kListAlive;
        }
}

void delete_bars(CObjectList& list, CLobbyBar** bars, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        if (bars[i] == nullptr) continue;
        // Taken off the list before it is deleted, or the list would keep a dangling pointer.
        // Nulling the entry lets Release run again from the destructor and lets a later Setup,
        // which fills only null entries, create the bar anew.
        list.Remove(bars[i]);
        delete bars[i];
        bars[i] = nullptr;
    }
}

// A message of "MENU.MES" measured at the current scale and drawn with its
// left edge at x.
int32_t message_width(CMessageManager& mm, int32_t id) {
    int32_t w = 0, h = 0;
    mm.Measure(kMesMenu, id, &w, &h, -1);
    return w;
}

// The own name's two texts: under the plate, and the host's row 0 copy.
void set_own_name(SysFontText* own, const CLobbyNamePlate& plate) {
    CSharedRef<CSystemFont> font;
    font->SetText(own, lobby_own_nickname(), kTextLayer, plate.x + 4, plate.y + 16);
    font->FitText(own, 0x102, 162, 12);
}

// The system font's text object behind the message manager's placeholder.
class CLobbyNameText : public CMessageTextObject {
public:
    explicit CLobbyNameText(SysFontText* text) : text_(text) {}
    int32_t FontWidth() const override { return text_->width; }
    int32_t ScaledWidth() const override { return text_->scaled_width; }
    void SetPosition(int32_t x, int32_t y) override {
        text_->x = x;
        text_->y = y;
    }
    void Draw() override {
        CSharedRef<CSystemFont> font;
        font->DrawText(text_);
    }

private:
    SysFontText* text_;
};

}  // namespace

// Target and frames left together tell the states apart. While opening, only this first test
// holds; fully open, the first two; while closing, none, so a closing panel takes no input yet
// stays alive; closed, only the third.
bool lobby_window_opening(const CNormalWindow& w) { return w.ratio.target == 1.0f; }
bool lobby_window_open(const CNormalWindow& w) { return w.ratio.target == 1.0f && w.ratio.frames == 0; }
bool lobby_window_shut(const CNormalWindow& w) { return w.ratio.target == 0.0f && w.ratio.frames == 0; }

void lobby_text_set_nickname(SysFontText* text, const char* nickname, int32_t layer, int32_t x, int32_t y,
                             int32_t align, int32_t box_width, int32_t box_height) {
    CSharedRef<CSystemFont> font;
    font->SetText(text, lobby_fit_nickname(nickname), layer, x, y);
    font->FitText(text, align, box_width, box_height);
}

const uint16_t* lobby_own_nickname() {
    // One byte longer than the size passed and zeroed throughout, so a name that fills the limit
    // still ends in a zero. A failed call gives an empty name.
    char name[kLobbyNicknameBytes + 1] = {};
    if (console::UtilityGetSystemParamString(console::kParamNickname, name, static_cast<int>(kLobbyNicknameBytes)) != 0)
        name[0] = 0;
    return lobby_fit_nickname(name);
}

// ---- Mode panel -----------------------------------------------------------------

CLobbyModePanel::~CLobbyModePanel() { Release(); }

void CLobbyModePanel::Setup() {
    item_count = 3;
    // Equal to item_count, which means no choice is pending; at another value BaseInput would
    // return at once and HasResult would be true.
    result = 3;
    cursor = 0;
    for (int32_t row = 0; row < 3; ++row)
        if (bars[row] == nullptr) bars[row] = new_bar(bars_list, 4, 157, 87 + 32 * row, 167, -1);
    make_list_window(window);
    Set(kLobbyCaptionModeTitle, kTextLayer, 240, 52);
}

void CLobbyModePanel::Update() {
    window.Update();
    if (lobby_window_opening(window)) {
        BaseInput();
        for (int32_t row = 0; row < 3; ++row)
            if (bars[row] != nullptr) bars[row]->SetSelected(row == cursor);
    } else if (lobby_window_shut(window)) {
        flags &= ~kListAlive;
    }
}

void CLobbyModePanel::Draw() {
    window.Draw();
    if (!lobby_window_open(window)) return;
    CLobbyListItem::Draw();
    CSharedRef<CMessageManager> mm;
    // Set before message_width, since the width is measured at the current scale and has to match
    // the drawing. A text 60 wide then starts at 240 - 30 = 210.
    mm->SetScaleMode(1);
    const int32_t texts[3] = {kLobbyMesHost, kLobbyMesJoin, kLobbyMesQuit};
    for (int32_t row = 0; row < 3; ++row)
        mm->DrawAligned(kMesMenu, texts[row], 240 - message_width(*mm, texts[row]) / 2, 87 + 32 * row, kTextLayer,
                        kBlack, -1, 0);
    bars_list.DrawAll();
}

void CLobbyModePanel::Open() {
    if (lobby_window_opening(window)) return;
    window.Open();
    flags |= kListAlive;
    bars_alive(bars, 3, true);
}

void CLobbyModePanel::Close() {
    if (!lobby_window_opening(window)) return;
    window.Close();
    // The bars lose their flag at once, but the panel keeps its own until Update finds the window
    // shut.
    bars_alive(bars, 3, false);
}

void CLobbyModePanel::Release() {
    window.Release();
    delete_bars(bars_list, bars, 3);
}

// ---- Host panel ----------------------------------------------------------------------

CLobbyHostPanel::~CLobbyHostPanel() { Release(); }

void CLobbyHostPanel::Setup() { Setup(net_lobby_max_players()); }

void CLobbyHostPanel::Setup(int32_t rows) {
    // Held to 1-3, as there are three bars and two entrant slots beside the host: 0 becomes 1 and
    // 5 becomes 3.
    if (rows < 1) rows = 1;
    if (rows > 3) rows = 3;
    row_count = item_count = result = rows;
    cursor = 0;
    for (int32_t row = 0; row < row_count; ++row)
        if (bars[row] == nullptr) bars[row] = new_bar(bars_list, 4, 157, 87 + 27 * row, 168, 3);
    if (start_bar == nullptr) start_bar = new_bar(bars_list, 4, 225, 169, 91, 4);
    make_list_window(window);
    plate.Setup(3, kLobbyListX, kLobbyListY, kLobbyListHeight);
    set_own_name(&own_name, plate);
    // Copied only once own_name has its string. The copy is then moved to row 0, home and current
    // position alike, and fitted to the row's width of 168 instead of the plate's 162.
    own_name_copy = own_name;
    own_name_copy.home_x = own_name_copy.x = 157;
    own_name_copy.home_y = own_name_copy.y = 87;
    CSharedRef<CSystemFont> font;
    font->FitText(&own_name_copy, 0x102, 168, 12);
    Set(kLobbyCaptionHostTitle, kTextLayer, 240, 52);
}

void CLobbyHostPanel::AddEntry(int32_t slot, const char* nickname) {
    if (IsFull()) return;
    if (slot < 0 || slot >= 2) {
        debug_printf("ENTRY is max.\n");
        return;
    }
    // Row 0 is the host's, so slot 0 lands in row 1 at y 114 and slot 1 in row 2 at y 141.
    lobby_text_set_nickname(&entries[slot], nickname, kTextLayer, 157, 114 + 27 * slot, 0x102, 168, 12);
}

void CLobbyHostPanel::ClearEntry(int32_t slot) {
    if (slot < 0 || slot >= 2) return;
    CSharedRef<CSystemFont> font;
    font->ClearText(&entries[slot]);
}

bool CLobbyHostPanel::EntryHeld(int32_t slot) const {
    return slot >= 0 && slot < 2 && entries[slot].string != nullptr;
}

int32_t CLobbyHostPanel::IsFull() const {
    // Free slots and rows add up to 3 when the game is full. With 3 rows both slots must be held
    // (0 + 3), with 2 rows one entrant in either slot is enough (1 + 2), and with 1 row it is full
    // without entrants (2 + 1).
    const int32_t empty = (EntryHeld(0) ? 0 : 1) + (EntryHeld(1) ? 0 : 1);
    return empty + row_count == 3 ? 1 : 0;
}

void CLobbyHostPanel::Update() {
    window.Update();
    if (start_bar != nullptr) {
        // Worked out afresh on each update, so the start bar goes off again when an entrant's slot
        // is cleared or the window begins to close.
        if (IsFull() && lobby_window_opening(window)) start_bar->flags |= kListAlive;
        else start_bar->flags &= ~kListAlive;
    }
    if (lobby_window_opening(window)) BaseInput();
    else if (lobby_window_shut(window)) flags &= ~kListAlive;
}

void CLobbyHostPanel::Draw() {
    window.Draw();
    if (!lobby_window_open(window)) return;
    plate.Draw();
    CLobbyListItem::Draw();
    bars_list.DrawAll();
    CSharedRef<CSystemFont> font;
    font->DrawText(&own_name);
    font->DrawText(&own_name_copy);
    font->DrawText(&entries[0]);
    font->DrawText(&entries[1]);
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(1);
    mm->DrawAligned(kMesMenu, kLobbyMesEntrants, plate.x - message_width(*mm, kLobbyMesEntrants) / 2 + 42,
                    plate.y + 2, kTextLayer, kBlack, -1, 0);
    if (IsFull()) mm->DrawAligned(kMesMenu, kLobbyMesStart, 235, 169, kTextLayer, kWhite, -1, 0);
}

void CLobbyHostPanel::Open() {
    if (lobby_window_opening(window)) return;
    window.Open();
    flags |= kListAlive;
    bars_alive(bars, 3, true);
}

void CLobbyHostPanel::Close() {
    if (!lobby_window_opening(window)) return;
    window.Close();
    bars_alive(bars, 3, false);
    if (start_bar != nullptr) start_bar->flags &= ~kListAlive;
}

int32_t CLobbyHostPanel::GetGuideType() { return EntryHeld(0) || EntryHeld(1) ? 4 : 2; }

void CLobbyHostPanel::Release() {
    CSharedRef<CSystemFont> font;
    font->ClearText(&own_name);
    own_name_copy.string = nullptr;  // it shared own_name's string
    font->ClearText(&entries[0]);
    font->ClearText(&entries[1]);
    delete_bars(bars_list, bars, 3);
    delete_bars(bars_list, &start_bar, 1);
    window.Release();
}

// ---- Join panel -------------------------------------------------------------------------

CLobbyJoinPanel::~CLobbyJoinPanel() { Release(); }

void CLobbyJoinPanel::Setup() {
    // item_count stays 3 however many hosts are shown, so result can name a row without a host.
    item_count = result = 3;
    cursor = 0;
    for (int32_t row = 0; row < 3; ++row)
        if (bars[row] == nullptr) bars[row] = new_bar(bars_list, 4, 157, 87 + 27 * row, 168, -1);
    make_list_window(window);
    plate.Setup(3, kLobbyListX, kLobbyListY, kLobbyListHeight);
    set_own_name(&own_name, plate);
    Set(kLobbyCaptionJoinTitle, kTextLayer, 240, 52);
}

void CLobbyJoinPanel::AddHost(int32_t row, const char* nickname) {
    if (row < 0 || row >= 3) {
        debug_printf("HOST is max.\n");
        return;
    }
    CSharedRef<CSystemFont> font;
    font->ClearText(&hosts[row]);
    lobby_text_set_nickname(&hosts[row], nickname, kTextLayer, 157, 87 + 27 * row, 0x102, 168, 12);
}

void CLobbyJoinPanel::ClearHost(int32_t row) {
    if (row < 0 || row >= 3 || hosts[row].string == nullptr) return;
    CSharedRef<CSystemFont> font;
    font->ClearText(&hosts[row]);
}

void CLobbyJoinPanel::Update() {
    window.Update();
    if (lobby_window_opening(window)) {
        BaseInput();
        for (int32_t row = 0; row < 3; ++row)
            if (bars[row] != nullptr) bars[row]->SetSelected(row == cursor);
    } else if (lobby_window_shut(window)) {
        flags &= ~kListAlive;
    }
}

void CLobbyJoinPanel::Draw() {
    window.Draw();
    if (!lobby_window_open(window)) return;
    plate.Draw();
    CLobbyListItem::Draw();
    bars_list.DrawAll();
    CSharedRef<CSystemFont> font;
    for (const SysFontText& t : hosts) font->DrawText(&t);
    font->DrawText(&own_name);
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(1);
    mm->DrawAligned(kMesMenu, kLobbyMesFoundHosts, plate.x - message_width(*mm, kLobbyMesFoundHosts) / 2 + 42,
                    plate.y + 2, kTextLayer, kBlack, -1, 0);
}

void CLobbyJoinPanel::Open() {
    if (lobby_window_opening(window)) return;
    window.Open();
    flags |= kListAlive;
    bars_alive(bars, 3, true);
}

void CLobbyJoinPanel::Close() {
    if (!lobby_window_opening(window)) return;
    window.Close();
    bars_alive(bars, 3, false);
}

void CLobbyJoinPanel::Release() {
    CSharedRef<CSystemFont> font;
    for (SysFontText& t : hosts) font->ClearText(&t);
    font->ClearText(&own_name);
    delete_bars(bars_list, bars, 3);
    window.Release();
}

// ---- Message panel --------------------------------------------------------------------------

CLobbyMessagePanel::CLobbyMessagePanel() {
    item_count = 1;
    result = 1;
}

CLobbyMessagePanel::~CLobbyMessagePanel() { Release(); }

void CLobbyMessagePanel::Setup(uint32_t colour_) {
    // With one item, decide gives 0, back gives -2 and left or right change nothing. Setup drops
    // the answer, the text position and the name, so SetMessage, AddYesNo and SetName come after
    // it.
    item_count = result = 1;
    cursor = 0;
    previous_mask = kLobbyLeft;
    next_mask = kLobbyRight;
    colour = colour_;
    text_x = 240;
    top_y = -1;
    answer.reset();
    band = std::make_unique<CBandWindow>();
    band->Setup(2, 0);
    CSharedRef<CSystemFont> font;
    font->ClearText(&name);
}

void CLobbyMessagePanel::SetMessage(int32_t id, int32_t y) {
    message = id;
    CSharedRef<CMessageManager> mm;
    // Each further line moves the top up by 16: with y 100, one line starts at 116, two at 100 and
    // three at 84. Draw skips a top_y of 0 or less, so three lines need a y above 16.
    const int32_t lines = mm->CountLines(kMesMenu, id);
    // One to three lines are centred on y + 32; longer messages are not drawn.
    top_y = lines >= 1 && lines <= 3 ? y + 16 - 16 * (lines - 1) : 0;
}

void CLobbyMessagePanel::AddYesNo(int32_t y) {
    answer = std::make_unique<CLobbyYesNo>();
    answer->Set(kTextLayer, y);
    // Item 0 is yes and item 1 is no, while Select takes 1 for yes and 0 for no; SetCursor and
    // Update turn the cursor round in the same way.
    item_count = result = 2;
    cursor = 1;
    answer->Select(0);
}

void CLobbyMessagePanel::SetCursor(int32_t n) {
    cursor = n;
    if (answer) answer->Select(n == 0 ? 1 : 0);
}

void CLobbyMessagePanel::SetName(const char* nickname, int32_t y) {
    lobby_text_set_nickname(&name, nickname, kTextLayer, 0, y, 0x202, 480, 18);
}

void CLobbyMessagePanel::Update() {
    if (!band) return;
    band->Update();
    if (band->height.target == band->full) {
        // Select comes before BaseInput, so a cursor move reaches the answer on the next update.
        if (answer) answer->Select(cursor == 0 ? 1 : 0);
        BaseInput();
    } else if (band->height.target == 0 && !band->height.Moving()) {
        flags &= ~kListAlive;
    }
}

void CLobbyMessagePanel::Draw() {
    if (!band) return;
    band->Draw();
    if (IsReady() == 0 || top_y <= 0) return;
    CSharedRef<CMessageManager> mm;
    CLobbyNameText name_text(&name);
    if (name.string != nullptr) mm->SetTextObject(&name_text);
    mm->SetScaleMode(0);
    mm->SetLineSpacing(line_spacing);
    mm->DrawAligned(kMesMenu, message, text_x, top_y, kTextLayer, colour, -1, 1);
    mm->SetLineSpacing(0.0f);
    // name_text ends with this call, so the shared manager must let go of it here or keep a
    // dangling pointer. The line spacing is put back so that it does not carry over into other
    // messages.
    mm->SetTextObject(nullptr);
    if (answer) answer->Draw();
}

void CLobbyMessagePanel::Open() {
    if (!band || band->height.target == band->full) return;
    band->Open();
    flags |= kListAlive;
}

void CLobbyMessagePanel::Close() {
    if (band && band->height.target == band->full) band->Close();
}

int32_t CLobbyMessagePanel::GetGuideType() {
    // Chosen by the message number alone, whether or not there is an answer; an unlisted number,
    // such as the initial -1, gives 0.
    switch (message) {
        case 78: case 104: case 106: case 109: return 3;
        case 79: case 80: return 2;
        case 90: case 92: case 94: case 99: case 101: case 112: return 16;
        default: return 0;
    }
}

int32_t CLobbyMessagePanel::IsReady() {
    // Stricter than the target test in Update: the height must have arrived, so Draw shows no text
    // on a half-open band although input is already taken.
    return band && band->height.value == band->full && !band->height.Moving() ? 1 : 0;
}

void CLobbyMessagePanel::Release() {
    CSharedRef<CSystemFont> font;
    font->ClearText(&name);
    // Without a band, Update, Draw, Open and Close do nothing and IsReady gives 0, until Setup
    // makes a new one.
    band.reset();
    answer.reset();
}
