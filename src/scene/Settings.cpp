/*
 * Builds the settings window and the language panel and stores their widgets in the fields of
 * KeloSetting and UI_Controller. Both windows come from ModalWindow. BuildSettings adds the
 * KeloSetting component first, because the rows, the marker buttons and the footer bind to it,
 * both as a target of presses and as the holder of the labels. A Column lays out one half of the
 * window and remembers where the next row goes, so the order of the Add and NextRow calls is the
 * order on screen.
 */
#include "game/frame/KeloSetting.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

constexpr Vec2 kWindowSize{274, 158};
constexpr Vec2 kRowSize{128, 17};
constexpr float kColumnX = 65;
constexpr float kFirstRowY = 58;
// Rows 17 high leave a gap of 1. Six rows run from 58 down to -32, whose lower edge at -40.5 stays
// clear of the footer's top at -43.5.
constexpr float kRowStep = 18;
constexpr float kSwitchWidth = 36;
constexpr float kWideButtonWidth = 56;

struct Window {
    Node& screen;
    Node& body;
    LabelWidget& title;
};

// The close action is used twice, for Screen and for the corner button, so the first use must not
// move from it.
Window ModalWindow(UI_Controller& ui, const std::string& name, int order, Action close) {
    Node& screen = Layer(ui, name, order, true);
    Screen(screen, order, close);
    Node& body = Dialog(screen, kWindowSize);
    const float top = kWindowSize.y / 2;
    LabelWidget& title = Ribbon(body, {0, top}, 120);
    Button(body, name + ".close", {.at = {kWindowSize.x / 2 - 6, top - 2}, .size = {20, 20}, .icon = "ui_close"},
           close);
    return {screen, body, title};
}

// Fills one half of the window with rows, from the top down.
class Column {
public:
    using Handler = void (KeloSetting::*)();

    struct Option {
        LabelWidget& name;
        ButtonWidget& button;

        void Bind(Handle<LabelWidget>& name_field, Handle<LabelWidget>& caption_field) const {
            name_field = name;
            caption_field = button.label;
        }
        // For rows whose button face the settings keep too, beside the name and the caption.
        void Bind(Handle<LabelWidget>& name_field, Handle<ImageWidget>& face_field,
                  Handle<LabelWidget>& caption_field) const {
            Bind(name_field, caption_field);
            face_field = button.face;
        }
    };

    Column(KeloSetting& settings, Node& body, float x) : settings_(settings), body_(body), next_{x, kFirstRowY} {}

    // Hands out the current place, then steps down by 18. A row can so be filled by hand without
    // Add, as the marker styles are.
    Node& NextRow(const std::string& id) {
        Node& row = Group(body_, id, {.at = next_});
        next_.y -= kRowStep;
        Image(row, "plate", {.sprite = "ui_plate", .size = kRowSize});
        return row;
    }

    Option Add(const std::string& id, std::string_view icon, Action action, float button_width) {
        constexpr float kLeft = -kRowSize.x / 2;
        constexpr float kIconRoom = 19;
        Node& row = NextRow(id);
        Image(row, "icon", {.at = {kLeft + 9, 0}, .sprite = icon});
        // What the icon, the button and a margin of 3 leave over: 128 - 19 - 36 - 3 = 70 for a
        // switch, 50 for a wide button. A switch's name runs from -45 to 25, two short of the
        // button's left edge at 27.
        const Vec2 name_box{kRowSize.x - kIconRoom - button_width - 3, kRowSize.y - 1};
        return {
            Label(row, "settings." + id + "-name",
                  {.at = {kLeft + kIconRoom, 0}, .size = kSmall, .box = name_box, .align = Align::kLeft}),
            Button(row, "settings." + id,
                   {.at = {(kRowSize.x - button_width) / 2 - 1, 0},
                    .size = {button_width, 15},
                    .look = kBlue,
                    .caption = true,
                    .text_size = kSmall},
                   action),
        };
    }

    // Binds the handler to the settings and passes on to the other Add, which takes ready actions
    // for other targets and has no default width.
    Option Add(const std::string& id, std::string_view icon, Handler handler, float button_width = kSwitchWidth) {
        return Add(id, icon, Action(&settings_, handler), button_width);
    }

private:
    KeloSetting& settings_;
    Node& body_;
    Vec2 next_;
};

