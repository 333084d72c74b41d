/*
 * Plays a match of Euchre against North, hand by hand. Once trump is set through the dialogs,
 * CheckGameOver drives the play: a call looks at the two trick piles and the flags and takes at
 * most one step, such as starting North's turn, deciding a trick, clearing it or ending the hand.
 * m_bNorthTurn and m_bTrickShown keep a step from being started twice. m_nTricksWon counts within
 * a hand, while both sides' points carry on through DealNextHand until one side wins.
 */
#include "Card/solitaire/euchre/euchresol.h"

#include <array>

#include "Card/solitaire/euchre/euchredialogs.h"
#include "Card/solitaire/euchre/euchrerules.h"
#include "Card/solitaire/euchre/euchresolhand.h"
#include "Card/solitaire/euchre/soleuchrescript.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr const char* kSource = "euchresol";
constexpr int kType = 14;
constexpr int kWinningPoints = 10;
// A side starts a hand with at most 9 points and can gain at most 4, so 9 + 4 = 13 is the highest
// total a record may hold.
constexpr int kMostPoints = kWinningPoints + 3;
constexpr int kTrumpIconX = 739;
constexpr int kTrumpIconY = 4;
constexpr int kTrumpIconPriority = 1000;
constexpr int kCaptionX = 160;
constexpr int kPassDialogX = 327;
constexpr int kPassDialogY = 175;
constexpr int kPickTrumpX = 316;
constexpr int kPickTrumpY = 115;

// The record's card slots in restore order: the hand, the turn-up card, North's and the
// player's trick.
std::array<SolSlotRun, kEuchrePiles> SlotRuns(EuchreRecord& record) {
    std::array<SolSlotRun, kEuchrePiles> runs{};
    for (int p = 0; p < EuchreSol::kHandPlaces; ++p) runs[p] = {p, record.anHand[p]};
    runs[5] = {EuchreSol::kTurnUp, record.anTurnUp};
    runs[6] = {EuchreSol::kNorthTrick, record.anNorthTrick};
    runs[7] = {EuchreSol::kPlayerTrick, record.anPlayerTrick};
    return runs;
}

template <class Dialog>
void HideDialog(Dialog* dialog) {
    if (dialog) dialog->Hide();
}

// Hides the dialog before deleting it and clears the caller's pointer, so a second call does
// nothing.
template <class Dialog>
void DeleteDialog(Dialog*& dialog) {
    HideDialog(dialog);
    delete dialog;
    dialog = nullptr;
}

}  // namespace

int GetEuchreSuitPicture(int suit) {
    static constexpr int kPictures[4] = {3100003, 3100000, 3100001, 3100002};
    return suit >= 0 && suit < 4 ? kPictures[suit] : kPictures[0];
}

EuchreSol::EuchreSol(SolitaireHost& host) : SolVariant(host, kType) {}

EuchreSol::~EuchreSol() {
    DeleteDialog(m_pPassTakeDialog);
    DeleteDialog(m_pPickTrumpDialog);
    DeleteDialog(m_pStandingsDialog);
    // The icon is the game's own and is deleted, while the caption lives on the main plane and is
    // only hidden.
    if (m_pTrumpIcon) m_pTrumpIcon->Hide();
    delete m_pTrumpIcon;
    m_pTrumpIcon = nullptr;
    if (m_pTrumpCaption) m_pTrumpCaption->Hide();
}

SolHand* EuchreSol::NewPile() {
    return new EuchreSolHand(*this);
}

kivView* EuchreSol::FindTrumpCaption() {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!main) return nullptr;
    kivView* caption = main->GetView(kEuchreTrumpCaptionId);
    if (!caption)
        caption = main->AddView(nullptr, kEuchreTrumpCaptionId, kEuchreTrumpCaption, kCaptionX, 0, 1, 0, 255,
                                false);
    return caption;
}

void EuchreSol::ReadOptions() {
    // A finished match starts over at 0 to 0; otherwise the points carry, so 7 to 4 stands for the
    // next hand.
    if (m_nPlayerPoints > 9 || m_nNorthPoints > 9 || m_bGameOver) m_nPlayerPoints = m_nNorthPoints = 0;
    m_nDrawCount = 1;
    m_nStockCount = 18;
    m_nTrumpSuit = -1;
    m_nTricksWon = 0;
    m_bPlayerLeads = 1;
    m_bDoubleStakes = 0;
    m_bNorthTurn = false;
    m_bTrickShown = false;
    if (kivButton* undo = GetUndoButton()) undo->Hide();
    if (!m_pTrumpIcon) m_pTrumpIcon = new kivView;
    m_pTrumpIcon->InitView(GetEuchreSuitPicture(0), kTrumpIconX, kTrumpIconY, kTrumpIconPriority, -1);
    m_pTrumpIcon->Hide();
    m_pTrumpCaption = FindTrumpCaption();
    if (m_pTrumpCaption) m_pTrumpCaption->Hide();
}

