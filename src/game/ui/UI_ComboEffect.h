#pragma once

#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Scene.h"

class KeyframeAnimation;
class LabelWidget;

// A number that floats up from a punch. It changes colour and grows as the hits add up.
class UI_ComboEffect : public Component {
public:
    // As HIT, it keeps the label's own text and colour.
    static constexpr int kKeepText = -1;
    static constexpr char kClip[] = "Float";

    void Init();
    void ShowComboEffectNumber(Vec3 POS, int HIT, int COMBO_CNT, const std::optional<std::string>& TEXT);
    void setDisableObject();

    Handle<Node> Object_Combo;
    Handle<LabelWidget> Label_Combo, Label_Combo_Number;
    Color newColor{1, 1, 1, 1};
    Handle<KeyframeAnimation> anim;
};
