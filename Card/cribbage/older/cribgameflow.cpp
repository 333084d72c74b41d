// The classic Cribbage game object's hand flow, announcements, muggins and quick counts, the
// debugging deal and the reward triggers.
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/cardtablesound.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/cribtable.h"
#include "Card/cribbage/older/movepegscript.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace crib_flow {

// The 52-card deck less two hands of six, which is what the stock picture shows once the deal is
// over.
constexpr int kStockCards = 40;
constexpr int kStarterPriority = 105;
constexpr int kHighCountSound = 4027;
constexpr int kZeroCountSound = 4029;
// The caption stands left of the scoring side's row of played cards (from x 315), clear of them:
// North's ends above the pack (from y 226), South's starts below the Go button (to y 327).
constexpr int kCaptionX = 132;
constexpr int kCaptionNorthBottom = 225;
constexpr int kCaptionSouthTop = 333;
// The caption's picture: a 16-pixel frame around lines of 18.
constexpr int kCaptionFrame = 16;
constexpr int kCaptionLineStep = 18;

// One announcement: `specific` and `general` become the line request's two situations in Announce,
// with -1 for none, and `text` goes to the debug log alone. Events 14, 15, 17, 20, 21 and 22 have
// -1 in both columns because Announce picks their situation from the scores. The table is indexed
// by event number, so rows must keep their places.
struct EventRow {
    int specific;
    int general;
    const char* text;
};
// Events 1..22 (index 0 unused).
// clang-format off
constexpr EventRow kEvents[23] = {
    {-1, -1, nullptr},
    {4039, -1, "Two for heels!"},
    {4036, -1, "Fifteen for 2!"},
    {4042, -1, "Pair for 2!"},
    {4049, -1, "Triple for 6!"},
    {4037, -1, "Four for 12!"},
    {4047, -1, "Run of 3 for 3!"},
    {4044, -1, "Run of 4 for 4!"},
    {4043, -1, "Run of 5 for 5!"},
    {4046, -1, "Run of 6 for 6!"},
    {4045, -1, "Run of 7 for 7!"},
    {4048, -1, "Thirty-One for 2!"},
    {4038, -1, "Go!"},
    {4040, -1, "Last card for 1!"},
    {-1, -1, "Skunk! Game counts 2!"},
    {-1, -1, "Double Skunk! Game counts 3!"},
    {4041, -1, "Muggins!"},
    {-1, -1, nullptr},
    {-1, 1063, nullptr},
    {-1, 1046, nullptr},
    {-1, -1, nullptr},
    {-1, -1, nullptr},
    {-1, -1, nullptr},
};
// clang-format on

const char* const kRunKeys[5] = {"SID_CRIBBAGE_RUN3FOR_FORMAT", "SID_CRIBBAGE_RUN4FOR_FORMAT",
                                 "SID_CRIBBAGE_RUN5FOR_FORMAT", "SID_CRIBBAGE_RUN6FOR_FORMAT",
                                 "SID_CRIBBAGE_RUN7FOR_FORMAT"};

// Turns the points scored by runs back into the number of runs. A pair inside a run doubles it:
// 3-4-5-6-6 scores 8 as two runs of four, and 3-3-4-4-5 scores 12 as four runs of three. Other
// totals, zero included, give 0.
int RunsOfPoints(int runPoints) {
    switch (runPoints) {
        case 3:
        case 4:
        case 5:
            return 1;
        case 6:
        case 8:
            return 2;
        case 9:
            return 3;
        case 12:
            return 4;
        default:
            return 0;
    }
}

}  // namespace crib_flow

// ---- Deal

void Cribbage_Game::SendDeal() {
    // The whole deck order is sent, not just the hands. Slots past the deck's size stay zero, and
    // 52 bytes fit in the 55 a move can carry.
    uint8_t cards[52] = {};
    for (int i = 0; i < 52 && i < m_pDeck->Size(); i++) cards[i] = m_pDeck->GetCard(i)->GetPackedCard();
    SendMove(CRIB_MOVE_DEAL, cards, sizeof cards);
}

// Takes the next card from the deck into a hand and makes sure `dealScript` goes on whichever way
// the card arrives. Without a card or a hand the script is cued at once, so that the deal doesn't
// stall.
void Cribbage_Game::DealCardTo(CribHand* hand, kivScript* dealScript) {
    auto* card = static_cast<CribCard*>(m_pDeck->DealCard());
    if (!card || !hand) {
        if (dealScript) dealScript->SetTimer(0);
        return;
    }
    // The card starts from the dealer's plaque. With no character to ask, it starts level with the
    // hand's home x, at y 35 for a dealer in seat 1 and at 430 otherwise.
    CribPlayer* dealer = GetPlayer(GetDealer());
    Shell* shell = GetShell();
    Character* character = shell && dealer ? shell->GetPlayerCharacter(dealer->GetSeat()) : nullptr;
    if (character)
        card->SetPosition(character->GetPlaqueX(), character->GetPlaqueY());
    else
        card->SetPosition(hand->GetHomeX(), dealer && dealer->GetSeat() == 1 ? 35 : 430);
    // The target place is read before AddCard, while the hand doesn't yet hold this card.
    const int x = hand->GetNextX();
    const int y = hand->GetNextY();
    const int pace = m_hooks.GetPaceSetting(1);
    card->SetStepInterval(pace);
    card->SetOwner(hand->GetOwnerSeat());
    hand->AddCard(card);
    const int dealt = hand->Size();
    // The comparison uses the size after the card was added, so with a face-down count of 6 the
    // sixth card still shows its back. Between two humans each card is dealt face down.
    if (AreBothHuman() || dealt <= hand->GetFaceDownCount())
        card->ShowBack();
    else
        card->ShowFace();
    card->Show();
    // Pace 1 moves the card with a motion that is handed `dealScript`. Other paces put it straight
    // in place, so the script's timer has to be set by hand at the end, after m_bHandDealt has
    // been updated.
    if (pace == 1) {
        card->SetMotion(new kivMotionTo(dealScript, x, y, false));
    } else {
        card->SetPosition(x, y);
    }
    if (dealt >= 6 && hand == m_pCurPlayer->GetHand()) m_bHandDealt = true;
    if (pace != 1 && dealScript) dealScript->SetTimer(0);
}

// ---- The hand's next step

