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

}  // namespace

std::vector<SeenLabel> LabelsInView() {
    std::vector<SeenLabel> labels;
    const DrawList list;
    for (const auto& entry : list.Entries()) {
        auto* label = dynamic_cast<LabelWidget*>(entry.drawable);
        if (!label || label->color.a * entry.state.tint.a <= 0) continue;
        const Rect rect = entry.ScreenRect(*label);
        if (!rect.Empty()) labels.push_back({label->GetNode().name, label->PlainText(), rect, label->IsClipped()});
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
