/*
 * Plays the closing two rows of the list: the sum just earned and the player's coin total. The
 * first zooms in, flickers and holds, and its IsBusy keeps the list waiting until the hold is
 * over. The second counts while its update pass is set and drops the pass itself at the end; after
 * that the flight, trails and fade advance through direct calls to the same Update.
 */
#include "shell/save/results/result_coin_panels.h"

#include <cstdio>

#include "shell/graphics/text/message_manager.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/system_data.h"

namespace {

// The trails share the total's target but take 3, 6 and 9 frames longer than its 20, so they fall
// behind it in a row.
constexpr int32_t kTrailFrames[3] = {23, 26, 29};
constexpr uint8_t kTrailAlpha[3] = {255, 191, 127};
constexpr int32_t kFlyFrames = 20;
constexpr int32_t kHeldLayer = 6;

// Pitch and height offset of text drawn at scale s.
int32_t scaled_pitch(float s) { return static_cast<int32_t>((s + 0.3f) * 8.0f); }
// Scale 0.7 is neutral for both helpers: pitch 8, rise 0. Scale 3.0 gives pitch 26 (26.4 cut) and
// rise 18 (18.4 cut).
int32_t scaled_rise(float s) { return static_cast<int32_t>((s * 16.0f - 11.2) * 0.5); }

int32_t decimal_digits(uint32_t v) {
    int32_t d = 1;
    while (v >= 10 && d < 8) v /= 10, ++d;
    return d;
}

}  // namespace

// Zero and negative totals give 1. The limit of 10 matches the ten-character field of DrawTotal.
int32_t result_total_digits(int64_t total) {
    int32_t d = 1;
    while (total >= 10 && d < 10) total /= 10, ++d;
    return d;
}

// ---- Row 19: the coins earned -------------------------------------------------------

CResultEarnedPanel::CResultEarnedPanel(const char* name, uint32_t earned) : CResultPanel(name) {
    scale.Set(kZoomFrames, 0.7f);
    alpha.Set(kZoomFrames, 255);
    coins.value = coins.target = earned;
}

void CResultEarnedPanel::Update() {
    if (revealed == 0) return;
    // Alpha is 0 until the fade's first step, so this test must come before alpha.Update for the
    // sound to mark the start.
    if (alpha.value == 0) result_se_play(kResultSeEarned, kResultVoiceRows);
    scale.Update();
    alpha.Update();
    coins.Update();
    if (scale.frames != 0) return;
    // Flash climbs to 8 and stops, as bit 3 closes the branch that raises it. Colours 0, 0, 1, 1,
    // 2, 2, 0, 0 pass by, then the sum stays black while hold runs to 30.
    if ((flash & 8) != 0) {
        colour = kResultBlack;
        if (hold < kHoldFrames) ++hold;
    } else {
        colour = kResultFlashColours[(flash / 2) % 3];
        ++flash;
    }
}

bool CResultEarnedPanel::IsBusy() const { return hold < kHoldFrames; }

void CResultEarnedPanel::Draw() {
    BeginText();
    SetCaptionColour(kResultBlack);
    const int32_t y = CaptionY() - 2;
    CSharedRef<CMessageManager> mm;
    const auto shown = static_cast<uint32_t>(coins.value);
    if (revealed == 0) {
        mm->DrawFormat(kResultCoinsX, y, kResultPitch, kResultTextLayer, kResultBlack, "%8d", 0);
        return;
    }
    if (scale.frames != 0) {
        // Larger while it zooms, centred on where the digits stand at 0.7.
        const float s = scale.value;
        const int32_t p = scaled_pitch(s);
        const int32_t d = decimal_digits(shown);
        // The field's right edge moves out by half the extra width. With 3 digits at pitch 26, x
        // is 254 + 27 - 208 = 73 and the digits span 203 to 281, centred on 242, just as at pitch
        // 8, where they span 230 to 254.
        const int32_t x = 254 + (d * p - d * 8) / 2 - 8 * p;
        mm->SetScale(s);
        mm->DrawFormat(x, y - scaled_rise(s), p, kResultTextLayer, static_cast<uint32_t>(alpha.value) << 24, "%8u",
                       shown);
        return;
    }
    mm->SetScaleMode(1);
    mm->DrawFormat(kResultCoinsX, y, kResultPitch, kResultTextLayer, colour, "%8u", shown);
}

// ---- Row 20: the coin total ---------------------------------------------------------

