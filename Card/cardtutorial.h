// The card tutorial panel in a corner of every card table: collapsed a title strip with a close
// button; under the pointer it opens into the game's topic captions, and a caption under the
// pointer opens an info box beside the panel with the topic's text and up to two pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardtutorialcontent.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivtext.h"

class CardRoomShell;
class CardTutorialDialog;
class kivButton;
class kivRect;
class kivView;

constexpr int32_t CARD_TUTORIAL_PANEL_VIEW = 1227;
constexpr int32_t CARD_TUTORIAL_CLOSE_VIEW = 1092;
constexpr int32_t CARD_TUTORIAL_CLOSE_BUTTON = 2;
// The header strip a press on collapses the panel: rows 0 to 33.
constexpr int32_t CARD_TUTORIAL_STRIP_BOTTOM = 33;
constexpr int32_t CARD_TUTORIAL_FIRST_CAPTION_Y = 65;
constexpr int32_t CARD_TUTORIAL_CAPTION_STEP = 15;

// A topic's caption. The panel follows the pointer itself, so the caption takes no events.
class CardTutorialTitle : public kivText {
public:
    explicit CardTutorialTitle(int topic) : m_nTopic(topic) {}
    void HandleEvent(kivEvent& event) override {}
    // The highlighted caption is drawn in the gold face; a topic without a caption stays as it is.
    // Shown or hidden, it stays so.
    void SetHighlight(bool on);
    int GetTopic() const { return m_nTopic; }
    void SetHasCaption(bool has) { m_bHasCaption = has; }
    bool IsHighlighted() const { return m_bHighlighted; }

private:
    int m_nTopic;
    bool m_bHasCaption = false;
    bool m_bHighlighted = false;
};

// The box beside the panel that shows one topic: a nested frame, the text and two pictures.
class CardTutorialInfoBox : public kivPlane {
public:
    explicit CardTutorialInfoBox(CardTutorialDialog* panel);
    ~CardTutorialInfoBox() override;

    void HandleEvent(kivEvent& event) override;
    void Build();
    // Shows the box when the program's window is in the foreground; -1 shows no topic.
    void ShowTopic(int topic);
    void HideTopic();
    bool IsPointerInside() const;
    int GetTopic() const { return m_nTopic; }
    void SetTopic(int topic) { m_nTopic = topic; }

    kivRect* GetFrame(int i) const { return i >= 0 && i < 6 ? m_apFrames[i] : nullptr; }
    kivText* GetText() const { return m_pText; }
    kivView* GetPicture(int i) const { return i >= 0 && i < 2 ? m_apPictures[i] : nullptr; }

private:
    CardTutorialDialog* m_pPanel;
    int m_nTopic = -1;
    kivRect* m_apFrames[6] = {};
    kivText* m_pText = nullptr;
    kivView* m_apPictures[2] = {};
};

class CardTutorialDialog : public kivDialogBox {
public:
    // The card shell whose setting the panel follows; null reads it as off.
    explicit CardTutorialDialog(CardRoomShell* shell = nullptr);
    ~CardTutorialDialog() override;

    void Init() override;
    void HandleEvent(kivEvent& event) override;
    void Doit() override;
    void OnButtonClicked(int32_t id) override;
    void OnCheckBoxChanged(int32_t id) override {}

    // Takes the first n topics of the content (no more than it holds).
    void SetContent(int n, const CardTutorialContent* content);
    void Clear();
    // Disables the current room's menu items 5009.
    void UpdateMenu();
    void Refresh();
    bool IsExpanded() const { return m_bExpanded || m_bForced; }
    bool IsForced() const { return m_bForced; }
    void SetForced(bool forced) { m_bForced = forced; }
    // Shown, unless a modal plane is up over it: then it stays aside until that plane goes.
    void Show();
    void Hide();
    void ShowUnforced();
    // Opens the panel with its second topic shown, until the pointer comes to it.
    void OpenFirstTopic();
    // Replaces a topic's caption or text by the literal text given (empty: no change).
    void SetTopicText(int index, const char* caption, const char* text);
    void SetTopicValues(int index, int view1, int view2, int view2X, int view2Y);
    // No corner tab over a dialog: the shown panel steps aside while the modal plane (null: none)
    // covers any of it, and comes back when it no longer does. The card room calls it whenever
    // the modal plane changes.
    void KeepClearOf(kivPlane* modal);
    bool IsAside() const { return m_bAside; }

    int GetTopicCount() const { return static_cast<int>(m_topics.size()); }
    const CardTutorialTopic* GetTopic(int index) const;
    // The topic's text: the replacement when one was set, else the text key's string.
    std::string GetTopicText(int index) const;
    CardTutorialTitle* GetCaption(int index) const;
    CardTutorialInfoBox* GetInfoBox() const { return m_pInfoBox.get(); }
    kivButton* GetCloseButton();
    // The game title line.
    kivText* GetGameTitle();
    int32_t GetBackgroundCel() const { return m_nCel; }
    const char* GetTitleKey() const { return m_sTitleKey.c_str(); }

private:
    struct Topic {
        CardTutorialTopic topic;
        bool ownCaption = false;
        bool ownText = false;
        std::string caption;
        std::string text;
    };
    // Moves the box beside caption i and shows its topic.
    void OpenTopic(int i);
    bool HitsCaption(int i, int32_t x, int32_t y) const;
    void ShowIfPanelOn();

    CardRoomShell* m_pShell;
    bool m_bExpanded = false;
    bool m_bForced = false;
    bool m_bAside = false;
    int32_t m_nReserved = 0;
    uint8_t m_bReserved = 0;
    std::string m_sTitleKey;
    int32_t m_nCel = 0;
    std::vector<Topic> m_topics;
    std::vector<std::unique_ptr<CardTutorialTitle>> m_captions;
    std::unique_ptr<CardTutorialInfoBox> m_pInfoBox;
};

// The program's one panel; null outside card rooms.
CardTutorialDialog* GetCardTutorialDialog();
// A card room creates it the first time it shows it, with the card shell that made the room, and
// deletes it when it goes.
CardTutorialDialog* CreateCardTutorialDialog(CardRoomShell* shell);
void DeleteCardTutorialDialog();
