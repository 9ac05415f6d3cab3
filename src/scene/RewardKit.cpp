/*
 * Builds the shared parts of reward screens and hands back references to the widgets that callers
 * fill in later. BuildClaimBoard makes the window; PlainClaim and BetterClaim then add their
 * buttons to it through ClaimButton, left and right of the middle. The structs hold plain
 * references, so the nodes must outlive them.
 */
#include "scene/RewardKit.h"

#include <utility>

#include "platform/Format.h"

namespace {

constexpr float kClaimX = 41;
constexpr float kClaimY = 12;

Claim ClaimButton(Node& window, const std::string& id, float x, std::string_view look, Action action) {
    auto& button = Button(window, id, {.at = {x, kClaimY}, .size = {78, 72}, .look = look}, std::move(action));
    Rays(button, {0, 14}, 50, kWhite.WithAlpha(0.6f));
    Image(button, "coins", {.at = {0, 16}, .sprite = "shop_coins"});
    Image(button, "well", {.at = {0, -8}, .sprite = "ui_inset", .size = {68, 14}});
    button.label = Label(button, id, {.at = {0, -24}, .size = kLarge, .box = {68, 0}});
    return {button, Label(button, id + " amount", {.at = {0, -8}, .size = 9, .box = {63, 0}, .color = kGoldText}),
            *button.label, Image(button, "badge", {.at = {26, 25}})};
}

}  // namespace

ClaimBoard BuildClaimBoard(Parent parent, const std::string& screen, Action close, Action press_advert) {
    constexpr Vec2 kSize{184, 124};
    Node& window = Dialog(parent, kSize, "ui_window_gold");
    LabelWidget& title = Ribbon(window, {0, kSize.y / 2}, 144);
    CloseButton(window, screen, kSize, std::move(close));

    // Chosen before press_advert is moved into the button, since a moved-from action may test
    // false. Without an action the advert gets the inset look, but it is built all the same.
    const std::string_view look = press_advert ? kPurple : "ui_inset";
    auto& advert =
        Button(window, screen + ".card", {.at = {0, -41}, .size = {160, 27}, .look = look}, std::move(press_advert));
    return {window, title, Image(advert, "card", {.at = {-67, 1}}),
            Label(advert, "advert", {.at = {-55, 1}, .size = 6, .box = {131, 20}, .align = Align::kLeft})};
}

Claim PlainClaim(Node& window, const std::string& id, Action action) {
    Claim claim = ClaimButton(window, id, -kClaimX, kBlue, std::move(action));
    claim.button.key = Key::kEnter;
    return claim;
}

Arrangement PlainClaimAlone(const Claim& plain) { return Arrangement().Put(plain.button.GetNode(), {0, kClaimY}); }

// Two buttons 78 wide at -41 and 41 stand 82 apart, which leaves a gap of 4.
Arrangement PlainClaimBeside(const Claim& plain) {
    return Arrangement().Put(plain.button.GetNode(), {-kClaimX, kClaimY});
}

Claim BetterClaim(Node& window, const std::string& id, Action action, std::string_view badge) {
    Claim claim = ClaimButton(window, id, kClaimX, kGreen, std::move(action));
    claim.badge.SetSprite(badge);
    return claim;
}

ImageAnimation& AnimateChest(ImageWidget& chest) {
    auto& animation = chest.GetNode().Add<ImageAnimation>();
    for (int frame = 1; frame <= 6; ++frame) animation.sprites.push_back("icon_Gacha_ani_" + Padded(frame, 2));
    animation.Pause();
    // front() needs the list filled above; the chest shows frame 1 until the animation plays.
    chest.SetSprite(animation.sprites.front());
    return animation;
}

ImageWidget& Rays(Parent parent, Vec2 at, float size, Color color) {
    auto& rays = Image(parent, "rays", {.at = at, .sprite = "ui_rays", .size = {size, size}, .color = color});
    auto& turn = rays.GetNode().Add<TweenRotation>();
    // A whole turn ends at the angle it began with, so the loop restarts without a jump.
    turn.to = {0, 0, -360};
    turn.duration = 14;
    turn.style = Tween::Style::kLoop;
    return rays;
}

void CloseButton(Parent window, const std::string& screen, Vec2 window_size, Action close) {
    // Measured from the window's middle: a size of 184 by 124 puts the button at 86, 60.
    const Vec2 corner{window_size.x / 2 - 6, window_size.y / 2 - 2};
    Button(window, screen + ".close", {.at = corner, .size = {20, 20}, .icon = "ui_close"}, std::move(close));
}
