#pragma once

class Node;

// The clocks, sound, music, the camera and the profile. Build them first, so that the settings load before any
// screen wakes.
void BuildManagers(Node& root);

// Hands the profile the screens that it starts, once they have been built.
void ConnectProfile();