void Cribbage_Game::ContinueHand() {
    using namespace crib_flow;
    // Finds the next step from what is on the table instead of from a step counter: a crib short
    // of four cards means discards, no starter means the cut, and no played card means the first
    // turn. The tests must stay in this order, since each relies on the earlier ones having been
    // passed.
    if (m_pCrib->Size() < 4) {
        m_pStock->SetPosition(78, 236);
        m_pStock->ShowCards(kStockCards, FACE_DOWN_CARD);
        if (GetCardSortingOption() != 0)
            for (auto& player : players)
                if (player->IsHuman()) player->GetHand()->Arrange();
        // Two humans share one screen, so both hands are turned over before the turn passes and a
        // player chooses crib cards. With a computer at the table its discards come first.
        if (AreBothHuman()) {
            for (auto& player : players) player->GetHand()->ShowBacks();
            SwitchCurrentPlayer();
            SetNext(CRIB_STATE_CRIB_SELECTION);
        } else {
            SetNext(CRIB_STATE_COMPUTER_DISCARDS);
        }
        CueAfter(0);
        return;
    }
    if (!m_pStarter) {
        if (AreBothHuman())
            for (auto& player : players) player->GetHand()->ShowBacks();
        // From the cut onwards the game counts as in progress.
        m_bGameOver = false;
        SetNext(CRIB_STATE_CUT);
        CueAfter(0);
        return;
    }
    if (m_pTrick->GetPlayedCount() == 0) {
        if (!m_pGoButton->IsVisible()) m_pGoButton->Show();
        SetCountText(m_pTrick->GetCount());
        m_pCountPicture->Show();
        m_pCountText->Show();
        SetNext(CRIB_STATE_PEGGING);
        // A human's turn opens at once, while a computer's is put off by ThinkTime.
        if (m_pCurPlayer->IsHuman())
            CueAfter(0);
        else
            ThinkTime();
        return;
    }
    // Queued events are spoken one per pass, before points are pegged. If a computer's card makes
    // a fifteen and a pair, events 2 and 3 are queued: AfterPlay announces the first, this branch
    // the second, and the score is added in a pass that finds the queue empty.
    if (m_nPendingEvents > 0) {
        SetNext(CRIB_STATE_AFTER_CRIB);
        Announce(-1, GetRoomScript(), false);
        return;
    }
    const int points = m_pCurPlayer->GetHand()->GetPlayPoints();
    if (m_pTrick->AreAllCardsPlayed()) {
        m_bCardPending = false;
        // Raised for a computer's final card unless the count is 31, which is scored as thirty-one
        // instead of as a last card. It outlasts this method only when there are points to peg, as
        // the branch without points clears it again.
        if (!m_pCurPlayer->IsHuman() && m_pTrick->GetCount() != 31) m_bLastCardPending = true;
        SetNext(CRIB_STATE_COUNT_START);
    } else {
        SetNext(CRIB_STATE_NEXT_TURN);
    }
    // This is where the points of a play reach the score. AfterPlay works them out and shows them
    // but adds nothing. The next state is already set, because the room script goes on to it when
    // the peg script ends.
    if (points != 0) {
        m_pCurPlayer->AddScore(points);
        RunChild(new MovePegScript(false, false, false));
    } else {
        m_bLastCardPending = false;
        CueAfter(0);
    }
}

// Serves one computer seat per call. It hands the room script to ChooseCribCards, marks the seat
// as done and returns without choosing a new state. Crib selection follows when a call finds no
// computer seat still owing cards.
void Cribbage_Game::ComputerDiscards() {
    for (int seat = 0; seat < 2; seat++) {
        CribPlayer* player = players[seat].get();
        if (player->IsHuman() || player->m_bCribCardsGiven) continue;
        SwitchCurrentPlayerTo(seat);
        player->ChooseCribCards(GetRoomScript());
        player->m_bCribCardsGiven = true;
        return;
    }
    SetNext(CRIB_STATE_CRIB_SELECTION);
    CueAfter(0);
}

// Opens the tray for a human who still owes crib cards, then sets neither a state nor a cue, so
// the hand waits for the player. When neither seat owes cards it moves straight on.
void Cribbage_Game::HumanDiscards() {
    // Both seats gave their cards: the cut follows.
    if (players[0]->m_bCribCardsGiven && players[1]->m_bCribCardsGiven) {
        SetNext(CRIB_STATE_AFTER_CRIB);
        CueAfter(0);
        return;
    }
    // At most one seat can match in this loop. The current seat is either a computer or has
    // already given its cards, which leaves just the other one.
    if (!m_pCurPlayer->IsHuman() || m_pCurPlayer->m_bCribCardsGiven)
        for (int seat = 0; seat < 2; seat++)
            if (players[seat]->IsHuman() && !players[seat]->m_bCribCardsGiven) SwitchCurrentPlayerTo(seat);
    m_room.SetActiveSeat(m_nCurPlayerIndex);
    m_pTray->Show();
    if (AreBothHuman()) {
        m_hooks.ShowMessageBox(
            FormatText(GetString("SID_CRIBBAGE_SELECT_FORMAT"), {m_hooks.GetPlayerName(m_nCurPlayerIndex)})
                .c_str(),
            GetString("SID_CRIBBAGE_CRIBBAGE"), plat::MB_OK);
        m_pCurPlayer->GetHand()->ShowFaces();
    }
    m_bHumanMayAct = true;
    m_room.EnableSaveMenu(true);
}

void Cribbage_Game::CutStarter() {
    SetNext(CRIB_STATE_AFTER_CRIB);
    const int dealer = GetDealer();
    // The non-dealer becomes the current player. The dealer is therefore m_pOtherPlayer below, and
    // it is the non-dealer who starts the pegging.
    SwitchCurrentPlayerTo(dealer == 0 ? 1 : 0);
    m_pStarter = static_cast<CribCard*>(m_pDeck->DealCard());
    if (!m_pStarter) {
        CueAfter(0);
        return;
    }
    m_pStarter->SetPosition(m_pStock->GetNextCardX(), m_pStock->GetNextCardY());
    m_pStarter->SetPriority(crib_flow::kStarterPriority);
    m_pStarter->ShowFace();
    m_pStarter->Show();
    // A jack as starter gives the dealer 2 points. The spoken line gets no script to cue, since
    // the peg script already continues the hand, and its `true` argument says that the other
    // player pegs. In Announce, aboutOther makes the dealer the speaker.
    if (m_pStarter->GetRank() == 11) {
        ShowScoreCaption(true, false, -1);
        m_pOtherPlayer->AddScore(2);
        if (!m_pOtherPlayer->IsHuman()) Announce(1, nullptr, true);
        RunChild(new MovePegScript(false, true, false));
        return;
    }
    CueAfter(0);
}

