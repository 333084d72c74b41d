/*
 * Shows a tag in the room with the player's balance and the latest rewards, and the button that
 * opens and shuts it. The tag creates and deletes its parts, and whether it is open is asked of
 * the shell each time, not stored in the tag. A click on the button starts a script that plays the
 * change; when the script is deleted, it ends the opening state and shows the tag anew. Rewards
 * reach the text box through SetTriggerText, which moves older rows up and puts the newest at the
 * bottom. Create has to run before the tag can be shown.
 */
#include "shell/rewardtagdisplay.h"

#include <cstdio>
#include <string>

#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/timer.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kTagPicture = pictures::kRewardTag;
constexpr int32_t kOpenButtonPicture = pictures::kRewardTagOpenButton;
constexpr int32_t kShutButtonPicture = pictures::kRewardTagShutButton;
constexpr int32_t kOpenSparklePicture = pictures::kRewardTagOpenSparkle;
constexpr int32_t kShutSparklePicture = pictures::kRewardTagShutSparkle;
constexpr int32_t kBalancePanelPicture = pictures::kRewardTagBalance;
constexpr int32_t kTriggerBoxPicture = pictures::kRewardTagTrigger;
constexpr int32_t kBalanceHoverPicture = pictures::kRewardTagBalanceHover;
constexpr int32_t kOpeningPicture = pictures::kRewardTagOpening;
constexpr int32_t kClosingPicture = pictures::kRewardTagClosing;

// Sounds share the pictures' numbers.
constexpr int kRewardSound = sounds::kRewardEarned;
constexpr int kOpeningSound = sounds::kTagOpening;
constexpr int kClosingSound = sounds::kTagClosing;
constexpr int kBalanceClickSound = sounds::kRewardsOpened;

constexpr int32_t kBalanceX = 473;
constexpr int32_t kBalanceY = 581;
constexpr int32_t kRowX = 608;
constexpr int32_t kRowY = 582;
// Each older row stands 11 higher than the one before, so the fourth is at 582 - 33 = 549.
constexpr int32_t kTagRowStep = 11;
constexpr int32_t kSparkleTicksPerCel = 7;
// Counted in steps of Doit during which no sparkle runs, unlike the ticks above.
constexpr int32_t kFramesBetweenSparkles = 30;

constexpr int32_t kAlignCentredTop = ALIGN_HCENTER | ALIGN_TOP;
constexpr int32_t kAlignLeftTop = ALIGN_LEFT | ALIGN_TOP;

// While this is null, MakeRewardTag makes a plain RewardTagDisplay. Setting it affects tags made
// afterwards, not one that exists.
RewardTagFactory g_pRewardTagFactory = nullptr;

bool RewardsOn() {
    Shell* shell = GetShell();
    return shell && shell->AreRewardsEnabled();
}

bool TutorialRunning() {
    Room* room = CurrentRoom();
    return room && room->IsTutorialRunning();
}

// False when no game's room interface is there, so the box then shows the inactive text.
bool GameCanEarn() {
    Shell* shell = GetShell();
    RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
    return game && game->CanEarnRewards();
}

// Without a shell the result is empty. It is returned as a string, so the buffer may go out of
// scope.
std::string Currency(int amount) {
    char text[32] = "";
    if (Shell* shell = GetShell()) shell->FormatCurrency(text, sizeof text, amount, true);
    return text;
}

int32_t SignedInBalance() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    return player && player->rewards ? player->rewards->GetBalance() : 0;
}

// Null parts are passed over, which lets a tag be hidden whether or not each part has been made.
void ShowIf(kivFeature* feature, bool shown) {
    if (!feature) return;
    if (shown)
        feature->Show();
    else
        feature->Hide();
}

}  // namespace

void SetRewardTagFactory(RewardTagFactory factory) {
    g_pRewardTagFactory = factory;
}

RewardTagDisplay* MakeRewardTag() {
    return g_pRewardTagFactory ? g_pRewardTagFactory() : new RewardTagDisplay;
}

// RewardTagDisplay

