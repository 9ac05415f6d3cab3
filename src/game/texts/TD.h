#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/Scene.h"
#include "texts/TextFields.h"

// Every text that the player sees, in the current language. TextFields is baked from content/texts/ENG.txt: a
// std::string for each key, and the numbered names by 0-based index:
//     CharacterName(i)  SandbagName(i)  HitName(i)  PlaceName(i)  PlaceUpgradeName(place, step)
class TD : public Component, public TextFields {
public:
    // The numbers are stored, and the names go to the server.
    enum class LANGUAGE_TYPE {
        NONE = -1,
        ENG,
        KOR,
        JPN,
        CHN,
        TWN,
        GER,
        ITA,
        FRA,
        RUS,
        POL,
        POR,
        SPA,
        IDN,
        MYS,
        THA,
        VNM,
        NOT_INIT = 99,
    };
    using enum LANGUAGE_TYPE;

    static constexpr int kLanguageCount = 16;

    // The first use picks the language and loads its texts.
    static TD* Ins();

    static LANGUAGE_TYPE GetLanguageType();                   // of the device, whatever the player chose
    static std::string LanguageName(LANGUAGE_TYPE language);  // "KOR"; the number for a value without a name
    void ResetLanguage(LANGUAGE_TYPE languageTYPE, bool IS_FIRST_INIT);
    static int LC_Init();

    // The decoration that a place gains with grade `step` + 1.
    const std::string& PlaceUpgradeName(int place, int step) const;

    static void InitPrice(int COUNTRY_CODE);
    static std::string GetPriceString(int INDEX);  // of a tier or its won amount; "null" for anything else
    static std::string GetDiscountRate(int RATE);
    static std::string GetDiscountRate_Color(int RATE);

    // For the tables only: one text for each of AllTexts().
    void SetTexts(std::span<const char* const> texts);

    static inline LANGUAGE_TYPE LANGUAGE = KOR;
    // A switch is not announced: screens compare this with the code they last saw.
    static inline int LANGUAGE_CODE = 0;
    static inline int CURRENCY_CODE = 0;  // 1 won, 0 dollars

    static std::string_view PRICE_1, PRICE_2, PRICE_3, PRICE_4, PRICE_5, PRICE_9, PRICE_10, PRICE_20, PRICE_30,
        PRICE_40, PRICE_50, PRICE_90, PRICE_100;

private:
    void Init();

    static inline LANGUAGE_TYPE languageType = NOT_INIT;  // whose table was loaded last
};
