#pragma once

class UI_Controller;

// The settings window and the language panel, both hidden, below the controller's UI_ROOT.
void BuildSettings(UI_Controller& ui);
