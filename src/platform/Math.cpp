/*
 * Inverts affine maps, boxes transformed rectangles and shapes progress values for easing.
 */
#include "platform/Math.h"

Affine Affine::Inverse() const {
    const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    if (determinant == 0) return {};
    Affine inverse{Vec2{y_axis.y, -x_axis.y} * (1 / determinant), Vec2{-y_axis.x, x_axis.x} * (1 / determinant), {}};
    // The inverse has to send the old origin back to zero.
    inverse.origin = inverse.Direction(origin) * -1;
    return inverse;
}

Rect Affine::BoundsOf(Rect rect) const {
    const Vec2 centre = (*this)(rect.Centre());
    // Absolute values keep the box right for mirrored and rotated axes.
    const float w = std::abs(x_axis.x * rect.w) + std::abs(y_axis.x * rect.h);
    const float h = std::abs(x_axis.y * rect.w) + std::abs(y_axis.y * rect.h);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::kLinear: return t;
        case Ease::kIn: return t * t;
        case Ease::kOut: return 1 - rest * rest;
        case Ease::kInOut: return t * t * (3 - 2 * t);
        // Overshoots before it settles: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::kOutBack: return 1 - rest * rest * (2.7f * rest - 1.7f);
        case Ease::kStep: return t < 1 ? 0 : 1;
    }
    return t;
}
