#pragma once
// The local date and time, as seconds since 1970-01-01 00:00 local time (a double, so fractions
// of a second and differences are plain arithmetic). Game code reads it through Clock; tests and
// the QA driver use a ManualClock that only moves when told to or when frames pass.

namespace rt {

class Clock {
  public:
    virtual ~Clock() = default;

    /// The local date and time in seconds since 1970-01-01 00:00 local time.
    virtual double now() const = 0;

    /// Called once per frame with the unscaled frame time. The real clock ignores it.
    virtual void onFrame(double /*dt*/) {}
};

/// The device's real local time.
class SystemClock final : public Clock {
  public:
    double now() const override;
};

/// A clock that stands still until advanced; frames move it by their time, so a headless run's
/// `wait 240` is 240 seconds on this clock too.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double start = 0) : now_(start) {}

    double now() const override { return now_; }
    void onFrame(double dt) override { advance(dt); }

    void set(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_;
};

}  // namespace rt
