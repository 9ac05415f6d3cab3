/*
 * Checks how a language is chosen, loaded and shown, from the device's locale down to labels and
 * price strings. TD holds this state in statics and one shared instance, and GAME_LANGUAGE keeps
 * the choice in the preferences. A test therefore sets the locale or the preference first, then
 * loads through TD::Ins() or ResetLanguage, and reads texts or widgets last.
 */
#include "game/collection/UI_Dummy_Aura.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/texts/TD.h"
#include "game/ui/Shorthand.h"
#include "platform/Config.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;

// -1 stands for a missing key, the same mark that FirstUse::stored_before uses.
int StoredLanguage() { return Prefs::GetInt("GAME_LANGUAGE", -1); }

TEST(Texts, DeviceLanguagesMapToTheirTables) {
    // The region counts for Chinese, where a bare "zh" falls back to English, but not for German,
    // where de_AT still finds GER. Polish and Malay devices get English too, although
    // ResetLanguage can load POL and MYS.
    const std::pair<const char*, const char*> rows[] = {
        {"en_GB", "ENG"}, {"ko_KR", "KOR"}, {"ja_JP", "JPN"}, {"zh_CN", "CHN"}, {"zh_TW", "TWN"}, {"de_AT", "GER"},
        {"it_IT", "ITA"}, {"fr_CA", "FRA"}, {"ru_RU", "RUS"}, {"pt_BR", "POR"}, {"es_MX", "SPA"}, {"id_ID", "IDN"},
        {"th_TH", "THA"}, {"vi_VN", "VNM"}, {"pl_PL", "ENG"}, {"ms_MY", "ENG"}, {"fi_FI", "ENG"}, {"zh", "ENG"},
    };
    for (const auto& [locale, name] : rows) {
        Application::Device().locale = locale;
        EXPECT_EQ(TD::LanguageName(TD::GetLanguageType()), name) << locale;
    }
}

// One start of the game: stored_before is the preference found, with -1 for none. Afterwards
// language is expected in both TD::LANGUAGE and the preference, while code is the table really in
// use.
struct FirstUse {
    const char* name;
    int stored_before;
    int language;
    int code;
    const char* cancel;
    const char* price;
};

class TextsFirstUse : public testing::TestWithParam<FirstUse> {};

TEST_P(TextsFirstUse, OnAKoreanDevice) {
    const FirstUse& row = GetParam();
    Game game({.driver = {.locale = "ko_KR"}});
    // Must come before TD::Ins() below, which settles the language from this preference and asks
    // the device only if there is none.
    if (row.stored_before != -1) Prefs::SetInt("GAME_LANGUAGE", row.stored_before);

    EXPECT_EQ(TD::Ins()->POPUP_CANCEL, row.cancel);
    EXPECT_EQ(static_cast<int>(TD::LANGUAGE), row.language);
    EXPECT_EQ(StoredLanguage(), row.language);
    EXPECT_EQ(TD::LANGUAGE_CODE, row.code);
    EXPECT_EQ(TD::GetPriceString(100), row.price);
}

// A number without a table, 20 or 99, stays as stored, but LANGUAGE_CODE drops to 0 and brings
// English words and dollar prices. Russian wins over the Korean device because it was stored.
INSTANTIATE_TEST_SUITE_P(Stored, TextsFirstUse,
                         testing::Values(FirstUse{"Nothing", -1, 1, 1, "취소", "110,000원"},
                                         FirstUse{"Russian", 8, 8, 8, "Отмена", "$ 99.99"},
                                         FirstUse{"NoSuchLanguage", 20, 20, 0, "Cancel", "$ 99.99"},
                                         FirstUse{"TheNotLoadedMark", 99, 99, 0, "Cancel", "$ 99.99"}),
                         [](const auto& row) { return row.param.name; });

TEST(Texts, EveryTableFillsEveryTextAndLeavesNothingBehind) {
    Game game;
    // Set before the tables load, since the address becomes the end of a message in each of them.
    Config::Set("links.support_mail", std::string("help@ring.example"));
    TD& td = *TD::Ins();
    for (int code = 0; code < TD::kLanguageCount; ++code) {
        // Without this, a text that one table forgets would still hold the previous language's
        // words and pass.
        for (std::string* text : td.AllTexts()) text->clear();
        td.ResetLanguage(static_cast<TD::LANGUAGE_TYPE>(code), true);
        EXPECT_EQ(std::ranges::count_if(td.AllTexts(), &std::string::empty), 0) << code;
        EXPECT_THAT(td.MESSAGE_SERVER_CONNECTION_FAIL, EndsWith("help@ring.example")) << code;
    }
}

