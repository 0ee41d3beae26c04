// CResultList: the body of the results screen, 21 rows one under the other
// in portrait layout (result_panel.h, result_coin_panels.h), built one per
// LoadStep call (23 steps), then revealed one by one by a highlight bar that
// moves on when a row has finished counting. Building the list credits the
// coins earned to the system data's coin total. An object of the results
// scene's object list. Main thread only.
#pragma once
#include <cstdint>

#include "shell/platform/util/object_list.h"
#include "shell/save/results/result_panel.h"

constexpr int32_t kResultRows = 21;
constexpr int32_t kResultBuildSteps = 23;
constexpr int32_t kResultEarnedRow = 19;
constexpr int32_t kResultHeldRow = 20;
constexpr const char* kResultFramePicture = "DATA/RESULT/WAKU.AIM";
constexpr uint32_t kResultBarColour = 0xFFBFE5FF;

// The highlight bar: a flat rectangle that moves to a row in three updates.
class CResultCursor : public CListObject {
public:
    void Update() override;
    void Draw() override;
    // Position (x, y, 0), size and layer; no move.
    void Place(int32_t x, int32_t y, int32_t w, int32_t h, int32_t layer);
    // A move to (x, y, 0) in three updates; the update pass on.
    void MoveTo(int32_t x, int32_t y);
    void SetSize(int32_t w, int32_t h);

    float x = 0, y = 0, z = 0;
    int32_t width = 0, height = 0;
    float target_x = 0, target_y = 0, target_z = 0;
    int32_t frames = 0;
    int32_t layer = 0;
};

class CResultList : public CListObject {
public:
    CResultList() = default;
    ~CResultList() override;
    CResultList(const CResultList&) = delete;
    CResultList& operator=(const CResultList&) = delete;

    // Builds the row of the current step; nothing once loaded. The last step
    // credits the coins, loads the frame picture and links the rows and bar.
    void LoadStep();
    // Rows, then the reveal and the bar.
    void Update() override;
    // The rows and bar, then the frame picture.
    void Draw() override;
    // Counts every row up to row 19 at once, their counting sounds refused.
    void FastForward();
    // True when row 20 has finished its count (left the update pass).
    bool HeldIdle() const;
    void FlyHeld();
    void FadeHeld();
    // Deletes the bar and the rows, releases the frame texture and every sprite.
    void Release();

    // Whether the rows 0, 1, 7 and 8 take their alternative captions: titles
    // 13-15 in play mode 1.
    static bool Alternative(int32_t title, int32_t play_mode);
    // The band caption of a time band (0, 1, 2); band 2 for any other.
    static const char* BandCaption(int32_t band);

    int32_t step = 0;
    uint8_t loaded = 0;
    CObjectList rows_list;
    int32_t frame_texture = -1;
    CResultCursor* bar = nullptr;
    CResultPanel* rows[kResultRows] = {};
    int32_t current = 0;

private:
    void BuildRow(int32_t build_step);
    void Link();
};