CResultHeldPanel::CResultHeldPanel(const char* name, int64_t old_total, int64_t new_total) : CResultPanel(name) {
    total.value = old_total;
    total.target = new_total;
    total.frames = kCountFrames;
    total.step = (new_total - old_total) / kCountFrames;
    const Vec3 at{174.0f, static_cast<float>(CaptionY() - 2), 0.0f};
    position.value = position.target = at;
    for (int j = 0; j < 3; ++j) {
        trails[j].position.value = trails[j].position.target = at;
        trails[j].angle.value = trails[j].angle.target = 0.0f;
        trails[j].alpha.value = trails[j].alpha.target = kTrailAlpha[j];
    }
    // Taken from the final total, so the centring does not shift when the count gains a digit.
    digits = result_total_digits(new_total);
}

void CResultHeldPanel::Update() {
    if ((flags & kListUpdatePass) != 0 && revealed != 0) {
        if (total.frames == kCountFrames && total.target != 0)
            result_se_play(kResultSeCountStart, kResultVoiceRows);
        total.Update();
        if (total.frames == 0) {
            if (total.target != 0) result_se_play(kResultSeCountEnd, kResultVoiceRows);
            colour = kResultBlack;
            // HeldIdle reads this cleared flag as the end of the count, and the test at the top
            // keeps the count from running again in later direct calls.
            flags &= ~kListUpdatePass;
        } else {
            colour = kResultFlashColours[(flash / 2) % 3];
            ++flash;
        }
    }
    position.Update();
    angle.Update();
    for (CResultTrail& t : trails) {
        t.position.Update();
        t.angle.Update();
        t.alpha.Update();
    }
    alpha.Update();
    scale.Update();
}

void CResultHeldPanel::DrawTotal(float x, float y, uint8_t a, float degrees) const {
    CSharedRef<CMessageManager> mm;
    const int64_t v = total.value;
    // The split lets a 64-bit total pass through int32_t arguments: 1234567890 becomes 123 and
    // 4567890. Zero padding in the second part keeps inner zeros, and both formats fill ten
    // characters.
    const int64_t q = v / 10000000, r = v % 10000000;
    const float s = scale.value;
    const int32_t p = scaled_pitch(s);
    const int32_t o = (digits * p - digits * 8) / 2;
    const int32_t h = scaled_rise(s);
    mm->SetScale(s);
    const uint32_t c = static_cast<uint32_t>(a) << 24 | (colour & 0xFFFFFF);
    const auto px = static_cast<int32_t>(x) - o, py = static_cast<int32_t>(y) - h;
    if (q != 0)
        mm->DrawFormatRotated(px, py, p, kHeldLayer, c, degrees, "%3d%07d", static_cast<int32_t>(q),
                              static_cast<int32_t>(r));
    else
        mm->DrawFormatRotated(px, py, p, kHeldLayer, c, degrees, "%10d", static_cast<int32_t>(r));
}

void CResultHeldPanel::Draw() {
    BeginText();
    SetCaptionColour(kResultBlack);
    DrawTotal(position.value.x, position.value.y, alpha.value, angle.value);
    for (const CResultTrail& t : trails)
        if (t.position.Moving()) DrawTotal(t.position.value.x, t.position.value.y, t.alpha.value, t.angle.value);
}

void CResultHeldPanel::FlyToCentre() {
    CSharedRef<CSystemData> sd;
    const float d = static_cast<float>(digits);
    const bool stays_turned = sd->GetDisplayMode() == 2 && sd->quitRequested == 0;
    if (stays_turned) {
        // The ten-character field is 80 wide at pitch 8 with its digits at the right, so this x
        // centres them on 136, half of 272: 6 digits give x 80 and span 112 to 160.
        const Vec3 to{4.0f * d + 56.0f, 290.0f, 0.0f};
        position.Set(kFlyFrames, to);
        for (int j = 0; j < 3; ++j) {
            trails[j].position.Set(kTrailFrames[j], to);
            trails[j].alpha.Set(kTrailFrames[j], 0);
        }
        return;
    }
    const Vec3 to{146.0f, 280.0f - 4.0f * d, 0.0f};
    position.Set(kFlyFrames, to);
    angle.Set(kFlyFrames, 90.0f);
    for (int j = 0; j < 3; ++j) {
        trails[j].position.Set(kTrailFrames[j], to);
        trails[j].angle.Set(kTrailFrames[j], 90.0f);
        trails[j].alpha.Set(kTrailFrames[j], 0);
    }
}

void CResultHeldPanel::FadeOut() { alpha.Set(20, 0); }