// ---- Pegging

void Cribbage_Game::TellTurn(int seat) {
    if (!AreBothHuman()) return;
    // The message box appears when the turn passes to a different seat or before the first card is
    // played. A player who goes on after the opponent's Go isn't told again, though the hand is
    // still turned face up, because NextPeggingTurn shows backs between plays.
    if (seat != m_nToldSeat || m_pTrick->GetPlayedCount() == 0) {
        m_hooks.ShowMessageBox(
            FormatText(GetString("SID_CRIBBAGE_TURN_FORMAT"), {m_hooks.GetPlayerName(seat)}).c_str(),
            GetString("SID_CRIBBAGE_CRIBBAGE"), plat::MB_OK);
        m_nToldSeat = seat;
    }
    players[seat]->GetHand()->ShowFaces();
}

void Cribbage_Game::PeggingTurn() {
    // The last play's events and items go before a new card is played, or the next caption would
    // repeat them.
    ClearPendingEvents();
    ClearPeggingItems();
    if (!m_pCurPlayer->IsHuman()) {
        HideScoreTexts();
        // The scoring state is set before the card is played and replaced by the Go state if the
        // computer can't play. "Go!" is spoken just when the opponent hasn't said it yet. If the
        // opponent has, HandleGo gives the current player the point.
        SetNext(CRIB_STATE_SCORE_PLAY);
        if (!m_pCurPlayer->PlayComputerCard()) {
            SetNext(CRIB_STATE_GO);
            if (!m_pOtherPlayer->m_bSaidGo)
                Announce(12, GetRoomScript(), false);
            else
                CueAfter(0);
        }
    } else {
        TellTurn(m_nCurPlayerIndex);
        // A human gets one way forward: with a playable card the Go button is off and cards may be
        // used, and without one the Go button is on.
        if (m_pCurPlayer->CanPlay()) {
            m_pGoButton->Disable();
            m_bHumanMayAct = true;
        } else {
            m_pGoButton->Enable();
        }
        m_room.EnableSaveMenu(true);
    }
    m_bCardPending = false;
}

// Scores the card just played and shows the result, leaving the points themselves to ContinueHand.
// The queue is emptied before ScorePegging so that it can hold this play's events alone. Rewards
// and caption come after it because both read the pegging items.
void Cribbage_Game::AfterPlay() {
    m_pGoButton->Disable();
    SetCountText(m_pTrick->GetCount());
    ClearPendingEvents();
    m_pCurPlayer->GetHand()->Arrange();
    const int points = m_pCurPlayer->GetHand()->ScorePegging();
    if (points > 0) AwardCribRewards(0, m_nCurPlayerIndex, 0, false);
    // RecordPeggingEvent has no case for a last card, so its caption item is set here.
    if (m_pTrick->AreAllCardsPlayed() && m_pCurPlayer->GetHand()->HasLastCardPoint()) m_nPegLastCard = 1;
    ShowScoreCaption(false, false, -1);
    SetNext(CRIB_STATE_AFTER_CRIB);
    if (m_nPendingEvents > 0)
        Announce(-1, GetRoomScript(), false);
    else
        CueAfter(0);
}

// Decides who plays next. The turn normally alternates. Once the opponent has said Go or has run
// out of cards, the current player carries on until the count ends.
void Cribbage_Game::NextPeggingTurn() {
    SetNext(CRIB_STATE_PEGGING);
    if (AreBothHuman())
        for (auto& player : players) player->GetHand()->ShowBacks();
    const auto cueTurn = [this] {
        if (m_pCurPlayer->IsHuman())
            CueAfter(0);
        else
            ThinkTime();
    };
    // At 31 the points were already scored with the play, so the count just starts again. The
    // opponent leads if it has cards. Otherwise it is marked as having said Go and the current
    // player continues.
    if (m_pTrick->GetCount() == 31) {
        m_pTrick->ResetCount();
        if (m_pOtherPlayer->HasCardsLeft()) {
            m_pOtherPlayer->m_bSaidGo = false;
            SwitchCurrentPlayer();
            cueTurn();
        } else {
            m_pOtherPlayer->m_bSaidGo = true;
            CueAfter(0);
        }
        return;
    }
    if (!m_pOtherPlayer->m_bSaidGo && m_pOtherPlayer->HasCardsLeft()) {
        SwitchCurrentPlayer();
        cueTurn();
        return;
    }
    if (m_pOtherPlayer->m_bSaidGo) {
        // The current player can't go on and the opponent has nothing left, so the count ends here
        // with 1 point for the current player. If either condition fails, the current player keeps
        // the turn, and a Go is dealt with in HandleGo.
        if (!m_pCurPlayer->CanPlay() && !m_pOtherPlayer->HasCardsLeft()) {
            m_pCurPlayer->AddScore(1);
            ShowScoreCaption(false, true, m_pCurPlayer->GetSide());
            m_pTrick->ResetCount();
            RunChild(new MovePegScript(false, false, false));
        } else {
            CueAfter(0);
        }
        return;
    }
    // The opponent is out of cards without having said Go. Marking it now sends later calls for
    // this count into the branch above.
    m_pOtherPlayer->m_bSaidGo = true;
    CueAfter(0);
}

