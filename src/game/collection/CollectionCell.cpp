#include "game/collection/CollectionCell.h"

#include "platform/Widgets.h"

void CollectionCell::OnStart() { finishedPosX = GetNode().Parent()->Get<Grid>()->cell.x * DUMMY_ORDER_INDEX; }

// The comparison can be exact, because a grid ends each glide with a snap.
void CollectionCell::OnFrame() { isFinishedMove |= GetNode().position.x == finishedPosX; }

void CollectionCell::TakePlace(int index, size_t row_length) {
    DUMMY_ORDER_INDEX = index;
    Label_Dummy_Order->SetText(std::to_string(index + 1) + " / " + std::to_string(row_length));
}

void CollectionCell::SetOwned(bool owned) {
    available = owned;
    Button_Buy->SetActive(!owned);
}
