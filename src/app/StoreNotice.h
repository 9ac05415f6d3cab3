#pragma once

#include <string>

#include "platform/Widgets.h"
#include "server/HttpServer.h"

// A strip across the top that tells the player of trouble with the saved game. It takes no touches.
class StoreNotice : public Component {
public:
    // `at_start` shows for a while, unless it is empty. The game's own server, if any, saves the records it keeps.
    static void Build(std::string at_start, const server::HttpServer* own_server);

protected:
    void OnFrame() override;

private:
    std::string Message() const;

    std::string at_start_;
    const server::HttpServer* own_server_ = nullptr;
    Handle<Node> strip_;
    Handle<LabelWidget> label_;
};
