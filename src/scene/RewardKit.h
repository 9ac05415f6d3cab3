#pragma once

// The pieces that the reward screens share.

#include "platform/Arrangement.h"
#include "scene/Kit.h"

// A golden window with a title, a close button, room for two claims and an advert for the next coin card.
struct ClaimBoard {
    Node& window;
    LabelWidget& title;
    ImageWidget& advert_icon;
    LabelWidget& advert_text;
};

// `screen` prefixes the names of its buttons.
ClaimBoard BuildClaimBoard(Parent parent, const std::string& screen, Action close, Action press_advert);

// A big button on a claim board.
struct Claim {
    ButtonWidget& button;
    LabelWidget &amount, &caption;
    ImageWidget& badge;
};

Claim PlainClaim(Node& window, const std::string& id, Action action);
// Where the plain claim stands with no better claim beside it, and where it stands beside one.
Arrangement PlainClaimAlone(const Claim& plain);
Arrangement PlainClaimBeside(const Claim& plain);
Claim BetterClaim(Node& window, const std::string& id, Action action, std::string_view badge = "icon_video");

// The chest of coins, at rest until its animation is played.
ImageAnimation& AnimateChest(ImageWidget& chest);

// Slowly turning rays.
ImageWidget& Rays(Parent parent, Vec2 at, float size, Color color = kGoldText);

// For a window of that size.
void CloseButton(Parent window, const std::string& screen, Vec2 window_size, Action close);
