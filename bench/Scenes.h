#pragma once

#include <map>
#include <string>

// Stretches of the real game in a real window, played by the driver. Each prints its figures.
extern const std::map<std::string, void (*)()> kScenes;

// One frame of the busiest play painted by turns through our painter and through pixman; no window.
void ReplayBusiestFrame();
