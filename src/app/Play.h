#pragma once

#include "platform/Application.h"

// The players' program: the game in a window until it is closed. Answers the exit status.
int Play(Edition edition, int argc, char** argv);