RewardTagDisplay::~RewardTagDisplay() {
    // A running open or close must not show the tag while it goes.
    if (auto* script = dynamic_cast<RewardsOpenTagScript*>(GetScript())) script->Detach();
    // The script goes while the parts still exist, since its destructor would otherwise call Show
    // on the tag.
    SetScript(nullptr);
    delete m_pOpenButton;
    delete m_pBalanceText;
    delete m_pBalancePanel;
    delete m_pTriggerBox;
    delete m_pBalanceHover;
}

bool RewardTagDisplay::IsTagOpen() {
    Shell* shell = GetShell();
    return shell && shell->GetRewardTagOption() != 0;
}

bool RewardTagDisplay::Create() {
    InitView(kTagPicture, 0, 0, 10013, -1);
    kivProp::Hide();
    m_pOpenButton = new RewardsOpenButton;
    m_pOpenButton->Init(this);
    m_pBalancePanel = new kivView;
    m_pBalancePanel->InitView(kBalancePanelPicture, 0, 0, 10020, -1);
    m_pBalancePanel->Hide();
    m_pBalanceText = new kivText;
    // The priority is taken from the panel, so the text stays one past it if the panel's number
    // changes. The panel must therefore be set up first.
    m_pBalanceText->Setup("", 78, 96, 17, kBalanceX, kBalanceY, m_pBalancePanel->GetPriority() + 1,
                          ALIGN_RIGHT | ALIGN_VCENTER, -1);
    m_pBalanceText->Hide();
    m_pTriggerBox = new RewardsTriggerTextBox;
    m_pTriggerBox->Init(this);
    // Init ends in Update, which shows the box when the tag is open, so it is hidden again until
    // Show decides.
    m_pTriggerBox->Hide();
    m_pBalanceHover = new kivView;
    m_pBalanceHover->InitView(kBalanceHoverPicture, 0, 0, 10060, -1);
    m_pBalanceHover->Hide();
    return true;
}

void RewardTagDisplay::Show() {
    if (!RewardsOn() || !m_pOpenButton) return;
    // During a change all parts are hidden and only the moving picture is shown. The disabled
    // button cannot start a second change; the Show at the script's end enables it again.
    if (m_bOpening) {
        Hide();
        m_pOpenButton->Disable();
        // The picture of the change from the state before the click.
        SetView(IsTagOpen() ? kClosingPicture : kOpeningPicture);
        kivProp::Show();
        m_pBalanceHover->Hide();
        return;
    }
    if (IsTagOpen()) {
        SetView(kTagPicture);
        SetCel(0);
        kivProp::Show();
        m_pBalancePanel->Show();
        m_pBalanceText->SetPosition(kBalanceX, kBalanceY);
        m_pBalanceText->SetText(Currency(SignedInBalance()).c_str());
        m_pBalanceText->Show();
        // The box comes up with its newest row only; OnMouseMove opens the others.
        m_pTriggerBox->Update(false);
    } else {
        kivProp::Hide();
        m_pBalancePanel->Hide();
        m_pBalanceText->Hide();
        m_pTriggerBox->Hide();
        m_pBalanceHover->Hide();
    }
    m_pOpenButton->Enable();
    m_pOpenButton->Show();
}

void RewardTagDisplay::Hide() {
    kivProp::Hide();
    for (kivFeature* part : std::initializer_list<kivFeature*>{m_pOpenButton, m_pBalancePanel, m_pBalanceText,
                                                               m_pTriggerBox, m_pBalanceHover})
        ShowIf(part, false);
}

// Mouse moves are let through even when claimed or when the panel is hidden, so that the hover
// picture can also be taken away. Apart from these, only an unclaimed release of the left button
// over the visible panel passes.
bool RewardTagDisplay::FilterEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_MOVE) return true;
    if (event.m_bClaimed || !m_pBalancePanel || m_pBalancePanel->IsHidden()) return false;
    return event.m_nType == EVENT_MOUSE_UP && (event.m_nModifiers & MOD_LEFT_BUTTON) &&
           m_pBalancePanel->IsHit(event);
}

