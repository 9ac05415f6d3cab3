/*
 * Builds what is seen over the track during a play: figures and gauges that slide in at the top,
 * the play buttons at the bottom, the countdown and the texts that float up from the track. The
 * widgets are stored in fields of UI_Controller, and a few labels also go to the play menu and the
 * language manager, so that game code can change them later. Presses run the other way, from the
 * buttons to the player's controller. The countdown and the floating texts are keyframe clips
 * whose events call back into the components that own them.
 */
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/UI_ComboEffect.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Gauge.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_Menu_Play_Playing_BOT.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_StartCounter.h"
#include "platform/Keyframes.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using enum KeyframeClip::Property;

// One height for the clock, the gauges and the words on them, so that they form a single row.
constexpr float kGaugeY = 66;
constexpr float kButtonY = kDeckY - 1.5f;
constexpr float kBeat = 0.42f;  // of the countdown

void BuildFigures(UI_Controller& ui) {
    ui.UI_PLAY_TAB_PLAYING_TOP = Slider(ui, "figures", kOrderHud, UI_Controller::TARGET_POS_TOP);
    Node& top = PixelSpace(*ui.UI_PLAY_TAB_PLAYING_TOP);
    // All three are left-aligned at -136 in a box of 56, which keeps them within the plate from
    // -139 to -77. Only the height, size and colour differ.
    const auto figure = [&](const std::string& name, float y, float size, Color color) -> LabelWidget& {
        return Label(top, name, {.at = {-136, y}, .size = size, .box = {56, 0}, .align = Align::kLeft, .color = color});
    };
    Image(top, "figures plate", {.at = {-108, 57.5f}, .sprite = "ui_plate", .size = {62, 29}});
    ui.Hit_Player_Own = figure("hits", 66, 10, kGoldText);
    ui.Score_Player_Own = figure("score", 56, kSmall, kWhite);
    ui.Max_Combo_Player_Own = figure("combo", 48, kSmall, kWhite);

    Image(top, "plate", {.at = {111, kGaugeY}, .sprite = "ui_plate", .size = {52, 12}});
    Image(top, "clock", {.at = {92, kGaugeY}, .sprite = "mini_clock"});
    ui.Label_GamePlayingSec = Label(top, "time", {.at = {99, kGaugeY}, .box = {36, 0}, .align = Align::kLeft});
}

// A negative width empties towards the right.
UI_Gauge& Gauge(Parent parent, float x, float width, std::string_view fill) {
    auto& gauge = Group(parent, "gauge", {.at = {x, kGaugeY}}).Add<UI_Gauge>();
    // The bar is 4 shorter than its well, 2 at each end. A width of -64 gives a length of 60.
    const float length = std::abs(width) - 4;
    Image(gauge, "well", {.sprite = "ui_gauge", .size = {length + 4, 12}});
    // The bar is fixed at the end towards which it empties, and position and pivot must agree on
    // that end. For 132 it starts at -64 with its pivot at the left; for -64 it sits at 30 with
    // its pivot at the right.
    gauge.Sprite_Gauge_Bar = Image(gauge, "bar",
                                   {.at = {-std::copysign(length, width) / 2, 0},
                                    .sprite = fill,
                                    .size = {length, 8},
                                    .pivot = {width < 0 ? 1.0f : 0.0f, 0.5f}});
    // The transform is the bar's own node and not the gauge's, so the well keeps its size when the
    // bar changes.
    gauge.spriteTransform = *gauge.Sprite_Gauge_Bar;
    return gauge;
}

LabelWidget& Nickname(UI_Gauge& gauge) {
    return ShowsAName(Label(gauge, "nickname", {.size = kSmall, .box = {58, 0}}));
}

void BuildGauges(UI_Controller& ui) {
    // On a slider apart from the figures, so the two can move independently.
    ui.UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE = Slider(ui, "gauges", kOrderHud, UI_Controller::TARGET_POS_TOP);
    Node& top = PixelSpace(*ui.UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE);
    ui.Gauge_PassionHP = Gauge(top, 3, 132, "ui_gauge_gold");
    ui.Gauge_PassionHP->isAlertColor = true;
    Image(*ui.Gauge_PassionHP, "flame", {.at = {-67, 1}, .sprite = "icon_flame"});
    // The play menu must exist before the HUD is built, as its label is set here.
    UI_MenuPlay::Ins()->Label_PassionGague_Mode_Name =
        Label(top, "mode", {.at = {3, kGaugeY}, .size = kSmall, .box = {110, 0}});

    // The pair for a match takes the same row as the passion gauge, so the two must not be shown
    // together.
    Node& match = Group(top, "match", {.hidden = true});
    ui.Gauge_PassionHP_PvP_AI_Mode = match;
    // Centred at -41 and 41 and each 64 wide, the gauges leave 18 between them for the "VS". The
    // opposite signs of the widths make both empty towards the middle.
    ui.Gauge_PassionHP_PvP_AI_Mode_ME = Gauge(match, -41, -64, "ui_gauge_blue");
    ui.Gauge_PassionHP_PvP_AI_Mode_AI = Gauge(match, 41, 64, "ui_gauge_red");
    ui.Label_PvP_Nickname_My = Nickname(*ui.Gauge_PassionHP_PvP_AI_Mode_ME);
    ui.Label_PvP_Nickname_Opponent = Nickname(*ui.Gauge_PassionHP_PvP_AI_Mode_AI);
    Label(match, "versus", {.at = {0, kGaugeY}, .size = 10, .color = kGoldText, .text = "VS"});
}

