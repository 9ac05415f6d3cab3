#pragma once

// What the reward screens have in common.

#include <string>

#include "texts/TextFields.h"

class ImageAnimation;
class ImageWidget;
class LabelWidget;

// A coin-multiplier card as the screens show it.
struct CoinCard {
    const char* icon;
    std::string TextFields::*pitch;

    static CoinCard Of(int factor);  // 2, 4 or 8
    void Advertise(ImageWidget& picture, LabelWidget& text) const;
};

// Shows the icon of the best card owned, or hides the badge.
void ShowCardBadge(ImageWidget& badge);

// "+30", and "+30 ~ 300".
std::string Plus(int amount);
std::string Plus(int least, int most);

// Takes a second from a countdown's accumulator, or all that a stall or an absence has left in it.
float TakeElapsed(float& accumulated);
// Empty once the time is up.
std::string WaitText(double seconds);
void ShowAttendanceWait(LabelWidget& caption, LabelWidget& time);

void RestCoinBox(ImageWidget& box, ImageAnimation& animation);
void ToastGain(int amount, const std::string& currency);
// Pays a quest, with a shower of coins as long as the amount deserves.
void PayQuestCoins(int coins);

// Tells a guest that rewards need an account.
bool RefusedAsGuest();
// From wherever the player is, a result board included.
void GoToShop();
void ShowAttendanceGuide();