void RewardTagDisplay::OnMouseMove(kivEvent& event) {
    // Create makes the hover picture last, so when it exists the panel used below does too.
    if (!m_pBalanceHover) return;
    const bool over = RewardsOn() && IsTagOpen() && !m_bOpening && !m_pBalancePanel->IsHidden() &&
                      m_pBalancePanel->IsHit(event);
    ShowIf(m_pBalanceHover, over);
}

void RewardTagDisplay::OnLeftUp(kivEvent& event) {
    // The click is claimed even in a tutorial, where it does nothing, so it is used up here.
    event.m_bClaimed = true;
    if (TutorialRunning()) return;
    PlayRewardsSound(kBalanceClickSound);
    if (Room* room = CurrentRoom()) room->OpenRewardsDialog();
}

void RewardTagDisplay::Doit() {
    // The increment stands last in the condition, so the wait does not advance while a sparkle
    // runs. With three pending, each starts on the thirtieth idle step after the one before has
    // ended.
    if (m_nPendingAnimations > 0 && !IsAnimating() && ++m_nAnimationWait >= kFramesBetweenSparkles) {
        --m_nPendingAnimations;
        m_nAnimationWait = 0;
        Animate(1);
    }
    // The wait between sparkles counts steps.
    if (m_nPendingAnimations > 0) stepwake::RequestStepSoon();
    kivProp::Doit();
}

// The sparkle counts as running for as long as it holds a cycle.
bool RewardTagDisplay::IsAnimating() {
    kivProp* sparkle = m_pOpenButton ? m_pOpenButton->GetSparkle() : nullptr;
    return sparkle && sparkle->GetCycle();
}

void RewardTagDisplay::Animate(int /*unused*/) {
    kivProp* sparkle = m_pOpenButton ? m_pOpenButton->GetSparkle() : nullptr;
    if (!sparkle) return;
    sparkle->SetCycle(new kivCycleForwardToEnd());
    sparkle->SetCycleSpeed(kSparkleTicksPerCel);
    // A shut tag sparkles without the sound.
    if (IsTagOpen()) PlayRewardsSound(kRewardSound, 11);
}

void RewardTagDisplay::StartOpenScript(bool opening) {
    // The tag is hidden by the new script's constructor, so an older one goes first.
    if (auto* script = dynamic_cast<RewardsOpenTagScript*>(GetScript())) script->Detach();
    SetScript(nullptr);
    // Must be set before the script is made: its constructor calls Show, which takes the branch
    // for a running change only when this is on.
    m_bOpening = 1;
    SetScript(new RewardsOpenTagScript(opening, this));
}

void RewardTagDisplay::SetTriggerText(int id, bool shellName) {
    if (m_pTriggerBox) m_pTriggerBox->AddTrigger(id, shellName);
}

// When nothing can be earned, all four rows are wiped and the inactive text takes the bottom one.
// When rewards can be earned, only an idle box gets new text, so rewards already listed stay.
void RewardTagDisplay::SetIdleText(bool canEarn) {
    if (m_pTriggerBox) {
        if (!canEarn) {
            for (int r = 0; r < 4; ++r) {
                m_pTriggerBox->GetNameText(r)->SetText("");
                m_pTriggerBox->GetAmountText(r)->SetText("");
            }
            kivText* name = m_pTriggerBox->GetNameText(0);
            name->SetText(GetString("SID_SHELL_REWARDS_INACTIVE"));
            name->SetAlignment(kAlignCentredTop);
            // The room's game has forfeited its rewards until a new game starts.
            if (Room* room = CurrentRoom()) room->SetRestored(true);
            // Being idle makes AddTrigger ask whether the game can earn before it takes a reward.
            m_pTriggerBox->SetIdle(true);
        } else if (m_pTriggerBox->IsIdle()) {
            kivText* name = m_pTriggerBox->GetNameText(0);
            name->SetText(GetString("SID_SHELL_REWARDS_NORECENTTRIGGER"));
            name->SetAlignment(kAlignCentredTop);
        }
    }
    m_bEnabled = canEarn ? 1 : 0;
}

// RewardsOpenButton

RewardsOpenButton::~RewardsOpenButton() {
    delete m_pSparkle;
}