int EuchreSol::GetEffectiveSuit(SolCard* card) const {
    if (!card) return -1;
    // Before trump is chosen there is no left bower, so the printed suit holds.
    if (m_nTrumpSuit < 0 || m_nTrumpSuit > 3) return card->GetSuit();
    return ::GetEffectiveSuit(card->GetRank(), card->GetSuit(), m_nTrumpSuit);
}

bool EuchreSol::HasStockCard() const {
    SolStock* stock = GetStock();
    return stock && stock->GetCount() > 0 && GetDeck()->GetDealIndex() >= 0;
}

bool EuchreSol::HasNorthCard() {
    SolCard* turnUp = GetHand(kTurnUp)->GetTopCard();
    // A turn-up card of the trump suit was ordered up and is North's to play; a passed one cannot
    // match, since its suit is barred from the choice.
    return (turnUp && turnUp->GetSuit() == m_nTrumpSuit) || HasStockCard();
}

bool EuchreSol::IsDealDone(SolHand* pile) {
    SolHand* northTrick = GetHand(kNorthTrick);
    // With nothing on North's trick pile the opening deal is still running, and it ends with the
    // turn-up card.
    if (northTrick->Size() == 0) return pile == GetHand(kTurnUp);
    // North's turn: its first card leads; an answer ends once it follows suit or trumps.
    if (!m_bPlayerLeads) return true;
    SolCard* led = GetHand(kPlayerTrick)->GetTopCard();
    const int playerSuit = GetEffectiveSuit(led);
    const int northSuit = GetEffectiveSuit(northTrick->GetTopCard());
    // With hearts as trump and a spade led, a turned club or nine of diamonds keeps North turning,
    // while the jack of diamonds counts as a heart and ends the turn.
    if (!led || playerSuit == northSuit || northSuit == m_nTrumpSuit) return true;
    return !HasStockCard();
}

void EuchreSol::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    if (m_nTrumpSuit == -1) ShowVariantDialog(EUCHRE_PASS_OR_ORDER);
}

// Moves the ordered-up card to a pile the way a dealt card goes, and returns whether that ends the
// deal or turn. script may be null; when given, it is handed to the motion or gets a zero timer,
// so it goes on even if there is no card.
bool EuchreSol::PlayTurnUpTo(int pileIndex, kivScript* script) {
    SolHand* pile = GetHand(pileIndex);
    SolHand* turnUp = GetHand(kTurnUp);
    SolCard* card = turnUp->GetTopCard();
    if (card && pile) {
        pile->AddCard(card);
        turnUp->RemoveCard(card);
        PlaySound(kSolDealSound);
        card->SetPosition(300, 560);
        card->Show();
        // The target is read before AdvanceFan moves it on for the next card.
        const int x = pile->GetNextX(), y = pile->GetNextY();
        if (m_host.GetPaceSetting(0) != 0 && script) {
            card->SetStepInterval(0);
            card->SetMotion(new kivMotionTo(script, x, y, false));
        } else {
            card->SetPosition(x, y);
            if (script) script->SetTimer(0);
        }
        if (pile->IsSpread()) pile->AdvanceFan();
        if (DealFaceUp(pile, card))
            card->ShowFace();
        else
            card->ShowBack();
    } else if (script) {
        script->SetTimer(0);
    }
    const bool done = pile && IsDealDone(pile);
    if (done) m_bDealing = false;
    return done;
}

void EuchreSol::TurnStockCard(kivScript* script) {
    // The passed turn-up card, last in the stock, still lies on pile 5: it leaves it now.
    SolCard* next = GetDeck()->GetCard(GetDeck()->GetDealIndex());
    if (next && next->GetPile() == GetHand(kTurnUp)) GetHand(kTurnUp)->RemoveCard(next);
    DealCardTo(kNorthTrick, script);
    if (SolStock* stock = GetStock()) {
        // HasStockCard reads this count, so it has to fall with each turned card for North's turn
        // to end on an empty stock.
        stock->SetCount(stock->GetCount() - 1);
        stock->Refresh();
    }
}

