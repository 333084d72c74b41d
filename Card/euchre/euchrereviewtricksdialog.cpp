/*
 * Adapts the shared trick review to Euchre by supplying its hands, tricks and winners from the
 * game and adding the up card and the dealer's discard. ShowGameControls chooses which extras suit
 * the view: a hand thrown in shows just the up card, and the whole-hand review offers a button to
 * hold down. Holding it makes ShowTrick replace the trick in the middle with the discard or up
 * card, and releasing it runs ShowTrick again without them. Hands are sorted for display through a
 * temporary EuchreHand.
 */
#include "Card/euchre/euchrereviewtricksdialog.h"

#include "Card/euchre/euchregame.h"
#include "Card/oldcard.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace euchre_review {

// The four seats of the trick family's review, with the rows of five.
// clang-format off
constexpr TrickReviewLayout kLayout = {4, {
    {{249, 523}, {157, 313}, {250, 312}, {152, 199}, {217, 458}, true,  false, {0, 90},  {0, 68}},
    {{18, 284},  {4, 180},   {169, 267}, {71, 154},  {23, 232},  false, false, {0, 0},   {0, 22}},
    {{249, 100}, {157, 49},  {250, 186}, {152, 73},  {217, 38},  true,  false, {55, 0},  {55, 22}},
    {{495, 284}, {312, 180}, {295, 267}, {197, 154}, {443, 232}, false, true,  {90, 55}, {90, 33}},
}};
// clang-format on
constexpr TrickPoint kDiscardCard[4] = {{250, 311}, {170, 266}, {250, 186}, {295, 266}};
// The discard's caption by the dealer's table position: north, south, east, west.
constexpr TrickPoint kCaption[4] = {{20, 302}, {20, 282}, {-20, 292}, {60, 292}};
// The picked-up card sticks out towards the middle of the table.
constexpr TrickPoint kRaise[4] = {{0, -15}, {15, 0}, {0, 15}, {-15, 0}};

// Converts the suit numbering as well, so the result can be compared with a deck card's
// GetPackedCard.
uint8_t PackedOf(CardCode code) {
    return EuchrePack(GetRank(code), CardSuitToOldSuit(GetSuit(code)));
}

}  // namespace euchre_review

EuchreReviewTricksDialog::EuchreReviewTricksDialog(Euchre_Game& game)
    : TrickReviewDialog(game.GetHooks(), euchre_review::kLayout, EUCHRE_NUM_TRICKS), m_game(game) {}

EuchreReviewTricksDialog::~EuchreReviewTricksDialog() {
    // These displays are deleted here by the dialog itself; if AddGameControls never ran, the
    // pointers passed to delete must still be null.
    delete m_pUpCard;
    for (TrickReviewCardDisplay*& card : m_apDiscard) {
        delete card;
        card = nullptr;
    }
}

void EuchreReviewTricksDialog::AddGameControls() {
    m_pDiscardCaption = AddText(nullptr, -1, GetString("SID_EUCHRE_DISCARD"), 72, 530, 20, 4, 265, 1,
                                ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // Pressing asks for the discard and releasing passes false for both flags; in the last-trick
    // view even a press passes false.
    m_pShowDiscard = new TrickHoldButton([this](bool held) { ShowTrick(held && !IsLastTrickOnly(), false); });
    AddButton(m_pShowDiscard, -1, pictures::kWideButton, 585, 284, 1, GetString("SID_EUCHRE_SHOWDISCARD"), 72,
              72, 72, -1, 0);
    m_pUpCard = new TrickReviewCardDisplay(*this, -1, 0);
    m_pUpCard->SetPosition(250, 242);
    for (int seat = 0; seat < 4; ++seat) {
        m_apDiscard[seat] = new TrickReviewCardDisplay(*this, seat, seat);
        m_apDiscard[seat]->SetPriority(2);
        m_apDiscard[seat]->SetPosition(euchre_review::kDiscardCard[seat].x,
                                       euchre_review::kDiscardCard[seat].y);
    }
    m_pDiscardCaption->Hide();
    m_pShowDiscard->Hide();
}

CardCode EuchreReviewTricksDialog::UpCardCode() const {
    return m_game.upCard ? Euchre_Game::CodeOf(m_game.upCard->GetPackedCard()) : EMPTY_CARD;
}

void EuchreReviewTricksDialog::ShowGameControls(bool wholeHand) {
    // Everything is hidden first, so each case below only has to show what it needs.
    m_pShowDiscard->Hide();
    m_pUpCard->Hide();
    m_pDiscardCaption->Hide();
    for (TrickReviewCardDisplay* card : m_apDiscard) card->Hide();
    if (IsDealOnly()) {
        m_pUpCard->m_nCard = UpCardCode();
        m_pUpCard->Show();
        return;
    }
    if (!wholeHand) return;
    const bool discarded = m_game.dealer && m_game.dealer->discarded;
    m_pShowDiscard->SetLabelText(GetString(discarded ? "SID_EUCHRE_SHOWDISCARD" : "SID_EUCHRE_SHOWTOPCARD"));
    m_pShowDiscard->Show();
}

void EuchreReviewTricksDialog::ShowTrick(bool showDiscard, bool showUpCard) {
    using namespace euchre_review;
    // On release nothing after this call runs, so bringing the trick back rests on Update alone.
    Update();
    if (IsDealOnly() || IsLastTrickOnly()) return;
    const EuchrePlayer* dealer = m_game.dealer;
    // Held down: the discard once the dealer picked up, else the turned-down up card.
    if (showDiscard && !(dealer && dealer->discarded)) {
        showDiscard = false;
        showUpCard = true;
    }
    if (!showDiscard && !showUpCard) return;
    // Clears the trick's cards and markers out of the middle before the single card is shown.
    GetLeaderMarker()->Hide();
    GetWinnerMarker()->Hide();
    for (int seat = 0; seat < 4; ++seat) GetReviewPlayer(seat)->GetTrickCard()->Hide();
    if (showUpCard) {
        m_pUpCard->m_nCard = UpCardCode();
        m_pUpCard->Show();
        return;
    }
    // The dealer cannot be null here: without one, the request was turned into the up card above
    // and has already returned.
    const int seat = dealer->GetIndex();
    const CardCode up = UpCardCode();
    TrickReviewPlayer* player = GetReviewPlayer(seat);
    for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i) {
        TrickReviewCardDisplay* card = player->GetHandCard(i);
        if (!card->IsVisible() || card->m_nCard != up) continue;
        // The shift is added to the card's current place, so it counts from where Update left it.
        // For seat 0 a card at y 400 moves to 385, and its marker follows.
        card->SetPosition(card->GetX() + kRaise[seat].x, card->GetY() + kRaise[seat].y);
        player->GetMarker(i)->SetPosition(card->GetX(), card->GetY());
    }
    if (m_game.discard) {
        m_apDiscard[seat]->m_nCard = Euchre_Game::CodeOf(m_game.discard->GetPackedCard());
        m_apDiscard[seat]->Show();
    }
    // The mask keeps the position within the table's four entries.
    const TrickPoint caption = kCaption[dealer->GetPosition() & 3];
    m_pDiscardCaption->SetPosition(caption.x, caption.y);
    m_pDiscardCaption->Show();
}

