#pragma once

// Gives the player coins, and lets them rain and ring for some seconds.
void ShowerCoins(int coins, float seconds);
