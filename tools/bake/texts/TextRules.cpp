/*
 * Holds one language's texts against the English ones and against the figures and style settings
 * in its Language record, and throws at the first mismatch. Checker::Run goes from whole-table
 * checks to named keys and last to each text of each entry; it ends early because Require hands a
 * broken rule to TextTable::Fail, which does not return. The order matters: CheckKeys proves that
 * both tables hold the same keys with the same number of texts, so the later checks can look an
 * entry's key up in English. The tables are read and not changed.
 */
#include "bake/texts/TextRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>

#include "bake/texts/ItemNames.h"
#include "bake/texts/Strings.h"
#include "game/services/Grants.h"

namespace bake {
namespace {

constexpr std::string_view kGreen = "[55ff55]";
constexpr std::string_view kWhite = "[ffffff]";
constexpr std::string_view kYellow = "[ffff55]";
constexpr std::string_view kSupportMail = "{SUPPORT_MAIL}";
constexpr std::string_view kProductName = "Brakko";

struct Amount {
    std::string_view key;
    int value;
};

// Some keys carry a number other than the amount that the purchase grants.
constexpr Amount kDiamondPackTexts[] = {{"SHOP_DIAMOND_500", kDiamondPacks.first},
                                        {"SHOP_DIAMOND_1000", kDiamondPacks.second},
                                        {"SHOP_DIAMOND_4000", kDiamondPacks.third},
                                        {"SHOP_DIAMOND_20000", kDiamondPacks.fourth}};
constexpr Amount kChampsCoinPacks[] = {{"CHAMPS_COIN_AD", 3}, {"CHAMPS_COIN_100", 100}, {"CHAMPS_COIN_300", 300}};
constexpr Amount kCoinCards[] = {{"SHOP_COIN_X2_TEXT", kCoinCardCoins.double_card},
                                 {"SHOP_COIN_X4_TEXT", kCoinCardCoins.quadruple_card},
                                 {"SHOP_COIN_X8_TEXT", kCoinCardCoins.octuple_card}};
constexpr std::string_view kTrainerCard = "SHOP_TRAINER_TEXT";

// Both must end with the price colon (CheckOpenEnds) and leave their green run open
// (CheckColourRuns), so a key added here takes on both rules.
constexpr std::string_view kPriceLabels[] = {"STYLE_BUY_NEED_COIN", "STYLE_BUY_NEED_DIAMOND"};
constexpr std::string_view kReconnectPieces[] = {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_1",
                                                 "SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_2",
                                                 "SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_3"};

// Puts in a single separator, so it suits amounts from 0 to 999999: 20000 with "," splits into 20
// and 000 and gives "20,000". The padding to three digits keeps 4005 from turning into "4,5".
std::string Grouped(int amount, std::string_view separator) {
    return amount < 1000 ? std::to_string(amount) : fmt::format("{}{}{:03}", amount / 1000, separator, amount % 1000);
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

// Ignores case and matches tags such as [b] or [/sub] so that CheckColourRuns gets to see and
// refuse them; it compares exactly, so even [55FF55] does not pass as green.
const std::regex& MarkupPattern() {
    static const std::regex pattern(R"(\[([0-9a-f]{6}|/?(b|s|sub))\])", std::regex::icase);
    return pattern;
}

// Single digits are left out, as a language may well spell them.
std::vector<std::string> NumbersIn(const std::string& text) {
    static const std::regex group_mark(R"((\d)[,. ](\d{3}))");
    static const std::regex number(R"(\d{2,})");
    // Markup goes first, since the digits in [55ff55] would count as numbers. Then a mark between
    // a digit and three more is dropped, so that "20,000", "20.000" and "20 000" all yield 20000.
    return Matches(std::regex_replace(std::regex_replace(text, MarkupPattern(), ""), group_mark, "$1$2"), number);
}

// The bullets with a blank are tried before the bare one, so "● a" gives "● " and "●a" gives "●";
// CheckBullet thus notices a missing blank.
std::string_view BulletOf(std::string_view text) {
    for (const std::string_view bullet : {"● ", "◎ ", "◆ ", "●"}) {
        if (text.starts_with(bullet)) return bullet;
    }
    return "";
}

class Checker {
public:
    Checker(const TextTable& table, const Language& language, const TextTable& english,
            const std::filesystem::path& content)
        : table_(table), language_(language), english_(english), content_(content) {}

    void Run() const {
        CheckKeys();
        CheckUnits();
        CheckPacks();
        for (const Amount& card : kCoinCards) CheckCoinCard(card);
        CheckTrainerCard();
        CheckOpenEnds();
        CheckReconnectPieces();
        for (const ItemNames& family : kItemNames) CheckItemNames(family);
        for (const TextEntry& entry : table_.Entries()) CheckEntry(entry);
    }

private:
    // The caller builds `what` even when the rule holds, so whatever it reads has to be valid in
    // both cases. Since Fail throws, code after a call may rely on the condition.
    void Require(bool holds, std::string_view key, std::string_view what) const {
        if (!holds) table_.Fail(key, what);
    }

    void RequireText(std::string_view key, std::string_view text) const {
        Require(table_.Text(key) == text, key, fmt::format("must be \"{}\"", text));
    }

    void RequireEnd(std::string_view key, std::string_view end) const {
        Require(table_.Text(key).ends_with(end), key, fmt::format("must end with \"{}\"", end));
    }

    void CheckKeys() const {
        for (const TextEntry& entry : table_.Entries()) Require(english_.Find(entry.key), entry.key, "is unknown");
        for (const TextEntry& model : english_.Entries()) {
            const TextEntry* entry = table_.Find(model.key);
            // Needs a statement of its own: it throws on a null entry before the next one reads
            // through the pointer.
            Require(entry, model.key, "is missing");
            Require(entry->texts.size() == model.texts.size(), model.key,
                    fmt::format("must hold {} text(s)", model.texts.size()));
        }
    }

    void CheckUnits() const {
        RequireText("DAY", language_.day);
        RequireText("DAY_ENG", language_.day_label.empty() ? language_.day : language_.day_label);
        RequireText("MINUTE", language_.minute);
        RequireText("SECONDS", language_.seconds);
    }

    void CheckPacks() const {
        for (const Amount& pack : kDiamondPackTexts) {
            // `pack` refers into the array, so its address tells the last pack from the others.
            // That one is written without a separator unless the language groups it, say "20000"
            // beside "4,000".
            const bool grouped = language_.groups_largest_pack || &pack != std::end(kDiamondPackTexts) - 1;
            RequireText(pack.key,
                        Grouped(pack.value, grouped ? language_.thousands : "").append(language_.diamond_counter));
        }
        for (const Amount& pack : kChampsCoinPacks) {
            RequireText(pack.key, std::to_string(pack.value).append(language_.coin_counter));
        }
    }

    std::vector<std::string_view> NumberedLines(std::string_view key) const {
        const auto lines = SplitAt(table_.Text(key), "\n");
        Require(
            lines.size() == 3 && lines[0].starts_with("1.") && lines[1].starts_with("2.") && lines[2].starts_with("3."),
            key, "must be three lines numbered 1. 2. 3.");
        return lines;
    }

    void CheckCoinCard(const Amount& card) const {
        const std::string& text = table_.Text(card.key);
        const auto lines = NumberedLines(card.key);
        Require(text.find("3.") == text.size() - lines[2].size(), card.key,
                "is cut at its first \"3.\", which must start the third line");

        const std::string amount = (language_.card_coins_follow_plus ? "+" : " ") +
                                   Grouped(card.value, language_.groups_card_coins ? language_.thousands : "");
        Require(Contains(lines[0], amount), card.key, fmt::format("must state the coins as \"{}\"", amount));
    }

    // The second line is the diamonds and the third the coins; neither reaches a thousand. The paid edition shows
    // only the first.
    void CheckTrainerCard() const {
        const auto lines = NumberedLines(kTrainerCard);
        // The one added is the line break: a first line of 12 characters puts the break at 12 and
        // "2." at 13.
        Require(table_.Text(kTrainerCard).find("2.") == lines[0].size() + 1, kTrainerCard,
                "is cut at its first \"2.\", which must start the second line");
        // Compares whole numbers, so 30 is not found in 300. NumbersIn skips single digits, which
        // rules out the line's own "2." or "3." and also means that an amount below 10 would not
        // be found.
        const auto states = [](std::string_view line, int amount) {
            return std::ranges::count(NumbersIn(std::string(line)), std::to_string(amount)) > 0;
        };
        Require(states(lines[1], kTrainerCardGrant.diamonds), kTrainerCard,
                fmt::format("must state the diamonds as {} on its second line", kTrainerCardGrant.diamonds));
        Require(states(lines[2], kTrainerCardGrant.coins), kTrainerCard,
                fmt::format("must state the coins as {} on its third line", kTrainerCardGrant.coins));
    }

    void CheckOpenEnds() const {
        for (const std::string_view key : kPriceLabels) RequireEnd(key, language_.price_colon);

        constexpr std::string_view kReferralLimit = "RECOMMENDATION_INFORMATION_1";
        RequireEnd(kReferralLimit, language_.limit_colon);
        // What follows the last opening parenthesis decides: "a (b) (c:" splits into "a ", "b) "
        // and "c:", and the last piece closes nothing. A single piece means that the parenthesis
        // does not occur.
        const auto pieces = SplitAt(table_.Text(kReferralLimit), language_.limit_parenthesis);
        Require(pieces.size() > 1 && !Contains(pieces.back(), ")") && !Contains(pieces.back(), "）"), kReferralLimit,
                fmt::format("must leave a \"{}\" open", language_.limit_parenthesis));
    }

    void CheckReconnectPieces() const {
        // One blank at the edge of any piece makes all three count as padded.
        const bool padded = std::ranges::any_of(
            kReconnectPieces, [this](std::string_view key) { return Trimmed(table_.Text(key)) != table_.Text(key); });
        Require(padded == language_.pads_reconnect_pieces, kReconnectPieces[0],
                padded ? "to _3 must not start or end with a blank" : "to _3 must bring their own blanks");
    }

    void CheckItemNames(const ItemNames& family) const {
        // Holds views into `keys` and the table. As a repeated name throws, its size is also the
        // number of keys already passed.
        std::map<std::string_view, std::string_view> key_by_name;
        const std::vector<std::string> keys = KeysOf(family, english_);
        const size_t items = ItemsOf(family, content_);
        for (const std::string& key : keys) {
            // With 20 items and 25 keys, the first 20 names are free as long as they differ, and
            // the last 5 must equal the English ones.
            if (key_by_name.size() >= items) RequireText(key, english_.Text(key));
            const auto [first, is_new] = key_by_name.emplace(table_.Text(key), key);
            Require(is_new, key, fmt::format("has the same name as {}", first->second));
        }
    }

    void CheckEntry(const TextEntry& entry) const {
        // English is asked through Text, which gives the first item, so each item of a list is
        // measured against the first English one.
        for (const std::string& text : entry.texts) {
            CheckColourRuns(entry.key, text);
            CheckBullet(entry.key, text);
            CheckNumbers(entry.key, text);
            CheckProductName(entry.key, text);
            CheckSupportMail(entry.key, text);
        }
    }

    int GreenRunsOf(std::string_view key) const {
        if (key == "TIME_EVENT_BOX_MANUAL") return language_.coin_box_hint_runs;
        if (key == "MANUAL_ANOTHER_MODE") return language_.mode_hint_runs;
        // Splitting at the code yields one piece more than there are codes: two green runs give
        // three pieces.
        return static_cast<int>(SplitAt(english_.Text(key), kGreen).size()) - 1;
    }

    void CheckColourRuns(std::string_view key, const std::string& text) const {
        const std::vector<std::string> codes = Matches(text, MarkupPattern());
        bool open = false;
        for (const std::string& code : codes) {
            Require(code == kGreen || code == kYellow || code == kWhite, key, fmt::format("may not use {}", code));
            // `open` flips at each code, so colour and white have to alternate: green passes while
            // closed, white passes while open, and a yellow right after a green fails.
            Require((code == kWhite) == open, key, fmt::format("must close each colour run with one {}", kWhite));
            open = !open;
        }
        // The price that follows a price label is meant to be green too.
        const bool stays_open = std::ranges::count(kPriceLabels, key) > 0;
        Require(open == stays_open, key, stays_open ? "must stay green to its end" : "leaves a colour run open");
        Require(std::ranges::count(codes, kGreen) == GreenRunsOf(key), key,
                fmt::format("must have {} green run(s)", GreenRunsOf(key)));
    }

    void CheckBullet(std::string_view key, std::string_view text) const {
        const bool bare = key.starts_with("MANUAL_DIE_") && !language_.bullets_death_hints;
        const std::string_view bullet = bare ? "" : BulletOf(english_.Text(key));
        Require(BulletOf(text) == bullet, key,
                bullet.empty() ? "must have no bullet" : fmt::format("must start with \"{}\"", bullet));
    }

    void CheckNumbers(std::string_view key, const std::string& text) const {
        const std::vector<std::string> numbers = NumbersIn(text);
        // Extra numbers in the translation are allowed, and how often one occurs is not compared.
        for (const std::string& number : NumbersIn(english_.Text(key))) {
            Require(std::ranges::count(numbers, number) > 0, key, fmt::format("must state the number {}", number));
        }
    }

    void CheckProductName(std::string_view key, std::string_view text) const {
        if (language_.transcribes_product_name) {
            Require(!Contains(text, kProductName), key, "must write the game's name in the language's own script");
        } else if (key == "APP_NAME") {
            RequireText(key, kProductName);
        }
    }

    void CheckSupportMail(std::string_view key, std::string_view text) const {
        const bool wanted = Contains(english_.Text(key), kSupportMail) ||
                            (key == "MESSAGE_SERVER_DB_CONNECTION_FAIL" && language_.mails_database_failure);
        // Compared both ways: a placeholder that is not wanted is refused just as a missing one
        // is. kSupportMail goes in as an argument, since fmt would take its braces for a field
        // inside the format string.
        Require(Contains(text, kSupportMail) == wanted, key,
                fmt::format("{} hold {}", wanted ? "must" : "may not", kSupportMail));
    }

    const TextTable& table_;
    const Language& language_;
    const TextTable& english_;
    const std::filesystem::path& content_;
};

}  // namespace

void CheckTexts(const TextTable& table, const Language& language, const TextTable& english,
                const std::filesystem::path& content) {
    // The checker keeps references to all four arguments, so it lives no longer than this
    // statement.
    Checker(table, language, english, content).Run();
}

}  // namespace bake
