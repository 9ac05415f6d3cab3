#pragma once

#include <vector>

#include "game/data/Catalog.h"
#include "platform/Scene.h"

// The pad on which an item's hidden command is entered. A wrong press silently starts the command over.
class UI_Command_Input : public Component {
public:
    // TYPE is the number of an ItemKind, INDEX the item's place in its row.
    void Init(int TYPE, int INDEX);

    void Button_Press_Left() { Press(Catalog::kLeft); }
    void Button_Press_Right() { Press(Catalog::kRight); }
    void Button_Press_Top() { Press(Catalog::kTop); }
    void Button_Press_Bottom() { Press(Catalog::kBottom); }
    void Button_Press_A() { Press(Catalog::kPressA); }
    void Button_Release_A() { Press(Catalog::kReleaseA); }
    void Button_Press_B() { Press(Catalog::kPressB); }
    void Button_Release_B() { Press(Catalog::kReleaseB); }
    void CheckCommend(int iThisTimeCommand);

    void ShowManual();
    void Close();

private:
    void Press(Catalog::Button button);

    int iType = 0;
    int iIndex = 0;
    std::vector<int> arCommandData;  // a copy: the catalog's lists move when the language changes
    size_t iCommandOrder = 0;        // how much of it has been entered
};
