/*
 * Puts the handheld's frame round the game, with a deck below and an edge at each side, for both
 * editions. The pictures begin hidden, so one edition's set has to be switched on through the
 * controller's fields. A shade behind the game is built along with them.
 */
#include "scene/DeviceFrame.h"

#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

ImageWidget& Deck(Parent parent, const std::string& edition) {
    const std::string sprite = "frame_" + edition + "_bottom";
    return Image(parent, sprite, {.at = {0, kDeckY}, .sprite = sprite, .hidden = true});
}

}  // namespace

ImageWidget& FrameSide(Parent parent, const std::string& edition, int side) {
    // Builds names such as "frame_free_left", which serve both for the node and for the sprite.
    // `side` must be -1 or 1, as it also sets the position: 148 to the left or right of the
    // middle.
    const std::string sprite = "frame_" + edition + (side < 0 ? "_left" : "_right");
    return Image(parent, sprite, {.at = {148.0f * side, 0}, .sprite = sprite, .hidden = true});
}

void BuildDeviceFrame(UI_Controller& ui) {
    Node& deck = Layer(ui, "deck", kOrderDeck);
    ui.Obj_Frame_Bottom_Free = Deck(deck, "free");
    ui.Obj_Frame_Bottom_Charge = Deck(deck, "paid");

    Node& sides = Layer(ui, "frame", kOrderFrame);
    ui.Obj_Frame_Left_Free = FrameSide(sides, "free", -1);
    ui.Obj_Frame_Right_Free = FrameSide(sides, "free", 1);
    ui.Obj_Frame_Left_Charge = FrameSide(sides, "paid", -1);
    ui.Obj_Frame_Right_Charge = FrameSide(sides, "paid", 1);

    Node& shadow = Layer(ui, "background shadow", -10, true);
    Image(shadow, "shade", {.size = kScreenSize, .color = kShade});
    // The field holds the layer's panel and not its node, so this relies on Layer having added
    // one.
    ui.BACKGROUND_SHADOW = shadow.Get<Panel>();
}