ImageWidget& ComboWindow(Parent bar, float height) {
    auto& gauge = Image(bar, "combo window", {.at = {0, -55}, .sprite = "ui_white", .size = {276, height}});
    gauge.fill = ImageWidget::Fill::kFromCentre;
    // Empty until a combo is possible, so the line does not flash up at the start.
    gauge.fill_amount = 0;
    return gauge;
}

ButtonWidget& PlayButton(Parent bar, const std::string& id, float x, std::string_view look, std::string_view icon,
                         void (SC_PlayerController::*act)()) {
    // The side of the screen picks the key: left of the middle the left arrow, otherwise the right
    // one.
    const Key key = x < 0 ? Key::kLeft : Key::kRight;
    return Button(bar, id,
                  {.at = {x, kButtonY}, .size = {112, 31}, .look = look, .icon = icon, .key = key, .on_press = true},
                  [act] { (*SC_PlayController::Ins()->playerController_1.*act)(); });
}

void BuildButtonBar(UI_Controller& ui) {
    ui.UI_PLAY_TAB_PLAYING_BOT = Slider(ui, "play buttons", kOrderBars, UI_Controller::TARGET_POS_BOT);
    auto& bar = PixelSpace(*ui.UI_PLAY_TAB_PLAYING_BOT).Add<UI_Menu_Play_Playing_BOT>();
    // Two lines at the same place, 4 and 2 high, so the first shows as a rim around the second.
    ui.Sprite_ComboPossibleGauge_Lighting = ComboWindow(bar, 4);
    ui.Sprite_ComboPossibleGauge = ComboWindow(bar, 2);

    // The guided play finds these buttons by their ids, so a new id here needs the same change
    // there.
    auto& move = PlayButton(bar, "play.move", -81, "ui_play_blue", "ui_dot_button_move", &SC_PlayerController::Move);
    auto& punch =
        PlayButton(bar, "play.punch", 81, "ui_play_red", "ui_dot_button_attack", &SC_PlayerController::Attack);
    ui.Sprite_ButtonMoveIcon = move.icon;
    bar.transformMove = move;
    bar.transformAttack = punch;

    // The play buttons begin 25 from the middle, which leaves 14 on each side of the flag and
    // makes it harder to hit by accident.
    Button(bar, "play.give-up", {.at = {0, kButtonY}, .size = {22, 20}, .look = kDark, .icon = "icon_flag"},
           {&ui, &UI_Controller::DO_Playing_Button_Die});
}

// Slams a picture onto the screen at `start` and takes it away a beat later.
void Slam(KeyframeClip& clip, Node& picture, float start) {
    // Hidden at once, because the clip has no hold on the picture until it plays.
    picture.opacity = 0;
    clip.tracks.push_back({picture, kScale, {{start, 1.7f}, {start + 0.12f, 1, Ease::kOut}}});
    // The key at -1 keeps the picture invisible before its turn, even for a start of 0, and the
    // step brings it up without a fade. With a start of 0.42 it appears at 0.42, begins to fade at
    // 0.74 and is gone at 0.84, just as the next one lands.
    clip.tracks.push_back(
        {picture, kOpacity, {{-1, 0}, {start, 1, Ease::kStep}, {start + kBeat - 0.1f, 1}, {start + kBeat, 0}}});
}

