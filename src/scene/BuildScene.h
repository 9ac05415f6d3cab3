#pragma once

// Registers every template and builds the game's one scene, which then wakes.
void BuildScene();
