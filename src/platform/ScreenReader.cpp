#include "platform/ScreenReader.h"

#include "platform/DrawList.h"
#include "platform/Widgets.h"

namespace {

std::string CaptionOf(const ButtonWidget& button) {
    if (button.label) return button.label->PlainText();
    if (dynamic_cast<const ScrollView*>(&button)) return {};
    for (LabelWidget* label : button.GetNode().GetAllInChildren<LabelWidget>()) {
        if (label->GetNode().IsShown() && !label->Text().empty()) return label->PlainText();
    }
    return {};
}

// The nearest image or button face that the label lies on, when that is a card.
ImageWidget* CardUnder(const Node& label) {
    for (const Node* node = label.Parent(); node; node = node->Parent()) {
        auto* button = node->Get<ButtonWidget>();
        ImageWidget* box = button && button->face ? button->face.Get() : node->Get<ImageWidget>();
        if (box) return box->card ? box : nullptr;
    }
    return nullptr;
}

// A last line that reaches the rim of its card looks cut off, the more so when it holds one word: a label box that
// ends on the rim lets a text that fills it touch the border, so the text itself must end above it.
bool EndsOnTheRimOfItsCard(const DrawList& list, LabelWidget& label, Rect text) {
    constexpr float kSlack = 0.25f;  // design pixels, for the rounding of text sizes
    ImageWidget* card = CardUnder(label.GetNode());
    if (!card) return false;
    const auto entry = std::ranges::find(list.Entries(), card, &DrawList::Entry::drawable);
    if (entry == list.Entries().end()) return false;
    return text.Far() + kSlack >= entry->state.to_screen.BoundsOf(card->Inside()).Far();
}

}  // namespace

std::vector<SeenLabel> LabelsInView() {
    std::vector<SeenLabel> labels;
    const DrawList list;
    for (const auto& entry : list.Entries()) {
        auto* label = dynamic_cast<LabelWidget*>(entry.drawable);
        if (!label || label->color.a * entry.state.tint.a <= 0) continue;
        const Rect rect = entry.ScreenRect(*label);
        if (rect.Empty()) continue;
        const bool clipped =
            label->IsClipped() || EndsOnTheRimOfItsCard(list, *label, entry.state.to_screen.BoundsOf(label->Bounds()));
        labels.push_back({label->GetNode().name, label->PlainText(), rect, clipped});
    }
    return labels;
}

std::vector<SeenButton> ButtonsInView() {
    std::vector<SeenButton> buttons;
    const DrawList list;
    for (const auto& entry : list.Entries()) {
        auto* button = dynamic_cast<ButtonWidget*>(entry.drawable);
        if (!button || button->id.empty()) continue;
        const Rect rect = entry.ScreenRect(*button);
        if (!rect.Empty()) buttons.push_back({button->id, CaptionOf(*button), rect, list.IsReachable(entry)});
    }
    return buttons;
}
