#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Bake.h"
#include "bake/texts/TextRules.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string SourceOf(const std::string& code) {
    return ReadFile(fs::path(BRAKKO_CONTENT_DIR) / "texts" / (code + ".txt"));
}

// The language's real file with the line of `key` exchanged for `line`.
std::string Edited(const std::string& code, const std::string& key, const std::string& line) {
    std::string source = SourceOf(code);
    const size_t start = source.find("\n" + key + " = ") + 1;
    return source.replace(start, source.find('\n', start) - start, line);
}

void Check(const std::string& code, const std::string& source) {
    static const TextTable english("ENG.txt", SourceOf("ENG"));
    CheckTexts(TextTable(code + ".txt", source), *std::ranges::find(kLanguages, code, &Language::code), english,
               BRAKKO_CONTENT_DIR);
}

TEST(Texts, ReadsBreaksQuotedBlanksAndLists) {
    const TextTable table("t.txt", "# note\r\n\nA = one\\ntwo = #2\r\nB = \" padded \"\nC = x | \"y \" | z");
    EXPECT_EQ(table.Text("A"), "one\ntwo = #2");
    EXPECT_EQ(table.Text("B"), " padded ");
    EXPECT_THAT(table.Find("C")->texts, ElementsAre("x", "y ", "z"));
}

TEST(Texts, AMalformedFileIsReportedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"A = a\nno equals sign", "t.txt:2: expected KEY = text"},
        {"A = a\n\nA = b", "t.txt:3: A is repeated"},
        {"A =", "t.txt:1: A is empty"},
        {"A = a | \" \" | c", "t.txt:1: A is empty"},
        {"A = tab\\t", "t.txt:1: a backslash"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { TextTable("t.txt", mistake.first); }, ThrowsMessage<Error>(HasSubstr(mistake.second)));
    }
}

TEST(Texts, ATableMustHoldExactlyTheEnglishKeys) {
    EXPECT_THAT([] { Check("KOR", Edited("KOR", "BACK", "")); }, ThrowsMessage<Error>(HasSubstr("BACK is missing")));
    EXPECT_THAT([] { Check("KOR", SourceOf("KOR") + "FORTH = x"); },
                ThrowsMessage<Error>(HasSubstr("FORTH is unknown")));
}

TEST(Texts, EachRuleRefusesATextThatBreaksIt) {
    struct Mistake {
        std::string code, key, text, complaint;
    };
    const Mistake mistakes[] = {
        {"KOR", "NOTIFICATION_MESSAGE_DAY", "a | b", "must hold 3"},
        {"KOR", "DAY_ENG", "일", "must be \"DAY\""},
        {"VNM", "SHOP_DIAMOND_1000", "1,200 viên", "must be \"1.200 viên\""},
        {"JPN", "CHAMPS_COIN_100", "100", "must be \"100個\""},
        {"THA", "SHOP_COIN_X2_TEXT", "1. 1,000\\n2. b\\n3. c", "must state the coins as \" 1000\""},
        {"RUS", "SHOP_COIN_X4_TEXT", "1. 2000\\n2. b\\n3. c", "must state the coins as \"+2000\""},
        {"ENG", "SHOP_COIN_X8_TEXT", "1. 4,000\\n2. b", "must be three lines"},
        {"ENG", "SHOP_COIN_X8_TEXT", "1. 4,000\\n2. Times 3.\\n3. c", "is cut at its first"},
        {"ENG", "SHOP_TRAINER_TEXT", "1. a\\n2. 400 diamonds\\n3. 200 coins", "must state the coins as 300"},
        {"JPN", "SHOP_TRAINER_TEXT", "1. a\\n2. コイン300個\\n3. ダイヤ400個", "must state the diamonds as 400"},
        {"KOR", "SHOP_TRAINER_TEXT", "1. a\\n2. 다이아 400개 코인 300개", "must be three lines"},
        {"ENG", "SHOP_TRAINER_TEXT", "1. Times 2.\\n2. 400\\n3. 300", "is cut at its first"},
        {"CHN", "STYLE_BUY_NEED_COIN", "[55ff55]金币:", "must end with \"：\""},
        {"JPN", "RECOMMENDATION_INFORMATION_1", "●（紹介）最大:", "must leave a \"（\" open"},
        {"ENG", "SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_1", "\"Attempts: \"",
         "to _3 must not start or end with a blank"},
        {"ENG", "STYLE_BUY_NEED_COIN", "\"[55ff55]Need[ffffff] : \"", "must stay green"},
        {"ENG", "MANUAL_ATTENDANCE_OPEN", "[55ff55]a[ffffff] [55ff55]b", "leaves a colour run open"},
        {"ENG", "MANUAL_ATTENDANCE_OPEN", "[55ff55]a [55ff55]b[ffffff]", "must close each colour run"},
        {"TWN", "MANUAL_ANOTHER_MODE", "[55ff55]a[ffffff]", "must have 0 green"},
        {"RUS", "SHOP", "[B]МАГАЗИН", "may not use [B]"},
        {"THA", "MANUAL_COMBO_KEEP", "● a", "must start with \"◎ \""},
        {"CHN", "MANUAL_DIE_MOVE", "● a", "must have no bullet"},
        {"KOR", "SHOP_GACHA_NEED_MORE_COIN", "2000코인", "must state the number 200"},
        {"JPN", "GOTO_CAFE", "Brakkoページ", "must write the game's name"},
        {"KOR", "MESSAGE_SERVER_DB_CONNECTION_FAIL", "a", "must hold {SUPPORT_MAIL}"},
        {"RUS", "NAME_HIT_003", "Искры", "has the same name as NAME_HIT_002"},
        {"RUS", "NAME_PLACE_016", "Арена", "must be \"장소016\""},
    };
    for (const Mistake& mistake : mistakes) {
        const std::string source = Edited(mistake.code, mistake.key, mistake.key + " = " + mistake.text);
        EXPECT_THAT([&] { Check(mistake.code, source); },
                    ThrowsMessage<Error>(HasSubstr(mistake.key + " " + mistake.complaint)));
    }
}

TEST(Texts, NewWordingRewritesOnlyTheTables) {
    const fs::path root = fs::temp_directory_path() / ("brakko-texts-" + std::to_string(getpid()));
    fs::create_directories(root);
    fs::copy(fs::path(BRAKKO_CONTENT_DIR) / "texts", root / "texts");
    fs::copy(fs::path(BRAKKO_CONTENT_DIR) / "art", root / "art", fs::copy_options::recursive);
    const Job job{.content = root, .out = root / "out"};
    BakeTexts(job);
    const fs::path header = job.out / "texts/TextFields.h";
    const auto long_ago = fs::last_write_time(header) - std::chrono::hours(1);
    fs::last_write_time(header, long_ago);

    WriteIfChanged(root / "texts/ENG.txt", Edited("ENG", "BACK", R"(BACK = Go "back"??!\nNow)"));
    BakeTexts(job);

    EXPECT_EQ(fs::last_write_time(header), long_ago);
    EXPECT_THAT(ReadFile(job.out / "texts/TextTables.cpp"), HasSubstr(R"("Go \"back\"\?\?!\nNow",)"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace bake
