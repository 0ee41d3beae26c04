// The transports the players board: their spawners, the stage-3 transport's
// approach test, the exit handlers and the parked transports' map records.
#include "games/mira2/objects/transports/transports.h"

#include <algorithm>
#include <array>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/tanks/tank_parts.h"
#include "games/mira2/objects/transports/transport_scripts.h"
#include "games/mira2/objects/vehicles/rideable.h"

namespace mira2 {

namespace {

constexpr uint8_t kBodyFlags = kObjFollowsMap | kObjKeptOffscreen | kObjNoShotTest | kObjNoCrashTest;  // 0x1b
constexpr uint8_t kSecondFlags = kBodyFlags | kObjNoContact;
constexpr uint8_t kBodyLayer = 5;
// The id takes four bytes from here: spawn writes them after clearing the work bytes, and the
// arrival event reads them back to choose the next handler.
constexpr int kExitHandlerByte = 0;  // the exit handler's id, in the work bytes
// View y is compared as unsigned: 111 passes, 112 fails, and -1 turns into 65535 and fails too.
constexpr uint16_t kApproachScrollY = 112, kApproachScrollX = 2288;
constexpr int kApproachReach = 48;
constexpr int16_t kApproachBoxW = 40, kApproachBoxH = 32;

constexpr ObjectDescriptor body_kind(int i, uint8_t contact, int16_t w, int16_t h, uint32_t active) {
    return follower_kind(kBodyLayer, kBodyFlags, active, transport_scripts.body[i], 0).item(contact).boxes(w, h);
}

constexpr ObjectDescriptor second_kind(int i) {
    return follower_kind(kBodyLayer, kSecondFlags, kHandlerAnimStep, transport_scripts.second[i], 0);
}

bool is_transport_body(const GameObject* o) {
    return troop_live(const_cast<GameObject*>(o), kParamTransportA, kParamTransportB) ||
           troop_live(const_cast<GameObject*>(o), kParamTransportC);
}

// Takes two neighbouring slots, body first, or does nothing when no pair is free. The second's
// parameter is the body's plus one, 201 beside 200, which the departure event checks before it
// frees that record.
void spawn(int i) {
    GameObject* pair = obj_alloc_pair();
    if (!pair) return;
    GameObject& body = pair[0];
    GameObject& second = pair[1];
    const TransportKind& k = transport_kinds[i];
    obj_init(body, transport_body_kinds[i], k.param);
    place_at_spawn_point(body);
    body.vx = body.vy = 0;
    std::fill(std::begin(body.area), std::end(body.area), uint8_t{0});
    std::fill(std::begin(body.work), std::end(body.work), uint8_t{0});
    const uint32_t exit = k.exit_handler;
    std::copy_n(reinterpret_cast<const uint8_t*>(&exit), sizeof exit, body.work + kExitHandlerByte);
    // Only the body's obj_init sees the tag's earlier value; the second is set up with 0.
    game_state.objects.spawn_tag = 0;
    obj_init(second, transport_second_kinds[i], static_cast<int16_t>(k.param + 1));
    place_at_offset(second, body.head, k.second_dx, k.second_dy);
    second.vx = second.vy = 0;
    // A later spawn takes this reference over, while one that finds no free pair leaves the
    // earlier transport current.
    game_state.transports.current_transport = &body;
}

// With transport A's reach of 32, x -32 gives 0 and the body stays; x -33 gives -1 and the leaving
// script, a lone end command, replaces the animation step.
void exit_run(GameObject& body, int reach) {
    if (whole_pixels(body.head.x) + reach < 0) {
        obj_script_exec(body, transport_scripts.leave);
        return;
    }
    obj_anim_step(body);
}

// Our parked pictures: 3 x 4 cells of the transport's tiles.
constexpr std::array<uint16_t, 12> parked_cells(uint16_t first) {
    std::array<uint16_t, 12> c{};
    for (int i = 0; i < 12; ++i) c[i] = static_cast<uint16_t>(first + i);
    return c;
}
constexpr auto kParkedCellsA = parked_cells(0x0300);
constexpr auto kParkedCellsB = parked_cells(0x0310);
constexpr auto kParkedCellsC = parked_cells(0x0320);
const ParkedTransport kParked[3] = {
    {2432, 96, {4, 3, kParkedCellsA}},
    {2576, 64, {4, 3, kParkedCellsB}},
    {3072, 96, {4, 3, kParkedCellsC}},
};

}  // namespace

// The index 0, 1, 2 is shared with the descriptor tables below and the script arrays, so their
// orders must agree.
const TransportKind transport_kinds[3] = {
    {kParamTransportA, -28, 0, transports_id(kTrTransportAExit), 32},
    {kParamTransportB, -32, 0, transports_id(kTrTransportBExit), 40},
    {kParamTransportC, 0, -24, transports_id(kTrTransportCExit), 60},
};
// Transport B starts with contact 0 because transport_b_run grants its contact kind; A and C have
// theirs from the spawn.
const ObjectDescriptor transport_body_kinds[3] = {
    body_kind(0, kContactTransportA, 32, 32, kHandlerAnimStep),
    body_kind(1, 0, 40, 32, transports_id(kTrTransportBRun)),
    body_kind(2, kContactTransportC, 64, 56, kHandlerAnimStep),
};
const ObjectDescriptor transport_second_kinds[3] = {second_kind(0), second_kind(1), second_kind(2)};

const ParkedTransport& parked_transport(uint8_t contact_kind) {
    return kParked[contact_kind == kContactTransportA ? 0 : contact_kind == kContactTransportB ? 1 : 2];
}

GameObject* current_transport() {
    GameObject* t = game_state.transports.current_transport.get();
    return is_transport_body(t) ? t : nullptr;
}

uint8_t& transport_moving(GameObject& body) { return rideable_work(body).transport_moving; }

uint32_t transport_exit_handler(const GameObject& body) {
    uint32_t id;
    std::copy_n(body.work + kExitHandlerByte, sizeof id, reinterpret_cast<uint8_t*>(&id));
    return id;
}

// One player riding exposed with the other out of play gives true. With nobody in play the result
// stays false, so an empty field does not start the departure.
bool boarding_complete() {
    bool any = false;
    for (const PlayerState& p : game_state.players) {
        if (p.head.state < kPlayerHurt) continue;  // out of play: never holds the departure back
        any = true;
        if (p.riding != kPlayerRiding || p.ride_exposed != kRideExposed) return false;
    }
    return any;
}

void spawn_transport_a(const uint8_t*) { spawn(0); }
void spawn_transport_b(const uint8_t*) {
    spawn(1);
    // After a failed spawn the current transport may still be an A or a C, hence the parameter
    // test.
    if (GameObject* t = current_transport(); t && t->head.param == kParamTransportB) {
        transport_moving(*t) = 0;
        t->block_w = t->block_h = 0;  // until a player comes near
    }
}
void spawn_transport_c(const uint8_t*) { spawn(2); }

void transport_b_run(GameObject& body) {
    // Once the departure event has set the flag, the approach test must stop: it would clear
    // is_item, which the arrival event reads to pick the parked record.
    if (transport_moving(body) != 0) {
        obj_anim_step(body);
        return;
    }
    // The contact kind is decided anew on each call until departure; the block box, once opened
    // below, is not closed again by this handler.
    body.is_item = 0;
    const WorldWords& w = game_state.world;
    if (static_cast<uint16_t>(whole_pixels(w.plane_a.y)) < kApproachScrollY &&
        static_cast<uint16_t>(whole_pixels(w.plane_a.x)) >= kApproachScrollX) {
        // The greatest y among the players in play, or 0 if there is none above that. With the
        // body at y 100 and players at 60 and 90, 90 is used and the difference of 10 is within
        // reach; a difference of 48 is not.
        int16_t lowest = 0;
        for (const PlayerState& p : game_state.players)
            if (p.head.state >= kPlayerHurt) lowest = std::max(lowest, whole_pixels(p.head.y));
        if (abs_diff16(lowest, whole_pixels(body.head.y)) < kApproachReach) {
            body.block_w = kApproachBoxW;
            body.block_h = kApproachBoxH;
            body.is_item = kContactTransportB;
        }
    }
    obj_anim_step(body);
}

// The exit handlers take over at arrival, when the event installs the id kept by spawn in
// handler_active.
void transport_a_exit(GameObject& body) { exit_run(body, transport_kinds[0].exit_reach); }
void transport_b_exit(GameObject& body) { exit_run(body, transport_kinds[1].exit_reach); }
void transport_c_exit(GameObject& body) { exit_run(body, transport_kinds[2].exit_reach); }

}  // namespace mira2