void EuchreSol::PlayCardToTrick(int pile, int) {
    PlayTurnUpTo(pile, nullptr);
}

// ---- The trick engine

void EuchreSol::CheckGameOver() {
    if (m_nTrumpSuit != -1) m_host.EnableSaveMenu(true);
    // The score mirrors the player's points, and IsSaveRecordSound refuses a record where the two
    // differ.
    m_nScore = m_nPlayerPoints;
    const int north = GetHand(kNorthTrick)->Size();
    const int player = GetHand(kPlayerTrick)->Size();
    // North's answer is complete once it follows suit or trumps (a restored turn may not be).
    const bool answered = north > 0 && (!m_bPlayerLeads || IsDealDone(GetHand(kNorthTrick)));
    if (player > 0 && answered && !m_bNorthTurn && !m_bTrickShown) {
        // The trick stays in view for a moment, no card playable and no save taken.
        DecideTrick();
        // The flag sends the next call to the clearing branch; deciding again would count the
        // trick twice.
        m_bTrickShown = true;
        m_bMoveUnderWay = true;
        m_host.EnableSaveMenu(false);
        m_host.SetRoomScriptState(SOL_STATE_PLAY, kTrickPause);
    } else if (m_bTrickShown) {
        m_bTrickShown = false;
        ClearPile(kNorthTrick);
        ClearPile(kPlayerTrick);
        m_bMoveUnderWay = false;
        // IsHandOver may add tricks, so it is called once per finished trick, and before ScoreHand
        // reads the count.
        if (IsHandOver()) {
            ClearPile(kTurnUp);
            ScoreHand();
            if (IsWon() || HasNorthWon())
                EndMatch();
            else
                ShowVariantDialog(EUCHRE_STANDINGS);
        } else if (!m_bPlayerLeads) {
            // North won the trick and leads: play is entered again so that a later call finds both
            // trick piles empty and starts its turn.
            m_host.DropRoomChildScript();
            m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
        }
    } else if (!m_bNorthTurn && !m_bTrickShown && m_nTrumpSuit != -1 &&
               ((player > 0 && !answered) || (!m_bPlayerLeads && north == 0 && player == 0))) {
        if (HasNorthCard()) {
            // Set before the script starts, so a call during North's turn starts no second one.
            m_bNorthTurn = true;
            m_host.StartRoomChildScript(new SolEuchreScript(*this));
        } else {
            // North has nothing left to play: the hand ends as if the stock were spent, a card
            // the player led taking its trick.
            m_bMoveUnderWay = false;
            if (player > 0) {
                ClearPile(kPlayerTrick);
                ++m_nTricksWon;
            }
            ClearPile(kNorthTrick);
            // Called for its count, not its result: the stock is spent, so each card left in hand
            // adds a trick. A card led with two still in hand gives 1 + 2 = 3 tricks.
            IsHandOver();
            ClearPile(kTurnUp);
            ScoreHand();
            if (IsWon() || HasNorthWon())
                EndMatch();
            else
                ShowVariantDialog(EUCHRE_STANDINGS);
        }
    }
    ShowPlayableCards();
}

void EuchreSol::EndNorthTurn() {
    if (GetStock()) GetStock()->Refresh();
    const bool answered = GetHand(kPlayerTrick)->Size() > 0;
    // After an answer the trick waits for kDecideWait before it is decided; after North's lead the
    // player may move, so m_bMoveUnderWay is cleared.
    m_host.SetRoomScriptState(SOL_STATE_PLAY, answered ? SolEuchreScript::kDecideWait : 0);
    if (!answered) m_bMoveUnderWay = false;
    m_bNorthTurn = false;
    m_host.DropRoomChildScript();
}

void EuchreSol::DecideTrick() {
    SolCard* player = GetHand(kPlayerTrick)->GetTopCard();
    SolCard* north = GetHand(kNorthTrick)->GetTopCard();
    if (!player || !north) {
        Assert("solGame->GetHand(6)->Size() && solGame->GetHand(7)->Size()", kSource, __LINE__);
        m_bPlayerLeads = 0;
        return;
    }
    // m_bPlayerLeads goes in as who led this trick and comes out as who leads the next, since the
    // winner leads.
    if (PlayerTakesTrick(player->GetRank(), player->GetSuit(), north->GetRank(), north->GetSuit(),
                         m_nTrumpSuit, m_bPlayerLeads != 0)) {
        ++m_nTricksWon;
        m_bPlayerLeads = 1;
    } else {
        m_bPlayerLeads = 0;
    }
}

