/*
 * Draws the named shapes of a picture as layers that hold a single pixel value. FindShape looks a
 * name up in kShapes, and the entry's function reads its numbers. Filled shapes hand Region a test
 * in the drawing's own space, and Placement::Sample asks it for each target pixel. Hairlines and
 * dots are worked out in placed pixels instead and go through Plot. The functions index the
 * numbers unchecked, so Shape::Accepts has to pass before draw is called.
 */
#include "bake/pictures/Shapes.h"

namespace bake {
namespace {

using Points = std::vector<Point>;

// Pieces between two neighbouring points of a curve: three open points give 2 * 8 + 1 = 17 points.
constexpr int kCurveSteps = 8;

// Limb joins neighbouring joints into a band that tapers from one radius to the next.
struct Joint {
    Point at;
    double radius;
};

// The clamp comes before the cast because converting a double that does not fit an int is
// undefined. Rounding goes down, so -0.5 lands in pixel -1.
int Floor(double value) { return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6))); }

// An odd last number is left out, so a disc's x, y and radius yield just its centre.
Points Pairs(std::span<const double> numbers, Point offset = {}) {
    Points points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back(Point{numbers[i], numbers[i + 1]} + offset);
    return points;
}

// Needs at least one point, since minmax has no result for an empty range.
std::pair<Point, Point> Corners(const Points& points, double margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x - margin, top.y - margin}, {right.x + margin, bottom.y + margin}};
}

template <class Test>
Layer Region(const ShapeRequest& request, const Points& points, double margin, Test inside) {
    // The test runs only inside this box, so the margin must cover whatever reaches beyond the
    // points.
    const auto [from, to] = Corners(points, margin);
    return request.placement.Sample(from, to, [&](Point p) { return inside(p) ? request.pixel : Pixel{}; });
}

// A Catmull-Rom spline through the points.
Points Smoothed(const Points& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round to find neighbours, an open one repeats its end points.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Points smooth;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < kCurveSteps; ++step) {
            const double t = static_cast<double>(step) / kCurveSteps;
            const Point cubic = (b - c) * 3 + d - a, square = a * 2 - b * 5 + c * 4 - d;
            // At t = 0 this is b and at t = 1 it would be c, so the curve passes through the given
            // points.
            smooth.push_back(b + ((cubic * t + square) * t + c - a) * (t / 2));
        }
    }
    // The last step stops at 7/8 of the way, so an open curve still lacks its end.
    if (!closed) smooth.push_back(points.back());
    return smooth;
}

// Counts the edges to the right of the point: an odd count is inside, so an area that the outline
// covers twice becomes a hole.
Layer Polygon(const ShapeRequest& request, const Points& points) {
    return Region(request, points, 0, [&](Point p) {
        bool inside = false;
        Point a = points.back();
        for (const Point b : points) {
            // The first test also rules out level edges, which would divide by zero, and counts a
            // corner shared by two edges just once.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
            a = b;
        }
        return inside;
    });
}

Layer Limb(const ShapeRequest& request, const std::vector<Joint>& joints) {
    Points points;
    for (const Joint& joint : joints) points.push_back(joint.at);
    // The largest radius serves as the margin for all joints. A single joint has no segment and
    // draws nothing.
    return Region(request, points, std::ranges::max(joints, {}, &Joint::radius).radius, [&](Point p) {
        for (size_t i = 1; i < joints.size(); ++i) {
            const Joint &a = joints[i - 1], &b = joints[i];
            const Point along = b.at - a.at;
            // Finds the nearest place on the segment, 0 at a and 1 at b. The lower bound avoids
            // dividing by zero when two joints coincide.
            const double t = std::clamp((p - a.at).Dot(along) / std::max(along.Dot(along), 1e-9), 0.0, 1.0);
            if ((p - a.at - along * t).Length() < std::lerp(a.radius, b.radius, t)) return true;
        }
        return false;
    });
}

// Takes points that are already placed, so the transform is not applied here.
Layer Plot(const ShapeRequest& request, const Points& pixels) {
    const auto [from, to] = Corners(pixels, 1);
    Layer layer(Area{Floor(from.x), Floor(from.y), Floor(to.x), Floor(to.y)}.Within(request.placement.limit));
    // The limit may have cut the layer smaller than the points' box.
    for (const Point p : pixels) {
        if (layer.Extent().Contains(Floor(p.x), Floor(p.y))) layer.At(Floor(p.x), Floor(p.y)) = request.pixel;
    }
    return layer;
}

