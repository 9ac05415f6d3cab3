#pragma once

#include <string>
#include <vector>

#include "platform/Widgets.h"
#include "server/HttpServer.h"

// A strip across the top that tells the player of trouble with the saved game, in the language chosen, which it
// follows while it shows; standard error hears the same words when the trouble begins. It takes no touches.
// The preferences try again to write by themselves; the game's own server, which may hear no request while the player
// sits in the menus, is asked to save every second while it waits, so that the strip goes soon after the disk takes
// writes again.
class StoreNotice : public Component {
public:
    // The files that a damaged saved game was set aside as are named for a while, unless there are none. The game's
    // own server, if any, saves the records it keeps.
    static void Build(std::vector<std::string> set_aside, server::HttpServer* own_server);

protected:
    void OnFrame() override;

private:
    enum class Trouble { kNone, kDamaged, kCannotSave };

    Trouble Current() const;
    std::string Told(Trouble trouble) const;

    std::vector<std::string> set_aside_;
    server::HttpServer* own_server_ = nullptr;
    double next_save_ = 0;  // when the server that waits is next asked to save, in unscaled seconds
    Trouble shown_ = Trouble::kNone;
    Handle<Node> strip_;
};
