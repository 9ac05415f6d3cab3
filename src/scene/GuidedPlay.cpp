/*
 * Builds the overlay of the guided first play and hands its pages, labels and buttons to
 * UIManualStartPlay, whose methods are the actions of all its buttons. The pages lie together in
 * one overlay space, and nearly all of them start hidden, so what is seen depends on what the
 * guide switches on. They run from two pages that point at menu buttons, through hints that lie
 * over the play buttons, to a page of rules with a button to leave. The whole is registered as a
 * template and built when it is instantiated.
 */
#include "game/collection/Overlay.h"
#include "game/collection/UIManualStartPlay.h"
#include "platform/Templates.h"
#include "scene/Guide.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using Guide = UIManualStartPlay;

// The play buttons act as they go down, and so must whatever covers them.
void ActOnPress(ButtonWidget& cover) { std::swap(cover.on_press, cover.on_click); }

// A hint covers both play buttons, so a press of either one reaches the guide and not the fighter.
// The right one gets the ring and the hand, the wrong one an invisible cover with an action of its
// own.
Node& BuildHint(Node& space, std::string TextFields::*advice, const std::string& right_button, Action right,
                const std::string& wrong_button, Action wrong) {
    Node& page = Group(space, "hint", {.hidden = true});
    ActOnPress(Cover(page, wrong_button, std::move(wrong)));
    // The shade is clear, so the track stays visible. Once the action has moved to on_press, the
    // pointer also takes the key of the play button in place of Enter.
    ActOnPress(PointAt(page, right_button, std::move(right), kClear));
    Label(page, "advice",
          {.at = {0, 35}, .size = 9, .box = {250, 0}, .color = kGoldText, .source = Translated(advice)});
    return page;
}

// A line under the passion gauge. Its plate comes and goes with it.
LabelWidget& BuildCaption(Node& space) {
    auto& label = Label(space, "guide", {.at = {3, 50}, .size = kSmall, .box = {152, 13}, .hidden = true});
    // One sorting order below the overlay's panel, so the plate lies behind the words although it
    // is a child of the label.
    Image(Group(label, "behind", {.order = kOrderOverlays - 1}), "plate",
          {.sprite = "ui_bubble_dark", .size = {160, 17}});
    return label;
}

void BuildStartPages(Guide& guide, Node& space) {
    // The coach stands at the same spot on both pages, so only the hand seems to move on.
    Node& first = Group(space, "press the tutorial button", {.hidden = true});
    guide.Obj_Manual_Press_Tutorial_Button = first;
    PointAt(first, "status.manual", {&guide, &Guide::Tutorial_Next_Press_Start_Button});
    guide.Label_Press_Tutorial_Button = CoachSays(first, {-24, 6});

    Node& second = Group(space, "press start", {.hidden = true});
    guide.Obj_Manual_Press_Start_Button = second;
    PointAt(second, "menu.start", {&guide, &Guide::Tutorial_Press_Start_Button});
    guide.Label_Press_Start_Button = CoachSays(second, {-24, 6});
}

void BuildPlayPages(Guide& guide, Node& space) {
    guide.Obj_Manual_Playing = Group(space, "playing", {.hidden = true});
    // The real flag button is out of reach under the blocker, and this cover gives its place to
    // the guide's own action.
    Cover(*guide.Obj_Manual_Playing, "play.give-up", {&guide, &Guide::Press_GiveUp_Tutorial});
    // Both captions lie at the same place, so only one may be shown at a time.
    guide.Label_Manual_Top_NextPosition = BuildCaption(*guide.Obj_Manual_Playing);
    guide.Label_Manual_Top_PassionGauge = BuildCaption(*guide.Obj_Manual_Playing);

    guide.Obj_Manual_Playing_Button_Move =
        BuildHint(space, &TD::MANUAL_BUTTON_MOVE, "play.move", {&guide, &Guide::Press_Button_Move}, "play.punch",
                  {&guide, &Guide::Press_Button_Attack_Fail});
    // The same two buttons with their parts exchanged: here the punch is right and the move fails.
    guide.Obj_Manual_Playing_Button_Attack =
        BuildHint(space, &TD::MANUAL_BUTTON_ATTACK, "play.punch", {&guide, &Guide::Press_Button_Attack}, "play.move",
                  {&guide, &Guide::Press_Button_Move_Fail});
    // Hangs from the space and not from a page, so it has to be shown and hidden by itself.
    guide.Obj_Manual_Playing_Button_Tutorial_GiveUp = Button(space, "guide.give-up",
                                                             {.at = {112, 49},
                                                              .size = {50, 16},
                                                              .look = kRed,
                                                              .source = Translated(&TD::PLAY_GIVE_UP),
                                                              .text_size = kSmall,
                                                              .hidden = true},
                                                             {&guide, &Guide::Press_Button_GiveUp});
}

