/*
 * Checks the text commands that drive the game: how a line is split into words, how typed
 * preferences survive into another run, and what a refused command answers. Commands go through
 * RunCommand, whose JSON answer carries "ok" with a value or an error text.
 */
#include "drive/Commands.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Driver, SplitsLinesAsAShellDoes) {
    // Inside double quotes a backslash escapes the quote but stays in front of n; an empty pair of
    // quotes is a word of its own, and g"h i"j joins into one.
    EXPECT_THAT(SplitWords(R"(  set 'a "b' "c \"d\n" e\ f ''  g"h i"j)"),
                ElementsAre("set", "a \"b", "c \"d\\n", "e f", "", "gh ij"));
    EXPECT_THROW(SplitWords("tap 'open"), DriverError);
}

TEST(Driver, AnswersPreferencesInTheirOwnTypesOnTheNextRun) {
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, and 1e-300 would become
    // 0 in a float.
    const std::pair<std::string, std::string> kValues[] = {
        {"int -7", "-7"},      {"long 9007199254740993", "9007199254740993"},
        {"float 0.1", "0.1"},  {"double 1e-300", "1e-300"},
        {"bool true", "true"}, {"string '권투 \"x\"'", R"("권투 \"x\"")"},
    };
    TempFolder data;
    // A separate process writes the values, so the second driver can have them only from the data
    // folder.
    RunInChild([&] {
        Driver first({.data = data.Path()});
        // The first three letters of the type serve as the key, giving "set int int -7" and "set
        // lon long 9007199254740993"; the six keys are distinct.
        for (const auto& [given, json] : kValues) RunCommand(first, "set " + given.substr(0, 3) + ' ' + given);
    });
    Driver second({.data = data.Path()});
    for (const auto& [given, json] : kValues) {
        EXPECT_EQ(RunCommand(second, "get " + given.substr(0, 3)).ToString(), R"({"ok":true,"value":)" + json + '}');
    }
    EXPECT_EQ(RunCommand(second, "get absent").ToString(), R"({"ok":true,"value":null})");
}

TEST(Driver, NamesTheMistakeInACommand) {
    const std::pair<const char*, const char*> kMistakes[] = {
        {"jump", "jump"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "soon"},
        {"frames -1", "negative"},
        {"set A int 3000000000", "3000000000"},
        {"set A list 1", "list"},
        {"key Space", "Space"},
        {"key Left sideways", "sideways"},
        {"service network slow", "slow"},
        {"tap no.such", "no.such"},
        {"shot /no/such/folder.png", "folder.png"},
    };
    // One game takes all the mistakes in turn, so a refused command must leave it able to answer
    // the next.
    Game game;
    for (const auto& [line, named] : kMistakes) {
        const Json answer = RunCommand(game, line);
        EXPECT_FALSE(answer["ok"].AsBool()) << line;
        EXPECT_THAT(answer["error"].AsText(), HasSubstr(named));
    }
    EXPECT_TRUE(RunCommand(game, "quit")["exited"].AsBool());
    EXPECT_FALSE(RunCommand(game, "frames 1")["ok"].AsBool());
}
