#pragma once

#include "platform/Application.h"

// Opens web and mail addresses in the user's own programs, through xdg-open and never a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    // Links can come from the server, so files and the schemes of other programs are refused.
    static bool Accepts(std::string_view address);

    void Open(const std::string& address) override;
};
