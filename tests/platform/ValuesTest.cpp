// JSON, preferences and configuration: the values that come from outside.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "drive/TempFolder.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Json.h"
#include "platform/Prefs.h"

namespace {

TEST(Json, ReadsNumbersAndTextsAlikeAndAnythingElseAsZero) {
    // A number too large for an int, such as 3000000000, reads as 0 there while the double keeps
    // it; a text counts as a number only when the whole of it parses, spaces aside, to something
    // finite.
    const struct {
        const char* json;
        int as_int;
        double as_double;
        const char* as_text;
    } kCases[] = {
        {"12", 12, 12, "12"},
        {R"(" -12 ")", -12, -12, " -12 "},
        {R"("1.5")", 0, 1.5, "1.5"},
        {R"("12x")", 0, 0, "12x"},
        {R"("nan")", 0, 0, "nan"},
        {"3000000000", 0, 3e9, "3000000000"},
        {R"("1e999")", 0, 0, "1e999"},
        {"null", 0, 0, ""},
        {"[7]", 0, 0, ""},
    };
    for (const auto& [text, as_int, as_double, as_text] : kCases) {
        const Json json = Json::Parse(text).value();
        EXPECT_EQ(json.AsInt(), as_int) << text;
        EXPECT_EQ(json.AsDouble(), as_double) << text;
        EXPECT_EQ(json.AsText(), as_text);
        // Looking into a missing key, index or last element yields null again, so lookups can be
        // chained without checks.
        EXPECT_TRUE(json["absent"][3].Last().IsNull()) << text;
    }
}

TEST(Json, AReplacedKeyKeepsItsPlace) {
    Json json = Json::Parse(R"({"z": 1, "a": [true, {"q": "\"\n"}]})").value();
    // The stray byte is not valid UTF-8 and comes out as U+FFFD; the expected text leaves the raw
    // literal there because escapes are not read in one.
    json.Add("m", "\xff").Add("z", 0.5f);
    EXPECT_EQ(json.ToString(), R"({"z":0.5,"a":[true,{"q":"\"\n"}],"m":")"
                               "\ufffd\"}");
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The nesting is balanced, so it is refused for its depth alone; c_str() gives the list one
    // element type.
    for (const std::string text : {"", "{", "[1,]", "\"\xff\"", "1 2", deep.c_str()}) EXPECT_FALSE(Json::Parse(text));
}

TEST(Prefs, ANumberReadsAsAnyTypeThatHoldsIt) {
    Prefs::SetInt("small", 7);
    Prefs::SetLong("large", int64_t{1} << 40);
    Prefs::SetString("text", "7");
    EXPECT_EQ(Prefs::GetLong("small"), 7);
    // 1 << 40 does not fit an int, so the given default comes back instead of a truncated value.
    EXPECT_EQ(Prefs::GetInt("large", -1), -1);
    EXPECT_EQ(Prefs::GetInt("text", -1), -1);
    EXPECT_EQ(Prefs::GetString("small", "none"), "none");
}

TEST(Prefs, AFrameIsOneWriteEvenWithASaveInItsMiddle) {
    struct Store : PrefStore {
        bool Write(const PrefChanges& changes) override { return writes.push_back(changes), true; }
        std::vector<PrefChanges> writes;
    };
    Installed<Store> store;
    Prefs::SetInt("COIN", 100);
    Prefs::Save();
    Prefs::SetBool("OWNED", true);
    Prefs::Commit();
    // Storing the value that is already there is no change, so the second Commit has nothing to
    // write.
    Prefs::SetInt("COIN", 100);
    Prefs::Commit();
    EXPECT_THAT(store.writes, testing::ElementsAre(PrefChanges{{"COIN", 100}, {"OWNED", true}}));
}

TEST(Config, AUsersFileChangesValuesAndItsMistakesAreNamed) {
    const TempFolder folder;
    const auto file = [&](const char* text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(folder.Path() / "mine.toml") << text;
        return folder.Path() / "mine.toml";
    };
    // The defaults fix which keys exist and what type each has, and the overrides below are
    // checked against that.
    Config::LoadDefaults(file("[a]\nname = 'x'\ncount = 1\nlist = ['p']"));
    Config::Override(file("a.count = 2"));
    EXPECT_EQ(Config::Int("a.count"), 2);
    EXPECT_EQ(Config::Text("a.name"), "x");

    const std::pair<const char*, const char*> kMistakes[] = {{"a.nmae = 'y'", "a.nmae is unknown"},
                                                             {"a.name = 3", "a.name must be a text"},
                                                             {"a.list = [1]", "a.list"},
                                                             {"\n\nnonsense", "mine.toml:3"}};
    for (const auto& mistake : kMistakes) {
        EXPECT_THAT([&] { Config::Override(file(mistake.first)); },
                    testing::ThrowsMessage<ConfigError>(testing::HasSubstr(mistake.second)));
    }
}

TEST(Application, TakesTheLanguageFromTheLocale) {
    const std::pair<const char*, const char*> kLocales[] = {
        {"ko_KR.UTF-8", "ko"}, {"de", "de"}, {"C.UTF-8", "en"}, {"zh_CN", "zh-Hans"}, {"zh_HK.UTF-8", "zh-Hant"}};
    for (const auto& [locale, language] : kLocales) {
        // The locale changes between the calls, so Language must read it anew; for Chinese the
        // region picks the script.
        Application::Device().locale = locale;
        EXPECT_EQ(Application::Language(), language);
    }
}

}  // namespace