// The fighter is seen to faint before the page comes down on it, and on the result board that follows.
void ArriveLate(Node& node) {
    // Clear from the start, or the node would flash up during the delay. With these times it is
    // fully visible after 1 second.
    node.opacity = 0;
    auto& fade = node.Add<TweenAlpha>();
    fade.delay = 0.7f;
    fade.duration = 0.3f;
}

void BuildFinalPage(Guide& guide, Node& space) {
    Node& page = Group(space, "rules", {.order = kOrderInsideFrame, .hidden = true});
    guide.Obj_Page_Text_Final = page;
    ArriveLate(page);
    // Fully opaque, unlike the usual shade, so nothing of the play shows through behind the rules.
    Blocker(page, "backdrop", kShade.WithAlpha(1));
    Image(page, "window", {.at = {0, 10}, .sprite = "ui_window", .size = {274, 134}});
    Ribbon(page, {0, 76}, 140, Translated(&TD::TUTORIAL));

    float y = 57;
    // Each call takes the row at y and moves y down, so the order of the calls is the order on the
    // page. Rows are 18 high with a step of 19.5: six of them go from 57 to -40.5, and the last
    // ends at -49.5, inside the window's lower edge at -57. A seventh would not fit.
    const auto rule = [&](std::string_view icon, Color color) -> LabelWidget& {
        auto& row = Image(page, "row", {.at = {0, y}, .sprite = "ui_inset", .size = {258, 18}});
        y -= 19.5f;
        Image(row, "icon", {.at = {-119, 0}, .sprite = icon});
        return Label(row, "rule",
                     {.at = {-108, 0}, .size = 7.5f, .box = {232, 16}, .align = Align::kLeft, .color = color});
    };
    guide.Label_Manual_Die_Move = rule("icon_boot", kWhite);
    guide.Label_Manual_Die_Attack = rule("icon_glove", kWhite);
    guide.Label_Manual_Combo_Start = rule("icon_hit", kGoldText);
    guide.Label_Manual_Combo_Keep = rule("icon_flame", kGoldText);
    guide.Label_Manual_Combo_Bonus = rule("icon_star", kGoldText);
    guide.Label_Manual_Rapid_Shot = rule("icon_bolt", Color::Hex(0x7df4ff));

    // Not a child of the page, so the guide must show it separately. It gets the same late fade to
    // arrive together with the rules.
    auto& done = Button(space, "guide.complete",
                        {.at = {0, kDeckY},
                         .size = {140, 24},
                         .look = kYellow,
                         .caption = true,
                         .text_size = 10,
                         .key = Key::kEnter,
                         .hidden = true},
                        {&guide, &Guide::CompleteAndExit});
    ArriveLate(done.GetNode());
    guide.Obj_Manual_Playing_Button_Tutorial_End = done;
    guide.Label_Button_Tutorial_Complete = done.label;
}

void BuildGuidedPlay(Node& node) {
    auto& guide = node.Add<Guide>();
    // The space comes first, as the blocker and all the pages hang from it.
    Node& space = OverlaySpace(node, kLargeOverlayScale);
    // For the overlay's whole life: a real press during the passion lesson would end it without its final page.
    Blocker(space, "blocker");
    // An unnamed strip from y 74 to 90 over the whole width. It catches touches on the top bar and
    // lets the guide answer them, where the blocker would only swallow them.
    Button(space, "", {.at = {0, 82}, .size = {kScreenSize.x, 16}}, {&guide, &Guide::Press_Top_Panel_Lock});
    BuildStartPages(guide, space);
    BuildPlayPages(guide, space);
    BuildFinalPage(guide, space);
}

}  // namespace

// Must run before the first instance is asked for. Each instance gets a guide and pages of its
// own.
void RegisterGuidedPlay() { Templates::Register("Prefab/UI_Manual_START_PLAY", BuildGuidedPlay); }