void Cribbage_Game::HandleGo() {
    // Read before the turn can pass, since `m_pCurPlayer` may be a different seat by the time the
    // line is spoken.
    const bool speak = m_pCurPlayer->IsHuman() && m_pCurPlayer->CanTalk();
    if (AreBothHuman())
        for (auto& player : players) player->GetHand()->ShowBacks();
    bool scored = false;
    bool switchAfter = false;
    bool otherPegs = false;
    // Both players are now stuck, so the current one takes 1 point. If the opponent still has
    // cards it leads the next count, but the switch is left to the peg script through
    // `switchAfter`, because the scorer must still be the current player when the script is made.
    if (m_pOtherPlayer->m_bSaidGo) {
        m_pCurPlayer->AddScore(1);
        ShowScoreCaption(false, true, m_pCurPlayer->GetSide());
        scored = true;
        if (m_pOtherPlayer->HasCardsLeft()) {
            m_pOtherPlayer->m_bSaidGo = false;
            m_pTrick->ResetCount();
            if (m_pCurPlayer->IsHuman()) m_bHumanMayAct = false;
            switchAfter = true;
        } else {
            m_pTrick->ResetCount();
        }
    } else {
        // 32 less the count is the lowest card value that would pass 31: at a count of 25 it is 7,
        // since 25 + 7 = 32. It is set before the opponent's hand is asked for cards.
        m_pOtherPlayer->GetHand()->SetMinValue(32 - m_pTrick->GetCount());
        if (m_pOtherPlayer->HasCardsLeft()) {
            m_pCurPlayer->m_bSaidGo = true;
            SwitchCurrentPlayer();
        } else {
            // With no cards left to the opponent, the point for the last card played goes to it
            // and not to the player who is stuck, so the peg script is told that the other side
            // pegs.
            m_pOtherPlayer->AddScore(1);
            ShowScoreCaption(false, true, m_pOtherPlayer->GetSide());
            m_pTrick->ResetCount();
            scored = true;
            otherPegs = true;
        }
    }
    SetNext(CRIB_STATE_PEGGING);
    if (scored) {
        RunChild(new MovePegScript(switchAfter, otherPegs, false));
    } else if (speak) {
        // This is reached without a score, so the turn has already passed. The seat that said Go
        // is now the other one, hence `true`.
        Announce(12, GetRoomScript(), true);
    } else if (m_pCurPlayer->IsHuman()) {
        CueAfter(0);
    } else {
        ThinkTime();
    }
}

// ---- Counting

void Cribbage_Game::MarkOpponentCards() {
    // Markers are shared between counts. Each one is hidden first, and then the first few are laid
    // over the opponent's played cards, one priority step above them, so that these stand apart
    // from the hand being counted.
    for (int i = 0; i < CRIB_MARKERS; i++)
        if (kivView* marker = m_pTrick->GetMarker(i)) marker->Hide();
    CribHand* hand = m_pOtherPlayer->GetHand();
    int k = 0;
    for (int i = 0; i < hand->Size() && k < CRIB_MARKERS; i++) {
        CribCard* card = hand->GetCard(i);
        if (!card->m_bPlayed) continue;
        kivView* marker = m_pTrick->GetMarker(k++);
        marker->SetPosition(card->GetX(), card->GetY());
        marker->SetPriority(card->GetPriority() + 1);
        marker->Show();
    }
}

// Runs once for each hand, non-dealer first, with m_bFirstHandCounted telling the two calls apart.
// The first call sets CRIB_STATE_COUNT_HAND and the second goes on to the crib. The order matters
// in cribbage, where the first player to reach 121 wins even if the other hand is worth more.
void Cribbage_Game::CountHand() {
    HideScoreTexts();
    const int dealer = GetDealer();
    if (m_bFirstHandCounted) {
        SwitchCurrentPlayerTo(dealer);
        SetNext(CRIB_STATE_COUNT_CRIB);
    } else {
        SwitchCurrentPlayerTo(dealer == 0 ? 1 : 0);
        SetNext(CRIB_STATE_COUNT_HAND);
    }
    if (m_nCurPlayerIndex == dealer) ShowCrib();
    if (!m_bQuickCountMode) MarkOpponentCards();
    // The hand is shown face up while it is counted.
    CribHand* hand = m_pCurPlayer->GetHand();
    for (int i = 0; i < hand->Size(); i++)
        if (!hand->GetCard(i)->m_bInCrib) hand->GetCard(i)->ShowFace();
    const int points = m_pCurPlayer->ScoreHand();
    if (m_pCurPlayer->IsHuman()) {
        CribbageGameData data = GetSettings();
        if (points > data.m_nHighestHand) {
            data.m_nHighestHand = static_cast<int8_t>(points);
            StoreSettings(data);
            SaveProfile();
        }
    }
    // The flag stays down when this hand wins the game, since no second hand is then due.
    if (!m_pCurPlayer->WonGame()) m_bFirstHandCounted = true;
    for (auto& player : players) player->m_bSaidGo = false;
    // With muggins on, a human's count is judged against what the player entered, so the ordinary
    // score dialog, sounds and rewards below are passed over for now. In quick-count mode the
    // entry was made during the quick pass and is taken from `guesses` in the same order, with -1
    // standing for no entry.
    if (IsMugginsOn() && m_pCurPlayer->IsHuman()) {
        if (!m_bQuickCountMode) {
            ShowMugginsDialog(points, false);
        } else {
            const int guess = m_quick.curGuess < 2 ? m_quick.guesses[m_quick.curGuess] : -1;
            m_quick.curGuess++;
            ApplyQuickGuess(points, guess, false);
        }
        return;
    }
    if (points >= 18) PlayCardTableSound(crib_flow::kHighCountSound);
    if (points == 0) PlayCardTableSound(crib_flow::kZeroCountSound);
    AwardCribRewards(1, m_nCurPlayerIndex, points, false);
    ShowHandScoreDialog(false);
}

// Relies on the second CountHand call having left the dealer as the current player, since the crib
// is the dealer's. From there it follows the same paths as a hand.
void Cribbage_Game::CountCrib() {
    SetNext(CRIB_STATE_HAND_DONE);
    const int points = m_pCurPlayer->ScoreCrib();
    if (m_pCurPlayer->IsHuman()) {
        CribbageGameData data = GetSettings();
        if (points > data.m_nHighestCrib) {
            data.m_nHighestCrib = static_cast<int8_t>(points);
            StoreSettings(data);
            SaveProfile();
        }
    }
    if (IsMugginsOn() && m_pCurPlayer->IsHuman()) {
        if (!m_bQuickCountMode) {
            ShowMugginsDialog(points, true);
        } else {
            const int guess = m_quick.curGuess < 2 ? m_quick.guesses[m_quick.curGuess] : -1;
            m_quick.curGuess++;
            ApplyQuickGuess(points, guess, true);
        }
        return;
    }
    if (points >= 18) PlayCardTableSound(crib_flow::kHighCountSound);
    if (points == 0) PlayCardTableSound(crib_flow::kZeroCountSound);
    ShowHandScoreDialog(true);
    AwardCribRewards(1, m_nCurPlayerIndex, points, true);
}

