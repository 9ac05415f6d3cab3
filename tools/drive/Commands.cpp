/*
 * Turns one line of script text into calls on a Driver and a JSON answer. RunCommand splits the
 * line into words, has FindCommand look the first one up in kCommands and check the number of
 * arguments against the usage text, and runs the handler, which reads its words by index and may
 * add fields to the answer. Bad input is reported by throwing a DriverError, which RunCommand
 * turns into an answer with "ok" false.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/Prefs.h"

namespace {

using Words = std::vector<std::string>;

// Everything after the command's name, and the answer to add to.
struct Call {
    Driver& driver;
    Words words;
    Json& answer;
};

// The whole word has to be the number: for an int, "1.5" stops at the point and is refused, as are
// an empty word and a value out of range. from_chars takes no leading plus, so one is stepped
// over, and it does read "inf" and "nan", which isfinite turns away.
template <class Number>
Number Parse(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data() + word.starts_with('+'), end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) {
        throw DriverError(fmt::format("\"{}\" is not a number of the kind wanted", word));
    }
    return number;
}

template <class Number>
Number NotNegative(const std::string& word) {
    const auto number = Parse<Number>(word);
    if (number < 0) throw DriverError(word + " is negative");
    return number;
}

template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (const auto found = choices.find(word); found != choices.end()) return found->second;
    std::string names;
    for (const auto& choice : choices) names += ' ' + choice.first;
    throw DriverError(fmt::format("\"{}\" is none of:{}", word, names));
}

Vec2 PointAt(const Words& words, size_t first) { return {Parse<float>(words[first]), Parse<float>(words[first + 1])}; }

// Rounds the edges and takes the size from them, so that rectangles that touch still touch: edges
// at 10.4 and 20.6 give left 10 and width 21 - 10 = 11, where rounding the width of 10.2 would
// give 10.
Json ToJson(Rect rect) {
    const int left = RoundToInt(rect.x), top = RoundToInt(rect.y);
    return Json::Array({left, top, RoundToInt(rect.Right()) - left, RoundToInt(rect.Far()) - top});
}

PrefValue ParsePreference(const std::string& type, const std::string& word) {
    if (type == "int") return Parse<int>(word);
    if (type == "long") return Parse<int64_t>(word);
    if (type == "float") return Parse<float>(word);
    if (type == "double") return Parse<double>(word);
    if (type == "bool") return Choose<bool>(word, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
    if (type == "string") return word;
    throw DriverError(fmt::format("\"{}\" is no type of preference", type));
}

void Set(const Call& call) {
    // The value is parsed first, so a bad one throws before any preference changes.
    Prefs::Set(call.words[0], ParsePreference(call.words[1], call.words[2]));
    Prefs::Commit();
}

void Get(const Call& call) {
    const PrefValue* value = Prefs::Find(call.words[0]);
    // A key that is not set still gets a "value" field, holding a default Json.
    call.answer.Add("value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json());
}

// `flag` picks the bool member that goes out under `flag_name`, so labels and buttons can share
// this code.
template <class Seen>
Json Describe(const std::vector<Seen>& all, const char* flag_name, bool Seen::*flag) {
    Json list = Json::Array();
    for (const Seen& seen : all) {
        list.Append(Json::Object(
            {{"name", seen.name}, {"text", seen.text}, {"rect", ToJson(seen.rect)}, {flag_name, seen.*flag}}));
    }
    return list;
}

void Screen(const Call& call) {
    call.answer.Add("labels", Describe(call.driver.Labels(), "clipped", &SeenLabel::clipped));
    call.answer.Add("buttons", Describe(call.driver.Buttons(), "reachable", &SeenButton::reachable));
}

void PressKey(const Call& call) {
    const Key key = Choose<Key>(call.words[0], {{"Left", Key::kLeft},
                                                {"Right", Key::kRight},
                                                {"Up", Key::kUp},
                                                {"Down", Key::kDown},
                                                {"Z", Key::kZ},
                                                {"X", Key::kX},
                                                {"Enter", Key::kEnter},
                                                {"Escape", Key::kEscape},
                                                {"Backspace", Key::kBackspace}});
    // Without a second word the key goes down and up again; with "down" it is left held for the
    // commands that follow.
    if (call.words.size() == 1) return call.driver.Press(key);
    Choose<bool>(call.words[1], {{"down", true}, {"up", false}}) ? call.driver.KeyDown(key) : call.driver.KeyUp(key);
}

void Track(const Call& call) {
    const TrackState track = call.driver.Track();
    call.answer.Add("running", track.running).Add("dead", track.dead).Add("type", track.type).Add("mode", track.mode);
    call.answer.Add("slot", track.slot).Add("bag", track.bag).Add("score", track.score).Add("hits", track.hits);
    call.answer.Add("combo", track.combo).Add("passion", track.passion).Add("coins", track.coins);
}

void Focus(const Call& call) { call.driver.SetFocus(Choose<bool>(call.words[0], {{"on", true}, {"off", false}})); }

struct Command {
    // The name, then a word for each argument; one in brackets may be left out.
    std::string_view usage;
    void (*run)(const Call& call);
    // RunCommand refuses a command without this once the game has ended.
    bool works_after_exit = false;
};

// FindCommand counts the words of a usage, so a choice like on|off must stay free of blanks, and
// just the last argument may be in brackets.
constexpr Command kCommands[] = {
    {"set KEY int|long|float|double|bool|string VALUE", Set},
    {"get KEY", Get, true},
    {"wait SECONDS", [](const Call& c) { c.driver.Wait(NotNegative<double>(c.words[0])); }},
    {"frames N", [](const Call& c) { c.driver.Frames(NotNegative<int>(c.words[0])); }},
    {"screen", Screen},
    {"tap NAME_OR_TEXT", [](const Call& c) { c.driver.Tap(c.words[0]); }},
    {"tap-at X Y", [](const Call& c) { c.driver.TapAt(PointAt(c.words, 0)); }},
    {"drag X1 Y1 X2 Y2", [](const Call& c) { c.driver.Drag(PointAt(c.words, 0), PointAt(c.words, 2)); }},
    {"key NAME [down|up]", PressKey},
    {"type TEXT", [](const Call& c) { c.driver.Type(c.words[0]); }},
    {"track", Track},
    {"events", [](const Call& c) { c.answer.Add("events", Json::Array(c.driver.Events())); }, true},
    {"shot FILE", [](const Call& c) { c.driver.Shot(c.words[0]); }},
    {"clock SECONDS", [](const Call& c) { c.driver.ShiftClock(Parse<double>(c.words[0])); }},
    {"server-clock SECONDS", [](const Call& c) { c.driver.ShiftServerClock(Parse<double>(c.words[0])); }},
    {"service NAME STATE", [](const Call& c) { c.driver.SetService(c.words[0], c.words[1]); }},
    {"focus on|off", Focus},
    {"quit", [](const Call& c) { c.driver.Quit(); }, true},
};

const Command& FindCommand(const Words& words) {
    if (words.empty()) throw DriverError("no command");
    for (const Command& command : kCommands) {
        const Words usage = SplitWords(command.usage);
        if (usage[0] != words[0]) continue;
        // "key NAME [down|up]" has three words with the last one optional, so 3 - 1 = 2 words are
        // enough and 3 are the limit.
        const size_t least = usage.size() - usage.back().starts_with('[');
        if (words.size() < least || words.size() > usage.size())
            throw DriverError(fmt::format("usage: {}", command.usage));
        return command;
    }
    throw DriverError(fmt::format("unknown command \"{}\"", words[0]));
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    Words words;
    bool in_word = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
            in_word = false;
            continue;
        }
        // An opening quote starts a word as well, so "" gives an empty word. A quote in the middle
        // of a word joins on: a"b c"d is the single word ab cd.
        if (!std::exchange(in_word, true)) words.emplace_back();
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // Outside quotes a backslash takes the next character as it is; within double quotes it
        // does so for a double quote or a backslash and otherwise stays in the word; within single
        // quotes it is plain. At the end of the line `next` is 0 and the backslash is kept.
        if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
            words.back() += line[++i];
        } else if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? '\0' : c;
        } else {
            words.back() += c;
        }
    }
    if (quote) throw DriverError("a quote is not closed");
    return words;
}

Json RunCommand(Driver& driver, std::string_view line) {
    Json answer = Json::Object({{"ok", true}});
    try {
        const Words words = SplitWords(line);
        const Command& command = FindCommand(words);
        if (driver.Exited() && !command.works_after_exit) throw DriverError("the game has ended");
        command.run({driver, {words.begin() + 1, words.end()}, answer});
    } catch (const DriverError& error) {
        // Replaces the answer, so fields that a handler added before it threw are dropped.
        answer = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    // Asked again after the run, as the command itself may have ended the game.
    if (driver.Exited()) answer.Add("exited", true);
    return answer;
}

std::string CommandSummary() {
    std::string summary = "Commands, one a line on standard input; each is answered by a line of JSON:";
    for (const Command& command : kCommands) summary += fmt::format("\n  {}", command.usage);
    return summary;
}