void RewardsOpenButton::Init(RewardTagDisplay* tag) {
    m_pTag = tag;
    InitView(kOpenButtonPicture, 0, 0, 10015, -1);
    m_pSparkle = new kivProp;
    m_pSparkle->InitView(kOpenSparklePicture, 0, 0, 10020, -1);
    Hide();
}

// Button and sparkle choose their pictures from the same answer, so they always match the state of
// the tag.
void RewardsOpenButton::Show() {
    const bool open = RewardTagDisplay::IsTagOpen();
    SetView(open ? kOpenButtonPicture : kShutButtonPicture);
    if (m_pSparkle) {
        m_pSparkle->SetView(open ? kOpenSparklePicture : kShutSparklePicture);
        m_pSparkle->Show();
    }
    kivButton::Show();
}

void RewardsOpenButton::Hide() {
    if (m_pSparkle) m_pSparkle->Hide();
    kivButton::Hide();
}

void RewardsOpenButton::Click() {
    Shell* shell = GetShell();
    if (!m_pTag || !shell) return;
    const bool open = RewardTagDisplay::IsTagOpen();
    // The script starts before the setting is changed, because Show picks the opening or closing
    // picture from the state before the click.
    m_pTag->StartOpenScript(!open);
    // Saved with the profile later.
    if (Player* player = shell->GetCurrentPlayer())
        player->GetGameSettings()->m_bRewardTagOpen = open ? 0 : 1;
}

void RewardsOpenButton::Doit() {
    // A forward cycle leaves the sparkle on its last cel, so once it has ended the first is put
    // back. While the tag is opening or shutting the sparkle is left as it is.
    if (RewardsOn() && m_pSparkle && !m_pSparkle->GetCycle() && m_pSparkle->GetCel() != 0 && m_pTag &&
        !m_pTag->IsOpening())
        m_pSparkle->SetCel(0);
    kivActor::Doit();
}

// RewardsOpenTagScript

RewardsOpenTagScript::RewardsOpenTagScript(bool opening, RewardTagDisplay* tag)
    : m_bOpening(opening ? 1 : 0), m_pTag(tag) {
    // The tag's opening flag is already on by now, so this shows the moving picture and not the
    // finished tag.
    if (m_pTag) m_pTag->Show();
}

// The flag is cleared first; with it still on, Show would put up the moving picture again. A
// script with no tag leaves without touching anything.
RewardsOpenTagScript::~RewardsOpenTagScript() {
    if (!m_pTag) return;
    m_pTag->SetOpening(false);
    m_pTag->Show();
}

void RewardsOpenTagScript::HandleState() {
    if (!m_pTag) return;
    switch (GetState()) {
        case 0:
            m_pTag->SetCel(0);
            // The cycle is given this script to report to, and its end leads to state 1, where the
            // script is taken off the tag.
            m_pTag->SetCycle(new kivCycleForwardToEnd(this));
            SetNextState(1);
            PlayRewardsSound(m_bOpening ? kOpeningSound : kClosingSound);
            break;
        case 1:
            // Deletes this script: nothing may touch it afterwards.
            m_pTag->SetScript(nullptr);
            break;
        default:
            break;
    }
}

// RewardsTriggerTextBox

RewardsTriggerTextBox::~RewardsTriggerTextBox() {
    for (int r = 0; r < 4; ++r) {
        delete m_apAmountText[r];
        delete m_apNameText[r];
    }
}

const char* RewardsTriggerTextBox::IdleText() {
    return GetString(GameCanEarn() ? "SID_SHELL_REWARDS_NORECENTTRIGGER" : "SID_SHELL_REWARDS_INACTIVE");
}

// Row 0 is the newest and stands lowest, and it alone starts with text. The tag is kept for asking
// whether a change is running.
void RewardsTriggerTextBox::Init(RewardTagDisplay* tag) {
    m_pTag = tag;
    InitView(kTriggerBoxPicture, 0, 0, 10015, -1);
    m_bIdle = 1;
    for (int r = 0; r < 4; ++r) {
        const int32_t y = kRowY - kTagRowStep * r;
        m_apNameText[r] = new kivText;
        m_apNameText[r]->Setup(r == 0 ? IdleText() : "", 77, 180, 17, kRowX, y, 10030,
                               r == 0 ? ALIGN_HCENTER : ALIGN_LEFT, -1);
        m_apAmountText[r] = new kivText;
        m_apAmountText[r]->Setup("", 78, 180, 17, kRowX, y, 10030, ALIGN_RIGHT, -1);
    }
    Update(false);
}

