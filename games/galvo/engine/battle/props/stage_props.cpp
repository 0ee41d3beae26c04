// The stages' prop set-up routines: each hands its stage's spawn list to
// effect_spawn_list_pools. Stages 0 to 11 have their scenery, creatures and
// breakables; 12 to 14 are the special stages (the target, the creatures
// with their labels and kill digits, the crate stage); 15 has none.
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/props/spawn_lists.h"

namespace galvo {

namespace {

// The first column of an entry picks the pool its object comes from, so the same numbers after it
// under E and under P16 belong to different objects.
constexpr uint8_t E = kSpawnPoolEffect, P16 = kSpawnPool16;

// Only stages 10 and 11 draw on this pool.
constexpr uint8_t P20 = kSpawnPool128;

// Stages 0-11: the scenery of each stage in the order of its list; the
// places, scroll layers and rows are our stage data (a floor piece's row is
// its y).
constexpr SpawnEntry kStage0[] = {
    {E, 1, 1, 0, 0, 0, 0, 400, 150}, {E, 2, 1, 0, 0, 0, 0, 560, 170}, {E, 0, 17, 0, 0, 0, 0, 720, 190}};
// The two runs of 11 are rows of pieces: within a run the fourth column goes up by 2, x by 96 and
// y by 2, as in 192 at (352, 232), 194 at (448, 234), 196 at (544, 236). A piece moved alone
// breaks its row. The 51 entry is a floor piece, so its seventh column and its y, both 24, have to
// change together.
constexpr SpawnEntry kStage1[] = {
    {E, 0, 10, 0, 0, 0, 0, 448, 160},  {E, 3, 1, 0, 0, 0, 0, 320, 120},   {E, 0, 11, 192, 0, 0, 0, 352, 232},
    {E, 0, 11, 194, 0, 0, 0, 448, 234}, {E, 0, 11, 196, 0, 0, 0, 544, 236}, {E, 1, 11, 96, 0, 0, 0, 384, 136},
    {E, 1, 11, 98, 0, 0, 0, 480, 138},  {E, 1, 11, 100, 0, 0, 0, 576, 140}, {E, 4, 51, 0, 0, 6, 24, 600, 24},
    {E, 0, 1, 0, 0, 0, 0, 260, 180},    {E, 0, 9, 0, 0, 0, 0, 300, 84}};
// The nine entries of 8 carry the numbers 0 to 8 and stand 60 apart, from 300 to 780. The four
// floor pieces (51) stand 120 apart, each with its row and y 2 greater than the last, and their
// fourth column alternates between 0 and 1.
constexpr SpawnEntry kStage2[] = {
    {P16, 0, 0, 0, 0, 0, 0, 448, 48},  {E, 0, 8, 0, 0, 0, 0, 300, 160}, {E, 1, 8, 0, 0, 0, 0, 360, 160},
    {E, 2, 8, 0, 0, 0, 0, 420, 160},   {E, 3, 8, 0, 0, 0, 0, 480, 160}, {E, 4, 8, 0, 0, 0, 0, 540, 160},
    {E, 5, 8, 0, 0, 0, 0, 600, 160},   {E, 6, 8, 0, 0, 0, 0, 660, 160}, {E, 7, 8, 0, 0, 0, 0, 720, 160},
    {E, 8, 8, 0, 0, 0, 0, 780, 160},   {E, 6, 1, 0, 0, 0, 0, 320, 200}, {E, 7, 1, 0, 0, 0, 0, 400, 200},
    {E, 12, 1, 0, 0, 0, 0, 500, 200},  {E, 8, 1, 0, 0, 0, 0, 580, 200}, {E, 9, 1, 0, 0, 0, 0, 660, 200},
    {E, 3, 51, 0, 0, 6, 20, 300, 20},  {E, 3, 51, 1, 0, 6, 22, 420, 22}, {E, 3, 51, 0, 0, 6, 24, 540, 24},
    {E, 3, 51, 1, 0, 6, 26, 660, 26}};
// The two P16 entries differ in the fourth column (1 and 0) and in x; both keep row and y equal at
// 40.
constexpr SpawnEntry kStage3[] = {
    {E, 0, 0, 0, 0, 0, 0, 300, 160},  {E, 1, 0, 0, 0, 0, 0, 400, 160},   {E, 2, 0, 0, 0, 0, 0, 500, 160},
    {E, 3, 0, 0, 0, 0, 0, 600, 160},  {E, 0, 25, 0, 0, 0, 0, 340, 210},  {E, 1, 25, 0, 0, 0, 0, 560, 210},
    {P16, 0, 7, 1, 0, 0, 40, 304, 40}, {P16, 0, 7, 0, 0, 0, 40, 592, 40}};
// An entry may repeat with another x: 10 and 11 each come twice, as a left and a right one at the
// same height. The eight entries of 5 carry 0 to 7, 60 apart from 300 to 720.
constexpr SpawnEntry kStage4[] = {
    {E, 0, 3, 0, 0, 0, 0, 360, 200},  {E, 1, 3, 0, 0, 0, 0, 540, 200},  {E, 10, 1, 0, 0, 0, 0, 300, 120},
    {E, 10, 1, 0, 0, 0, 0, 620, 120}, {E, 11, 1, 0, 0, 0, 0, 380, 90},  {E, 11, 1, 0, 0, 0, 0, 520, 90},
    {P16, 0, 1, 1, 0, 0, 40, 300, 40}, {E, 0, 5, 0, 0, 0, 0, 300, 150}, {E, 1, 5, 0, 0, 0, 0, 360, 150},
    {E, 2, 5, 0, 0, 0, 0, 420, 150},  {E, 3, 5, 0, 0, 0, 0, 480, 150},  {E, 4, 5, 0, 0, 0, 0, 540, 150},
    {E, 5, 5, 0, 0, 0, 0, 600, 150},  {E, 6, 5, 0, 0, 0, 0, 660, 150},  {E, 7, 5, 0, 0, 0, 0, 720, 150}};
// The two floor pieces share the number 5 and are told apart by the fourth column, their row and
// their x.
constexpr SpawnEntry kStage5[] = {
    {E, 0, 21, 0, 0, 0, 0, 300, 180},  {E, 1, 21, 0, 0, 0, 0, 360, 180}, {E, 2, 21, 0, 0, 0, 0, 420, 180},
    {E, 3, 21, 0, 0, 0, 0, 480, 180},  {E, 4, 21, 0, 0, 0, 0, 540, 180}, {E, 5, 21, 0, 0, 0, 0, 600, 180},
    {E, 6, 21, 0, 0, 0, 0, 660, 180},  {E, 7, 21, 0, 0, 0, 0, 720, 180}, {E, 0, 2, 0, 0, 0, 0, 448, 64},
    {E, 5, 51, 0, 0, 6, 22, 340, 22},  {E, 5, 51, 1, 0, 6, 26, 560, 26}};
constexpr SpawnEntry kStage6[] = {
    {E, 5, 1, 0, 0, 0, 0, 320, 140},  {E, 13, 1, 0, 0, 0, 0, 400, 140}, {E, 14, 1, 0, 0, 0, 0, 500, 140},
    {E, 15, 1, 0, 0, 0, 0, 580, 140}, {E, 0, 4, 0, 0, 0, 0, 448, 180},  {E, 0, 51, 0, 0, 6, 24, 448, 24}};
// The floor pieces (51) of the stages split the numbers 0 to 6 between them: stage 6 has 0, stage
// 7 has 1 and 2, stage 2 has 3, stage 1 has 4, stage 5 has 5 and stage 9 has 6.
constexpr SpawnEntry kStage7[] = {
    {E, 0, 7, 0, 0, 0, 0, 448, 180}, {E, 1, 51, 0, 0, 6, 20, 360, 20}, {E, 2, 51, 1, 0, 6, 24, 540, 24}};
// Number 3 of 13 comes twice, the second time with 1 in the fourth column. The six entries of 24
// are the only ones in these lists with 1 in the fifth column; they stand in two groups of three,
// 30 apart, from 300 and from 810.
constexpr SpawnEntry kStage8[] = {
    {E, 0, 13, 0, 0, 0, 0, 300, 170}, {E, 1, 13, 0, 0, 0, 0, 400, 170}, {E, 2, 13, 0, 0, 0, 0, 500, 170},
    {E, 3, 13, 0, 0, 0, 0, 600, 170}, {E, 3, 13, 1, 0, 0, 0, 700, 170}, {E, 4, 13, 0, 0, 0, 0, 800, 170},
    {E, 2, 24, 0, 1, 0, 0, 300, 200}, {E, 3, 24, 0, 1, 0, 0, 330, 200}, {E, 4, 24, 0, 1, 0, 0, 360, 200},
    {E, 5, 24, 0, 1, 0, 0, 810, 200}, {E, 6, 24, 0, 1, 0, 0, 840, 200}, {E, 7, 24, 0, 1, 0, 0, 870, 200},
    {P16, 0, 3, 0, 0, 0, 40, 324, 40}, {P16, 1, 3, 0, 0, 0, 40, 600, 40}};
constexpr SpawnEntry kStage9[] = {{E, 6, 51, 0, 0, 6, 20, 380, 20}, {E, 6, 51, 1, 0, 6, 24, 520, 24}};
// The longest list, with 27 entries: fourteen of the P20 pool, numbered 0 to 13 and 30 apart, the
// two of 1 that differ by the fourth column, and eleven of 6, numbered 0 to 10 and 50 apart.
constexpr SpawnEntry kStage10[] = {
    {P20, 0, 0, 0, 0, 0, 0, 300, 150},  {P20, 1, 0, 0, 0, 0, 0, 330, 150},  {P20, 2, 0, 0, 0, 0, 0, 360, 150},
    {P20, 3, 0, 0, 0, 0, 0, 390, 150},  {P20, 4, 0, 0, 0, 0, 0, 420, 150},  {P20, 5, 0, 0, 0, 0, 0, 450, 150},
    {P20, 6, 0, 0, 0, 0, 0, 480, 150},  {P20, 7, 0, 0, 0, 0, 0, 510, 150},  {P20, 8, 0, 0, 0, 0, 0, 540, 150},
    {P20, 9, 0, 0, 0, 0, 0, 570, 150},  {P20, 10, 0, 0, 0, 0, 0, 600, 150}, {P20, 11, 0, 0, 0, 0, 0, 630, 150},
    {P20, 12, 0, 0, 0, 0, 0, 660, 150}, {P20, 13, 0, 0, 0, 0, 0, 690, 150}, {E, 4, 1, 0, 0, 0, 0, 760, 120},
    {E, 4, 1, 1, 0, 0, 0, 780, 120},    {E, 0, 6, 0, 0, 0, 0, 300, 190},    {E, 1, 6, 0, 0, 0, 0, 350, 190},
    {E, 2, 6, 0, 0, 0, 0, 400, 190},    {E, 3, 6, 0, 0, 0, 0, 450, 190},    {E, 4, 6, 0, 0, 0, 0, 500, 190},
    {E, 5, 6, 0, 0, 0, 0, 550, 190},    {E, 6, 6, 0, 0, 0, 0, 600, 190},    {E, 7, 6, 0, 0, 0, 0, 650, 190},
    {E, 8, 6, 0, 0, 0, 0, 700, 190},    {E, 9, 6, 0, 0, 0, 0, 750, 190},    {E, 10, 6, 0, 0, 0, 0, 800, 190}};
// The P20 numbers 16 to 18 stay clear of stage 10's 0 to 13. The entries of 12 stand 40 apart from
// 300 to 820, but their numbers follow no count: 8, 10 and 9 come between 0 and 1, and 1, 2 and 3
// come twice.
constexpr SpawnEntry kStage11[] = {
    {P20, 16, 0, 0, 0, 0, 0, 360, 160}, {P20, 17, 0, 0, 0, 0, 0, 448, 160}, {P20, 18, 0, 0, 0, 0, 0, 536, 160},
    {E, 0, 12, 0, 0, 0, 0, 300, 200},   {E, 8, 12, 0, 0, 0, 0, 340, 200},   {E, 10, 12, 0, 0, 0, 0, 380, 200},
    {E, 9, 12, 0, 0, 0, 0, 420, 200},   {E, 1, 12, 0, 0, 0, 0, 460, 200},   {E, 1, 12, 0, 0, 0, 0, 500, 200},
    {E, 2, 12, 0, 0, 0, 0, 540, 200},   {E, 2, 12, 0, 0, 0, 0, 580, 200},   {E, 3, 12, 0, 0, 0, 0, 620, 200},
    {E, 3, 12, 0, 0, 0, 0, 660, 200},   {E, 4, 12, 0, 0, 0, 0, 700, 200},   {E, 5, 12, 0, 0, 0, 0, 740, 200},
    {E, 6, 12, 0, 0, 0, 0, 780, 200},   {E, 7, 12, 0, 0, 0, 0, 820, 200}};

constexpr SpawnEntry kStage12[] = {{P16, 0, 6, 0, 0, 0, 0, 448, 48}};
// The pair numbered 1 and 0 stands 104 to either side of x 448. The last four entries are alike
// but for the sixth column, which runs from 3 down to 0, and they have no place of their own here
// (0, 0).
constexpr SpawnEntry kStage13[] = {
    {E, 0, 182, 0, 0, 0, 0, 0, 0},     {E, 1, 22, 0, 0, 0, 0, 552, 192}, {E, 0, 22, 0, 0, 0, 0, 344, 192},
    {E, 4, 22, 0, 0, 0, 0, 584, 160},  {E, 3, 22, 0, 0, 3, 0, 0, 0},     {E, 3, 22, 0, 0, 2, 0, 0, 0},
    {E, 3, 22, 0, 0, 1, 0, 0, 0},      {E, 3, 22, 0, 0, 0, 0, 0, 0},
};
constexpr SpawnEntry kStage14[] = {{E, 1, 167, 0, 0, 0, 0, 264, 232}, {E, 0, 166, 0, 0, 0, 0, 8, 232}};

// The lists are named constants at namespace scope because props takes its list by reference as a
// template argument, which needs an object with static storage.
constexpr SpawnList kList0{kStage0};
constexpr SpawnList kList1{kStage1};
constexpr SpawnList kList2{kStage2};
constexpr SpawnList kList3{kStage3};
constexpr SpawnList kList4{kStage4};
constexpr SpawnList kList5{kStage5};
constexpr SpawnList kList6{kStage6};
constexpr SpawnList kList7{kStage7};
constexpr SpawnList kList8{kStage8};
constexpr SpawnList kList9{kStage9};
constexpr SpawnList kList10{kStage10};
constexpr SpawnList kList11{kStage11};
constexpr SpawnList kList12{kStage12};
constexpr SpawnList kList13{kStage13};
constexpr SpawnList kList14{kStage14};

// Each list gets a function of its own without parameters, which is the form the table below can
// hold. The size passed on is in bytes and is taken from the list itself, so an entry added to a
// stage needs no second edit.
template <const auto& List>
void props() {
    effect_spawn_list_pools_sized(List.bytes, sizeof List.bytes);
}

}  // namespace

// The position in this table alone ties a stage to its list, so the order must follow the stage
// numbers. The last slot is null, and a caller has to test for that before the call.
const StagePropRoutine stage_prop_routines[kStagePropRoutines] = {
    props<kList0>,  props<kList1>,  props<kList2>,  props<kList3>,  props<kList4>,  props<kList5>,
    props<kList6>,  props<kList7>,  props<kList8>,  props<kList9>,  props<kList10>, props<kList11>,
    props<kList12>, props<kList13>, props<kList14>, nullptr,
};

}  // namespace galvo