// The column comes by value: its moving position is used up here, while the settings and the body
// behind its references are shared.
void BuildDeviceOptions(KeloSetting& s, Column column, UI_Controller& ui) {
    column.Add("language", "icon_globe", {&ui, &UI_Controller::Statusbar_Show_Language}, kWideButtonWidth)
        .Bind(s.Label_Option_Language_Name, s.Label_Option_Language_Button);
    // Bind must have run, since the label is reached through the field that it fills.
    s.Label_Option_Language_Name->source = Translated(&TD::OPTION_LANGUAGE);
    ui.Label_Setting_Language_Button = s.Label_Option_Language_Button;

    column.Add("music", "icon_music", &KeloSetting::PressSettingBGM_OnOff)
        .Bind(s.Label_Option_BGM_Name, s.Sprite_Button_BGM_ON, s.Label_Option_BGM_Button);
    column.Add("sound", "icon_sound", &KeloSetting::PressSettingSound_OnOff)
        .Bind(s.Label_Option_SOUND_Name, s.Sprite_Button_SOUND_ON, s.Label_Option_SOUND_Button);
    column.Add("vibration", "icon_vibration", &KeloSetting::PressSettingVibration_OnOff)
        .Bind(s.Label_Option_VIBRATION_Name, s.Sprite_Button_VIBRATION_ON, s.Label_Option_VIBRATION_Button);
    column.Add("vibration-power", "icon_bolt", &KeloSetting::PressSettingVibration_Power)
        .Bind(s.Label_Option_VIBRATION_POWER_Name, s.Sprite_Button_VIBRATION_POWER,
              s.Label_Option_VIBRATION_POWER_Button);
    column.Add("notifications", "icon_bell", &KeloSetting::PressSettingNOTIFICATION_OnOff)
        .Bind(s.Label_Button_NOTIFICATION_Name, s.Sprite_Button_NOTIFICATION_ON, s.Label_Option_NOTIFICATION_Button);
}

void BuildMarkerStyles(KeloSetting& s, Node& row) {
    // Entry n answers for style n. If the count grew past these six, the rest would be null member
    // pointers; if it shrank, the list would not compile.
    constexpr Column::Handler kChoose[KeloConfig::kNextPositionStyles] = {
        &KeloSetting::PressSetting_NextPositionType_01, &KeloSetting::PressSetting_NextPositionType_02,
        &KeloSetting::PressSetting_NextPositionType_03, &KeloSetting::PressSetting_NextPositionType_04,
        &KeloSetting::PressSetting_NextPositionType_05, &KeloSetting::PressSetting_NextPositionType_06,
    };
    for (int style = 0; style < KeloConfig::kNextPositionStyles; ++style) {
        // Icons count from 0 but button names from 1: style 0 has marker_style_0 and
        // settings.marker-1.
        const std::string icon = "marker_style_" + std::to_string(style);
        // 2.5 is the middle of the indices 0 to 5. The buttons stand from -52.5 to 52.5, 21 apart,
        // and with their width of 20 take 125 of the row's 128.
        const ButtonStyle look = {
            .at = {21 * (style - 2.5f), 0}, .size = {20, 17}, .look = "down_menu_ui_02_gauge_bg", .icon = icon};
        s.arSprite_NextPositionType_BG[style] =
            Button(row, "settings.marker-" + std::to_string(style + 1), look, {&s, kChoose[style]}).face;
    }
}

void BuildPlayAndAccountOptions(KeloSetting& s, Column column) {
    column.Add("swap", "icon_swap", &KeloSetting::PressSettingCONTROLLER_SWAP)
        .Bind(s.Label_Option_SETTING_CONTROLLER_SWAP_Name, s.Sprite_Button_SETTING_CONTROLLER_SWAP,
              s.Label_Option_SETTING_CONTROLLER_SWAP_Button);
    column.Add("combo-gauge", "icon_flame", &KeloSetting::PressSettingCOMBO_GAUGE_OnOff)
        .Bind(s.Label_Button_COMBO_GAUGE_Name, s.Sprite_Button_COMBO_GAUGE_ON, s.Label_Option_COMBO_GAUGE_Button);
    column.Add("marker", "icon_target", &KeloSetting::PressSettingNEXT_POSITION_OnOff)
        .Bind(s.Label_Button_NEXT_POSITION_Name, s.Sprite_Button_NEXT_POSITION_ON, s.Label_Option_NEXT_POSITION_Button);
    BuildMarkerStyles(s, column.NextRow("marker-styles"));

    column.Add("cloud-save", "icon_cloud_up", &KeloSetting::SaveGameInCloud, kWideButtonWidth)
        .Bind(s.Label_Option_Cloud_Save_Name, s.Label_Option_Cloud_Save_Button);
    column.Add("account", "icon_door", &KeloSetting::SignOutGameService, kWideButtonWidth)
        .Bind(s.Label_Option_SignOut_Name, s.Label_Option_SignOut_Button);
}