void Cribbage_Game::ShowMugginsDialog(int points, bool isCrib) {
    if (m_pMugginsDialog) return;
    m_pMugginsDialog = new MugginsScoreDialog;
    m_pMugginsDialog->SetPicture(pictures::kSmallDialogFrame, 0);
    m_pMugginsDialog->Setup(points, isCrib);
    m_pMugginsDialog->MoveTo(430, 209);
    m_pMugginsDialog->ShowDialog();
}

int Cribbage_Game::CountRows() const {
    // Counts the lines needed to list the score, working back from points. Each fifteen has its
    // own line. Four fives with the matching jack make 16 points of fifteens, 12 of pairs and 1
    // for nobs: 8 + 1 + 1 = 10 lines.
    int rows = m_counts.fifteens / 2;
    if (m_counts.flush) rows++;
    if (m_counts.nobs) rows++;
    // Points of 2, 6 and 12 come from one group of two, three or four equal ranks and take one
    // line. 4 is two pairs and 8 is three of a kind with a pair, so these take two.
    switch (m_counts.pairs) {
        case 2:
        case 6:
        case 12:
            rows += 1;
            break;
        case 4:
        case 8:
            rows += 2;
            break;
        default:
            break;
    }
    switch (m_counts.runs) {
        case 3:
        case 4:
        case 5:
            rows += 1;
            break;
        case 6:
        case 8:
            rows += 2;
            break;
        case 9:
            rows += 3;
            break;
        case 12:
            rows += 4;
            break;
        default:
            break;
    }
    return rows;
}

void Cribbage_Game::ShowHandScoreDialog(bool isCrib) {
    const int rows = CountRows();
    // Quick-count mode opens no dialog for each hand, and the count moves straight on to the pegs.
    if (m_bQuickCountMode) {
        ContinueAfterCount(rows);
        return;
    }
    if (m_pHandScoreDialog) return;
    // A pair with two runs of three is sized as one line instead of three. With two fifteens
    // besides, 5 rows become 3 and the smallest frame is chosen. Setup still receives the full
    // number.
    const int shown = m_counts.pairs == 2 && m_counts.runs == 6 ? rows - 2 : rows;
    const int size = shown <= 4 ? 0 : shown <= 7 ? 1 : 2;
    static const int kY[3] = {231, 167, 124};
    m_pHandScoreDialog = new CribHandScoreDialog;
    m_pHandScoreDialog->SetPicture(CRIBBAGE_HAND_SCORE_FRAME + size, 0);
    m_pHandScoreDialog->SetSizeClass(size);
    m_pHandScoreDialog->Setup(rows, isCrib);
    m_pHandScoreDialog->MoveTo(460, kY[size]);
    m_pHandScoreDialog->ShowDialog();
}

void Cribbage_Game::ContinueAfterCount(int rows) {
    // A count worth nothing moves no peg. For a human under muggins the number of rows isn't
    // enough: what matters is the points JudgeMuggins granted, which are 0 when a scoring hand was
    // entered as 0.
    bool peg = rows != 0;
    if (IsMugginsOn() && m_pCurPlayer->IsHuman()) peg = m_nPegPoints != 0;
    if (peg) {
        RunChild(new MovePegScript(false, false, false));
        return;
    }
    Shell* shell = GetShell();
    if (shell && shell->IsSpeechOn() && !m_pCurPlayer->IsHuman()) {
        Announce(19, GetRoomScript(), false);
        return;
    }
    CueAfter(30);
}

// ---- Announcements and captions

void Cribbage_Game::ClearPendingEvents() {
    m_pendingEvents[0] = m_pendingEvents[1] = -1;
    m_nPendingEvents = 0;
}

void Cribbage_Game::ClearPeggingItems() {
    m_nPegFifteen = m_nPegThirtyOne = m_nPegPairs = m_nPegRun = m_nPegLastCard = 0;
}

// Keeps two records of a play. The pegging items, set for either player, feed the caption and
// rewards, while the queue feeds speech and is filled just for a computer's play. It holds two
// events and drops further ones. Runs are events 6 to 10, so event 8 gives 8 - 3 = 5 cards.
void Cribbage_Game::RecordPeggingEvent(int event) {
    if (GetScriptState() != CRIB_STATE_SCORE_PLAY) return;
    if (event == 2) m_nPegFifteen = 2;
    if (event == 3) m_nPegPairs = 2;
    if (event == 4) m_nPegPairs = 6;
    if (event == 5) m_nPegPairs = 12;
    if (event >= 6 && event <= 10) m_nPegRun = static_cast<int8_t>(event - 3);
    if (event == 11) m_nPegThirtyOne = 2;
    if (m_pCurPlayer && !m_pCurPlayer->IsHuman() && m_nPendingEvents < 2)
        m_pendingEvents[m_nPendingEvents++] = event;
}

void Cribbage_Game::Announce(int seat, int situation, kivScript* cue) {
    // The peg moves' announcements: the seat that moved speaks of itself.
    const bool aboutOther = m_pCurPlayer && m_pCurPlayer->GetSeat() != seat;
    Announce(situation, cue, aboutOther);
}