void EuchreSol::ClearPile(int index) {
    SolHand* pile = GetHand(index);
    while (SolCard* card = pile->GetTopCard()) {
        card->PushMove();
        pile->RemoveCard(card);
        card->Hide();
        card->SetPile(nullptr);
        // Out of play: a restore puts it on no pile.
        card->SetPlaced(false);
    }
}

// More than a question: with the stock spent it adds the player's remaining cards to m_nTricksWon.
// With 2 tricks won and 2 cards left the hand ends at 4, and a second call would count them again.
bool EuchreSol::IsHandOver() {
    if (HasStockCard()) {
        for (int p = 0; p < kHandPlaces; ++p)
            if (GetHand(p)->Size() > 0) return false;
        return true;
    }
    // North can no longer answer: the player's cards take the tricks left.
    for (int p = 0; p < kHandPlaces; ++p)
        if (GetHand(p)->Size() > 0) ++m_nTricksWon;
    return true;
}

// Adds the hand to the match totals, so it runs once per hand and before IsWon, HasNorthWon and
// the standings.
void EuchreSol::ScoreHand() {
    const EuchreHandPoints points = ScoreEuchreHand(m_nTricksWon, m_bDoubleStakes != 0);
    m_nPlayerPoints = static_cast<int16_t>(m_nPlayerPoints + points.nPlayer);
    m_nNorthPoints = static_cast<int16_t>(m_nNorthPoints + points.nNorth);
    m_nScore = m_nPlayerPoints;
}

void EuchreSol::EndMatch() {
    m_host.EnableSaveMenu(true);
    m_nScore = m_nPlayerPoints;
    if (IsWon()) {
        // The flag makes ReadOptions clear both totals for the next match.
        m_bGameOver = true;
        m_host.SetRoomScriptState(SOL_STATE_WON, 0);
    } else if (HasNorthWon()) {
        m_bGameOver = true;
        ShowGameOver(false, false);
    }
}

bool EuchreSol::CanDragCard(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->GetKind() != SOL_TABLEAU) return false;
    return Solitaire_Game::CanDragCard(card);
}

// ---- Trump and the dialogs

void EuchreSol::ShowVariantDialog(int kind) {
    switch (kind) {
        case EUCHRE_PASS_OR_ORDER:
            if (!m_pPassTakeDialog) m_pPassTakeDialog = new SolPassTakeOrAloneDialog(*this);
            m_pPassTakeDialog->SetPicture(kEuchrePassDialogPicture, 0);
            m_pPassTakeDialog->Init();
            m_pPassTakeDialog->MoveTo(kPassDialogX, kPassDialogY);
            m_pPassTakeDialog->ShowControls();
            break;
        case EUCHRE_PICK_TRUMP:
            if (!m_pPickTrumpDialog) m_pPickTrumpDialog = new SolPickTrumpDialog(*this);
            m_pPickTrumpDialog->SetPicture(SOL_NEW_GAME_DIALOG_PICTURE, 0);
            m_pPickTrumpDialog->Init();
            m_pPickTrumpDialog->MoveTo(kPickTrumpX, kPickTrumpY);
            m_pPickTrumpDialog->ShowSuits();
            break;
        case EUCHRE_STANDINGS:
            if (!m_pStandingsDialog) m_pStandingsDialog = new SolEuchreStandingsDialog(*this);
            m_pStandingsDialog->SetPicture(pictures::kSmallDialogFrame, 0);
            m_pStandingsDialog->ShowStandings(m_nTricksWon, m_nPlayerPoints, m_nNorthPoints);
            m_pStandingsDialog->Center(0, 0);
            m_pStandingsDialog->Show();
            break;
        default:
            break;
    }
}

void EuchreSol::ShowTrump() {
    if (m_nTrumpSuit == -1 || !m_pTrumpIcon) return;
    m_pTrumpIcon->SetView(GetEuchreSuitPicture(m_nTrumpSuit));
    m_pTrumpIcon->Show();
    if (m_pTrumpCaption) m_pTrumpCaption->Show();
    m_host.EnableSaveMenu(true);
}

