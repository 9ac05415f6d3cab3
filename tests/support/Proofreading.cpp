#include "support/Proofreading.h"

#include <set>

#include "game/frame/KeloSetting.h"
#include "game/texts/TD.h"
#include "platform/Format.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

std::vector<std::string> stale_texts;

std::set<std::string> CurrentTexts() {
    std::set<std::string> texts;
    for (const std::string* text : TD::Ins()->AllTexts()) texts.insert(*text);
    return texts;
}

// Numbers and short texts would be found by chance, and each language is always listed under its own name.
std::vector<std::string> NoLongerSpoken(const std::set<std::string>& before) {
    constexpr size_t kShortest = 4;  // bytes
    std::string spoken;
    for (const std::string& text : CurrentTexts()) spoken += ToUpper(text) + '\n';
    for (int code = 0; code < TD::kLanguageCount; ++code) spoken += ToUpper(KeloSetting::LanguageName(code)) + '\n';
    std::vector<std::string> gone;
    for (const std::string& text : before) {
        if (text.size() < kShortest || text.find_first_not_of("0123456789") == text.npos) continue;
        if (spoken.find(ToUpper(text)) == spoken.npos) gone.push_back(text);
    }
    return gone;
}

void ExpectWhole(LabelWidget& label) {
    EXPECT_FALSE(label.IsClipped()) << label.GetNode().name << ": " << label.Text();
}

}  // namespace

void InEveryLanguage(const std::function<void()>& visit) {
    for (int step = 1; step <= TD::kLanguageCount; ++step) {
        const auto language = static_cast<TD::LANGUAGE_TYPE>(step % TD::kLanguageCount);
        SCOPED_TRACE(TD::LanguageName(language));
        const std::set<std::string> before = CurrentTexts();
        TD::Ins()->ResetLanguage(language, false);
        stale_texts = NoLongerSpoken(before);
        visit();
    }
    stale_texts.clear();
}

void Proofread(Game& game) {
    for (const SeenLabel& label : game.Labels()) {
        EXPECT_FALSE(label.clipped) << label.name << ": " << label.text;
        const auto is_shown = [&](const std::string& text) { return label.text.find(text) != label.text.npos; };
        EXPECT_TRUE(std::ranges::none_of(stale_texts, is_shown)) << label.name << " is stale: " << label.text;
    }
}

void Proofread(const Node& screen) {
    for (LabelWidget* label : screen.GetAllInChildren<LabelWidget>()) ExpectWhole(*label);
}

void Proofread(LabelWidget& label, const std::string& text) {
    label.SetText(text);
    ExpectWhole(label);
}
