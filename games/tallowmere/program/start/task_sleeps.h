// The short sleeps of the framework and the object lists: task_sleep for a
// fixed number of frames (D0's low byte is set, the other registers kept).
#pragma once

namespace tallowmere {

void task_sleep_1();
void task_sleep_2();
void task_sleep_6();
void task_sleep_30();
void task_sleep_60();

}  // namespace tallowmere
