// Golden hashes of the renderer: every texture format (linear and swizzled),
// colour-table format and mode, target format, blend function and fixed
// colour, test, texture function, filter, wrap and clamp, turned quads,
// clears and primitive kinds, each drawn over noise (render_golden_scene.h).
// The hashes were taken from the per-pixel renderer before its draws were
// specialised, so each specialised path is held to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/graphics/tests/render_golden_scene.h"

namespace {

using namespace getest;

// Draws many renderer states over fixed noise and compares a hash of the resulting memory with a
// stored one. Each test builds a list of cases, a name plus a function that sets state and draws,
// and hands it to check() with a table of hashes keyed by the same names. check() refills the
// noise and resets the engine before each case, so a case sets up all the state it needs and does
// not depend on its neighbours. A differing hash says only that some byte changed, so the name has
// to tell which state was drawn.
struct Case {
    // Key into the table of expected hashes. It is put together from the loop variables, so
    // changing a word or the order of its parts orphans the stored entry.
    std::string name;
    // Runs inside check(), after the loops that built the case have ended. The lambdas therefore
    // capture by value; a reference to a loop variable would dangle.
    std::function<void()> draw;
};

// The lookup goes from the case to the table, so a new or renamed case fails as missing and prints
// its hash.
void check(const std::vector<Case>& cases, const std::map<std::string, uint64_t>& expected) {
    for (const auto& c : cases) {
        // Must come before every draw: blending and the depth and stencil tests read what is
        // already in memory, so leftovers of the previous case would change the hash. The noise
        // seeds are fixed, which makes each run start from the same bytes.
        scene_fresh();
        c.draw();
        // Covers 0x88000 bytes of screen and 0x44000 of depth, 835584 in all, so a write outside
        // the intended pixels but within these buffers changes the hash too.
        const uint64_t h = scene_hash();
        const auto it = expected.find(c.name);
        // A missing name and a wrong hash share one branch. The failure is not fatal, so a single
        // run reports all differing cases, each in the form of a table entry. std::hex drops
        // leading zeros, which is why some stored hashes have fewer than 16 digits.
        if (it == expected.end() || it->second != h)
            ADD_FAILURE() << "{\"" << c.name << "\", 0x" << std::hex << h << "ull},";
    }
}

// The usual sprite state: alpha blend and a non-zero alpha test, modulate.
void usual_state() {
    // Cases that need another blend, alpha or texture function set it after calling this, since
    // the calls below would overwrite it.
    gu::Enable(gu::kBlend);
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
    gu::Enable(gu::kAlphaTest);
    // Drops fragments whose alpha is exactly 0 and keeps those from 1 up; a dropped fragment
    // leaves the noise, colour and depth, as it was.
    gu::AlphaFunc(gu::kGreater, 0, 0xFF);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
}

// Indexed by the gu pixel format value itself, so the order has to follow those values. The
// strings are also parts of the hash keys. The first four formats hold colours and serve as
// targets and colour tables too; the last four hold indices.
const char* const kPsmName[] = {"5650", "5551", "4444", "8888", "T4", "T8", "T16", "T32"};

TEST(GeGolden, TextureFormats) {
    std::vector<Case> cases;
    // 8 formats, 2 layouts and 2 filters make 32 cases.
    for (int psm = 0; psm < 8; ++psm)
        for (int swizzle = 0; swizzle < 2; ++swizzle)
            for (int linear = 0; linear < 2; ++linear)
                cases.push_back({std::string(kPsmName[psm]) + (swizzle ? " swizzled" : "") + (linear ? " linear" : ""),
                                 [=] {
                                     usual_state();
                                     // Index formats need a colour table before the first draw.
                                     // scene_clut's default mask of 0xFF keeps the index within
                                     // 0..255, also for the 16-bit and 32-bit formats, whose noise
                                     // holds far larger numbers.
                                     if (psm >= gu::kPsmT4) scene_clut(gu::kPsm5551);
                                     // The bytes are the same noise for either layout and are not
                                     // rearranged for swizzling, so the two layouts show different
                                     // pictures and have different hashes.
                                     scene_texture(psm, swizzle != 0);
                                     // Both filters are set alike because scene_draws() has
                                     // enlarged and shrunk primitives, which use the magnifying
                                     // and the minifying filter respectively.
                                     gu::TexFilter(linear ? gu::kLinear : gu::kNearest, linear ? gu::kLinear : gu::kNearest);
                                     scene_draws();
                                 }});
    check(cases, {
        {"5650", 0x1afc07ba95a367a9ull},
        {"5650 linear", 0x362c507a98fd2e8full},
        {"5650 swizzled", 0xdaeb7886b4ac49a2ull},
        {"5650 swizzled linear", 0x67d9c542690aae07ull},
        {"5551", 0x2a95561df9ba6e04ull},
        {"5551 linear", 0xef9ac415e1f56dd7ull},
        {"5551 swizzled", 0xb1423d5520dfc0c6ull},
        {"5551 swizzled linear", 0xf4c0ef38c67711e6ull},
        {"4444", 0x4c35af085e4d8c31ull},
        {"4444 linear", 0xe81f0c7fd4b10a90ull},
        {"4444 swizzled", 0xfe21959c3108aee7ull},
        {"4444 swizzled linear", 0x199161bcc3461c04ull},
        {"8888", 0x9cb02ef853772a4aull},
        {"8888 linear", 0xcd6db3d83d56336ull},
        {"8888 swizzled", 0x4e1b8d1dcd45ff5full},
        {"8888 swizzled linear", 0x8caca5863ce5bc21ull},
        {"T4", 0x2bcde39ba5488c32ull},
        {"T4 linear", 0x645164a91d0850b6ull},
        {"T4 swizzled", 0x15018ff56dc17929ull},
        {"T4 swizzled linear", 0x84a73621ab1df61bull},
        {"T8", 0x20b4b2b749fcc2bbull},
        {"T8 linear", 0xde3a94de8011969bull},
        {"T8 swizzled", 0x458684ae253aa8dfull},
        {"T8 swizzled linear", 0x55f2681c4d47a74full},
        {"T16", 0x7d752ede63254d69ull},
        {"T16 linear", 0xd46625737cbd4a7dull},
        {"T16 swizzled", 0x8a32e9d28697109full},
        {"T16 swizzled linear", 0xffc7a9ecd3f0c7ceull},
        {"T32", 0xf998e6162be3ab27ull},
        {"T32 linear", 0x95cec5a3b1f50e29ull},
        {"T32 swizzled", 0x87a849497678fe0full},
        {"T32 swizzled linear", 0xb2daca4e514f6fbcull},
    });
}

TEST(GeGolden, ColourTables) {
    std::vector<Case> cases;
    // 4 table formats, 3 index formats and 2 modes make 24 cases. An 8888 table with 256 entries
    // takes 1024 bytes, exactly the size of g_scene_clut.
    for (int clut = 0; clut < 4; ++clut)
        for (int index : {gu::kPsmT4, gu::kPsmT8, gu::kPsmT16})
            for (int mode = 0; mode < 2; ++mode)
                cases.push_back({std::string("clut ") + kPsmName[clut] + " " + kPsmName[index] + (mode ? " shifted" : ""),
                                 [=] {
                                     usual_state();
                                     // Shift, mask and start: index ((i >> 2) & 0x3F) | (3 << 4).
                                     if (mode) scene_clut(clut, 2, 0x3F, 3);
                                     else scene_clut(clut);
                                     // With the shifted table a T8 texel of 183 becomes 183 >> 2 =
                                     // 45, and 45 | 48 = 61. A T4 texel is at most 15, so it
                                     // reaches only entries 48 to 51.
                                     scene_texture(index, false);
                                     // The mode changes the magnifying filter along with the
                                     // table, so a plain case and its shifted partner differ in
                                     // more than the lookup.
                                     gu::TexFilter(gu::kLinear, mode ? gu::kLinear : gu::kNearest);
                                     scene_draws();
                                 }});
    check(cases, {
        {"clut 5650 T4", 0x4cb991a740a9c774ull},
        {"clut 5650 T4 shifted", 0x9af4d1e9a6c55b71ull},
        {"clut 5650 T8", 0xe2d7ca8791796aaaull},
        {"clut 5650 T8 shifted", 0xe6015b4aaf4a1114ull},
        {"clut 5650 T16", 0xd6205709c6a9f286ull},
        {"clut 5650 T16 shifted", 0x300aa208114ac1f6ull},
        {"clut 5551 T4", 0x99a07badf19c038aull},
        {"clut 5551 T4 shifted", 0x97ccf3cfac8bd083ull},
        {"clut 5551 T8", 0x4c741a5571727a54ull},
        {"clut 5551 T8 shifted", 0x6e1e4867a134dd0aull},
        {"clut 5551 T16", 0xf1ca74bb7da99967ull},
        {"clut 5551 T16 shifted", 0x64713f8f0f638332ull},
        {"clut 4444 T4", 0xe66e648626b0bddcull},
        {"clut 4444 T4 shifted", 0x146f0d1db981b8cfull},
        {"clut 4444 T8", 0xefa8fa1ea3efd3b0ull},
        {"clut 4444 T8 shifted", 0xcc36a2e301b557c0ull},
        {"clut 4444 T16", 0x300c39ffeef7d46full},
        {"clut 4444 T16 shifted", 0x5ea80f68ea4bfe1eull},
        {"clut 8888 T4", 0x5609cff93ebaad9full},
        {"clut 8888 T4 shifted", 0x9ff01821c5c3826cull},
        {"clut 8888 T8", 0xfdb4729746339d95ull},
        {"clut 8888 T8 shifted", 0xde88e4d5ab4b4e2bull},
        {"clut 8888 T16", 0x59c7e938600f32d3ull},
        {"clut 8888 T16 shifted", 0x76e3243053433eacull},
    });
}

TEST(GeGolden, TargetFormats) {
    std::vector<Case> cases;
    for (int target = 0; target < 4; ++target)
        for (int blend = 0; blend < 2; ++blend)
            for (int linear = 0; linear < 2; ++linear)
                cases.push_back({std::string("target ") + kPsmName[target] + (blend ? " blend" : "") +
                                     (linear ? " linear" : ""),
                                 [=] {
                                     // The null pointer is offset 0, where scene_hash() starts. A
                                     // 16-bit target of 512 x 272 pixels fills only the first half
                                     // of the hashed screen area; the other half must keep its
                                     // noise.
                                     gu::DrawBuffer(target, nullptr, 512);
                                     usual_state();
                                     // Undoes just the blending; the alpha test from usual_state()
                                     // stays on in the unblended cases.
                                     if (!blend) gu::Disable(gu::kBlend);
                                     scene_texture(gu::kPsm4444, false);
                                     gu::TexFilter(gu::kNearest, linear ? gu::kLinear : gu::kNearest);
                                     scene_draws();
                                     // The second pass draws the same shapes over the first
                                     // without a texture, so one hash holds both textured and
                                     // plain fragments in this target format. Its colour has alpha
                                     // 0x90, so in the blended cases the first pass shows through.
                                     gu::Disable(gu::kTexture2D);
                                     scene_draws(0x90FF8040);
                                 }});
    // With blending off, the nearest and linear entries of a target are equal; with blending on
    // they differ. The magnifying filter thus shows only in the blended cases of this table.
    check(cases, {
        {"target 5650", 0xb58ea4b12a86660dull},
        {"target 5650 linear", 0xb58ea4b12a86660dull},
        {"target 5650 blend", 0x27d559964248b12eull},
        {"target 5650 blend linear", 0xeb30b1a69a94c525ull},
        {"target 5551", 0xf49a7abeb69f05eaull},
        {"target 5551 linear", 0xf49a7abeb69f05eaull},
        {"target 5551 blend", 0xadcfb2eb0430e803ull},
        {"target 5551 blend linear", 0x9bc05e8416d96111ull},
        {"target 4444", 0x57a578a4f3d43c99ull},
        {"target 4444 linear", 0x57a578a4f3d43c99ull},
        {"target 4444 blend", 0xde8d9484d600ce0full},
        {"target 4444 blend linear", 0xed600e874ccb3700ull},
        {"target 8888", 0x293b75026347d48dull},
        {"target 8888 linear", 0x293b75026347d48dull},
        {"target 8888 blend", 0x4f8d2f8d177accb4ull},
        {"target 8888 blend linear", 0xfac45c8eaec4b46aull},
    });
}

// Each blend operation with a grid of every pair of factors, on a 5551 and an
// 8888 target (whose stored alpha the destination-alpha factors read).
TEST(GeGolden, BlendFunctions) {
    // Copied into each lambda by [=], so it outlives the loops. The 9 in the grid loops below is
    // its length and has to change with it; kFix is last, at index 8.
    const int factors[] = {gu::kSrcColor, gu::kOneMinusSrcColor, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, gu::kDstAlpha,
                           gu::kOneMinusDstAlpha, gu::kDstColor, gu::kOneMinusDstColor, gu::kFix};
    std::vector<Case> cases;
    for (int target : {gu::kPsm5551, gu::kPsm8888})
        for (int op = 0; op < 6; ++op)
            cases.push_back({std::string("blend op ") + std::to_string(op) + " on " + kPsmName[target], [=] {
                                 gu::DrawBuffer(target, nullptr, 512);
                                 // Set directly and not through usual_state(), whose alpha test
                                 // would drop the fragments with alpha 0 before they reach the
                                 // blend.
                                 gu::Enable(gu::kBlend);
                                 gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
                                 scene_texture(gu::kPsm8888, false);
                                 gu::TexFilter(gu::kLinear, gu::kLinear);
                                 for (int i = 0; i < 9; ++i)
                                     for (int j = 0; j < 9; ++j) {
                                         // The fixed colours matter only where a factor is kFix,
                                         // that is at index 8: the source one is then 0x00415880
                                         // and the destination one 0x00C17938. The sums carry from
                                         // one byte into the next.
                                         gu::BlendFunc(op, factors[i], factors[j], 0x00406080u + uint32_t(i) * 0x1F00,
                                                       0x00C08040u + uint32_t(j) * 0x001F1F);
                                         // The cells are 52 x 30 pixels. The last one starts at
                                         // (420, 244) and its sprites end at x = 470 and y = 272,
                                         // just inside the 480 x 272 screen. Sprites in different
                                         // cells do not overlap, so every factor pair blends with
                                         // noise and not with another pair's result.
                                         const int x = 4 + i * 52, y = 4 + j * 30;
                                         // 24 texels on 24 pixels, with a tint of alpha 0xD0. The
                                         // largest start, 8 * 5 = 40, ends at texel 64, the edge
                                         // of the texture.
                                         sprite(x, y, x + 24, y + 24, i * 5, j * 5, i * 5 + 24, j * 5 + 24, 0xD0FFC0A0);
                                         // 16 texels stretched over 24 x 28 pixels, so the linear
                                         // filter mixes neighbouring texels here. It starts two
                                         // pixels right of the first sprite.
                                         sprite(x + 26, y, x + 50, y + 28, j, i, j + 16, i + 16, 0xFFFFFFFF);
                                     }
                             }});
    check(cases, {
        {"blend op 0 on 5551", 0xa9a9095c2915154aull},
        {"blend op 1 on 5551", 0x929d685dad52550ull},
        {"blend op 2 on 5551", 0x90b7051e2d9bb632ull},
        {"blend op 3 on 5551", 0x9693bd9360c4899ull},
        {"blend op 4 on 5551", 0x5c5e260e498a22b3ull},
        {"blend op 5 on 5551", 0x3b82100765b2b91bull},
        {"blend op 0 on 8888", 0xdfe31f436f329763ull},
        {"blend op 1 on 8888", 0x9f8dc113d6a00791ull},
        {"blend op 2 on 8888", 0x10cf3c002763745bull},
        {"blend op 3 on 8888", 0xbf37591004bb354bull},
        {"blend op 4 on 8888", 0x47b4b169d3b3f7bcull},
        {"blend op 5 on 8888", 0xd93a6b35d16fdb69ull},
    });
}

TEST(GeGolden, FragmentTests) {
    std::vector<Case> cases;
    // Each function gives one alpha, two depth, one colour and four stencil cases, 64 together;
    // the stencil operations further down add 6 * 3 = 18.
    for (int func = 0; func < 8; ++func) {
        cases.push_back({"alpha test " + std::to_string(func), [=] {
                             usual_state();
                             // Replaces the alpha function of usual_state(). The mask 0xF0 leaves
                             // the upper four bits: alpha 0x8F counts as 0x80 and equals the
                             // reference, 0x90 does not.
                             gu::AlphaFunc(func, 0x80, 0xF0);
                             scene_texture(gu::kPsm4444, false);
                             scene_draws();
                         }});
        for (int mask = 0; mask < 2; ++mask)
            cases.push_back({"depth test " + std::to_string(func) + (mask ? " masked" : ""), [=] {
                                 usual_state();
                                 // The depth buffer holds noise, so a function that depends on the
                                 // stored value passes at some pixels of a primitive and fails at
                                 // others.
                                 gu::Enable(gu::kDepthTest);
                                 gu::DepthFunc(func);
                                 // 1 turns depth writes off and 0 leaves them on; the test itself
                                 // still runs.
                                 gu::DepthMask(mask);
                                 scene_texture(gu::kPsm5551, false);
                                 scene_draws();
                             }});
        cases.push_back({"colour test " + std::to_string(func), [=] {
                             usual_state();
                             gu::Enable(gu::kColorTest);
                             // The mask keeps the top two bits of each channel: 0xBF becomes 0x80
                             // and matches the reference, 0xC0 does not. All three channels count,
                             // so the other bits of the texel play no part.
                             gu::ColorFunc(func, 0x00808080, 0x00C0C0C0);
                             scene_texture(gu::kPsm5650, false);
                             scene_draws();
                         }});
        for (int target : {gu::kPsm5551, gu::kPsm4444, gu::kPsm8888, gu::kPsm5650})
            cases.push_back({"stencil test " + std::to_string(func) + " on " + kPsmName[target], [=] {
                                 // The stencil lives in the target's alpha bits, so its precision
                                 // changes with the format: 8 bits in 8888, 4 in 4444, 1 in 5551
                                 // and none in 5650.
                                 gu::DrawBuffer(target, nullptr, 512);
                                 usual_state();
                                 gu::Enable(gu::kStencilTest);
                                 gu::StencilFunc(func, 0x85, 0xF3);
                                 // A different operation for a failed stencil test, a failed depth
                                 // test and a pass, so mixing up two of these outcomes changes the
                                 // stored alpha.
                                 gu::StencilOp(gu::kIncr, gu::kInvert, gu::kDecr);
                                 // Without the depth test the second stencil operation, for
                                 // fragments that pass the stencil but fail on depth, would never
                                 // be reached.
                                 gu::Enable(gu::kDepthTest);
                                 gu::DepthFunc(gu::kGequal);
                                 scene_texture(gu::kPsmT8, false);
                                 scene_clut(gu::kPsm8888);
                                 scene_draws();
                             }});
    }
    for (int op = 0; op < 6; ++op)
        for (int target : {gu::kPsm5551, gu::kPsm4444, gu::kPsm8888})
            cases.push_back({"stencil op " + std::to_string(op) + " on " + kPsmName[target], [=] {
                                 gu::DrawBuffer(target, nullptr, 512);
                                 usual_state();
                                 gu::Enable(gu::kStencilTest);
                                 gu::StencilFunc(gu::kLess, 0x6, 0xFF);
                                 // Rotates the operations through the three outcomes: op 5 gives
                                 // 5, 0 and 1. Over the loop each operation takes each of the
                                 // three places once.
                                 gu::StencilOp(op, (op + 1) % 6, (op + 2) % 6);
                                 gu::Enable(gu::kDepthTest);
                                 gu::DepthFunc(gu::kLess);
                                 scene_texture(gu::kPsm4444, true);
                                 scene_draws();
                             }});
    // Several entries agree by design. Function 0 never passes, so the alpha, depth and colour
    // tests leave the bare noise and share one hash. Function 1 always passes: "depth test 1
    // masked" and "colour test 1" equal "5551" and "5650" in TextureFormats. The eight 5650
    // stencil entries are equal, having no stencil to compare. On 5551 and 4444, functions 2, 4
    // and 5 match function 0, while 3, 6 and 7 match function 1; only 8888 tells all eight apart.
    check(cases, {
        {"alpha test 0", 0x9ed7d9492f6d9a3full},
        {"depth test 0", 0x9ed7d9492f6d9a3full},
        {"depth test 0 masked", 0x9ed7d9492f6d9a3full},
        {"colour test 0", 0x9ed7d9492f6d9a3full},
        {"stencil test 0 on 5551", 0xcb9ebdc9cff6db3full},
        {"stencil test 0 on 4444", 0x62f0b7e735c2761full},
        {"stencil test 0 on 8888", 0xbd9ee95566706ac8ull},
        {"stencil test 0 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 1", 0x43d48d81f3a84931ull},
        {"depth test 1", 0xf52c547c809c99e1ull},
        {"depth test 1 masked", 0x2a95561df9ba6e04ull},
        {"colour test 1", 0x1afc07ba95a367a9ull},
        {"stencil test 1 on 5551", 0x8b24e6ed0aa1a4adull},
        {"stencil test 1 on 4444", 0x923d506026e6c1a3ull},
        {"stencil test 1 on 8888", 0x10630c265e379b05ull},
        {"stencil test 1 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 2", 0x6a3f088d862a0d9full},
        {"depth test 2", 0xd41bf1208a2ed797ull},
        {"depth test 2 masked", 0xd41bf1208a2ed797ull},
        {"colour test 2", 0x7b964a106a789600ull},
        {"stencil test 2 on 5551", 0xcb9ebdc9cff6db3full},
        {"stencil test 2 on 4444", 0x62f0b7e735c2761full},
        {"stencil test 2 on 8888", 0xa8015caf31b21851ull},
        {"stencil test 2 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 3", 0xd8e94980b0cabff0ull},
        {"depth test 3", 0x838f917381a24c59ull},
        {"depth test 3 masked", 0x3e63df17618d9dccull},
        {"colour test 3", 0x6de83ccdf1767ff9ull},
        {"stencil test 3 on 5551", 0x8b24e6ed0aa1a4adull},
        {"stencil test 3 on 4444", 0x923d506026e6c1a3ull},
        {"stencil test 3 on 8888", 0xdd76efe1d21cf26ull},
        {"stencil test 3 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 4", 0x40207af81decaf77ull},
        {"depth test 4", 0x26ca2997a94d30c2ull},
        {"depth test 4 masked", 0x438ff73b3dee22c5ull},
        {"colour test 4", 0xa84e42a3aa36877aull},
        {"stencil test 4 on 5551", 0xcb9ebdc9cff6db3full},
        {"stencil test 4 on 4444", 0x62f0b7e735c2761full},
        {"stencil test 4 on 8888", 0x5b2ecc7c5ca3e8b7ull},
        {"stencil test 4 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 5", 0x3177e48a301a6f2full},
        {"depth test 5", 0x4e718639c210028aull},
        {"depth test 5 masked", 0x27d675be956f3f3dull},
        {"colour test 5", 0x1b4e9040cf9b0ce5ull},
        {"stencil test 5 on 5551", 0xcb9ebdc9cff6db3full},
        {"stencil test 5 on 4444", 0x62f0b7e735c2761full},
        {"stencil test 5 on 8888", 0x1daef6e01fd1dbddull},
        {"stencil test 5 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 6", 0x4764177081474cdeull},
        {"depth test 6", 0x37b65f168eeaa719ull},
        {"depth test 6 masked", 0x75736b368eb9374cull},
        {"colour test 6", 0x91b23fab10af4316ull},
        {"stencil test 6 on 5551", 0x8b24e6ed0aa1a4adull},
        {"stencil test 6 on 4444", 0x923d506026e6c1a3ull},
        {"stencil test 6 on 8888", 0xcff8bdb80cd0c8d0ull},
        {"stencil test 6 on 5650", 0x3c28c4fcdb8e5920ull},
        {"alpha test 7", 0xd4d4375a14e6c2f3ull},
        {"depth test 7", 0x97537c8caa90a91ull},
        {"depth test 7 masked", 0xacaf0b80df875b74ull},
        {"colour test 7", 0xbd22832bc838e86ull},
        {"stencil test 7 on 5551", 0x8b24e6ed0aa1a4adull},
        {"stencil test 7 on 4444", 0x923d506026e6c1a3ull},
        {"stencil test 7 on 8888", 0x4f09234f4f1a0288ull},
        {"stencil test 7 on 5650", 0x3c28c4fcdb8e5920ull},
        {"stencil op 0 on 5551", 0x9ed7d9492f6d9a3full},
        {"stencil op 0 on 4444", 0xbb1403f8ec1c7242ull},
        {"stencil op 0 on 8888", 0xf14d0c96ca317583ull},
        {"stencil op 1 on 5551", 0x105cc799f3293fbfull},
        {"stencil op 1 on 4444", 0x5dc196f1edff6872ull},
        {"stencil op 1 on 8888", 0x2d4aa12d93cf2ff4ull},
        {"stencil op 2 on 5551", 0xe894ae9d24e4743full},
        {"stencil op 2 on 4444", 0x9dbefbc5f06905f2ull},
        {"stencil op 2 on 8888", 0x6785522f797ab905ull},
        {"stencil op 3 on 5551", 0xe4f7131fadc975bfull},
        {"stencil op 3 on 4444", 0xcdd323c9a74f317ull},
        {"stencil op 3 on 8888", 0xb163037e41dba841ull},
        {"stencil op 4 on 5551", 0xe894ae9d24e4743full},
        {"stencil op 4 on 4444", 0xa9d349881f15dbaeull},
        {"stencil op 4 on 8888", 0x9381db99e8c9784full},
        {"stencil op 5 on 5551", 0x105cc799f3293fbfull},
        {"stencil op 5 on 4444", 0x7050ea123b4a7382ull},
        {"stencil op 5 on 8888", 0x658a708d8f1932d6ull},
    });
}

TEST(GeGolden, TextureFunctions) {
    std::vector<Case> cases;
    for (int func = 0; func < 5; ++func)
        for (int rgba = 0; rgba < 2; ++rgba)
            for (int linear = 0; linear < 2; ++linear)
                cases.push_back({"tex func " + std::to_string(func) + (rgba ? " rgba" : " rgb") + (linear ? " linear" : ""),
                                 [=] {
                                     usual_state();
                                     // Has to follow usual_state(), which selects modulate with
                                     // texture alpha. The second argument decides whether alpha
                                     // comes from the texture (1) or the vertex (0).
                                     gu::TexFunc(func, rgba);
                                     scene_texture(gu::kPsm8888, false);
                                     // Only the magnifying filter changes; shrunk primitives stay
                                     // nearest in both cases.
                                     gu::TexFilter(gu::kNearest, linear ? gu::kLinear : gu::kNearest);
                                     scene_draws();
                                 }});
    // Functions 0 and 2 give the same bytes, with and without texture alpha; 1 and 3 agree only
    // without it. "tex func 0 rgba" is the same state as "8888" in TextureFormats and has the same
    // hash, so a change in one table should show in the other.
    check(cases, {
        {"tex func 0 rgb", 0xa39edd69245fa38full},
        {"tex func 0 rgb linear", 0xce63a797c3651467ull},
        {"tex func 0 rgba", 0x9cb02ef853772a4aull},
        {"tex func 0 rgba linear", 0x970b92b94461064cull},
        {"tex func 1 rgb", 0x7484a248705d019aull},
        {"tex func 1 rgb linear", 0xb9c379ef3e6279cull},
        {"tex func 1 rgba", 0x2d0632848237f8f5ull},
        {"tex func 1 rgba linear", 0x2a4ca720bf27f58aull},
        {"tex func 2 rgb", 0xa39edd69245fa38full},
        {"tex func 2 rgb linear", 0xce63a797c3651467ull},
        {"tex func 2 rgba", 0x9cb02ef853772a4aull},
        {"tex func 2 rgba linear", 0x970b92b94461064cull},
        {"tex func 3 rgb", 0x7484a248705d019aull},
        {"tex func 3 rgb linear", 0xb9c379ef3e6279cull},
        {"tex func 3 rgba", 0xded01408b8c0c1d4ull},
        {"tex func 3 rgba linear", 0x8404dd3179e67867ull},
        {"tex func 4 rgb", 0xf9538dffbeb38bafull},
        {"tex func 4 rgb linear", 0xadfa8485a8280336ull},
        {"tex func 4 rgba", 0x32bbb6e1ebcb7478ull},
        {"tex func 4 rgba linear", 0x756bd3afd2d90278ull},
    });
}

TEST(GeGolden, FiltersWrapAndClamp) {
    std::vector<Case> cases;
    for (int wu = 0; wu < 2; ++wu)
        for (int wv = 0; wv < 2; ++wv)
            for (int min = 0; min < 8; ++min)
                for (int linear_mag = 0; linear_mag < 2; ++linear_mag) {
                    // Leaves 6 minifying codes, so there are 2 * 2 * 6 * 2 = 48 cases.
                    if (min == 2 || min == 3) continue;  // not filter codes
                    cases.push_back({"wrap " + std::to_string(wu) + std::to_string(wv) + " min " + std::to_string(min) +
                                         (linear_mag ? " mag linear" : ""),
                                     [=] {
                                         usual_state();
                                         // u and v are set separately, to catch an exchange of the
                                         // two axes. The modes show because scene_draws() goes
                                         // past the 64 texels, for example with u from 40 to 230
                                         // in its fifth sprite.
                                         gu::TexWrap(wu, wv);
                                         gu::TexFilter(min, linear_mag ? gu::kLinear : gu::kNearest);
                                         scene_texture(gu::kPsmT8, true);
                                         // The table may come after the texture, in contrast to
                                         // TextureFormats; both only have to be in place before
                                         // the first draw.
                                         scene_clut(gu::kPsm4444);
                                         scene_draws();
                                     }});
                }
    // For each wrap pair, codes 4 and 6 have the hashes of code 0, and 5 and 7 those of code 1.
    // The mipmap part of a code makes no difference here, as the texture has a single level.
    check(cases, {
        {"wrap 00 min 0", 0x21839ae28c2c8ad7ull},
        {"wrap 00 min 0 mag linear", 0xc1bf8b5b4717551ull},
        {"wrap 00 min 1", 0xf0d5ef7ac901422bull},
        {"wrap 00 min 1 mag linear", 0xab2204f384314911ull},
        {"wrap 00 min 4", 0x21839ae28c2c8ad7ull},
        {"wrap 00 min 4 mag linear", 0xc1bf8b5b4717551ull},
        {"wrap 00 min 5", 0xf0d5ef7ac901422bull},
        {"wrap 00 min 5 mag linear", 0xab2204f384314911ull},
        {"wrap 00 min 6", 0x21839ae28c2c8ad7ull},
        {"wrap 00 min 6 mag linear", 0xc1bf8b5b4717551ull},
        {"wrap 00 min 7", 0xf0d5ef7ac901422bull},
        {"wrap 00 min 7 mag linear", 0xab2204f384314911ull},
        {"wrap 01 min 0", 0x172ae6eabd9fc1ull},
        {"wrap 01 min 0 mag linear", 0xb7dfccd9842d6fbaull},
        {"wrap 01 min 1", 0x48f80ffcfba13ac1ull},
        {"wrap 01 min 1 mag linear", 0x8baff069843d04caull},
        {"wrap 01 min 4", 0x172ae6eabd9fc1ull},
        {"wrap 01 min 4 mag linear", 0xb7dfccd9842d6fbaull},
        {"wrap 01 min 5", 0x48f80ffcfba13ac1ull},
        {"wrap 01 min 5 mag linear", 0x8baff069843d04caull},
        {"wrap 01 min 6", 0x172ae6eabd9fc1ull},
        {"wrap 01 min 6 mag linear", 0xb7dfccd9842d6fbaull},
        {"wrap 01 min 7", 0x48f80ffcfba13ac1ull},
        {"wrap 01 min 7 mag linear", 0x8baff069843d04caull},
        {"wrap 10 min 0", 0x239fb6a35566b539ull},
        {"wrap 10 min 0 mag linear", 0x1265457e1b59747dull},
        {"wrap 10 min 1", 0x50cf78ef7904c70bull},
        {"wrap 10 min 1 mag linear", 0xe24c0d0c499e89e8ull},
        {"wrap 10 min 4", 0x239fb6a35566b539ull},
        {"wrap 10 min 4 mag linear", 0x1265457e1b59747dull},
        {"wrap 10 min 5", 0x50cf78ef7904c70bull},
        {"wrap 10 min 5 mag linear", 0xe24c0d0c499e89e8ull},
        {"wrap 10 min 6", 0x239fb6a35566b539ull},
        {"wrap 10 min 6 mag linear", 0x1265457e1b59747dull},
        {"wrap 10 min 7", 0x50cf78ef7904c70bull},
        {"wrap 10 min 7 mag linear", 0xe24c0d0c499e89e8ull},
        {"wrap 11 min 0", 0x6d7cd051b9d5fdddull},
        {"wrap 11 min 0 mag linear", 0xb16de2a2daeb8414ull},
        {"wrap 11 min 1", 0xacd639a651629ea1ull},
        {"wrap 11 min 1 mag linear", 0x5db7d19fb5b5095cull},
        {"wrap 11 min 4", 0x6d7cd051b9d5fdddull},
        {"wrap 11 min 4 mag linear", 0xb16de2a2daeb8414ull},
        {"wrap 11 min 5", 0xacd639a651629ea1ull},
        {"wrap 11 min 5 mag linear", 0x5db7d19fb5b5095cull},
        {"wrap 11 min 6", 0x6d7cd051b9d5fdddull},
        {"wrap 11 min 6 mag linear", 0xb16de2a2daeb8414ull},
        {"wrap 11 min 7", 0xacd639a651629ea1ull},
        {"wrap 11 min 7 mag linear", 0x5db7d19fb5b5095cull},
    });
}

// The rotated display's wallpaper and compose quad: a full-screen quad whose
// texture (272 x 480 texels of a 512 x 512 image) is turned a quarter.
TEST(GeGolden, TurnedQuads) {
    std::vector<Case> cases;
    for (int psm : {gu::kPsm5551, gu::kPsm8888, gu::kPsmT8})
        for (int back = 0; back < 2; ++back)
            for (int linear = 0; linear < 2; ++linear)
                for (int wrap = 0; wrap < 2; ++wrap)
                    cases.push_back({std::string("turned ") + kPsmName[psm] + (back ? " back" : "") +
                                         (linear ? " linear" : "") + (wrap ? " clamp" : ""),
                                     [=] {
                                         // Applies to the full-screen quad only: usual_state()
                                         // further down switches to modulate, blending and the
                                         // alpha test for the other two.
                                         gu::TexFunc(gu::kTfxReplace, gu::kTccRgba);
                                         gu::TexWrap(wrap, wrap);
                                         gu::TexFilter(linear ? gu::kLinear : gu::kNearest,
                                                       linear ? gu::kLinear : gu::kNearest);
                                         if (psm == gu::kPsmT8) scene_clut(gu::kPsm5650);
                                         // 512 x 512 texels of 8888 take up all of g_scene_texels,
                                         // so this is the largest size the noise can serve.
                                         scene_texture(psm, false, 512);
                                         // u runs over 272 texels down 272 rows and v over 480
                                         // texels across 480 columns: one texel a pixel, just with
                                         // the axes exchanged.
                                         turned_quad(0, 0, 480, 272, 272, 480, back != 0, 0xFFFFFFFF);
                                         usual_state();
                                         // Turned the other way from the first quad, so each case
                                         // covers both directions. 300 texels go down 243 rows and
                                         // 200 go across 288 columns: shrunk on one axis and
                                         // enlarged on the other.
                                         turned_quad(13, 7, 301, 250, 300, 200, back == 0, 0xB0FFFFFF);
                                         // A small quad with stronger scaling: 80 texels down 40
                                         // rows halve u, 10 texels across 20 columns double v.
                                         turned_quad(330, 20, 350, 60, 80, 10, back != 0, 0xFFFFFFFF);
                                     }});
    // Clamping changes nothing in the nearest cases, since the coordinates stay inside the 512
    // texels. The linear ones differ: at the edge where a coordinate starts at 0 the filter
    // reaches for the texel before it, which is the far side when wrapping and the edge texel when
    // clamping.
    check(cases, {
        {"turned 5551", 0x6ca6281218b2ffbeull},
        {"turned 5551 clamp", 0x6ca6281218b2ffbeull},
        {"turned 5551 linear", 0x97867d79ab2678bull},
        {"turned 5551 linear clamp", 0xa3140ef6ae58f267ull},
        {"turned 5551 back", 0xd2a5261d9e283b9ull},
        {"turned 5551 back clamp", 0xd2a5261d9e283b9ull},
        {"turned 5551 back linear", 0xc151590a83d3de5full},
        {"turned 5551 back linear clamp", 0x6bdca312ce827575ull},
        {"turned 8888", 0x5a6cc7ab9624b984ull},
        {"turned 8888 clamp", 0x5a6cc7ab9624b984ull},
        {"turned 8888 linear", 0x1fa5024a50527910ull},
        {"turned 8888 linear clamp", 0x35ef0d615013454aull},
        {"turned 8888 back", 0xe23d2b9d3f510539ull},
        {"turned 8888 back clamp", 0xe23d2b9d3f510539ull},
        {"turned 8888 back linear", 0xed22b47843a9e949ull},
        {"turned 8888 back linear clamp", 0x14cea78aa52517feull},
        {"turned T8", 0x304f49de1180953dull},
        {"turned T8 clamp", 0x304f49de1180953dull},
        {"turned T8 linear", 0xcc131c061203c802ull},
        {"turned T8 linear clamp", 0xe74aae67ac33aae2ull},
        {"turned T8 back", 0x9d5ab73173af4912ull},
        {"turned T8 back clamp", 0x9d5ab73173af4912ull},
        {"turned T8 back linear", 0x3007a65acb5c7cabull},
        {"turned T8 back linear clamp", 0x38576fc88009834ull},
    });
}

// Every clear flag combination in each target format, each under its own scissor.
TEST(GeGolden, Clears) {
    std::vector<Case> cases;
    for (int target = 0; target < 4; ++target)
        cases.push_back({std::string("clears on ") + kPsmName[target], [=] {
                             gu::DrawBuffer(target, nullptr, 512);
                             for (int flags = 0; flags < 8; ++flags) {
                                 // Each combination starts 57 pixels right of and 31 below the one
                                 // before, from (3, 1) to (402, 218), so a clear that ignored the
                                 // scissor would overwrite its neighbours.
                                 gu::Scissor(flags * 57 + 3, flags * 31 + 1, flags * 57 + 61 + flags, 250 - flags * 3);
                                 // Unsigned arithmetic that wraps at 32 bits: for flags 1 the
                                 // product is 0x00C08040, with alpha 0 where flags 0 had 0x80.
                                 // Each clear thus gets a colour of its own.
                                 gu::ClearColor(0x80604020u * uint32_t(flags + 1));
                                 // The last value, 7 * 37 = 259, does not fit in 8 bits, so what
                                 // the engine makes of the excess is part of the hash as well.
                                 gu::ClearStencil(unsigned(flags * 37));
                                 gu::ClearDepth(unsigned(flags * 9000));
                                 // Odd combinations add the fast-clear bit and even ones go
                                 // without, so clears of both kinds are hashed.
                                 gu::Clear(flags | (flags & 1 ? gu::kFastClearBit : 0));
                             }
                             // Without this the last clear would be confined to the rectangle of
                             // flags 7.
                             gu::Scissor(0, 0, 480, 272);
                             gu::ClearColor(0xFF123456);
                             // Clears colour alone, so the depth values written by the loop are
                             // still there to be hashed.
                             gu::Clear(gu::kColorBufferBit);
                         }});
    check(cases, {
        {"clears on 5650", 0x575ef3c167898b93ull},
        {"clears on 5551", 0xdc8d0387926f8f93ull},
        {"clears on 4444", 0x407100c802443b33ull},
        {"clears on 8888", 0x402197311f4eff78ull},
    });
}

TEST(GeGolden, PrimitivesUntextured) {
    std::vector<Case> cases;
    for (int shade = 0; shade < 2; ++shade)
        for (int blend = 0; blend < 2; ++blend)
            cases.push_back({std::string("untextured") + (shade ? " smooth" : " flat") + (blend ? " blend" : ""), [=] {
                                 // 0 is flat and 1 smooth. The difference comes from primitives
                                 // whose vertices have different colours, such as the strip and
                                 // the fan in scene_draws().
                                 gu::ShadeModel(shade);
                                 // Brings the alpha test along with the blending, so the blended
                                 // cases also drop fragments with alpha 0.
                                 if (blend) usual_state();
                                 gu::Enable(gu::kDepthTest);
                                 // Lets every fragment through but keeps the test enabled. With
                                 // the test off nothing would be written to the depth buffer, and
                                 // the interpolated z values would be missing from the hash.
                                 gu::DepthFunc(gu::kAlways);
                                 scene_draws();
                             }});
    check(cases, {
        {"untextured flat", 0x797ec0ff71fe46eeull},
        {"untextured flat blend", 0x2f4a3aab7a6f4a00ull},
        {"untextured smooth", 0x36f553e2080a8461ull},
        {"untextured smooth blend", 0x885850dcb113791ull},
    });
}

// The benchmark's frame (bench/ge_frame_bench.cpp): 500 sprites of 4-bit
// texels through a 5551 table, alpha blend and alpha test, over a clear.
TEST(GeGolden, FiveHundredSprites) {
    check({{"500 sprites", [] {
                usual_state();
                gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
                scene_clut(gu::kPsm5551);
                scene_texture(gu::kPsmT4, false, 256);
                // Wipes the noise from the screen first, so the sprites blend with a plain
                // background and with each other. No clear values are set here; those left by
                // fresh() apply.
                gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
                // Static because 2000 vertices are a lot for the stack.
                static gu::VertexTexColor16 q[500 * 4];
                for (int s = 0; s < 500; ++s) {
                    // The remainders keep every sprite whole: x is at most 447 and ends at 479, y
                    // at most 239 and ends at 271. In the 256-texel texture u ends at 224 and v at
                    // 240 at the latest, so nothing is clipped or wrapped.
                    const int x = (s * 53) % 448, y = (s * 31) % 240, u = (s * 32) % 224, v = (s * 16) % 224;
                    // Sprites 0, 3, 6 and so on are half transparent; the other two in three have
                    // full vertex alpha and blend by their texel's alpha alone.
                    const uint32_t color = s % 3 ? 0xFFFFFFFF : 0x80FFFFFF;
                    // Top left, top right, bottom left, bottom right: an upright quad in strip
                    // order, 32 texels on 32 pixels.
                    q[s * 4 + 0] = tv(u, v, color, x, y);
                    q[s * 4 + 1] = tv(u + 32, v, color, x + 32, y);
                    q[s * 4 + 2] = tv(u, v + 32, color, x, y + 32);
                    q[s * 4 + 3] = tv(u + 32, v + 32, color, x + 32, y + 32);
                }
                // One call with 500 strips of 4 vertices. They overlap, so the result depends on
                // their being drawn in array order.
                gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, 500, nullptr, q);
            }}},
          {
        {"500 sprites", 0x981eaa4a5bcb50e0ull},
          });
}

}  // namespace