// One pixel wide at any scale, and without the doubled corners that make a line look jagged.
Layer Hairline(const ShapeRequest& request, const Points& points, bool keep_corners) {
    // The longer of the two axis distances, which is also the number of steps between two pixels.
    const auto reach = [](Point p) { return std::max(std::abs(p.x), std::abs(p.y)); };
    const auto pixel_of = [&](Point p) {
        const Point placed = request.placement.transform(p);
        return Point::Centre(Floor(placed.x), Floor(placed.y));
    };
    Points pixels{pixel_of(points[0])};
    for (const Point point : points) {
        const Point from = pixels.back(), along = pixel_of(point) - from;
        // The first point is its own predecessor, so its reach is 0 and the division below never
        // runs for it.
        for (int step = 1; step <= reach(along); ++step) {
            const Point exact = from + along * (step / reach(along));
            const Point next = Point::Centre(Floor(exact.x), Floor(exact.y));
            // With pixels (0,0) and (1,0), a next pixel (1,1) already touches (0,0) diagonally, so
            // (1,0) is dropped.
            if (!keep_corners && pixels.size() > 1 && reach(next - pixels[pixels.size() - 2]) <= 1) pixels.pop_back();
            pixels.push_back(next);
        }
    }
    return Plot(request, pixels);
}

Layer Stroke(const ShapeRequest& request, bool curved) {
    // The half moves whole coordinates to the centres of their pixels.
    Points points = Pairs(request.numbers, {0.5, 0.5});
    if (curved) points = Smoothed(points, false);
    if (request.width <= 1 && request.end_width <= 1) return Hairline(request, points, !curved);
    std::vector<Joint> joints;
    for (const Point point : points) {
        // Runs from 0 to 1 by point, not by length: widths 2 to 4 over three points give radii 1,
        // 1.5 and 2.
        const double t = static_cast<double>(joints.size()) / static_cast<double>(points.size() - 1);
        // The nudge keeps even widths from falling exactly between two rows of pixels.
        joints.push_back({point + Point{0.01, 0.01}, std::lerp(request.width, request.end_width, t) / 2});
    }
    return Limb(request, joints);
}

Layer Dots(const ShapeRequest& request) {
    Points pixels = Pairs(request.numbers, {0.5, 0.5});
    for (Point& pixel : pixels) pixel = request.placement.transform(pixel);
    return Plot(request, pixels);
}

Layer Ellipse(const ShapeRequest& request) {
    // A disc has three numbers, so its last one is also numbers[2] and both radii are equal.
    const Point centre = Pairs(request.numbers)[0], radii{request.numbers[2], request.numbers.back()};
    return Region(request, {centre - radii, centre + radii}, 0, [&](Point p) {
        // The radii are tested first, so a zero radius draws nothing instead of dividing by zero.
        return radii.x > 0 && radii.y > 0 && Point{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y}.Length() < 1;
    });
}

Layer Box(const ShapeRequest& request) {
    const Point corner = Pairs(request.numbers)[0], half = Pairs(request.numbers)[1] * 0.5;
    // Capped at half of the shorter side, where the rounded corners meet.
    const double round = std::min({request.round, half.x, half.y});
    return Region(request, {corner, corner + half * 2}, 0, [&](Point p) {
        // The nudge settles ties on an edge: a box from 0.5 to 4.5 takes the centre at 0.5 but not
        // the one at 4.5, and stays 4 pixels wide.
        const Point off = p - corner - half + Point{1e-6, 1e-6};
        const Point beyond{std::max(std::abs(off.x) - half.x + round, 0.0),
                           std::max(std::abs(off.y) - half.y + round, 0.0)};
        // Taking 0.3 off lets a radius of 1 show: the corner pixel of an unscaled box on whole
        // coordinates lies 0.707 out, beyond 0.7, and is dropped.
        return beyond.Length() <= (round > 0 ? std::max(round - 0.3, 0.0) : round);
    });
}

Layer Capsule(const ShapeRequest& request) {
    std::vector<Joint> joints;
    const auto& n = request.numbers;
    // Reads x, y and radius in threes; the counts that Accepts allows keep the last index in
    // range.
    for (size_t i = 0; i < n.size(); i += 3) joints.push_back({{n[i], n[i + 1]}, n[i + 2]});
    return Limb(request, joints);
}

