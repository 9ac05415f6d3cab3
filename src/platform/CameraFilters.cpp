/*
 * Draws screen-wide effects from plain quads: an old television switching on, a flash, rain and
 * snow. Motion follows age, which OnAnimate advances. Rain and snow store no particles but derive
 * them anew in each frame from a fixed seed. A quake only registers itself on waking, and Offset
 * adds up the shifts of those still alive.
 */
#include "platform/CameraFilters.h"

#include <vector>

#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

constexpr Rect kWholeScreen{0, 0, kScreenSize.x, kScreenSize.y};

std::vector<Handle<QuakeFilter>> quakes;

void Fill(Canvas& canvas, Rect rect, Color color, Blend blend = Blend::kNormal) {
    // Fades may run past their end, because an alpha of 0 or less draws nothing and one above 1 is
    // clamped.
    if (color.a <= 0 || rect.Empty()) return;
    const Vec2 near{rect.x, rect.y}, far{rect.Right(), rect.Far()};
    canvas.Draw(nullptr, {{near, {far.x, near.y}, far, {near.x, far.y}}, {}, color.WithAlpha(Clamp01(color.a)), blend});
}

// Also brings negative values into range: Wrapped(-3, 10) is -3 + 10 = 7, where fmod would leave
// -3.
float Wrapped(float value, float length) { return value - std::floor(value / length) * length; }

}  // namespace

// Each filter sits one below a named order, so it sorts just before what is drawn at that order.
int CameraFilter::Order(int) const { return kOrderSystem - 1; }
int WeatherFilter::Order(int) const { return kOrderMenus - 1; }
int FlashFilter::Order(int) const { return kOrderOverlays - 1; }

void CameraFilter::OnAnimate() { age += Time::Delta(); }

void OldTvFilter::Draw(Canvas& canvas, const DrawState&) {
    constexpr float kLineTime = 0.12f, kOpenTime = 0.3f, kSettleTime = 1.6f;
    const auto [width, height] = kScreenSize;
    const float unrest = Clamp01(1 - age / kSettleTime);
    // Half the frame count as the seed holds each pattern of specks for two frames.
    RandomGenerator noise(Time::FrameCount() / 2);

    for (float y = 0; y < height; y += 2) Fill(canvas, {0, y, width, 1}, kBlack.WithAlpha(0.3f * unrest));
    // The band wraps from 30 above the screen to its lower edge, so it enters and leaves whole
    // instead of popping in.
    Fill(canvas, {0, Wrapped(age * 260, height + 30) - 30, width, 22}, kWhite.WithAlpha(0.16f * unrest));
    // The square thins the specks out faster than the lines fade: at an unrest of 0.5 there are 40
    // of the 160.
    for (int i = 0; i < TruncateToInt(160 * unrest * unrest); ++i) {
        const Rect speck{std::floor(noise.Float(-20, width)), std::floor(noise.Float(0, height)), noise.Float(1, 26),
                         1};
        Fill(canvas, speck, (i % 3 ? kWhite : kBlack).WithAlpha(0.45f));
    }

    const float opened = Eased(Ease::kOut, Clamp01((age - kLineTime) / kOpenTime));
    if (opened == 1) return;
    const Vec2 picture{width * Eased(Ease::kOut, Clamp01(age / kLineTime)), Lerp(2.0f, height, opened)};
    const Vec2 rim = (kScreenSize - picture) * 0.5f;
    // Goes down before the black bars, which must cover it outside the picture.
    Fill(canvas, kWholeScreen, kWhite.WithAlpha(1 - opened));
    for (const float y : {0.0f, height - rim.y}) Fill(canvas, {0, y, width, rim.y}, kBlack);
    for (const float x : {0.0f, width - rim.x}) Fill(canvas, {x, 0, rim.x, height}, kBlack);
}

void FlashFilter::Draw(Canvas& canvas, const DrawState&) {
    constexpr int kRays = 18;
    const Vec2 centre = kScreenSize * 0.5f;
    const auto towards = [&](float degrees, float distance) {
        return centre + Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * distance;
    };
    // The seed changes in steps while the angle below grows smoothly, so the rays flicker in
    // length and width but turn evenly.
    RandomGenerator flicker(TruncateToInt(age * static_cast<float>(speed) * 2));
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = ray * 360.0f / kRays + age * static_cast<float>(speed) * 4;
        const float spread = size * flicker.Float(0.6f, 1.8f);
        const Vec2 tip = towards(angle, flicker.Float(55, 95));
        const Vec2 left = towards(angle - spread, 200), right = towards(angle + spread, 200);
        // The far half of the diamond lies off the screen.
        canvas.Draw(nullptr, {{tip, left, left + right - tip, right}, {}, kWhite.WithAlpha(0.35f)});
    }
    // Reaches nothing at an age of about 0.27, after which only the rays remain.
    Fill(canvas, kWholeScreen, kWhite.WithAlpha(0.8f - age * 3));
}

void QuakeFilter::OnWake() { quakes.push_back(this); }

Vec2 QuakeFilter::Offset() {
    // A quake that is gone compares equal to null, and its entry is dropped here.
    std::erase(quakes, nullptr);
    Vec2 offset;
    for (const auto& quake : quakes) {
        // The strengths are shares of the screen, so an x of 0.01 shifts by at most a hundredth of
        // its width. Unequal rates keep the two axes from swinging in step.
        offset += {std::round(std::sin(quake->age * 83) * quake->x * kScreenSize.x),
                   std::round(std::sin(quake->age * 61) * quake->y * kScreenSize.y)};
    }
    return offset;
}

void RainFilter::Draw(Canvas& canvas, const DrawState&) {
    // The same seed gives a drop the same numbers in every frame, so a change of intensity adds or
    // removes drops at the end of the sequence and leaves the others in place.
    RandomGenerator drops(8);
    for (int i = 0; i < TruncateToInt(150 * intensity); ++i) {
        const float nearness = drops.Float(0.5f, 1);
        const float length = std::round(5 * size * nearness);
        // The range is longer than the screen by the drop's length, so a drop starts fully above
        // the top.
        const float y = Wrapped(drops.Float(0, 400) + age * speed * 800 * nearness, kScreenSize.y + length) - length;
        // The slant comes from y and not from age, so each drop falls along a straight line.
        const float x = Wrapped(drops.Float(0, kScreenSize.x) + y * direction_x, kScreenSize.x);
        Fill(canvas, {std::floor(x), std::floor(y), 1, length}, Color::Hex(0xcfe4ff, 0.75f * fade * nearness));
    }
}

void SnowFilter::Draw(Canvas& canvas, const DrawState&) {
    RandomGenerator flakes(14);
    for (int i = 0; i < TruncateToInt(170 * intensity); ++i) {
        // A distance of 0 gives 1 and a distance of 1 gives 0.5, which halves the flake's speed,
        // sway and opacity alike.
        const float nearness = 1 / (1 + flakes.Float(near, far));
        const float side = std::max(1.0f, std::round(size * nearness));
        const float y = Wrapped(flakes.Float(0, 400) + age * speed * 100 * nearness, kScreenSize.y);
        // The flake's number shifts the phase, so that the flakes do not all sway together.
        const float sway = std::sin(age * 1.3f + static_cast<float>(i)) * 4 * nearness;
        const float x = Wrapped(flakes.Float(0, kScreenSize.x) + sway, kScreenSize.x);
        Fill(canvas, {std::floor(x), std::floor(y), side, side}, kWhite.WithAlpha(fade * 0.8f * nearness));
    }
}
