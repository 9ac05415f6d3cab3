#pragma once

// Give the player coins or diamonds, and let them rain and ring for some seconds.
void ShowerCoins(int coins, float seconds);
void ShowerDiamonds(int diamonds, float seconds);
