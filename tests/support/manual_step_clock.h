// manual_step_clock.h: a step clock the test drives: each tick comes when the test asks, at
// once, so what a drag's stepping does can be checked exactly whatever the machine's load.
#pragma once

#include "grid/step_clock.h"

namespace quorvale::testing {

class ManualStepClock final : public StepClock {
public:
    void start() override {
        active_ = true;
        ++starts;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    // Delivers up to `ticks` ticks, stopping early when the clock is stopped (by the grid, or
    // by whatever a tick sets off); returns how many it delivered.
    int advance(int ticks = 1) {
        int delivered = 0;
        while (delivered < ticks && active_) {
            ++delivered;
            emit tick();
        }
        return delivered;
    }

    int starts = 0;

private:
    bool active_ = false;
};

} // namespace quorvale::testing
