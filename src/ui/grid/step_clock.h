// step_clock.h: what paces a drag held beyond a grid's cells: a real timer in the game, a clock
// the test drives in the tests.
#pragma once

#include <QObject>
#include <QTimer>

// Ticks while started. The grid takes one step towards the pointer per tick.
class StepClock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0; // the first tick comes one interval from now
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void tick();
};

// Real time: a tick every interval. A precise timer keeps its schedule, so the n-th tick comes
// no earlier than n intervals after the start, however late the ones before it were delivered.
class TimerStepClock final : public StepClock {
    Q_OBJECT

public:
    explicit TimerStepClock(int intervalMs, QObject* parent = nullptr);

    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