void Cribbage_Game::Announce(int event, kivScript* script, bool aboutOther) {
    using namespace crib_flow;
    // The script is waiting for this announcement, so each path that says nothing has to cue it or
    // the hand would stand still.
    const auto cue = [script] {
        if (script) script->SetTimer(0);
    };
    // Returns before the queue is touched. That is harmless because RecordPeggingEvent queues
    // nothing for human players. An event queued between two humans would stay there and bring
    // ContinueHand back to its announcing branch each time.
    if (AreBothHuman()) {
        cue();
        return;
    }
    // A computer speaks for itself unless the line is about the other player. In the remaining
    // cases the opposite seat speaks, so with a human counting and `aboutOther` false it is the
    // computer that says "Muggins!".
    const int speaker =
        m_pCurPlayer && !m_pCurPlayer->IsHuman() && !aboutOther ? m_nCurPlayerIndex : 1 - m_nCurPlayerIndex;
    // Event -1 asks for the oldest queued event. With an empty queue it stays -1 and the range
    // check below just cues the script.
    if (event == -1 && m_nPendingEvents > 0) {
        event = m_pendingEvents[0];
        m_pendingEvents[0] = m_pendingEvents[1];
        m_pendingEvents[1] = -1;
        m_nPendingEvents--;
    }
    if (event < 1 || event > 22) {
        cue();
        return;
    }
    Shell* shell = GetShell();
    // A Go has to be seen if it can't be heard, so the caption replaces the voice when speech is
    // off.
    if (event == 12 && !(shell && shell->IsSpeechOn(false))) ShowScoreCaption(false, true, -1);
    if (kEvents[event].text) DebugLog("\n*****\n%s\n*****\n", kEvents[event].text);
    LineRequest request;
    request.m_nSpeaker = speaker;
    request.m_nSituation = kEvents[event].specific;
    request.m_nGeneralSituation = kEvents[event].general;
    CribPlayer* speakerPlayer = GetPlayer(speaker);
    CribPlayer* otherPlayer = GetPlayer(1 - speaker);
    const bool human = m_pCurPlayer && m_pCurPlayer->IsHuman();
    const int current = m_pCurPlayer ? m_pCurPlayer->GetScore() : 0;
    const int other = m_pOtherPlayer ? m_pOtherPlayer->GetScore() : 0;
    switch (event) {
        case 14: {
            // A score above 120 marks the winner, as the game is played to 121.
            CribPlayer* winner = current > 120 ? m_pCurPlayer : m_pOtherPlayer;
            request.m_nSituation = winner && winner->IsHuman() ? 1077 : 1157;
            break;
        }
        case 15: {
            CribPlayer* winner = current > 120 ? m_pCurPlayer : m_pOtherPlayer;
            request.m_nSituation = winner && winner->IsHuman() ? 1075 : 1155;
            break;
        }
        case 17:
            request.m_nGeneralSituation = players[0]->GetScore() >= 121 ? 1118 : 1119;
            break;
        case 20:
            request.m_nGeneralSituation = players[0]->GetScore() >= 121 ? 1167 : 1091;
            break;
        case 21:
            // Comparing the two truths asks whether the human is ahead, whoever's turn it is. With
            // a human at 80 to 70 both sides are true, and with a computer at 70 to 80 both are
            // false. Event 22 asks the reverse.
            request.m_nGeneralSituation = (current > other) == human ? 1150 : 1069;
            break;
        case 22:
            request.m_nGeneralSituation = (current < other) == human ? 1151 : 1070;
            break;
        default:
            break;
    }
    (void)speakerPlayer;
    (void)otherPlayer;
    request.m_dGeneralChance = 0.5;
    request.m_dImportance = 1.0;
    // When the hook takes the line, cueing the script is left to it. A refusal is made good here.
    if (!m_hooks.SayLine(request, script, 0)) cue();
}

void Cribbage_Game::HideScoreTexts() {
    if (m_pCaption) m_pCaption->Hide();
    for (kivText* text : m_pCaptionTexts)
        if (text) text->Hide();
}

// Builds up to three lines from the arguments and the pegging items and puts them beside the
// scoring side. With nothing to say it returns early and leaves the present caption as it is.
void Cribbage_Game::ShowScoreCaption(bool heels, bool go, int goSide) {
    using namespace crib_flow;
    std::string lines[3];
    int n = 0;
    const auto add = [&](const std::string& line) {
        if (n < 3) lines[n++] = line;
    };
    if (heels) add(GetString("SID_CRIBBAGE_HEELSFOR2"));
    if (go) add(GetString(goSide == -1 ? "SID_CRIBBAGE_GO" : "SID_CRIBBAGE_GOFOR1"));
    const int items = n;
    if (m_nPegFifteen) add(FormatText(GetString("SID_CRIBBAGE_FIFTEENFOR_FORMAT"), {2}));
    if (m_nPegPairs == 2) add(FormatText(GetString("SID_CRIBBAGE_PAIRFOR_FORMAT"), {2}));
    if (m_nPegPairs == 6) add(FormatText(GetString("SID_CRIBBAGE_THREEFOR_FORMAT"), {6}));
    if (m_nPegPairs == 12) add(FormatText(GetString("SID_CRIBBAGE_FOURFOR_FORMAT"), {12}));
    if (m_nPegRun >= 3 && m_nPegRun <= 7)
        add(FormatText(GetString(kRunKeys[m_nPegRun - 3]), {int(m_nPegRun)}));
    if (m_nPegThirtyOne) add(FormatText(GetString("SID_CRIBBAGE_31FOR_FORMAT"), {2}));
    if (m_nPegLastCard) add(FormatText(GetString("SID_CRIBBAGE_LASTCARDFOR_FORMAT"), {1}));
    if (n == 0) return;
    // Points go to the current player, except for heels, which belong to the dealer, the other
    // player at the cut. For a Go the caller names the side, and -1 means a Go without a point,
    // placed on North's side.
    int side = m_pCurPlayer ? m_pCurPlayer->GetSide() : 0;
    if (heels) side = m_pOtherPlayer ? m_pOtherPlayer->GetSide() : 0;
    if (go) side = goSide == -1 || goSide == 2 ? 2 : 0;
    // The three pictures follow each other by number of lines. Without heels or Go `items` is 0,
    // so two lines give CRIBBAGE_BUBBLE + 1.
    int view = heels || go ? CRIBBAGE_BUBBLE : CRIBBAGE_BUBBLE + (n - items) - 1 + (items ? 1 : 0);
    view = view < CRIBBAGE_BUBBLE ? CRIBBAGE_BUBBLE : view > CRIBBAGE_BUBBLE + 2 ? CRIBBAGE_BUBBLE + 2 : view;
    const int pictured = view - CRIBBAGE_BUBBLE + 1;
    // North's caption grows upwards from a fixed bottom: two lines give 225 - (16 + 36) = 173.
    // South's has a fixed top and grows downwards.
    const int top =
        side == 2 ? kCaptionNorthBottom - (kCaptionFrame + kCaptionLineStep * pictured) : kCaptionSouthTop;
    if (!m_pCaption) {
        m_pCaption = new kivView;
        m_pCaption->SetView(CRIBBAGE_BUBBLE);
        m_pCaption->Init();
    }
    m_pCaption->SetView(view);
    m_pCaption->SetPosition(kCaptionX, top);
    m_pCaption->SetPriority(50);
    m_pCaption->Show();
    for (int k = 0; k < 3; k++) {
        if (!m_pCaptionTexts[k]) {
            m_pCaptionTexts[k] = new kivText;
            m_pCaptionTexts[k]->Setup("", 31, 150, 15, 0, 0, 51, ALIGN_LEFT | ALIGN_VCENTER, -1);
            m_pCaptionTexts[k]->SetFont(31, -1, kDefaultFontColor);
        }
        kivText* text = m_pCaptionTexts[k];
        // The text objects are kept from one caption to the next, so lines left from a longer one
        // must be hidden.
        if (k >= n) {
            text->Hide();
            continue;
        }
        text->SetText(lines[k].c_str());
        text->SetPosition(kCaptionX + 15, top + 8 + kCaptionLineStep * k);
        text->Show();
    }
}

