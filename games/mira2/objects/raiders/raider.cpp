/*
 * Runs a vehicle made of five neighbouring slots: a body that its script moves, and a crewman, a
 * front and two rear parts that place themselves by it. Every slot keeps a link to the body in its
 * work area, and the parts check that link on each run before copying the body's position and
 * flash timer. When the body is destroyed or gone, the front and rear parts end, while the crewman
 * may turn into a dying soldier. The slot order carries meaning: it sets each part's param and is
 * how the disarm call finds the rear parts.
 */
#include "games/mira2/objects/raiders/raider.h"

#include <array>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/raiders/raider_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/tanks/path_tanks.h"
#include "games/mira2/objects/tanks/tank_parts.h"
#include "games/mira2/objects/transports/vehicle_hit.h"

namespace mira2 {

namespace {

constexpr uint8_t kPartFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1e
// Unlike the other parts, the front leaves contact on, so its attack can reach what it touches.
constexpr uint8_t kFrontFlags = kObjKeptOffscreen | kObjNoShotTest | kObjNoCrashTest;                 // 0x1a
// Safe as an end mark because the real offsets run from -48 to -20.
constexpr int8_t kSlideEnd = -1;

// The body is kept when off screen, so raider_edge_check is what removes it past the left edge.
constexpr ObjectDescriptor body_kind() {
    return ObjectKind(4, kObjFollowsMap | kObjKeptOffscreen, transports_id(kTrRaiderEdgeCheck),
                      transports_id(kTrRaiderHit), raider_scripts.body).attack(20).score(7).speed(20).hp(90)
        .touch(40, 28).shot(40, 26).class_b(2);
}

constexpr ObjectDescriptor front_kind() {
    return follower_kind(2, kFrontFlags, transports_id(kTrRaiderFrontFollow), raider_scripts.front, 2).attack(20)
        .boxes(18, 30);
}

// Eight entries of -48, 28 from -47 to -20 and the end mark make exactly 37; a change to either
// range must change the array size too.
constexpr std::array<int8_t, 37> slide_offsets() {
    std::array<int8_t, 37> t{};
    int n = 0;
    for (int i = 0; i < 8; ++i) t[n++] = -48;
    for (int x = -47; x <= -20; ++x) t[n++] = static_cast<int8_t>(x);
    t[n] = kSlideEnd;
    return t;
}

// The body a part names, while its slot still holds a raider's body.
GameObject* body_of(GameObject& o) { return troop_live(raider_work(o).body.get(), kParamRaiderBody); }

// Neither destroyed nor gone.
bool alive(const GameObject* body) { return body && body->head.state != kObjDestroyed; }

void rear_follow(GameObject& rear, int dy) {
    GameObject* body = body_of(rear);
    // A destroyed body still holds its slot, so its state is tested as well as its presence; the
    // rear parts do not stay on a wreck.
    if (!alive(body)) {
        obj_script_exec(rear, raider_scripts.part_end);
        return;
    }
    place_at_offset(rear, body->head, -32, dy);
    rear.flash_timer = body->flash_timer;
    obj_anim_step(rear);
}

}  // namespace

const ObjectDescriptor raider_body_kind = body_kind();
const ObjectDescriptor raider_crew_kind =
    follower_kind(3, kPartFlags, transports_id(kTrRaiderCrewFollow), raider_scripts.crew, 0);
const ObjectDescriptor raider_front_kind = front_kind();
const ObjectDescriptor raider_rear_kinds[2] = {
    follower_kind(4, kPartFlags, transports_id(kTrRaiderRearFollow1), raider_scripts.rear[0], 0),
    follower_kind(4, kPartFlags, transports_id(kTrRaiderRearFollow2), raider_scripts.rear[1], 0),
};
const std::array<int8_t, 37> raider_slide_offsets = slide_offsets();

RaiderWork& raider_work(GameObject& o) { return family_work<RaiderWork>(o); }

GameObject* five_free_slots_b() { return five_free_slots(); }

void raider_spawn(const uint8_t*) {
    GameObject* slots = five_free_slots_b();
    if (!slots) return;
    GameObject& body = slots[0];
    obj_init(body, raider_body_kind, kParamRaiderBody);
    place_at_spawn_point(body);
    const ObjectDescriptor* kinds[kRaiderParts] = {nullptr, &raider_crew_kind, &raider_front_kind,
                                                   &raider_rear_kinds[0], &raider_rear_kinds[1]};
    // Cleared after the body's init and before the parts', so that of the five objects the body
    // alone goes with the spawn record.
    game_state.objects.spawn_tag = 0;
    for (int k = 0; k < kRaiderParts; ++k) {
        GameObject& p = slots[k];
        if (k > 0) {
            obj_init(p, *kinds[k], static_cast<int16_t>(kParamRaiderBody + k));
            place_at_spawn_point(p);
        }
        // Resetting the work area starts the front's slide at step 0. The body is given a link to
        // itself, so all five slots answer body_of in the same way.
        raider_work(p) = RaiderWork{};
        raider_work(p).body = &body;
    }
}

void raider_edge_check(GameObject& body) {
    // At x = -64 the body stays and at -65 it is freed; the parts then find no live body and
    // finish on their own runs.
    if (whole_pixels(body.head.x) + 64 < 0) {
        obj_free(body);
        return;
    }
    obj_anim_step(body);
}

void raider_hit(GameObject& body) { vehicle_body_hit(body, blast_pair_small3, raider_scripts.wreck); }

void raider_disarm(GameObject& body, ScriptPos pos) {
    body.attack = 0;
    body.class_b = 1;
    // The rear parts are the slots 3 and 4 after the body, while they are still its own.
    if (&body >= game_state.objects.pool_a && &body + 4 < game_state.objects.pool_a + kPoolASlots) {
        for (int k = 3; k <= 4; ++k) {
            GameObject& rear = (&body)[k];
            // The param alone is not enough: a reused slot could hold another raider's rear part,
            // which the link to the body tells apart.
            if (troop_live(&rear, static_cast<int16_t>(kParamRaiderBody + k)) && raider_work(rear).body.get() == &body)
                obj_free(rear);
        }
    }
    obj_script_after(body, pos);
}

void raider_crew_follow(GameObject& crew) {
    GameObject* body = body_of(crew);
    if (alive(body)) {
        place_at_offset(crew, body->head, 24, 8);
        crew.flash_timer = body->flash_timer;
        obj_anim_step(crew);
        return;
    }
    // Past the left edge the crewman just ends, so no soldier is made where nobody would see it.
    if (whole_pixels(crew.head.x) < 0) {
        obj_script_exec(crew, raider_scripts.part_end);
        return;
    }
    // Thrown off dead; a crewman that cannot become a soldier is freed by the attempt.
    game_state.objects.spawn_tag = 0;
    // The state and killer are set on success alone, because after a failed attempt the object is
    // already freed and must not be stepped.
    if (soldier_spawn_a(crew)) {
        crew.head.state = kObjDestroyed;
        crew.killer = 1;
        obj_anim_step(crew);
    }
}

void raider_front_follow(GameObject& front) {
    GameObject* body = body_of(front);
    if (!alive(body)) {
        obj_script_exec(front, raider_scripts.part_end);
        return;
    }
    uint8_t& step = raider_work(front).slide_step;
    // Each entry lasts two calls: steps 0-15 hold -48, step 16 gives -47 and step 70 gives -20.
    const int entry = step / 2;
    place_at_offset(front, body->head, raider_slide_offsets[entry], 0);
    // Looking one entry ahead stops the count at step 70, where entry 36 is the end mark. The
    // front then stays at -20, and the end mark is not used as an offset.
    if (raider_slide_offsets[entry + 1] != kSlideEnd) ++step;
    front.flash_timer = body->flash_timer;
    obj_anim_step(front);
}

void raider_rear_follow_1(GameObject& rear) { rear_follow(rear, 16); }
void raider_rear_follow_2(GameObject& rear) { rear_follow(rear, -16); }

}  // namespace mira2
