#pragma once

#include <string>

#include "platform/Widgets.h"

// A strip across the top that tells the player of trouble with the saved game. It takes no touches.
class StoreNotice : public Component {
public:
    // `at_start` shows for a while, unless it is empty.
    static void Build(std::string at_start);

protected:
    void OnFrame() override;

private:
    std::string Message() const;

    std::string at_start_;
    Handle<Node> strip_;
    Handle<LabelWidget> label_;
};
