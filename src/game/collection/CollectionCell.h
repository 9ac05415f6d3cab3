#pragma once

#include "platform/Scene.h"

class ButtonWidget;
class LabelWidget;

// A cell of one of the Collection's rows.
class CollectionCell : public Component {
public:
    virtual void SetMarked(bool marked) = 0;  // its preview carries the selection marker

    void OnStart() override;
    void OnFrame() override;

    Handle<ButtonWidget> dragScrollView;  // the cell's touch area
    Handle<Node> Button_Buy;
    Handle<LabelWidget> Label_Dummy_Price, Label_Dummy_Order;

    int DUMMY_ORDER_INDEX = -1;
    bool available = false;  // the item is owned
    float finishedPosX = 150;
    bool isFinishedMove = false;  // it has slid to its place in the row

protected:
    void TakePlace(int index, size_t row_length);
    void SetOwned(bool owned);
};