// ---- Muggins and quick counts

void Cribbage_Game::UpdateQuickCountMode() {
    // The option is copied, so a change made while a count is under way has no effect until this
    // is called again.
    m_bQuickCountMode = IsQuickCountOn();
}

// Begins a trial count that finds each result in advance and collects the human's muggins entries.
// Scores, current seat and the first-hand flag are saved because the trial changes them. QuickEnd
// puts them back so that the real count can start from the same position.
void Cribbage_Game::QuickStart() {
    DebugLog("QuickStart\n");
    m_nPegPoints = 0;
    m_quick = CribQuickInfo();
    m_quick.savedFirstHandCounted = m_bFirstHandCounted;
    for (int seat = 0; seat < 2; seat++) m_quick.savedScores[seat] = players[seat]->GetScore();
    m_quick.savedCurrentPlayer = m_nCurPlayerIndex;
    HideScoreTexts();
    for (int i = 0; i < CRIB_MARKERS; i++)
        if (kivView* marker = m_pTrick->GetMarker(i)) marker->Hide();
}

// The trial's counterpart of CountHand. The first call counts the non-dealer and sets its own
// state again, and the second switches to the dealer and leads to the crib.
void Cribbage_Game::QuickHandPoints() {
    DebugLog("QuickHandPoints\n");
    if (m_bFirstHandCounted) {
        SwitchCurrentPlayer();
        SetNext(CRIB_STATE_QUICK_CRIB);
    } else {
        SetNext(CRIB_STATE_QUICK_HAND);
        if (m_pCurPlayer->m_bDealer) SwitchCurrentPlayer();
    }
    if (m_pCurPlayer->m_bDealer) ShowCrib();
    const int points = m_pCurPlayer->ScoreHand();
    if (m_quick.finalScoreCount >= 5) Assert("quickInfo.finalScoreCount < 5", "cribgame", __LINE__);
    if (m_quick.finalScoreCount < 5) {
        m_quick.finalScorePlayers[m_quick.finalScoreCount] = m_nCurPlayerIndex;
        m_quick.finalScores[m_quick.finalScoreCount] = points;
        m_quick.finalScoreCount++;
    }
    // A win ends the trial at once, so later hands and the crib get no entry in the results.
    if (m_pCurPlayer->WonGame()) {
        SetNext(CRIB_STATE_QUICK_COUNTS, 0);
        return;
    }
    m_bFirstHandCounted = true;
    if (IsMugginsOn() && m_pCurPlayer->IsHuman()) ShowQuickMugginsDialog(points, false);
    CueAfter(0);
}

void Cribbage_Game::QuickCribPoints() {
    DebugLog("QuickCribPoints\n");
    SetNext(CRIB_STATE_QUICK_COUNTS);
    const int points = m_pCurPlayer->ScoreCrib();
    if (m_quick.finalScoreCount < 5) {
        m_quick.finalScorePlayers[m_quick.finalScoreCount] = m_nCurPlayerIndex;
        m_quick.finalScores[m_quick.finalScoreCount] = points;
        m_quick.finalScoreCount++;
    }
    if (IsMugginsOn() && m_pCurPlayer->IsHuman()) ShowQuickMugginsDialog(points, true);
    CueAfter(0);
}

void Cribbage_Game::QuickEnd() {
    DebugLog("QuickEnd\n");
    m_bFirstHandCounted = m_quick.savedFirstHandCounted;
    for (int seat = 0; seat < 2; seat++) players[seat]->SetScore(m_quick.savedScores[seat]);
    SwitchCurrentPlayerTo(m_quick.savedCurrentPlayer);
    // The entries themselves stay in `m_quick`. Just the index returns to 0, so that the real
    // count reads them from the first one.
    m_quick.curGuess = 0;
    m_nPegPoints = 0;
}

void Cribbage_Game::ShowQuickMugginsDialog(int points, bool isCrib) {
    if (m_pQuickMugginsDialog) return;
    m_pQuickMugginsDialog = new QuickMugginsScoreDialog;
    m_pQuickMugginsDialog->SetPicture(pictures::kSmallDialogFrame, 0);
    m_pQuickMugginsDialog->Setup(points, isCrib);
    m_pQuickMugginsDialog->MoveTo(350, 149);
    m_pQuickMugginsDialog->ShowDialog();
}

// Divides a count between the two players and returns entry less points. With 8 points, an entry
// of 5 gives the counter 5 and the opponent 3, returning -3. An entry of 10 gives 8 and 2,
// returning 2. The caller must filter out -1 first, or it would be judged as an entry that is too
// low.
int Cribbage_Game::JudgeMuggins(int points, int guess, bool fromQuickPass) {
    if (fromQuickPass && m_quick.curGuess >= 2) Assert("curGuess < 2", "cribgame", __LINE__);
    if (!m_pCurPlayer || !m_pOtherPlayer) return 0;
    if (guess == points) {
        m_pCurPlayer->AddScore(points);
        m_nPegPoints = points;
    } else if (guess < points) {
        m_pCurPlayer->AddScore(guess);
        m_nPegPoints = guess;
        m_pOtherPlayer->AddScore(points - guess);
    } else {
        m_pCurPlayer->AddScore(points);
        m_nPegPoints = points;
        m_pOtherPlayer->AddScore(guess - points);
    }
    return guess - points;
}

void Cribbage_Game::ApplyQuickGuess(int points, int guess, bool isCrib) {
    if (guess == -1) {
        // Nothing was entered in the pass: the count goes on without a peg move.
        m_nPegPoints = 0;
        ContinueAfterCount(0);
        return;
    }
    if (JudgeMuggins(points, guess, false) != 0) {
        // The line gets no script because the peg script continues the hand. Its last two
        // arguments mark a move in which the opponent pegs as well, under muggins.
        Announce(16, nullptr, false);
        RunChild(new MovePegScript(false, true, true));
    } else {
        ShowHandScoreDialog(isCrib);
    }
}