int EuchreReviewTricksDialog::GetTrickNumber() const {
    return m_game.GetTrickNumber();
}

int EuchreReviewTricksDialog::GetTrickLeader(int trick) const {
    return m_game.GetTrickLeader(trick);
}

CardCode EuchreReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    // The game and the review mark a missing card differently, so the game's value is translated
    // here.
    const CardCode card = m_game.GetCardPlayedInTrick(trick, seat);
    return card == EUCHRE_NO_CARD ? EMPTY_CARD : card;
}

int EuchreReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    return m_game.GetTrickHistoryText(trick, text, textSize);
}

void EuchreReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i) {
        const CardCode held = m_game.GetHandCardCode(seat, i);
        // Trick 0 shows the hand as held. For any other trick, slot i takes the card the seat
        // played in trick i + 1, so slot 0 is trick 1, and falls back to the held card where none
        // was played. Beyond that, the trick number makes no difference.
        CardCode card = trick == 0 ? held : m_game.GetCardPlayedInTrick(i + 1, seat);
        if (card == EUCHRE_NO_CARD) card = held;
        cards[i] = card == EUCHRE_NO_CARD ? EMPTY_CARD : card;
    }
    if (m_game.GetCardSorting() == 0) return;
    // The cards in the hand's sorted order (trump-aware once tricks were played).
    Euchre_Game& game = m_game;
    EuchreHand sorted;
    // With no owner set, adding cards here changes neither their owner nor their place on the
    // table, which matters because they are the game's own deck cards.
    sorted.Init(&game, nullptr);
    int count = 0;
    for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i) {
        if (cards[i] == EMPTY_CARD) continue;
        const uint8_t packed = euchre_review::PackedOf(cards[i]);
        // The hand stores card objects, not codes, so each code is traced to the deck card with
        // the same packed value.
        for (int d = 0; d < EUCHRE_DECK_SIZE; ++d)
            if (game.GetDeck().GetCard(d)->GetPackedCard() == packed) {
                // For trick 0 the left bower stays with its printed suit, though the order of the
                // suits still follows the game's trump.
                sorted.AddCard(game.GetDeck().GetCard(d), trick != 0, true);
                ++count;
                break;
            }
    }
    for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i)
        cards[i] = i < count ? Euchre_Game::CodeOf(sorted.GetCard(i)->GetPackedCard()) : EMPTY_CARD;
    sorted.Clear();
}

bool EuchreReviewTricksDialog::IsDealOnly() const {
    return m_game.IsHandThrownIn();
}

const char* EuchreReviewTricksDialog::GetWholeHandTitleKey() const {
    return IsDealOnly() ? "SID_EUCHRE_REVIEWHAND" : "SID_CARD_REVIEWTRICKS";
}

void EuchreReviewTricksDialog::BeforeReplay() {
    m_game.GetHooks().HideStandings();
}

void EuchreReviewTricksDialog::StartReplay(int trick, bool again) {
    // Trick 0 always starts from 0, and trick 1 does so only when replayed again; otherwise it
    // starts at 1. Later tricks start at their own number, so 3 stays 3 either way.
    m_game.StartReplay(trick <= 1 && (again || trick == 0) ? 0 : trick);
}
