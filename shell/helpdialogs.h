// The help dialogs every screen can open: Getting Started (greets the player when a game
// opens), the legend (a slide show of the game's explanatory pictures) and the about box.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class GettingStartedDialog : public kivDialogBox {
public:
    GettingStartedDialog(bool afterTutorial, kivPlane* parent = nullptr);

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    // The game's column on the right: its title, then paragraphs n = 0, 1, ... each after the
    // one before (lines 0: as many lines as the text wraps to).
    void SetTitle(const char* text);
    void AddParagraph(const char* text, int32_t n, int32_t lines);
    int32_t GetParagraphTop(int32_t n) const { return n >= 0 && n < kParagraphs ? m_anParagraphTop[n] : 0; }

    static constexpr int32_t kParagraphs = 16;

private:
    // The check box becomes the player's flag for this game, and the profile is saved.
    void StoreFlag();

    uint8_t m_bAfterTutorial;
    int32_t m_anParagraphTop[kParagraphs] = {};
    int32_t m_anParagraphHeight[kParagraphs] = {};
};

class LegendDialog : public kivDialogBox {
public:
    explicit LegendDialog(kivPlane* parent = nullptr);

    // The game's pictures from its descriptor, from the first; none closes the dialog at once.
    void Init(int32_t game);
    void OnButtonClicked(int32_t id) override;
    int32_t GetPage() const { return m_nPage; }
    int32_t GetPictureCount() const { return m_nPictureCount; }

private:
    void ShowPage();

    int32_t m_nGame = -1;
    uint8_t m_bBuilt = 0;
    int32_t m_anPictures[11] = {};
    int32_t m_nPictureCount = 0;
    int32_t m_nPage = 0;
};

class AboutDialog : public kivDialogBox {
public:
    explicit AboutDialog(kivPlane* parent = nullptr) : kivDialogBox(true, parent) {}
    void Init() override;
    void OnButtonClicked(int32_t id) override;
};

// Installs the builders of Getting Started (argument 0: after a tutorial) and of the legend
// (argument 0: the game).
void InstallHelpDialogs();
