#include "bake/Bake.h"

void bake::BakePictures(const Job&) {
    // UNBUILT
}
