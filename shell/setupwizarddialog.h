// The setup wizard: the product's own options page by page, with Back, Next and Done. The
// dialog owns only the frame and the navigation; the shell builds, shows and reads back the
// pages. Done stores every page's values in the player's profile.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class Player;

enum : int32_t {
    WIZARD_BUTTON_BACK = 0,
    WIZARD_BUTTON_NEXT = 1,
    WIZARD_BUTTON_DONE = 2,
    // The product page's controls are numbered from here.
    WIZARD_FIRST_PRODUCT_ID = 3,
};

class SetupWizardDialog : public kivDialogBox {
public:
    // Edits the given player (not owned), or the signed-in one when null.
    explicit SetupWizardDialog(Player* player);

    // The frame and its buttons, then the product's pages.
    void Init() override;
    // Shows the dialog with only the current page's controls.
    void Open();
    void OnButtonClicked(int32_t id) override;
    // Stores the pages and saves the player; music follows a changed switch unless the sign-in
    // dialog is open; closes.
    void Finish();

    int GetPage() const { return m_nPage; }
    Player* GetPlayer() const { return m_pPlayer; }

private:
    int32_t m_nPage = 0;
    Player* m_pPlayer;
};
