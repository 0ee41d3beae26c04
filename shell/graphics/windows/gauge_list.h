// CGaugeList: bars that show values 0-100 (the sound settings' levels): a
// framed bar of the window image whose fill is 184 pixels at 100.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/widget.h"

struct Gauge {
    int32_t value;  // 0-100
    int32_t x, y;
};

class CGaugeList : public CWidget {
public:
    CGaugeList() = default;
    explicit CGaugeList(int32_t n) { Resize(n); }
    ~CGaugeList() override;
    CGaugeList(const CGaugeList&) = delete;
    CGaugeList& operator=(const CGaugeList&) = delete;

    void Draw() override;
    // n gauges at 0, 0 with value 0 (the old ones freed).
    void Resize(int32_t n);
    void SetPosition(int32_t i, int32_t x, int32_t y);
    void SetValue(int32_t i, int32_t value);
    void Clear();

    // The fill's width for a value.
    static int32_t FillWidth(int32_t value);

    Gauge* gauges = nullptr;
    int32_t count = 0;
};
