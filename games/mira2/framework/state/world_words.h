// The world's words of the work block that many parts share: the two scroll
// planes' positions and velocities with their limits, the stage events'
// switches of the scrolling, and the spawn position handed to the family
// spawners. The camera advances the planes; the players, the objects, the
// stage events and the streaming read them.
#pragma once
#include <cstdint>

namespace mira2 {

// Bits of scroll_limits and scroll_limits_base: the direction the main plane
// may not move this frame.
constexpr uint8_t kScrollNoDown = 0x01;   // no velocity y >= 0 (a player at the top edge)
constexpr uint8_t kScrollNoUp = 0x02;     // no velocity y < 0 (the bottom edge)
constexpr uint8_t kScrollNoRight = 0x04;  // no velocity x >= 0 (the left edge)
constexpr uint8_t kScrollNoLeft = 0x08;   // no velocity x < 0 (the right edge; set every frame)

// The tiled background's block table: the block of plane B's map (in 256-pixel
// blocks) shown for each 256 pixels of plane B's x (the stage's own data).
struct BgBlockTable {
    const uint8_t* blocks;
    uint16_t count;
};

// Sums of 16.16 positions and steps as the machine's 32-bit words make them:
// past the top they wrap (a stage's words may carry any value).
constexpr int32_t fixed_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t fixed_sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

struct PlanePosition {
    int32_t x, y;            // 16.16 pixels; the whole-pixel halves are the scroll words
    int32_t prev_x, prev_y;  // the previous frame's
    // How far y moved since the previous frame.
    constexpr int32_t step_y() const { return fixed_sub(y, prev_y); }
};

// The whole-pixel half of a 16.16 position.
constexpr int16_t whole_pixels(int32_t fixed) { return static_cast<int16_t>(fixed >> 16); }

struct WorldWords {
    PlanePosition plane_a;    // the main plane (the playfield, the collision map)
    PlanePosition plane_b;    // the background plane
    int16_t scroll_vel_x, scroll_vel_y;  // the main plane's velocity, 1/256 pixel a frame
    int16_t bg_vel_x, bg_vel_y;          // the background plane's
    int32_t scroll_speed;     // the final carrier's climb per frame, 16.16
    uint8_t scroll_limits;    // this frame's limits (kScroll* bits)
    uint8_t scroll_limits_base;  // the stage events' limits, the start of each frame's
    uint8_t scroll_lock;      // bit 2: no scrolling to the right
    uint8_t camera_centre;    // 0 the leftmost player near x 96, else the midpoint near x 192
    uint8_t scroll_enabled;   // 0x88: scripted scroll, the camera does not follow
    uint8_t bg_scroll_hold;   // non-zero: the camera drives the background plane
    uint8_t bg_mode;          // 0-7: how the background plane follows the main plane
    uint8_t world_hold;       // non-zero while no player is alive and a continue is offered
    uint8_t first_fill;       // non-zero while the stage start fills the screen
    uint8_t map_a_lock, map_b_lock, map_a_left_lock;  // the streams' locks
    int16_t spawn_x, spawn_y; // the screen position a spawner gives its object
    // Where each plane's stage map starts, a byte offset into the loaded map
    // (plane_a_map and plane_b_map of the loaders; planes_select_maps).
    uint32_t map_a_image, map_b_image;
    uint8_t bg_tiled;         // 0x88: plane B repeats 256-pixel blocks chosen by the table
    const BgBlockTable* bg_block_table;  // the tiled background's table; null none
};

}  // namespace mira2
