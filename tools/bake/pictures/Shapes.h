#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "bake/pictures/Layer.h"

namespace bake {

// Where a drawing lands, and the part of the plane that is worth drawing.
struct Placement {
    Transform transform;
    Area limit;

    // Asks for the pixel at each point of the drawing's own space between two corners.
    Layer Sample(Point from, Point to, const std::function<Pixel(Point)>& pixel_at) const;
    Layer Place(const Layer& drawing, Point offset) const;
};

struct ShapeRequest {
    std::span<const double> numbers;
    Pixel pixel;
    Placement placement;
    double round = 0;
    double width = 1;
    double end_width = 1;
    double turn = 0;
    double arc_from = 0, arc_to = 360;
};

struct Shape {
    std::string_view name;
    size_t least_numbers;
    size_t further_numbers;  // in each further point; 0 if the count is fixed
    bool solid;              // takes the lighting and outline of an enclosing `with`
    Layer (*draw)(const ShapeRequest&);

    bool Accepts(size_t count) const;
};

const Shape* FindShape(std::string_view name);

}  // namespace bake
