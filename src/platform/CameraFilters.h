#pragma once

#include "platform/Drawable.h"

// An effect over the whole picture, wherever its node is. It acts until the component is destroyed.
class CameraFilter : public Drawable {
public:
    int Order(int) const override;

protected:
    void OnAnimate() override;

    float age = 0;  // seconds of game time
};

// A tube that warms up: a line opens into a picture with rolling bars and static, and settles.
class OldTvFilter : public CameraFilter {
public:
    void Draw(Canvas& canvas, const DrawState& state) override;
};

// White rays that wheel about the centre, after a first blink. They light the game and stay behind the guides and
// what pops up, whose words must be read meanwhile.
class FlashFilter : public CameraFilter {
public:
    float size = 1;
    int speed = 5;

    int Order(int) const override;
    void Draw(Canvas& canvas, const DrawState& state) override;
};

class QuakeFilter : public CameraFilter {
public:
    float x = 0.008f, y = 0.008f;  // as shares of the screen

    static Vec2 Offset();  // of all quakes together, in design pixels

protected:
    void OnWake() override;
};

// Weather falls in front of the world and behind the UI.
class WeatherFilter : public CameraFilter {
public:
    float fade = 1, intensity = 1, size = 1, speed = 0.3f;

    int Order(int) const override;
};

class RainFilter : public WeatherFilter {
public:
    float direction_x = 0;

    void Draw(Canvas& canvas, const DrawState& state) override;
};

class SnowFilter : public WeatherFilter {
public:
    // How deep the flakes fall: 0 is the picture's plane and -1 the eye. Nearer ones are larger and faster.
    float near = 0, far = 1;

    void Draw(Canvas& canvas, const DrawState& state) override;
};