TEST(Texts, ASwitchRewritesTheMenusTheCollectionAndThePrices) {
    struct Switch {
        TD::LANGUAGE_TYPE language;
        const char *price, *aura_price;
    };
    Game game = AtMainMenu();
    TD& td = *TD::Ins();
    // The second switch starts from widgets already written in Korean. The prices are tiers 5 and
    // 1: 5 x 1,100 won is 5,500 won, or $ 4.99.
    for (const auto& [language, price, aura_price] :
         {Switch{TD::KOR, "5,500원", "1,100원"}, Switch{TD::POL, "$ 4.99", "$ 0.99"}}) {
        SCOPED_TRACE(TD::LanguageName(language));
        td.ResetLanguage(language, false);
        game.Click("tab.play");
        game.Wait(1);
        EXPECT_THAT(game.Texts(), IsSupersetOf({td.MAIN_BUTTON_PLAYER, td.MAIN_BUTTON_STYLE, td.MAIN_BUTTON_PLAY,
                                                td.MAIN_BUTTON_SHOP, td.START_PLAY, td.CHAMPS}));
        game.Click("tab.collection");
        game.Wait(1);
        EXPECT_THAT(game.Texts(), Contains(td.CharacterName(0)));
        EXPECT_EQ(Ui().arUI_DummyAura.back()->Label_Dummy_Price->Text(), aura_price);
        game.Click("tab.shop");
        game.Wait(1);
        EXPECT_EQ(UI_MenuShop::Ins()->Label_Text_Diamond_Price_500->Text(), price);
    }
}

TEST(Texts, TheLastAttendanceDayIsNamedInCapitalsBeforeItsNumber) {
    // Capitals must work beyond ASCII, as in Ń, À and the Cyrillic word.
    const std::pair<TD::LANGUAGE_TYPE, const char*> rows[] = {
        {TD::ENG, "D7"},    {TD::KOR, "DAY7"},   {TD::JPN, "日7"}, {TD::CHN, "天7"},
        {TD::TWN, "日7"},   {TD::GER, "TAG7"},   {TD::ITA, "G7"},  {TD::FRA, "J7"},
        {TD::RUS, "ДЕНЬ7"}, {TD::POL, "DZIEŃ7"}, {TD::POR, "D7"},  {TD::SPA, "D7"},
        {TD::IDN, "H7"},    {TD::MYS, "H7"},     {TD::THA, "วัน7"}, {TD::VNM, "NGÀY7"},
    };
    Game game = AtMainMenu();
    for (const auto& [language, label] : rows) {
        TD::Ins()->ResetLanguage(language, false);
        UI_EventTimeBox& box = *Ui().UI_TIME_EVENT_BOX;
        box.ShowAttendancePanel();
        game.Frames(2);
        EXPECT_EQ(box.uiAttendance->Label_Day_7->PlainText(), label) << TD::LanguageName(language);
    }
}

TEST(Texts, NumberedNamesCountFromZero) {
    Game game;
    const TD& td = *TD::Ins();
    // Comparing addresses proves that the accessor returns the member itself. Indexes start at 0
    // and names at 1, so place 10 with upgrade 5 is 011_UPGRADE_06.
    EXPECT_EQ(&td.CharacterName(0), &td.NAME_CHARACTER_001);
    EXPECT_EQ(&td.SandbagName(41), &td.NAME_SANDBAG_042);
    EXPECT_EQ(&td.PlaceName(14), &td.NAME_PLACE_015);
    EXPECT_EQ(&td.PlaceUpgradeName(10, 5), &td.NAME_PLACE_011_UPGRADE_06);
    EXPECT_EQ(td.HitName(49), "히트050");
}

TEST(Prices, TiersAndWonAmountsNameTheSameText) {
    // Has to be asked before InitPrice(0), after which 3300 would read $ 2.99.
    EXPECT_EQ(TD::GetPriceString(3300), "3,300원") << "won until a language is loaded";
    TD::InitPrice(0);
    for (const int tier : {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 90, 100}) {
        EXPECT_EQ(TD::GetPriceString(tier), "$ " + std::to_string(tier - 1) + ".99");
        // For example, 20 and 20 x 1,100 = 22000 both give $ 19.99.
        EXPECT_EQ(TD::GetPriceString(tier * 1100), TD::GetPriceString(tier));
    }
    // 9900 is 9 x 1,100 but has a price of its own, not $ 8.99.
    EXPECT_EQ(TD::GetPriceString(9900), "$ 8.49");
    // An amount without a price gives the word "null", not an empty text: tier 6 has none, and so
    // neither has 6600.
    for (const int other : {0, 6, 1000, 6600, -1}) EXPECT_EQ(TD::GetPriceString(other), "null") << other;
}

TEST(Prices, DiscountsKeepTheirVisibleBrackets) {
    EXPECT_EQ(TD::GetDiscountRate(0), "-0%");
    // The outer brackets are colour tags, while the middle pair belongs to the visible text.
    EXPECT_EQ(TD::GetDiscountRate_Color(75), "[55ff55][-75%][ffffff]");
}

}  // namespace
