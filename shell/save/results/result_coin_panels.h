// The coin rows of the results list. Row 19, CResultEarnedPanel, shows the
// coins this play earned: it zooms in large and transparent, flashes and
// holds, and the list's bar waits for it; then it rolls down to 0 while row
// 20, CResultHeldPanel, rolls the player's coin total from the old to the new
// value in 30 frames. When the player leaves the list the total flies to the
// middle of the frame (turning upright for the landscape display), followed
// by three fading copies of itself, and then fades out.
#pragma once
#include <cstdint>

#include "shell/save/results/result_panel.h"

// The flash colours, chosen by (flash counter / 2) mod 3.
constexpr uint32_t kResultFlashColours[3] = {0xFFFD5F45, 0xFFEDAE32, 0xFF58D22B};

class CResultEarnedPanel : public CResultPanel {
public:
    static constexpr int32_t kZoomFrames = 20;
    static constexpr int32_t kHoldFrames = 30;

    CResultEarnedPanel(const char* caption, uint32_t earned);
    void Update() override;
    void Draw() override;
    // True until the sum has held for 30 updates after its flash.
    bool IsBusy() const override;

    uint32_t colour = 0;
    CLinear<float> scale{3.0f};
    CLinear<uint8_t> alpha{0};
    int32_t flash = 0;
    int32_t hold = 0;
};

// A fading copy of the coin total that follows its closing flight.
struct CResultTrail {
    CLinear<Vec3> position;
    CLinear<float> angle;
    CLinear<uint8_t> alpha;
};

class CResultHeldPanel : public CResultPanel {
public:
    static constexpr int32_t kCountFrames = 30;

    CResultHeldPanel(const char* caption, int64_t old_total, int64_t new_total);
    // The count while in the update pass; the flight, fade and trails in
    // every call (the list calls it directly once the count is over).
    void Update() override;
    void Draw() override;
    // The closing flight of the total to the middle of the frame.
    void FlyToCentre();
    // The total fades out over 20 frames.
    void FadeOut();

    CLinear<Vec3> position;
    CLinear<float> angle{0.0f};
    CLinear<uint8_t> alpha{255};
    CResultTrail trails[3];
    CLinear<float> scale{0.7f};
    CLinear<int64_t> total;
    uint32_t colour = kResultBlack;
    int32_t flash = 0;
    int32_t digits = 1;

private:
    void DrawTotal(float x, float y, uint8_t a, float degrees) const;
};

// Decimal digits of a total: 1 + the times it can be divided by 10 while at
// least 10, at most 10.
int32_t result_total_digits(int64_t total);
