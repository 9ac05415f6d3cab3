#include "bake/Bake.h"

void bake::BakeTexts(const Job&) {
    // UNBUILT
}