void BuildFooter(KeloSetting& s, Node& body) {
    // Links 63 wide stand 65 apart: positions 0 to 3 give -97.5, -32.5, 32.5 and 97.5. The label
    // is returned because the settings keep that and not the button.
    const auto link = [&](int position, const std::string& id, Column::Handler open) {
        const ButtonStyle style = {
            .at = {65 * (position - 1.5f), -53}, .size = {63, 19}, .look = kDark, .caption = true, .text_size = kSmall};
        return Button(body, id, style, {&s, open}).label;
    };
    s.Label_Send_QnA = link(0, "settings.mail", &KeloSetting::PressSendQnAEmail);
    s.Label_GoTo_Cafe = link(1, "settings.community", &KeloSetting::PressGoToCafe);
    s.Label_Option_TermsOfService = link(2, "settings.terms", &KeloSetting::ShowTermsOfService);
    s.Label_Option_PrivacyPolocy = link(3, "settings.privacy", &KeloSetting::ShowPrivacyPolicy);

    s.Label_Client_Version =
        Label(body, "settings.version", {.at = {0, -68.5f}, .size = kTiny, .box = {180, 0}, .color = kDimText});
    Button(body, "settings.log-left", {.at = {-120, -70}, .size = {24, 12}}, {&s, &KeloSetting::LogLeft});
    Button(body, "settings.log-right", {.at = {120, -70}, .size = {24, 12}}, {&s, &KeloSetting::LogRight});
}

void BuildLanguagePanel(UI_Controller& ui) {
    using Change = void (UI_Controller::*)(ImageWidget&, const std::string&);
    // Indexed by language code, so the order must match TD::LANGUAGE_TYPE, and a new language
    // needs its entry here or its pointer is null.
    constexpr Change kChange[TD::kLanguageCount] = {
        &UI_Controller::Statusbar_Language_Change_ENG, &UI_Controller::Statusbar_Language_Change_KOR,
        &UI_Controller::Statusbar_Language_Change_JPN, &UI_Controller::Statusbar_Language_Change_CHN,
        &UI_Controller::Statusbar_Language_Change_TWN, &UI_Controller::Statusbar_Language_Change_GER,
        &UI_Controller::Statusbar_Language_Change_ITA, &UI_Controller::Statusbar_Language_Change_FRA,
        &UI_Controller::Statusbar_Language_Change_RUS, &UI_Controller::Statusbar_Language_Change_POL,
        &UI_Controller::Statusbar_Language_Change_POR, &UI_Controller::Statusbar_Language_Change_SPA,
        &UI_Controller::Statusbar_Language_Change_IDN, &UI_Controller::Statusbar_Language_Change_MYS,
        &UI_Controller::Statusbar_Language_Change_THA, &UI_Controller::Statusbar_Language_Change_VNM,
    };
    const Window window =
        ModalWindow(ui, "language", kOrderWindows + 10, {&ui, &UI_Controller::Statusbar_Close_Language});
    window.title.source = Translated(&TD::OPTION_LANGUAGE);
    ui.UI_LANGUAGE = window.screen;

    for (int code = 0; code < TD::kLanguageCount; ++code) {
        const std::string name = KeloSetting::LanguageName(code);
        // Four to a row. The integer division comes first and gives the row: code 5 is column 1,
        // row 1, at -32, 13. Sixteen languages fill four rows down to -53; a fifth row would lie
        // at -86, below the window's edge at -79.
        const Vec2 at{64 * (code % 4 - 1.5f), 46.0f - code / 4 * 33};
        ButtonWidget& button = Button(window.body, "language." + TD::LanguageName(static_cast<TD::LANGUAGE_TYPE>(code)),
                                      {.at = at, .size = {61, 29}, .look = kGray, .text = name});
        // Set once the button exists, because the handler passes on its face. The loop's values
        // are captured by copy, for presses come after the loop has ended; ui is captured by
        // reference and must outlive the button.
        button.on_click = {&ui, [&ui, change = kChange[code], face = button.face, name] { (ui.*change)(*face, name); }};
        ui.arLanguageButtons.push_back(button.face);
    }
}

}  // namespace

void BuildSettings(UI_Controller& ui) {
    const Window window = ModalWindow(ui, "settings", kOrderWindows, {&ui, &UI_Controller::Statusbar_Close_Setting});
    ui.UI_SETTING = window.screen;
    auto& settings = window.screen.Add<KeloSetting>();
    settings.Label_Setting_Title = window.title;

    // Columns 128 wide, centred at -65 and 65, leave a gap of 2 between them.
    BuildDeviceOptions(settings, Column(settings, window.body, -kColumnX), ui);
    BuildPlayAndAccountOptions(settings, Column(settings, window.body, kColumnX));
    BuildFooter(settings, window.body);
    BuildLanguagePanel(ui);
}
