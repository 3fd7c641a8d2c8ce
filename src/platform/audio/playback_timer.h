#pragma once
// Where a source is in its clip, worked out from the device clock rather than asked of the
// sound hardware: a silent device and a real one give the same answers, frame for frame, and a
// headless replay behaves like the windowed run it was recorded in.
namespace platform {

class PlaybackTimer {
public:
    // Starts from the beginning of a clip of `length` seconds (at rate 1).
    void Start(double now, double length);
    void Stop() { running_ = false; }

    // A non-looping run ends once the clip's length has passed at the current rate.
    bool Playing(double now) const;
    // Seconds into the clip, wrapped for loops; 0 when not playing.
    double Time(double now) const;

    // Changes take effect from `now` on; the part already played keeps the old rate.
    void SetRate(double now, double rate);
    void SetLooping(double now, bool loop);

private:
    double Played(double now) const { return offset_ + (now - since_) * rate_; }
    void Rebase(double now);

    bool running_ = false;
    bool loop_ = false;
    double rate_ = 1.0;
    double length_ = 0.0;
    double offset_ = 0.0;  // clip seconds played before `since_`
    double since_ = 0.0;   // device clock of the last start or change
};

} // namespace platform
