/*
 * Keeps the rows' shared base and the row types that differ in how they draw. A row makes its
 * caption sprite on construction and takes its text height from it, and SetCount primes a count
 * from 0 to its award. Update holds still until the list sets revealed, then runs the count and
 * leaves the update pass at its end, which IsBusy reports. Draw begins with BeginText and picks
 * between black figures and grey placeholders by the revealed flag and the row's own value.
 */
#include "shell/save/results/result_panel.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/results/result_sound.h"

namespace {

// The value the count waits for before it starts: 0.8 in single precision.
constexpr double kCountStartValue = static_cast<double>(0.8f);

// The flag marks of the letter texture (u0, v0, u1, v1).
constexpr TexRect kMarkAchieved{42, 130, 84, 142};
constexpr TexRect kMarkMissed{0, 130, 42, 142};

const char* const kPlaceTexts[] = {"1st", "2nd", "3rd", "4th", "5th"};
const char* const kLevelTexts[] = {"NORMAL", "HARD", "CUSTOM"};

CSprSprite* sprite(int32_t index) {
    CSharedRef<CSpriteMng> sm;
    return sm->Sprite(index);
}

int32_t create_caption(const char* name) {
    CSharedRef<CSpriteMng> sm;
    const int32_t index = sm->CreateSprite(name, 1);
    // A caption starts grey and is recoloured by its row. If no sprite was made, the index is
    // returned as it is and later lookups are tested for null.
    if (CSprSprite* s = sm->Sprite(index)) {
        s->prim.color = kResultGrey;
        s->layer = kResultTextLayer;
    }
    return index;
}

void release_caption(int32_t index) {
    // kSprSprites itself must be kept out: CResultList uses that index to release every sprite.
    if (index < 0 || index >= kSprSprites) return;
    CSharedRef<CSpriteMng> sm;
    sm->ReleaseSprite(index);
}

}  // namespace

// ---- The row base ---------------------------------------------------------------

CResultPanel::CResultPanel(const char* name) : caption(create_caption(name)) {}

CResultPanel::~CResultPanel() { release_caption(caption); }

void CResultPanel::Update() {
    if (revealed == 0) return;
    // The test reads the value left by the previous update, and counting lets the start sound be
    // asked for once. An award of 0 makes no sound, but its frames still run down.
    if (coins.target != 0.0 && coins.value >= kCountStartValue && counting == 0) {
        counting = 1;
        ticks = static_cast<int32_t>(coins.target);
        result_se_play(kResultSeCountStart, kResultVoiceRows);
    }
    coins.Update();
    if (counting == 1) {
        --ticks;
        // The end sound comes when the value arrives, or when ticks runs out: an award of 5 sets
        // ticks to 5, which reaches 0 in the fifth update, counting the one that started it.
        if (coins.target != 0.0 && (coins.value == coins.target || ticks == 0))
            result_se_play(kResultSeCountEnd, kResultVoiceRows);
    }
    if (coins.frames == 0) flags &= ~kListUpdatePass;
}

// Update does not step an unrevealed row, so a primed row stays busy until the list reveals it.
bool CResultPanel::IsBusy() const { return coins.frames != 0; }

void CResultPanel::SetCount(uint32_t award, uint32_t start) {
    coins.value = coins.target = start;
    coins.Set(kResultCountFrames, award);
}

int32_t CResultPanel::CaptionY() const {
    const CSprSprite* s = sprite(caption);
    return s != nullptr ? s->y : 0;
}

void CResultPanel::SetCaptionColour(uint32_t colour) {
    if (CSprSprite* s = sprite(caption)) s->prim.color = colour;
}

void CResultPanel::BeginText() {
    CSharedRef<CMessageManager> mm;
    // Rows 19 and 20 change the scale of this shared manager, so each row's Draw has to set the
    // text state again first.
    mm->display_mode = kMesDisplayRotated;
    mm->SetScaleMode(1);
}

void CResultPanel::DrawCoins(int32_t y, uint32_t colour) const {
    CSharedRef<CMessageManager> mm;
    // The cast cuts the fraction: 4.9 shows as 4.
    const auto shown = static_cast<uint32_t>(coins.value);
    mm->DrawFormat(kResultCoinsX, y, kResultPitch, kResultTextLayer, colour, "%8u", shown);
}

void CResultPanel::DrawText(int32_t x, int32_t y, uint32_t colour, const char* text) {
    CSharedRef<CMessageManager> mm;
    mm->DrawFormat(x, y, kResultPitch, kResultTextLayer, colour, "%s", text);
}

void CResultPanel::DrawRightAligned(int32_t y, uint32_t colour, const char* text) {
    CSharedRef<CMessageManager> mm;
    const int32_t x = kResultRightEdge - mm->MeasureFormat("%s", text);
    mm->DrawFormat(x, y, 0, kResultTextLayer, colour, "%s", text);
}

// ---- The rows -------------------------------------------------------------------

CResultCountPanel::CResultCountPanel(const char* name, int32_t v, uint32_t award) : CResultPanel(name), value(v) {
    SetCount(award, 0);
}

void CResultCountPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() - 1;
    // A value of 0 keeps the grey placeholders after the reveal too, and the award is then not
    // printed.
    if (revealed != 0 && value != 0) {
        SetCaptionColour(kResultBlack);
        CSharedRef<CMessageManager> mm;
        mm->DrawFormat(kResultValueX, y, kResultPitch, kResultTextLayer, kResultBlack, "%8d", value);
        DrawCoins(y, kResultBlack);
        return;
    }
    DrawText(kResultValueX, y, kResultGrey, kResultPlaceholder);
    DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}

CResultRankPanel::CResultRankPanel(const char* name, int32_t p, uint32_t award) : CResultPanel(name), place(p) {
    SetCount(award, 0);
}

void CResultRankPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() - 1;
    // A place outside 1-5 is no place of the table: shown as none.
    if (revealed != 0 && place >= 1 && place <= 5) {
        SetCaptionColour(kResultBlack);
        DrawRightAligned(y, kResultBlack, kPlaceTexts[place - 1]);
        DrawCoins(y, kResultBlack);
        return;
    }
    DrawText(kResultValueX, y, kResultGrey, kResultPlaceholder);
    DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}

CResultFlagPanel::CResultFlagPanel(const char* name, uint8_t a, uint32_t award) : CResultPanel(name), achieved(a) {
    SetCount(award, 0);
}

void CResultFlagPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY();
    // The mark is drawn in both states, so an achieved row shows the missed mark until its reveal.
    const bool live = revealed != 0 && achieved != 0;
    if (live) {
        SetCaptionColour(kResultBlack);
        DrawCoins(y - 1, kResultBlack);
    } else {
        DrawText(kResultCoinsX, y - 1, kResultGrey, kResultPlaceholder);
    }
    // The mark: 42 x 12 in the portrait frame at (122, y - 1), turned.
    CRecordRun run;
    run.Tex(kTexKyaramoji, -1, 122, y - 1, 42, 12, live ? kMarkAchieved : kMarkMissed, true);
    run.Finish(kResultTextLayer);
}

CResultLevelPanel::CResultLevelPanel(const char* name, int32_t l, uint32_t award) : CResultPanel(name), level(l) {
    SetCount(award, 0);
}

void CResultLevelPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() - 1;
    // The target, not the running value, is tested, so the level appears at the reveal while the
    // coins still read 0; an award of 0 keeps the placeholders.
    if (revealed != 0 && coins.target > 0.0 && level >= 0 && level <= 2) {
        SetCaptionColour(kResultBlack);
        DrawRightAligned(y, kResultBlack, kLevelTexts[level]);
        DrawCoins(y, kResultBlack);
        return;
    }
    DrawText(kResultValueX, y, kResultGrey, kResultPlaceholder);
    DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}

CResultTimePanel::CResultTimePanel(const char* name, uint64_t ticks_us, uint32_t award) : CResultPanel(name) {
    CPlayRecorder::PlayTimeHMS(ticks_us, &hours, &minutes, &seconds);
    SetCount(award, 0);
}

void CResultTimePanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() - 1;
    CSharedRef<CMessageManager> mm;
    if (revealed == 0) {
        DrawText(kResultValueX, y, kResultGrey, "--:--:--");
        DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
        return;
    }
    // The time shows from the reveal, but in grey until the count has left 0. An award of 0 leaves
    // it grey for good, with a placeholder for the coins.
    const bool live = coins.value != 0.0;
    if (live) SetCaptionColour(kResultBlack);
    const uint32_t colour = live ? kResultBlack : kResultGrey;
    mm->DrawFormat(kResultValueX, y, kResultPitch, kResultTextLayer, colour, "%2d:%02d:%02d", hours, minutes, seconds);
    if (live)
        DrawCoins(y, kResultBlack);
    else
        DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}

CResultTimeBandPanel::CResultTimeBandPanel(const char* name, const char* band_caption, uint32_t award)
    : CResultPanel(name), band(create_caption(band_caption)) {
    // Hidden at first, because the value placeholder is drawn in its stead until the reveal.
    if (CSprSprite* s = sprite(band)) s->hidden = 1;
    SetCount(award, 0);
}

CResultTimeBandPanel::~CResultTimeBandPanel() { release_caption(band); }

void CResultTimeBandPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() - 1;
    CSprSprite* b = sprite(band);
    if (b != nullptr) b->hidden = revealed != 0 ? 0 : 1;
    if (revealed != 0 && coins.value != 0.0) {
        SetCaptionColour(kResultBlack);
        if (b != nullptr) b->prim.color = kResultBlack;
        DrawCoins(y, kResultBlack);
        return;
    }
    // A revealed band with no award stays visible in grey, so only the unrevealed row needs the
    // value placeholder.
    if (revealed == 0) DrawText(kResultValueX, y, kResultGrey, kResultPlaceholder);
    DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}

CResultBonusPanel::CResultBonusPanel(const char* name, uint32_t award) : CResultPanel(name) {
    SetCount(award, 0);
    // Replaces the grey from create_caption. Draw does not touch the colour again, so the caption
    // stays white with or without an award.
    SetCaptionColour(kResultWhite);
}

void CResultBonusPanel::Draw() {
    BeginText();
    const int32_t y = CaptionY() + 2;
    // Coins at 0 show the placeholder, so a row just revealed looks like one without an award
    // until its count moves.
    if (revealed != 0 && coins.value != 0.0)
        DrawCoins(y, kResultBlack);
    else
        DrawText(kResultCoinsX, y, kResultGrey, kResultPlaceholder);
}
