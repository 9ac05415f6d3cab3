/*
 * Chooses the language, loads its texts into the TD singleton and derives the language and
 * currency codes. The first Ins call runs Init, which takes the stored language or else the
 * device's and passes it to ResetLanguage. That runs the table's loader, whose texts arrive
 * through SetTexts, and finishes with LC_Init, which also sets the prices.
 */
#include "game/texts/TD.h"

#include <algorithm>
#include <array>

#include "game/texts/TD_Tables.h"
#include "game/ui/UI_Controller.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

constexpr std::string_view kLanguageKey = "GAME_LANGUAGE";
constexpr std::string_view kSupportMailMark = "{SUPPORT_MAIL}";
constexpr int kDecorationsPerPlace = 7;

// Turns each table type into a plain function for the list below. A temporary is enough, as the
// texts end up in TD and not in the table.
template <class Table>
void Load() {
    Table().Init();
}

struct Language {
    std::string_view name;
    std::string_view tag;
    void (*load)();
    // False for a language that the player can choose but that the device's setting does not bring
    // up by itself.
    bool follows_device = true;
};

// In the order of TD::LANGUAGE_TYPE.
constexpr std::array<Language, TD::kLanguageCount> kLanguages{{
    {"ENG", "en", Load<TD_ENG>},
    {"KOR", "ko", Load<TD_KOR>},
    {"JPN", "ja", Load<TD_JPN>},
    {"CHN", "zh-Hans", Load<TD_CHN>},
    {"TWN", "zh-Hant", Load<TD_TWN>},
    {"GER", "de", Load<TD_GER>},
    {"ITA", "it", Load<TD_ITA>},
    {"FRA", "fr", Load<TD_FRA>},
    {"RUS", "ru", Load<TD_RUS>},
    {.name = "POL", .tag = "pl", .load = Load<TD_POL>, .follows_device = false},
    {"POR", "pt", Load<TD_POR>},
    {"SPA", "es", Load<TD_SPA>},
    {"IDN", "id", Load<TD_IDN>},
    {.name = "MYS", .tag = "ms", .load = Load<TD_MYS>, .follows_device = false},
    {"THA", "th", Load<TD_THA>},
    {"VNM", "vi", Load<TD_VNM>},
}};

bool HasTable(TD::LANGUAGE_TYPE language) { return language >= TD::ENG && language <= TD::VNM; }

// Keeps the index within kLanguages: NONE (-1) and NOT_INIT (99) both become 0, English.
int CodeOf(TD::LANGUAGE_TYPE language) { return static_cast<int>(HasTable(language) ? language : TD::ENG); }

}  // namespace

TD* TD::Ins() {
    if (TD* cached = Singleton<TD>::Registered()) return cached;
    TD* texts = Singleton<TD>::FindOrCreate("TD");
    // Runs only after the object exists, because the tables write to TD::Ins() while they load.
    texts->Init();
    return texts;
}

void TD::Init() {
    const auto stored = static_cast<LANGUAGE_TYPE>(Prefs::GetInt(kLanguageKey, static_cast<int>(NONE)));
    ResetLanguage(stored == NONE ? GetLanguageType() : stored, true);
}

TD::LANGUAGE_TYPE TD::GetLanguageType() {
    // The tag has to match exactly. "ko" is found at position 1, which is KOR, so the list must
    // keep the order of the enum.
    const auto found = std::ranges::find(kLanguages, Application::Language(), &Language::tag);
    if (found == kLanguages.end() || !found->follows_device) return ENG;
    return static_cast<LANGUAGE_TYPE>(found - kLanguages.begin());
}

std::string TD::LanguageName(LANGUAGE_TYPE language) {
    if (HasTable(language)) return std::string(kLanguages[CodeOf(language)].name);
    if (language == NONE) return "NONE";
    if (language == NOT_INIT) return "NOT_INIT";
    return std::to_string(static_cast<int>(language));
}

void TD::ResetLanguage(LANGUAGE_TYPE languageTYPE, bool IS_FIRST_INIT) {
    LANGUAGE = languageTYPE;
    // The first use loads without comparing, since a stored 99 equals the mark for "nothing loaded".
    if (IS_FIRST_INIT || LANGUAGE != languageType) {
        languageType = LANGUAGE;
        const Language& language = kLanguages[CodeOf(LANGUAGE)];
        language.load();
        LabelWidget::SetLanguage(std::string(language.tag));
        // The first load stores its choice too, so a language taken from the device stays in later
        // runs even if the device's language changes.
        Prefs::SetInt(kLanguageKey, static_cast<int>(LANGUAGE));
        if (!IS_FIRST_INIT) UI_Controller::Ins()->InitStyleMenu();
    }
    LC_Init();
}

// Korean gives language code 1 and currency 1; Japanese gives 2 and 0.
int TD::LC_Init() {
    LANGUAGE_CODE = CodeOf(LANGUAGE);
    CURRENCY_CODE = LANGUAGE == KOR ? 1 : 0;
    InitPrice(CURRENCY_CODE);
    return LANGUAGE_CODE;
}

// The names lie in one row, seven to a place: place 2, step 3 is 2 * 7 + 3 = 17. A step above 6
// would run into the next place.
const std::string& TD::PlaceUpgradeName(int place, int step) const {
    return DecorationName(place * kDecorationsPerPlace + step);
}

// Texts and fields are paired by position alone, so a table must follow the order of AllTexts()
// and be as long.
void TD::SetTexts(std::span<const char* const> texts) {
    const char* const* next = texts.data();
    for (std::string* field : AllTexts()) {
        *field = *next++;
        if (const size_t mark = field->find(kSupportMailMark); mark != field->npos) {
            field->replace(mark, kSupportMailMark.size(), Config::Text("links.support_mail"));
        }
    }
}