Layer Ring(const ShapeRequest& request) {
    const Point centre = Pairs(request.numbers)[0];
    const double radius = request.numbers[2], thickness = request.numbers[3];
    return Region(request, {centre}, radius, [&](Point p) {
        const Point off = p - centre;
        // In degrees from the start of the arc, brought into 0 to 360 below. For an arc from -45
        // to 45, a point at -60 gives -15, then 345, which is over 90 and stays out.
        const double turned = std::atan2(off.y, off.x) * 180 / std::numbers::pi - request.arc_from;
        return off.Length() < radius && off.Length() >= radius - thickness &&
               turned - 360 * std::floor(turned / 360) <= request.arc_to - request.arc_from;
    });
}

Layer Star(const ShapeRequest& request) {
    // Each tip has a notch beside it, so 5 gives 10 corners, 36 degrees apart, whose radii
    // alternate between numbers[2] and numbers[3].
    const int corners = 2 * std::max(Floor(request.numbers[4]), 2);
    Points points;
    for (int i = 0; i < corners; ++i) {
        const Point heading = Point::Heading(request.turn - 90 + 360.0 * i / corners);
        points.push_back(Pairs(request.numbers)[0] + heading * request.numbers[2 + i % 2]);
    }
    return Polygon(request, points);
}

// Covers the whole limit and ignores the transform.
Layer Fill(const ShapeRequest& request) {
    Layer layer(request.placement.limit);
    layer.Extent().Each([&](int x, int y) { layer.At(x, y) = request.pixel; });
    return layer;
}

// The two counts are what Accepts checks: a capsule takes 6, 9 or 12 numbers and so on, a box
// exactly 4.
constexpr Shape kShapes[] = {
    {"disc", 3, 0, true, Ellipse},
    {"ellipse", 4, 0, true, Ellipse},
    {"box", 4, 0, true, Box},
    {"capsule", 6, 3, true, Capsule},
    {"poly", 6, 2, true, [](const ShapeRequest& r) { return Polygon(r, Pairs(r.numbers)); }},
    {"blob", 6, 2, true, [](const ShapeRequest& r) { return Polygon(r, Smoothed(Pairs(r.numbers), true)); }},
    {"ring", 4, 0, true, Ring},
    {"star", 5, 0, true, Star},
    {"line", 4, 2, false, [](const ShapeRequest& r) { return Stroke(r, false); }},
    {"curve", 6, 2, false, [](const ShapeRequest& r) { return Stroke(r, true); }},
    {"dot", 2, 2, false, Dots},
    {"fill", 0, 0, false, Fill},
};

}  // namespace

// Goes from target pixels back to the drawing, so an enlarged drawing has no holes between its
// pixels.
Layer Placement::Sample(Point from, Point to, const std::function<Pixel(Point)>& pixel_at) const {
    // A transform that flattens the plane has no inverse, so the layer stays empty.
    if (std::abs(transform.Determinant()) < 1e-6) return {};
    // All four corners are needed because a rotation can make any of them the outermost.
    const auto [low, high] =
        Corners({transform(from), transform(to), transform({from.x, to.y}), transform({to.x, from.y})}, 0);
    Layer layer(Area{Floor(low.x), Floor(low.y), Floor(high.x) + 1, Floor(high.y) + 1}.Within(limit));
    const Transform inverse = transform.Inverse();
    layer.Extent().Each([&](int x, int y) { layer.At(x, y) = pixel_at(inverse(Point::Centre(x, y))); });
    return layer;
}

// Each target pixel copies a single source pixel, so no blended colours arise.
Layer Placement::Place(const Layer& drawing, Point offset) const {
    const Area& area = drawing.Extent();
    const Placement moved{transform.Moved(offset).Snapped(), limit};
    return moved.Sample(Point(area.left, area.top), Point(area.right, area.bottom),
                        [&](Point p) { return drawing.Get(Floor(p.x), Floor(p.y)); });
}

bool Shape::Accepts(size_t count) const {
    if (further_numbers == 0) return count == least_numbers;
    // The comparison comes first because the unsigned subtraction would wrap below the least
    // count. With 6 and 2, 8 passes and 7 does not.
    return count >= least_numbers && (count - least_numbers) % further_numbers == 0;
}

// Null for an unknown name; otherwise a pointer into the constant table, which the caller does not
// own.
const Shape* FindShape(std::string_view name) {
    const Shape* found = std::ranges::find(kShapes, name, &Shape::name);
    return found == std::end(kShapes) ? nullptr : found;
}

}  // namespace bake
