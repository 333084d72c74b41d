// A poignee box of the declarations dialog: checking it unchecks the other two, so that at most
// one poignee is declared; clicking a checked one leaves none.
#pragma once

#include "kivlib/kivcheckbox.h"

class TarotPoigneeCheckBox : public kivCheckBox {
public:
    void Toggle() override;
};
