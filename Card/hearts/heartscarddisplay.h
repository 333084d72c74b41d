// A card on the Hearts table. The human's clicks and drags on it become passes and plays,
// each checked against the rules state first.
#pragma once

#include "shell/card/carddisplay.h"

class kivPlane;

class HeartsCardDisplay : public CardDisplay {
public:
    explicit HeartsCardDisplay(int owner, kivPlane* plane = nullptr) : CardDisplay(owner, plane) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

private:
    // Back to where the drag began.
    void GoBack();
    // A pass card chosen or taken back; the table then shows the choice.
    void AfterPassChange();
};