void EuchreSol::ShowSuitIcons(int kind) {
    // The tests widen step by step: EUCHRE_PASS_OR_ORDER hides all three dialogs,
    // EUCHRE_PICK_TRUMP two and EUCHRE_STANDINGS just its own.
    if (kind == EUCHRE_PASS_OR_ORDER) HideDialog(m_pPassTakeDialog);
    if (kind == EUCHRE_PASS_OR_ORDER || kind == EUCHRE_PICK_TRUMP) HideDialog(m_pPickTrumpDialog);
    if (kind >= EUCHRE_PASS_OR_ORDER && kind <= EUCHRE_STANDINGS) HideDialog(m_pStandingsDialog);
    ShowTrump();
    // A passed turn-up card leaves the table: the last card North can turn.
    SolCard* turnUp = GetHand(kTurnUp)->GetTopCard();
    // While trump is still -1, as after a pass, no suit matches and the card goes to the deck's
    // front; an ordered-up card matches and stays. The card is not taken off its pile, so
    // ShowSuits and TurnStockCard still find it there.
    if (turnUp && turnUp->GetSuit() != m_nTrumpSuit) {
        turnUp->Hide();
        GetDeck()->Delete(turnUp);
        GetDeck()->AddToFront(turnUp);
    }
}

void EuchreSol::ChooseTrump(int suit, int kind, bool doubleStakes) {
    // Trump is set before ShowSuitIcons, which would otherwise treat an ordered-up card as passed.
    m_nTrumpSuit = static_cast<int16_t>(suit);
    ShowSuitIcons(kind);
    // False leaves the flag alone, so stakes doubled when passing survive the suit choice.
    if (doubleStakes) m_bDoubleStakes = 1;
    ShowPlayableCards();
}

void EuchreSol::DealNextHand() {
    ShowSuitIcons(EUCHRE_STANDINGS);
    m_host.DropRoomChildScript();
    m_host.SetRoomScriptState(SOL_STATE_NEW_DEAL, 0);
}

void EuchreSol::ApplyOptions() {
    // Unlike the other games, an untouched hand keeps its trump, stakes and dialog.
    SolCard* turnUp = GetHand(kTurnUp) ? GetHand(kTurnUp)->GetTopCard() : nullptr;
    // Relay may bring cards back into view, so a hidden passed card is noted first and hidden
    // again afterwards.
    const bool passed = turnUp && !turnUp->IsVisible();
    for (SolHand* pile : m_pHands)
        if (pile) pile->Relay(-1);
    if (passed) turnUp->Hide();
}

void EuchreSol::AfterMove() {
    ApplyOptions();
}

// ---- The record

void EuchreSol::WriteSaveRecord(uint8_t* bytes) {
    EuchreRecord record;
    record.nTrumpSuit = m_nTrumpSuit;
    record.nTricksWon = m_nTricksWon;
    record.nPlayerPoints = m_nPlayerPoints;
    record.nNorthPoints = m_nNorthPoints;
    record.bPlayerLeads = m_bPlayerLeads;
    record.bDoubleStakes = m_bDoubleStakes;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool EuchreSol::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [](const EuchreRecord& record) {
        // A trump of -1 is accepted: the hand was saved before the choice, and RestoreSaveRecord
        // then offers it again.
        return record.nTrumpSuit >= -1 && record.nTrumpSuit <= 3 && record.nTricksWon >= 0 &&
               record.nTricksWon <= 5 && record.nPlayerPoints >= 0 && record.nPlayerPoints <= kMostPoints &&
               record.nNorthPoints >= 0 && record.nNorthPoints <= kMostPoints && record.bPlayerLeads <= 1 &&
               record.bDoubleStakes <= 1 &&
               static_cast<int8_t>(record.anCommon[kSolScoreOffset]) ==
                   static_cast<int8_t>(record.nPlayerPoints);
    });
}

void EuchreSol::RestoreSaveRecord(const uint8_t* bytes) {
    EuchreRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    m_nTrumpSuit = record.nTrumpSuit;
    m_nTricksWon = record.nTricksWon;
    m_nPlayerPoints = record.nPlayerPoints;
    m_nNorthPoints = record.nNorthPoints;
    m_bPlayerLeads = record.bPlayerLeads;
    m_bDoubleStakes = record.bDoubleStakes;
    m_nScore = m_nPlayerPoints;
    if (m_nTrumpSuit != -1) {
        ShowTrump();
        HideDialog(m_pPassTakeDialog);
    } else {
        // No trump yet: the choice is offered again, else no card could be played.
        ShowVariantDialog(EUCHRE_PASS_OR_ORDER);
    }
    FinishRestore();
    // A passed turn-up card stays out of view; one ordered up stays in view until North plays it.
    SolCard* turnUp = GetHand(kTurnUp)->GetTopCard();
    // With trump still open the card stays in view, as it is the one being offered.
    if (turnUp && m_nTrumpSuit != -1 && turnUp->GetSuit() != m_nTrumpSuit) turnUp->Hide();
}