void BuildCountdown(UI_Controller& ui) {
    Node& place = Group(Layer(ui, "countdown", kOrderBoard), "place", {.at = {0, 33}});

    // The counter hides as the play begins, so its last word has an animation of its own.
    auto& go = Image(place, "go", {.sprite = "count_go"}).GetNode().Add<KeyframeAnimation>();
    go.clips = {{.name = "Go", .length = kBeat}};
    // Its clip starts at 0, since it is set off by the counter and not timed within it.
    Slam(go.clips[0], go.GetNode(), 0);

    auto& counter = Group(place, "counter", {.hidden = true}).Add<UI_StartCounter>();
    ui.uiStartCount = counter;
    // Three beats for the numbers and one for the last word, 1.68 seconds in all.
    KeyframeClip count{.name = UI_StartCounter::kClip, .length = 4 * kBeat};
    for (int beat = 0; beat < 3; ++beat) {
        // Beats 0, 1 and 2 take the pictures for 3, 2 and 1.
        const std::string sprite = "count_" + std::to_string(3 - beat);
        Slam(count, Image(counter, sprite, {.sprite = sprite}).GetNode(), kBeat * static_cast<float>(beat));
    }
    // The sounds fall on the same beats as the pictures. At 1.26 the event starts the other
    // animation by reference, so both nodes must live equally long, which their common parent sees
    // to.
    count.events = {{0, {&counter, &UI_StartCounter::PlayCounterSound_1}},
                    {kBeat, {&counter, &UI_StartCounter::PlayCounterSound_2}},
                    {2 * kBeat, {&counter, &UI_StartCounter::PlayCounterSound_3}},
                    {3 * kBeat, {&go, [&go] { go.Play("Go"); }}},
                    {3 * kBeat, {&counter, &UI_StartCounter::PlayCounterSound_4}}};
    counter._animator = counter.GetNode().Add<KeyframeAnimation>();
    // The clip is copied here, so its tracks and events must be complete by now.
    counter._animator->clips = {count};
}

// The clip animates the body and leaves the node inside it alone, so that one can be scaled by
// other code without a clash. The text rises by 14 in half a second, shrinks from 1.5 to its
// normal size in the first 0.1, and fades during the second half. The event at the end calls
// setDisableObject, which ends the effect.
UI_ComboEffect& FloatingText(Node& node, float size, float y) {
    constexpr float kLife = 0.5f;
    auto& effect = node.Add<UI_ComboEffect>();
    Node& body = Group(PixelSpace(node), "body");
    effect.Object_Combo = Group(body, "size");
    effect.Label_Combo_Number = Label(*effect.Object_Combo, "number", {.size = size});
    effect.Label_Combo = Label(*effect.Object_Combo, "combo", {.at = {0, 11}, .hidden = true});

    effect.anim = node.Add<KeyframeAnimation>();
    effect.anim->clips = {{.name = UI_ComboEffect::kClip,
                           .length = kLife,
                           .tracks = {{body, kY, {{0, y}, {kLife, y + 14, Ease::kOut}}},
                                      {body, kScale, {{0, 1.5f}, {0.1f, 1, Ease::kOut}}},
                                      {body, kOpacity, {{0.25f, 1}, {kLife, 0}}}},
                           .events = {{kLife, {&effect, &UI_ComboEffect::setDisableObject}}}}};
    return effect;
}

void BuildTrackTexts(UI_Controller& ui) {
    ui.Obj_Playing = Group(*ui.UI_ROOT, "track texts", {.order = kOrderHud});
    for (const char* path : {"Prefab/Text_Effect_Hit", "Prefab/Text_Effect_Combo"}) {
        // Hits and combos look alike and differ only in their path, so one builder serves both.
        // Each instance is built anew.
        Templates::Register(path, [](Node& node) { FloatingText(node, 15, -8); });
    }
    // A single text that stays in the scene and is used again, unlike the two templates above.
    ui.uiComboEffect_Rapid = FloatingText(Group(*ui.Obj_Playing, "rapid", {.hidden = true}), kNormal, 12);
    ui.uiComboEffect_Rapid->Label_Combo_Number->color = Color::Hex(0x7df4ff);
    ui.Label_Next_Position =
        Label(PixelSpace(*ui.Obj_Playing), "next position",
              {.at = {0, -19}, .size = kTiny, .box = {38, 16}, .color = kGreenText, .hidden = true});

    // The language manager gets the very labels made above, so these lines must come after them.
    CS_ManagerLanguage::ins()->Label_Play_Rapid_Text = ui.uiComboEffect_Rapid->Label_Combo_Number;
    CS_ManagerLanguage::ins()->Label_Player_Next_Position = ui.Label_Next_Position;
}

}  // namespace

// The root node, the play menu and the language manager must be in place. None of the steps reads
// what another has stored, so their order carries no dependency.
void BuildHud(UI_Controller& ui) {
    BuildTrackTexts(ui);
    BuildFigures(ui);
    BuildGauges(ui);
    BuildButtonBar(ui);
    BuildCountdown(ui);
}
