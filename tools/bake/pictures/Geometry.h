/*
 * Supplies the plane geometry for drawing: points, pixel rectangles and affine transforms. y grows
 * downwards, so a heading of 90 degrees points down. Areas index pixel arrays row by row, and
 * transforms are built from the outside in, each new step acting in the coordinates of those
 * before it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Dot(Point other) const { return x * other.x + y * other.y; }
    double Length() const { return std::sqrt(Dot(*this)); }

    static Point Centre(int x, int y) { return {x + 0.5, y + 0.5}; }
    static Point Heading(double degrees) {
        return {std::cos(degrees * std::numbers::pi / 180), std::sin(degrees * std::numbers::pi / 180)};
    }
};

// Whole pixels; right and bottom lie just outside.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    size_t Size() const { return Empty() ? 0 : static_cast<size_t>(Width()) * Height(); }
    // Only meaningful for a pixel the area contains; nothing is checked here.
    size_t Index(int x, int y) const { return static_cast<size_t>(y - top) * Width() + (x - left); }
    Area Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool operator==(const Area&) const = default;

    Area Joined(const Area& other) const {
        // An empty area must not count, or a default one would pull the result towards (0, 0).
        if (Empty() || other.Empty()) return Empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    // Areas that do not meet give right <= left or bottom <= top, which Empty, Size and Each treat
    // as no pixels.
    Area Within(const Area& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    template <class Visit>
    void Each(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

struct Transform {
    Point x_axis{1, 0}, y_axis{0, 1}, origin;

    Point operator()(Point p) const { return origin + x_axis * p.x + y_axis * p.y; }
    // `by` is in local coordinates: under a scale of 3, moving by (2, 0) shifts the origin by 6.
    Transform Moved(Point by) const { return {x_axis, y_axis, (*this)(by)}; }
    // Subtracting the origin leaves the direction alone, as axes must not be translated.
    Transform WithAxes(Point x, Point y) const { return {(*this)(x)-origin, (*this)(y)-origin, origin}; }
    double Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

    // Keeps a moving part on the pixel grid, so that its drawing does not crawl from frame to frame.
    Transform Snapped() const { return {x_axis, y_axis, {std::floor(origin.x + 0.5), std::floor(origin.y + 0.5)}}; }

    // Needs a determinant other than 0. The move by -origin is put inside the inverted axes, so it
    // is undone before they are.
    Transform Inverse() const {
        const double scale = 1 / Determinant();
        const Transform turned{Point{y_axis.y, -x_axis.y} * scale, Point{-y_axis.x, x_axis.x} * scale, {}};
        return turned.Moved(origin * -1);
    }
};

}  // namespace bake
