#pragma once

#include <string>

#include "game/collection/CollectionCell.h"

class ImageAnimation;
class ImageWidget;
struct ItemKind;

// The cell of an item that can be bought or unlocked. The profile's grant marks it as owned and selects it.
class PricedCell : public CollectionCell {
public:
    void SetDummyOrderIndex(int INDEX);
    void PressBuyButton();
    void BuyStyleItem();  // the OK of the question that the buy button asks

    Handle<ImageWidget> Sprite_Dummy_Price_Icon;
    Handle<ImageAnimation> SpriteAnimation_Price_Icon;

    int currency_type = -1;  // a Catalog::PriceType
    int currency_value = -1;
    int iBuyIndex_StyleItem = -1;

protected:
    explicit PricedCell(int kind_number);

    int Item() const;
    void NoteSelection(bool show_toast) const;
    static void PlaySelectSound(const std::string& sound);

private:
    std::string Name() const;
    std::string PriceText() const;
    void ShowPriceIcon();

    void AskToBuy(const std::string& price_caption);
    void OpenCommandPad() const;
    void UnlockByRecord(int record, const std::string& refusal) const;
    void PayCoins(int price) const;
    void PayDiamonds(int price) const;
    void AnnounceGain() const;

    const ItemKind& kind_;
};