void RewardsTriggerTextBox::Update(bool expand) {
    if (!RewardTagDisplay::IsTagOpen()) {
        Hide();
        return;
    }
    // The box opens only when the second row has text, as a single reward needs no more room, and
    // never during a change of the tag.
    const bool expanded = expand && m_apNameText[1]->GetText()[0] && !(m_pTag && m_pTag->IsOpening());
    SetCel(expanded ? 1 : 0);
    for (int r = 0; r < 4; ++r) {
        kivText* name = m_apNameText[r];
        kivText* amount = m_apAmountText[r];
        name->SetPosition(kRowX, kRowY - kTagRowStep * r);
        amount->SetPosition(kRowX, kRowY - kTagRowStep * r);
        if (r > 0 && !expanded) {
            name->Hide();
            amount->Hide();
            continue;
        }
        // An idle box rewrites its message each time, so the text follows whether the current game
        // can earn.
        if (m_bIdle) {
            name->SetText(IdleText());
            name->SetAlignment(kAlignCentredTop);
            name->Show();
            amount->Hide();
        } else {
            name->SetAlignment(kAlignLeftTop);
            name->Show();
            amount->Show();
        }
    }
    kivView::Show();
}

// Changes the texts only; whether rows and amounts are visible is settled by the next Update.
void RewardsTriggerTextBox::AddTrigger(int id, bool shellName) {
    Shell* shell = GetShell();
    if (!shell) return;
    // An idle box ignores rewards while the game cannot earn. Otherwise the message is emptied
    // first, so the shift below does not move it up as if it were a reward.
    if (m_bIdle) {
        if (!GameCanEarn()) return;
        m_apNameText[0]->SetText("");
        m_bIdle = 0;
    }
    // Runs from the top down, 2 to 3, 1 to 2, 0 to 1, so each row is copied before it is
    // overwritten. The oldest of the four drops out.
    for (int r = 3; r > 0; --r) {
        const std::string name = m_apNameText[r - 1]->GetText();
        const std::string amount = m_apAmountText[r - 1]->GetText();
        m_apNameText[r]->SetText(name.c_str());
        m_apAmountText[r]->SetText(amount.c_str());
    }
    m_apAmountText[0]->SetText(Currency(shell->GetRewardValue(id, false)).c_str());
    const char* rewardName = nullptr;
    if (shellName) {
        rewardName = shell->GetRewardName(id);
    } else if (RoomInterface* game = shell->GetCurrentRoomInterface()) {
        rewardName = game->GetRewardName(id);
    }
    // The added space keeps the label from being empty even when there is no name. Update and
    // OnMouseMove take a first character in row 1 as the sign that the row is in use.
    const std::string label = std::string(rewardName ? rewardName : "") + " ";
    m_apNameText[0]->SetText(label.c_str());
    m_apNameText[0]->SetAlignment(ALIGN_LEFT);
}

void RewardsTriggerTextBox::Hide() {
    kivView::Hide();
    for (int r = 0; r < 4; ++r) {
        ShowIf(m_apNameText[r], false);
        ShowIf(m_apAmountText[r], false);
    }
}

bool RewardsTriggerTextBox::FilterEvent(kivEvent& event) {
    return event.m_nType == EVENT_MOUSE_MOVE && !event.m_bClaimed;
}

void RewardsTriggerTextBox::OnMouseMove(kivEvent& event) {
    if (!RewardTagDisplay::IsTagOpen()) return;
    // Runs on each move let through, so the box opens when the pointer enters and folds back to
    // one row when it leaves. In a tutorial it stays folded.
    Update(IsHit(event) && m_apNameText[1]->GetText()[0] && !TutorialRunning());
}
