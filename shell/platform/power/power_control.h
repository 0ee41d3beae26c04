// Power control: the "Power" callback keeps the console's power state (hold
// switch, suspend) for the shell, and saving holds the callbacks and the
// console's power state while it works.
#pragma once
#include <cstdint>

class CPowerControl {
public:
    CPowerControl() = default;
    virtual ~CPowerControl() = default;

    // Creates callback "Power" and registers it with the power service: 1
    // registered, 0 failed.
    int Register();
    void PowerLock();
    void PowerUnLock();
    // What the power callback does with a power word.
    void OnPowerEvent(int32_t word);

    int32_t callbackId = 0;
    uint8_t locked = 0;
    int32_t powerFlags = 0;
    int32_t battery = 100;
    uint8_t suspending = 0;
    uint8_t holdSwitch = 0;
};

int power_is_suspended();
int power_hold_switch_on();
// Keep the console (all), its display, or its automatic suspend from timing out.
void power_tick_all();
void power_tick_display();
void power_tick_suspend();
