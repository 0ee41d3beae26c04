// The rows of the results list: a caption picture from the asset pack, the
// value the play reached and the coins the row awards, which roll up from 0
// once the list's bar has reached the row. CResultPanel is the row base (the
// caption sprite, the revealed flag and the coin counter); the seven classes
// below differ in the value they show. The coin rows 19 and 20 are in
// result_coin_panels.h.
//
// Everything is laid out in a portrait frame 272 wide and 480 high, turned
// onto the screen: captions are sprites for the rotated display, texts are
// drawn by the message manager in its rotated display mode. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/platform/util/object_list.h"

// Colours and columns of the rows (portrait coordinates).
constexpr uint32_t kResultBlack = 0xFF000000;
constexpr uint32_t kResultGrey = 0xFFC0C0C0;
constexpr uint32_t kResultWhite = 0xFFFFFFFF;
constexpr int32_t kResultValueX = 100;
constexpr int32_t kResultCoinsX = 190;
constexpr int32_t kResultPitch = 8;
constexpr int32_t kResultRightEdge = 164;  // where right-aligned values end
constexpr int32_t kResultTextLayer = 4;
constexpr int32_t kResultCountFrames = 15;
constexpr const char* kResultPlaceholder = "--------";

class CResultPanel : public CListObject {
public:
    // Creates the caption (rotated display, grey, layer 4); a caption that
    // cannot be created leaves the index -1.
    explicit CResultPanel(const char* caption);
    // Releases the caption sprite.
    ~CResultPanel() override;
    CResultPanel(const CResultPanel&) = delete;
    CResultPanel& operator=(const CResultPanel&) = delete;

    // The count: starts when the value passes 0.8 (sound 22 on voice 1), ends
    // with sound 24; the row leaves the update pass when the counter rests.
    void Update() override;
    void Draw() override {}
    // True while the coin counter has frames left.
    virtual bool IsBusy() const;

    // Counter value and target = start, then a roll to `coins` in 15 frames.
    void SetCount(uint32_t coins, uint32_t start);
    // The caption sprite's y (portrait), 0 for a caption index outside 0-47.
    int32_t CaptionY() const;
    // Sets the caption's primitive colour (nothing without a caption).
    void SetCaptionColour(uint32_t colour);

    int32_t ticks = 0;
    int32_t counting = 0;
    int32_t caption = -1;
    uint8_t revealed = 0;
    CLinear<double> coins;

protected:
    // The message manager in the rotated display mode at scale 0.7, as every
    // row draws.
    static void BeginText();
    // The coins column: "%8d" of the counter's value as an unsigned 32-bit
    // integer at y - 1 (or the given y).
    void DrawCoins(int32_t y, uint32_t colour) const;
    static void DrawText(int32_t x, int32_t y, uint32_t colour, const char* text);
    // A text of pitch 0 that ends at x 164.
    static void DrawRightAligned(int32_t y, uint32_t colour, const char* text);
};

// A score or a count.
class CResultCountPanel : public CResultPanel {
public:
    CResultCountPanel(const char* caption, int32_t value, uint32_t award);
    void Draw() override;
    int32_t value;
};

// A place in the high-score table, 0 none or 1-5.
class CResultRankPanel : public CResultPanel {
public:
    CResultRankPanel(const char* caption, int32_t place, uint32_t award);
    void Draw() override;
    int32_t place;
};

// Something achieved or not, shown as a mark of the letter texture.
class CResultFlagPanel : public CResultPanel {
public:
    CResultFlagPanel(const char* caption, uint8_t achieved, uint32_t award);
    void Draw() override;
    uint8_t achieved;
};

// The game level: 0 NORMAL, 1 HARD, 2 CUSTOM.
class CResultLevelPanel : public CResultPanel {
public:
    CResultLevelPanel(const char* caption, int32_t level, uint32_t award);
    void Draw() override;
    int32_t level;
};

// A time from a tick count in microseconds.
class CResultTimePanel : public CResultPanel {
public:
    CResultTimePanel(const char* caption, uint64_t ticks_us, uint32_t award);
    void Draw() override;
    int32_t hours = 0, minutes = 0, seconds = 0;
};

// The time of day the play ended, as a second caption.
class CResultTimeBandPanel : public CResultPanel {
public:
    CResultTimeBandPanel(const char* caption, const char* band_caption, uint32_t award);
    ~CResultTimeBandPanel() override;
    void Draw() override;
    int32_t band = -1;  // the band caption's sprite index
};

// A bonus whose caption tells whether it was earned.
class CResultBonusPanel : public CResultPanel {
public:
    CResultBonusPanel(const char* caption, uint32_t award);
    void Draw() override;
};
