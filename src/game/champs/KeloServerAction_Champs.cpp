#include "game/online/KeloServerAction.h"

void KeloServerAction::ranking_get_doing(int, int, int, float) {
    // UNBUILT
}

void KeloServerAction::ranking_put_doing(int) {
    // UNBUILT
}

void KeloServerAction::champs_challenge_doing() {
    // UNBUILT
}

void KeloServerAction::brakko_champs_match_confirm_doing(int) {
    // UNBUILT
}
