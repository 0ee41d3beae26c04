// The battle screen's scroll state (the three scroll records, the plane
// origins, the quake offset, the line-scroll table and record) kept as a
// test found it and put back.
#pragma once
#include <cstring>
#include <memory>

#include "games/galvo/engine/battle/planes/scroll_records.h"

namespace galvo_test {

class ScrollStateKept {
public:
    ScrollStateKept() : s_(std::make_unique<State>()) {
        using namespace galvo;
        State& s = *s_;
        s.fg = fg_scroll, s.cam = camera, s.bg2 = bg2_scroll;
        s.origins[0] = bg1_origin_x, s.origins[1] = bg1_origin_y, s.origins[2] = bg2_origin_x;
        s.origins[3] = bg2_origin_y, s.origins[4] = cell_origin_x, s.origins[5] = cell_origin_y;
        s.quake = quake_offset;
        std::memcpy(s.table, line_scroll_table, sizeof s.table);
        s.line = line_scroll;
    }
    ~ScrollStateKept() {
        using namespace galvo;
        const State& s = *s_;
        fg_scroll = s.fg, camera = s.cam, bg2_scroll = s.bg2;
        bg1_origin_x = s.origins[0], bg1_origin_y = s.origins[1], bg2_origin_x = s.origins[2];
        bg2_origin_y = s.origins[3], cell_origin_x = s.origins[4], cell_origin_y = s.origins[5];
        quake_offset = s.quake;
        std::memcpy(line_scroll_table, s.table, sizeof s.table);
        line_scroll = s.line;
    }
    ScrollStateKept(const ScrollStateKept&) = delete;
    ScrollStateKept& operator=(const ScrollStateKept&) = delete;

private:
    struct State {
        galvo::ScrollRecord fg, cam, bg2;
        int16_t origins[6];
        int16_t quake;
        int16_t table[2][galvo::kLineScrollLines];
        galvo::LineScrollRecord line;
    };
    std::unique_ptr<State> s_;
};

}  // namespace galvo_test