// ---- Debugging deal

void Cribbage_Game::ApplyDebugDeal() {
    ApplyDebugHand("SouthHand", 0);
    ApplyDebugHand("NorthHand", 1);
    ApplyDebugUpCard();
    CardDebugDeal deal("Cribbage");
    const int dealer = GetDealer();
    const int wanted = deal.ReadDealer(dealer, 2);
    // The seat opposite the wanted dealer is made current before SetDealer is called, in keeping
    // with the rule that the non-dealer plays first.
    if (wanted != dealer && (wanted == 0 || wanted == 1)) {
        SwitchCurrentPlayerTo(wanted == 0 ? 1 : 0);
        SetDealer(-1);
    }
    DebugLog("SUMMARY: PLAYER SCORES:\n");
    static const char* const kKeys[2] = {"CribbageSouthHand", "CribbageNorthHand"};
    for (int seat = 0; seat < 2; seat++) DebugLog("%s score = %d\n", kKeys[seat], players[seat]->GetScore());
    DebugLog("SUMMARY: HANDS:\n");
    for (int seat = 0; seat < 2; seat++) {
        std::string line = std::string(kKeys[seat]) + "=";
        CribHand* hand = players[seat]->GetHand();
        for (int i = 0; i < hand->Size() && i < 6; i++) {
            CribCard* card = hand->GetCard(i);
            line +=
                CardDebugDeal::CardText(MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit()))) + " ";
        }
        DebugLog("%s\n", line.c_str());
    }
    // The card at the deal index is the one due to be turned as starter. It is looked at here
    // without being dealt.
    auto* up = static_cast<CribCard*>(m_pDeck->At(m_pDeck->GetDealIndex()));
    if (!up) Assert("card", "cribgame", __LINE__);
    const std::string upText =
        up ? CardDebugDeal::CardText(MakeCard(up->GetRank(), OldSuitToCardSuit(up->GetSuit())))
           : std::string();
    DebugLog("CribbageUpCard=%s\n", upText.c_str());
    DebugLog("CribbageDealer=%d\n", GetDealer());
}

void Cribbage_Game::ApplyDebugHand(const char* key, int seat) {
    CardDebugDeal deal("Cribbage");
    const std::string text = deal.ReadText(deal.GetKey(key));
    // No text for this seat leaves the dealt hand as it is. An empty place within the text
    // likewise keeps the card dealt there.
    if (text.empty()) return;
    CardCode cards[6];
    CardSet named;
    CardDebugDeal::ReadCards(text, cards, 6, &named);
    CribHand* hand = players[seat]->GetHand();
    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    for (int i = 0; i < 6; i++) {
        CribCard* card = hand->GetCard(i);
        if (!card) {
            Assert("false", "cribgame", __LINE__);
            continue;
        }
        if (cards[i] == EMPTY_CARD) continue;
        const int rank = GetRank(cards[i]);
        // Card codes rank the ace as 14, while the table's cards rank it as 1.
        card->SetRank(rank == 14 ? 1 : rank);
        card->SetSuit(CardSuitToOldSuit(GetSuit(cards[i])));
        card->SetPackedCard(card->GetPackedCard());
        if (showAll || players[seat]->IsHuman())
            card->ShowFace();
        else
            card->ShowBack();
    }
}

void Cribbage_Game::ApplyDebugUpCard() {
    CardDebugDeal deal("Cribbage");
    const std::string text = deal.ReadText(deal.GetKey("UpCard"), 20);
    if (text.empty()) return;
    CardCode card[1];
    CardSet named;
    CardDebugDeal::ReadCards(text, card, 1, &named);
    auto* up = static_cast<CribCard*>(m_pDeck->At(m_pDeck->GetDealIndex()));
    if (!up || card[0] == EMPTY_CARD) return;
    const int rank = GetRank(card[0]);
    up->SetRank(rank == 14 ? 1 : rank);
    up->SetSuit(CardSuitToOldSuit(GetSuit(card[0])));
    up->SetPackedCard(up->GetPackedCard());
}

// ---- Rewards

void Cribbage_Game::AwardCribRewards(int kind, int seat, int points, bool) {
    // Rewards go to human players alone, and not during a tutorial or while saving is blocked.
    // Kind 0 is a play, kind 1 a counted hand or crib, and other kinds a won game. The first two
    // read the latest pegging items or hand counts, so the scoring must come first.
    CribPlayer* player = GetPlayer(seat);
    if (!player || !m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        !player->IsHuman())
        return;
    const auto award = [&](int trigger) { m_hooks.AwardReward(seat, trigger); };
    if (kind == 0) {
        if (m_nPegPairs == 0) {
            if (m_nPegRun >= 5) award(50);
            if (m_nPegRun == 4) award(49);
        }
        if (m_nPegPairs == 12) award(48);
        if (m_nPegPairs == 6) award(47);
        return;
    }
    if (kind == 1) {
        // The three bands don't overlap, so a total earns at most one of them, and 29 is the
        // highest a hand can reach. The awards below are separate and may be added to it.
        if (points == 29) award(61);
        if (points >= 23 && points <= 28) award(60);
        if (points >= 18 && points <= 22) award(59);
        const int runs = crib_flow::RunsOfPoints(m_counts.runs);
        if (runs == 4) award(56);
        if (runs == 3) award(55);
        if (runs == 2) award(54);
        if (m_counts.flush) award(m_counts.runs ? 58 : 57);
        // Fifteens are held as points, so 10 means five of them. In the pairs test below, 6 and 8
        // both contain three of a kind, and 12 is four of a kind.
        if (m_counts.fifteens >= 10) award(51);
        if (m_counts.pairs == 12)
            award(53);
        else if (m_counts.pairs >= 6)
            award(52);
        return;
    }
    if (!player->WonGame()) Assert("players[p]->WonGame()", "cribgame", __LINE__);
    if (IsSevenGameMatch() && m_bMatchWon) award(43);
    const int skunk = GetSkunkLevel();
    award(skunk == 2 ? 46 : skunk == 1 ? 45 : 44);
}
