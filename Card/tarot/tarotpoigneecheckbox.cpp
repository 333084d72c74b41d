/*
 * The poignee boxes must have the ids 1 to 3 on one plane, since a checked box finds the others by
 * id.
 */
#include "Card/tarot/tarotpoigneecheckbox.h"

#include "kivlib/kivplane.h"

void TarotPoigneeCheckBox::Toggle() {
    if (IsChecked()) {
        Uncheck();
        return;
    }
    Check();
    kivPlane* plane = GetPlane();
    if (!plane) return;
    for (int32_t id = 1; id <= 3; id++) {
        if (id == GetId()) continue;
        if (kivCheckBox* other = plane->GetCheckBox(id)) other->Uncheck();
    }
}
