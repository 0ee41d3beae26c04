/*
 * Ties the raft and the player together by small steps that the raft's loops combine. The stand
 * test decides whether he is aboard and keeps his offsets, and the carry, push flag, drift and
 * float act on that result. Following moves the raft to the player, holding moves the player to
 * the raft, and both take their distance from beyond_span.
 */
#include "games/morevant/program/machinery/raft_coupling.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/objects/object_record.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerXFraction = 0x045A;

uint16_t x() { return obj::w(obj::kX); }
uint16_t y() { return obj::w(obj::kY); }
uint16_t px() { return cells::w(kPlayerX); }
uint16_t py() { return cells::w(kPlayerY); }
uint16_t w16(int v) { return static_cast<uint16_t>(v); }

// The step past the deck span: 0 while the player is on it (x - 11 ..
// x + 10), else the (signed) distance to bring the raft or the player back.
uint16_t beyond_span() {
    // With x 100, a player at 80 gives 9 and one at 115 gives -5. Subtracted from the raft's x or
    // added to the player's, these put him exactly on the nearer end.
    const uint16_t t = w16(x() + 10 - px());
    if (t < 21) return 0;
    uint16_t u = w16(t - 21);
    if (u == 0) return 0;
    if ((u & 0x8000) != 0) u = w16(u + 21);
    return u;
}

// The fraction byte set to 0x40 + the camera's, its carry into the pixel word.
void drift_at(uint32_t fraction) {
    const uint32_t sum = 0x40u + cells::b(kCameraFraction);
    cells::b(fraction) = static_cast<uint8_t>(sum);
    // The carry comes only when the camera's fraction is 0xC0 or more.
    if (sum > 0xFF) cells::set_w(fraction + 1, cells::w(fraction + 1) + 1);
}

}  // namespace

void xr_raft_stand_test() {
    if (w16(x() + 21 - px()) >= 44) {
        obj::f(kRaftStanding) = 0;
        return;
    }
    // d is how deep he is in the deck: with y 200 and the player at 180 it is 4, and he is raised
    // to 176. A failed test leaves the old offsets, so kRaftStanding must be checked before they
    // are used.
    const uint16_t d = w16(py() + 24 - y());
    if (d >= 16) {
        obj::f(kRaftStanding) = 0;
        return;
    }
    cells::set_w(kPlayerY, w16(py() - d));
    cells::b(kPlayerSupports) = 0x80;
    obj::set_w(kRaftPlayerDx, w16(px() - x()));
    obj::set_w(kRaftPlayerDy, w16(py() - y()));
    obj::f(kRaftStanding) = 0xFF;
}

void xr_raft_carry_if_standing() {
    if (obj::f(kRaftStanding) != 0) xr_raft_carry();
}

void xr_raft_carry() {
    cells::set_w(kPlayerX, w16(obj::w(kRaftPlayerDx) + x()));
    cells::set_w(kPlayerY, w16(obj::w(kRaftPlayerDy) + y()));
}

// There is no limit of distance: the raft closes the whole gap in one frame, even under a jumping
// player.
void xr_raft_follow_player() {
    obj::f(kRaftPushed) = 0;
    const uint16_t u = beyond_span();
    if (u == 0) return;
    obj::set_w(obj::kX, w16(x() - u));
    ++obj::f(kRaftPushed);
}

void xr_raft_hold_player() {
    // Farther than 21 pixels from the raft the player is let go rather than pulled back.
    const uint16_t u = w16(x() + 21 - px()) >= 43 ? 0 : beyond_span();
    if (u == 0) {
        obj::f(kRaftPushed) = 0;
        return;
    }
    cells::set_w(kPlayerX, w16(px() + u));
    obj::f(kRaftPushed) = 1;
}

void xr_raft_hold_player_unless_jumping() {
    if (cells::b(kPlayerAirborne) != 0) {
        obj::f(kRaftPushed) = 0;
        return;
    }
    xr_raft_hold_player();
}

void xr_raft_set_push_flag() {
    // With nobody aboard the player's flag keeps its last value.
    if (obj::f(kRaftStanding) == 0) return;
    cells::b(kPlayerPushed) = obj::f(kRaftPushed) != 0 ? 1 : 0;
}

void xr_raft_drift() {
    if (obj::f(kRaftStanding) == 0 || (cells::b(kCameraMode) & 2) == 0) return;
    drift_at(kPlayerXFraction);
    if (px() >= kRaftDriftEnd) return;
    // Object fields are offsets from D, while drift_at takes a full address.
    drift_at(*reg_d + obj::kPosX);
}

void xr_raft_float() {
    obj::set_w(obj::kY, w16(cells::w(kSurfaceLine) - 1));
    // The same 24 as in the stand test, so the float also carries him vertically.
    if (obj::f(kRaftStanding) != 0) cells::set_w(kPlayerY, w16(y() - 24));
}

void xr_raft_drift_and_float() {
    xr_raft_drift();
    xr_raft_float();
}

}  // namespace morevant
