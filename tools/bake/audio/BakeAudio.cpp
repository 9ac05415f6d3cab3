#include "bake/Bake.h"

void bake::BakeAudio(const Job&) {
    // UNBUILT
}
