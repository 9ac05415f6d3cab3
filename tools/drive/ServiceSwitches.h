#pragma once

#include <string_view>

class Wiring;

// Puts an outside service into a state. False when there is no such pair.
bool SwitchService(Wiring& game, std::string_view name, std::string_view state);
