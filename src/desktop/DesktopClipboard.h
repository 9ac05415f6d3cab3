/*
 * Passes text to SDL's clipboard, turning its zero for success into true.
 */
#pragma once

#include <SDL.h>

#include "platform/Sharing.h"

class DesktopClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
};
