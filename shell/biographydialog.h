// The biography of a computer character: two texts beside its figure, which greets the player
// and speaks again when clicked.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"
#include "shell/player.h"

class SettingsDialog;

// Where a character's two biography texts go; a second text of width 0 is not shown.
struct BiographyLayout {
    const char* m_pszName;  // the key's middle part: "SID_SHELL_BIO_" name digit
    int32_t m_nWidth0, m_nHeight0;
    int32_t m_nX1, m_nY1, m_nWidth1, m_nHeight1;
};

constexpr int kBiographyCount = 29;
// The layout of a character id; null above the table.
const BiographyLayout* GetBiographyLayout(int characterId);

class AIBiographyDialog : public kivDialogBox {
public:
    // The settings dialog that opened it, if any; either may go first.
    explicit AIBiographyDialog(int characterId, SettingsDialog* owner = nullptr);
    ~AIBiographyDialog() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    Player* GetBiographyPlayer() { return &m_biographyPlayer; }
    int GetCharacterId() const { return m_nCharacterId; }
    // A greeting or a remark, two chances in three for the first.
    void Speak();
    void ForgetOwner() { m_pOwner = nullptr; }

private:
    Player m_biographyPlayer;
    int32_t m_nCharacterId;
    SettingsDialog* m_pOwner;
};
