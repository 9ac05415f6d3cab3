/*
 * Lists the languages to bake and how each one departs from the common way of writing units,
 * numbers and punctuation. BakeTexts goes through kLanguages in order and takes the first entry as
 * the model for the keys of the others. An entry names only what differs from the defaults in
 * Language. Designated initializers must keep the order of the declarations, so moving a field
 * means reordering the entries that set it.
 */
#pragma once

#include <array>
#include <string_view>

namespace bake {

// How a language writes what the screens join to numbers. The defaults are the most common choice.
struct Language {
    // Names both the text file, as in texts/ENG.txt, and the generated class, as in TD_ENG, so it
    // must be valid in an identifier.
    std::string_view code;
    std::string_view locale;  // as the desktop's menus and metadata name it

    // The views point at string literals, which live as long as the program.
    std::string_view day = "d";
    std::string_view day_label;  // before the 7 of the last attendance day; empty for the same as `day`
    std::string_view minute = "m";
    std::string_view seconds = "s";

    // Empty means no separator at all, as for RUS and POR, while FRA, POL and SPA use a blank.
    std::string_view thousands = ",";
    // This and the next flag are separate from `thousands`: IDN has a separator but turns this one
    // off, and POL, THA and VNM turn off the next.
    bool groups_largest_pack = true;
    bool groups_card_coins = true;
    // Does not depend on a counter: POL sets it and has none.
    bool card_coins_follow_plus = false;
    // Empty for no counter. A blank before the counter belongs to the value, as in " EA"; the
    // Korean and Chinese ones have none.
    std::string_view diamond_counter;
    std::string_view coin_counter;

    // Any blank after the colon is part of the value, as in ": ". The two colons are separate
    // because CHN and TWN use a full-width one for the price only.
    std::string_view price_colon = ":";
    std::string_view limit_colon = ":";
    // Full-width for JPN and CHN, but not for TWN.
    std::string_view limit_parenthesis = "(";
    bool pads_reconnect_pieces = false;

    // The two counts vary separately: KOR has 2 and 0, CHN has 1 and keeps the default 2.
    int coin_box_hint_runs = 0;  // green runs
    int mode_hint_runs = 2;
    bool bullets_death_hints = true;

    // Both flags are set for the same four languages, KOR, JPN, CHN and TWN, yet each has to be
    // set by itself.
    bool transcribes_product_name = false;
    bool mails_database_failure = false;
};

// clang-format off
inline constexpr std::array kLanguages{
    Language{.code = "ENG", .locale = "en", .price_colon = ": ", .limit_colon = ": ", .coin_box_hint_runs = 2},
    Language{.code = "KOR", .locale = "ko", .day = "일", .day_label = "DAY", .minute = "분", .seconds = "초",
             .card_coins_follow_plus = true, .diamond_counter = "개", .coin_counter = "개",
             .price_colon = ": ", .limit_colon = ": ", .pads_reconnect_pieces = true,
             .coin_box_hint_runs = 2, .mode_hint_runs = 0,
             .transcribes_product_name = true, .mails_database_failure = true},
    Language{.code = "JPN", .locale = "ja", .day = "日", .minute = "分", .seconds = "秒",
             .card_coins_follow_plus = true, .diamond_counter = "個", .coin_counter = "個",
             .limit_parenthesis = "（", .coin_box_hint_runs = 2,
             .transcribes_product_name = true, .mails_database_failure = true},
    Language{.code = "CHN", .locale = "zh_CN", .day = "天", .minute = "分", .seconds = "秒",
             .card_coins_follow_plus = true, .diamond_counter = "个", .coin_counter = "个",
             .price_colon = "：", .limit_parenthesis = "（", .pads_reconnect_pieces = true,
             .coin_box_hint_runs = 1, .bullets_death_hints = false,
             .transcribes_product_name = true, .mails_database_failure = true},
    Language{.code = "TWN", .locale = "zh_TW", .day = "日", .minute = "分", .seconds = "秒",
             .card_coins_follow_plus = true, .diamond_counter = "個", .coin_counter = "個",
             .price_colon = "：", .coin_box_hint_runs = 2, .mode_hint_runs = 0,
             .transcribes_product_name = true, .mails_database_failure = true},
    Language{.code = "GER", .locale = "de", .day = "Tag", .minute = "Min.", .seconds = "Sek.", .thousands = "."},
    Language{.code = "ITA", .locale = "it", .day = "g", .thousands = "."},
    Language{.code = "FRA", .locale = "fr", .day = "j", .thousands = " "},
    Language{.code = "RUS", .locale = "ru", .day = "день", .minute = "мин.", .seconds = "сек.",
             .thousands = "", .card_coins_follow_plus = true, .diamond_counter = " EA", .coin_counter = " EA",
             .coin_box_hint_runs = 1},
    Language{.code = "POL", .locale = "pl", .day = "dzień", .minute = "minuta(ty)", .seconds = "sekundy",
             .thousands = " ", .groups_card_coins = false, .card_coins_follow_plus = true,
             .pads_reconnect_pieces = true, .mode_hint_runs = 1},
    Language{.code = "POR", .locale = "pt", .thousands = "", .pads_reconnect_pieces = true, .coin_box_hint_runs = 1},
    Language{.code = "SPA", .locale = "es", .thousands = " ", .pads_reconnect_pieces = true, .coin_box_hint_runs = 1},
    Language{.code = "IDN", .locale = "id", .day = "h", .seconds = "d", .thousands = ".", .groups_largest_pack = false},
    Language{.code = "MYS", .locale = "ms", .day = "h"},
    Language{.code = "THA", .locale = "th", .day = "วัน", .minute = "นาที", .seconds = "วินาที",
             .groups_card_coins = false, .diamond_counter = " หน่วย", .coin_counter = " หน่วย",
             .coin_box_hint_runs = 1},
    Language{.code = "VNM", .locale = "vi", .day = "Ngày", .minute = "Phút", .seconds = "Giây",
             .thousands = ".", .groups_card_coins = false, .card_coins_follow_plus = true,
             .diamond_counter = " viên", .coin_counter = " xu"},
};
// clang-format on

}  // namespace bake
