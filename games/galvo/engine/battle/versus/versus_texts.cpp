// The versus mode's texts: the option screen's five lines (their labels, each
// side's handicap, the speed, the round clock, the rounds and the stage's
// name), its blinking message line, and the results screen's record table.
#include <cstdio>

#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/run/text_place.h"

namespace galvo {

namespace {

constexpr uint8_t kFontFlags = 0x1D;        // the font page at (832, 256)
constexpr uint8_t kLit = 46, kDim = 47;     // a line a cursor is on, the others
constexpr int kLabelX = 48, kValueX = 176, kSideValueX[2] = {176, 264};
constexpr int kLineY[kVersusOptionLines] = {176, 160, 144, 128, 112};
constexpr int kMessageX = 64, kMessageY = 72, kMessageSwitch = 41;

// The option screen's entries: each line's label, then its values, then the
// message line.
constexpr int kLabelEntry = 0, kLabelRoom = 10;
constexpr int kValueEntry = kLabelEntry + kVersusOptionLines * kLabelRoom, kValueRoom = 12;
constexpr int kMessageEntry = kValueEntry + kVersusOptionLines * 2 * kValueRoom, kMessageRoom = 40;

constexpr const char* kLabels[kVersusOptionLines] = {"HANDICAP", "SPEED", "TIME", "ROUNDS", "STAGE"};
// The message line: one text for the first 41 frames of its 60, then two.
constexpr const char* kMessageFirst = "PRESS START TO FIGHT";
constexpr const char* kMessageSecond = "UP DOWN CHOOSE  LEFT RIGHT CHANGE";

// Writes `text` into `room` entries from `entry` and hides the rest of them.
void put(int entry, int room, int x, int y, uint8_t attribute, const char* text) {
    const int32_t n = text_put_at(x, y, &text_entries[entry], room, kFontFlags, attribute, text, 8);
    for (int i = n; i < room; ++i) text_entries[entry + i].page = 0;
}

bool line_lit(int line) {
    return versus_mode_sides[0].option_line == line || versus_mode_sides[1].option_line == line;
}

}  // namespace

const char* const kVersusStageNames[kVersusStageChoices] = {
    "HARBOUR", "TEMPLE", "MARKET", "BRIDGE", "FOREST", "CASTLE", "DOCKS",
    "SHRINE",  "TOWER",  "CAVERN", "GARDEN", "PALACE", "RANDOM"};

void versus_options_draw() {
    const VersusSettings& m = versus_settings;
    char text[16];
    for (int line = 0; line < kVersusOptionLines; ++line) {
        const uint8_t a = line_lit(line) ? kLit : kDim;
        put(kLabelEntry + line * kLabelRoom, kLabelRoom, kLabelX, kLineY[line], a, kLabels[line]);
        const int value = kValueEntry + line * 2 * kValueRoom;
        switch (line) {
        case 0:
            for (int s = 0; s < 2; ++s) {
                std::snprintf(text, sizeof text, "%d", versus_mode_sides[s].handicap & 7);
                put(value + s * kValueRoom, kValueRoom, kSideValueX[s], kLineY[line], a, text);
            }
            continue;
        case 1: std::snprintf(text, sizeof text, "%d", versus_speed_shown(m.speed)); break;
        case 2: std::snprintf(text, sizeof text, "%s", m.clock ? "ON" : "OFF"); break;
        case 3: std::snprintf(text, sizeof text, "%d", m.rounds); break;
        default: std::snprintf(text, sizeof text, "%s", kVersusStageNames[m.stage_choice % kVersusStageChoices]); break;
        }
        put(value, kValueRoom, kValueX, kLineY[line], a, text);
        put(value + kValueRoom, kValueRoom, 0, 0, a, "");
    }
    put(kMessageEntry, kMessageRoom, kMessageX, kMessageY, kLit,
        versus_flow.message < kMessageSwitch ? kMessageFirst : kMessageSecond);
}

void versus_options_hide() {
    for (int i = kLabelEntry; i < kMessageEntry + kMessageRoom; ++i) text_entries[i].page = 0;
}

int versus_records_page() { return (versus_flow.record_column[0] % kRecordColumns) / kRecordPageColumns; }

void versus_records_draw() {
    const int first = versus_records_page() * kRecordPageColumns;
    int entry = kRecordEntry;
    for (int row = 0; row < kRecordRows; ++row) {
        for (int c = first; c < first + kRecordPageColumns; ++c) {
            const RecordPlace p = versus_record_place(row, c);
            const char digits[3] = {char('0' + p.tens), char('0' + p.units), 0};
            entry += text_put_at(p.x, p.y, &text_entries[entry], 2, kFontFlags, kDim, digits, 8);
        }
    }
}

}  // namespace galvo
