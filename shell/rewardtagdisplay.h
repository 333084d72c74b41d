// The in-game reward tag of a game room, shown in the lower right corner while rewards are
// enabled: the signed-in player's balance, a box listing the four latest rewards of the room,
// and a button that folds the tag open or shut, with a sparkle for each reward earned. The room
// makes it when a game room opens and tells it when the game starts or stops earning; the shell
// tells it of each reward. Clicking the balance opens the rewards dialog.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

class kivText;
class RewardsOpenButton;
class RewardsTriggerTextBox;

class RewardTagDisplay : public kivProp {
public:
    RewardTagDisplay() = default;
    ~RewardTagDisplay() override;

    // Builds the tag's parts, all hidden; false when it cannot.
    virtual bool Create();
    // Shows the state the tag is in: open, shut, or the picture of its opening or closing.
    void Show() override;
    void Hide() override;
    bool FilterEvent(kivEvent& event) override;
    void OnMouseMove(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    // Plays the pending reward sparkles, 30 frames apart.
    void Doit() override;

    bool IsAnimating();
    void Animate(int unused);
    void AddPendingAnimation() { ++m_nPendingAnimations; }
    int32_t GetPendingAnimations() const { return m_nPendingAnimations; }
    void StartOpenScript(bool opening);
    void SetTriggerText(int id, bool shellName);
    // Whether the tag shows that the game earns rewards.
    virtual bool IsEnabled() { return m_bEnabled != 0; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled ? 1 : 0; }
    virtual void SetIdleText(bool canEarn);

    bool IsOpening() const { return m_bOpening != 0; }
    void SetOpening(bool opening) { m_bOpening = opening ? 1 : 0; }
    // The profile's choice of an open tag.
    static bool IsTagOpen();

    RewardsOpenButton* GetOpenButton() const { return m_pOpenButton; }
    kivText* GetBalanceText() const { return m_pBalanceText; }
    kivView* GetBalancePanel() const { return m_pBalancePanel; }
    RewardsTriggerTextBox* GetTriggerBox() const { return m_pTriggerBox; }
    kivView* GetBalanceHover() const { return m_pBalanceHover; }

private:
    uint8_t m_bOpening = 0;
    uint8_t m_bEnabled = 1;
    int32_t m_nPendingAnimations = 0;
    int32_t m_nAnimationWait = 0;
    RewardsOpenButton* m_pOpenButton = nullptr;
    kivText* m_pBalanceText = nullptr;
    kivView* m_pBalancePanel = nullptr;
    RewardsTriggerTextBox* m_pTriggerBox = nullptr;
    kivView* m_pBalanceHover = nullptr;
};

// Folds the tag open or shut; its sparkle plays for each reward.
class RewardsOpenButton : public kivButton {
public:
    ~RewardsOpenButton() override;
    void Init(RewardTagDisplay* tag);
    void Show() override;
    void Hide() override;
    void Click() override;
    void Doit() override;
    kivProp* GetSparkle() const { return m_pSparkle; }

private:
    RewardTagDisplay* m_pTag = nullptr;
    kivProp* m_pSparkle = nullptr;
};

// Plays the tag's opening or closing picture once, then shows the tag in its new state.
class RewardsOpenTagScript : public kivScript {
public:
    RewardsOpenTagScript(bool opening, RewardTagDisplay* tag);
    ~RewardsOpenTagScript() override;
    void HandleState() override;
    // The tag is going: the script must not show it again.
    void Detach() { m_pTag = nullptr; }

private:
    uint8_t m_bOpening;
    RewardTagDisplay* m_pTag;
};

// The latest rewards of the room, newest in row 0; one row, or four while the pointer is over it.
class RewardsTriggerTextBox : public kivView {
public:
    ~RewardsTriggerTextBox() override;
    void Init(RewardTagDisplay* tag);
    void Update(bool expand);
    void AddTrigger(int id, bool shellName);
    void Hide() override;
    bool FilterEvent(kivEvent& event) override;
    void OnMouseMove(kivEvent& event) override;

    bool IsIdle() const { return m_bIdle != 0; }
    void SetIdle(bool idle) { m_bIdle = idle ? 1 : 0; }
    kivText* GetAmountText(int row) const { return m_apAmountText[row & 3]; }
    kivText* GetNameText(int row) const { return m_apNameText[row & 3]; }
    // The text of the idle box, by whether the current game can earn rewards.
    static const char* IdleText();

private:
    uint8_t m_bIdle = 1;
    kivText* m_apAmountText[4] = {};
    kivText* m_apNameText[4] = {};
    RewardTagDisplay* m_pTag = nullptr;
};

using RewardTagFactory = RewardTagDisplay* (*)();
// Replaces the tag the rooms make; null gives back the rewards' own tag.
void SetRewardTagFactory(RewardTagFactory factory);
RewardTagDisplay* MakeRewardTag();
