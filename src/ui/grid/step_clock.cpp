// step_clock.cpp: the real-time step clock.
#include "grid/step_clock.h"

// Sets up a repeating timer, idle until start(), whose every timeout is re-emitted directly as
// tick().
TimerStepClock::TimerStepClock(int intervalMs, QObject* parent) : StepClock(parent) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StepClock::tick);
}
