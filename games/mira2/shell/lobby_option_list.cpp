/*
 * Moves the value on the lobby list's cursor row by one press, wrapping at both ends. The update
 * reads the direction and the row, then changes the list's fields in place; the two selector rows
 * go through lobby_selectors_step, because the display mode limits the screen size.
 */
#include "games/mira2/shell/lobby_option_list.h"

#include "shell/graphics/option_category.h"
#include "shell/wireless/lobby_option_panel.h"

namespace mira2 {

namespace {
// The remainder is made non-negative before the step, and backward adds 2 rather than taking 1: 0
// backward gives 2, 2 forward gives 0.
int32_t step3(int32_t v, int32_t direction) { return ((v % 3 + 3) % 3 + (direction < 0 ? 2 : 1)) % 3; }
}  // namespace

LobbySelectors lobby_selectors_step(LobbySelectors s, bool on_b, int32_t direction) {
    if (on_b) {
        s.b = step3(s.b, direction);
        if ((s.b == 0 || s.b == 1) && s.a == 2) s.a = 0;
    } else {
        s.a = step3(s.a, direction);
        // A step that lands on the barred 2 goes one further the same way: 1 forward ends at 0, 0
        // backward ends at 1.
        if ((s.b == 0 || s.b == 1) && s.a == 2) s.a = step3(s.a, direction);
    }
    return s;
}

}  // namespace mira2

// The module's options list step, in place of the shell's.
void lobby_option_list_update(CLobbyOptionPanel& list) {
    const int32_t direction = list.ListStep();
    if (direction == 0) return;
    const LobbyOptionRowEntry row = list.CursorRow();
    switch (row.kind) {
        case LobbyOptionRow::Level: list.StepLevel(direction); break;
        case LobbyOptionRow::Category: {
            if (!list.category || !list.Offered(row.category)) break;
            int32_t i = -1, n = 0;
            list.category->Lookup(row.category, &i, &n);
            // The starting -1 and 0 fail here if Lookup sets neither; an n of 0 would divide by
            // zero below.
            if (i < 0 || i >= kOptionCategoryValues || n < 1) break;
            int32_t& v = list.category->values[i];
            v = direction < 0 ? (v % n + n - 1) % n : (v % n + n + 1) % n;
            break;
        }
        case LobbyOptionRow::Extras: list.extras_shared = list.extras_shared ? 0 : 1; break;
        case LobbyOptionRow::DisplayMode:
        case LobbyOptionRow::ScreenSize: {
            const mira2::LobbySelectors s = mira2::lobby_selectors_step(
                {list.display_mode, list.screen_size}, row.kind == LobbyOptionRow::DisplayMode, direction);
            list.display_mode = s.b;
            list.screen_size = s.a;
            break;
        }
    }
}
