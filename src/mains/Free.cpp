/*
 * Starts the game through Play as the free edition.
 */
#include "app/Play.h"

int main(int argc, char** argv) { return Play(Edition::kFree, argc, argv); }
