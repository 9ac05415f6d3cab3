#pragma once

// From one cell of the Collection to the next. A whole number, so that a cell can tell when it is in place.
inline constexpr float kCellPitch = 78;

// The templates of the five kinds of cell and their previews.
void RegisterCollectionCells();
