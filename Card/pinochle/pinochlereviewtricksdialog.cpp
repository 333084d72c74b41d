/*
 * Supplies the trick family's review with Pinochle's data: trick cards, leaders and winners come
 * straight from the game, while hands are rebuilt from its checkpoints or, late in two-hand, from
 * its trick history. GetShownHand packs and sorts a seat's cards and, in the same pass, records
 * which places are melded or raised. IsMelded and IsRaised only read those records, so they speak
 * of the hand last built for that seat. A replay first clears the game's play-out flags and the
 * table's dialogs, then restores a checkpoint.
 */
#include "Card/pinochle/pinochlereviewtricksdialog.h"

#include <algorithm>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_review {

// Two-hand: South and North.
// clang-format off
inline constexpr TrickReviewLayout kTwoSeats = {2, {kFourSeatTrickReview.seat[0], kFourSeatTrickReview.seat[2]}};
// The double pack: North's name 30 lower, clear of his second row.
inline constexpr TrickReviewLayout kDoublePackSeats = {4, {
    kFourSeatTrickReview.seat[0], kFourSeatTrickReview.seat[1],
    {{249, 130}, {157, 49}, {250, 186}, {152, 73}, {149, 38}, true, false, {55, 0}, {55, 22}},
    kFourSeatTrickReview.seat[3]}};
// clang-format on
constexpr TrickPoint kTrumpCardPlace = {400, 242};
// Two-hand: the tricks played from the stock's end, after its meld and draws.
constexpr int kLastStockTrick = 12;
constexpr int kEast = 3;

// Code 0 stands for an empty place and never reaches DecodeCard.
CardCode DecodeCode(uint8_t code) {
    if (!code) return EMPTY_CARD;
    int rank = 0;
    int suit = 0;
    PinochleGame::DecodeCard(code, &rank, &suit);
    return MakeCard(rank, suit);
}

// A free function, because the constructor needs the layout for its base class before m_game is
// set.
const TrickReviewLayout& LayoutOf(const PinochleGame& game) {
    if (game.IsTwoHand()) return kTwoSeats;
    return game.GetGameType() == PGT_DOUBLEPACK ? kDoublePackSeats : kFourSeatTrickReview;
}

}  // namespace pinochle_review

PinochleReviewTricksDialog::PinochleReviewTricksDialog(PinochleGame& game, std::function<void()> beforeReplay)
    : TrickReviewDialog(game.GetHooks(), pinochle_review::LayoutOf(game), game.GetTricksPerHand()),
      m_game(game),
      m_beforeReplay(std::move(beforeReplay)),
      m_nGameType(game.GetGameType()) {}

PinochleReviewTricksDialog::~PinochleReviewTricksDialog() = default;

// Layout and trick count are fixed at construction, so after a change of game type the room has to
// build a new review.
bool PinochleReviewTricksDialog::FitsGame() const {
    return m_nGameType == m_game.GetGameType();
}

int PinochleReviewTricksDialog::GetTrickNumber() const {
    return m_game.GetTrickNumber();
}

int PinochleReviewTricksDialog::GetTrickLeader(int trick) const {
    return m_game.GetTrickLeader(trick);
}

CardCode PinochleReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    return m_game.GetTrickCard(trick, seat);
}

int PinochleReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    return m_game.GetTrickHistoryLine(trick, text, static_cast<int>(textSize));
}

// Besides filling `cards`, this rewrites the seat's rows in m_aMelded and m_aRaised. Places are
// packed: empty hand places are skipped, so index i means the i-th card shown and not the i-th
// place of the stored hand.
void PinochleReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    using namespace pinochle_review;
    const int count = GetTrickCount();
    std::fill(cards, cards + count, EMPTY_CARD);
    if (seat < 0 || seat >= PINOCHLE_MAX_PLAYERS) return;
    bool* melded = m_aMelded[seat];
    bool* raised = m_aRaised[seat];
    std::fill(melded, melded + kTrickReviewMaxHand, false);
    std::fill(raised, raised + kTrickReviewMaxHand, false);
    // The smallest of the three bounds keeps reads inside the stored hand places and writes inside
    // the caller's list of `count` cards.
    const int perHand = std::min({m_game.GetCardsPerHand(), count, pinochle_state::kHandPlaces});
    const int at = PinochleState::PlayerAt(seat);
    int shown = 0;
    // With twelve cards to a hand this reads tricks 13 to 24, whatever trick is shown. No flags
    // are set here, so nothing in these hands lies raised or melded.
    if (m_game.IsTwoHand() && trick > kLastStockTrick) {
        // The hand played out from the stock's end.
        for (int t = kLastStockTrick + 1; t <= kLastStockTrick + perHand; ++t)
            if (const CardCode card = m_game.GetTrickCard(t, seat); card != EMPTY_CARD) cards[shown++] = card;
    } else if (m_game.IsTwoHand()) {
        // The hand as it stood at the trick; its first melded card lies raised.
        const PinochleState& state = m_game.GetCheckpoint(std::max(trick, 1));
        // Trick 0 has borrowed checkpoint 1 above. From here on only the first card with a meld
        // group above 0 gets the raised flag; later ones stay flat.
        bool raisedOne = false;
        for (int c = 0; c < perHand; ++c) {
            const CardCode card = DecodeCode(state.Get8(at + pinochle_state::kHand + c));
            if (card == EMPTY_CARD) continue;
            raised[shown] = !raisedOne && state.Get16(at + pinochle_state::kMeldGroups + 2 * c) > 0;
            raisedOne = raisedOne || raised[shown];
            cards[shown++] = card;
        }
    } else {
        // The hand as dealt, its meld marked.
        const PinochleState& state = m_game.GetCheckpoint(1);
        for (int c = 0; c < perHand; ++c) {
            const CardCode card = DecodeCode(state.Get8(at + pinochle_state::kHand + c));
            if (card == EMPTY_CARD) continue;
            // Meld groups take two bytes a place and card codes one, hence the 2 * c beside the
            // plain c. The flag is stored at `shown`, where the card itself goes.
            melded[shown] = state.Get16(at + pinochle_state::kMeldGroups + 2 * c) > 0;
            cards[shown++] = card;
        }
    }
    const bool ascending = IsPinochleCardOrderAscending(m_game.GetGameData());
    const int type = m_game.GetGameType();
    // The marks go on before the sort, which then carries them along with their card.
    if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE)
        MarkTrumpCard(seat, cards, shown, ascending);
    // Equal cards: the melded, then the raised copy first in the hand's order.
    const auto swaps = [&](int i) {
        const CardCode a = cards[i], b = cards[i + 1];
        // Equal cards are ordered by their flags. With melded flags (no, yes) on a pair,
        // descending order leaves them and ascending order swaps them, so the melded copy ends on
        // the right in the first and on the left in the second.
        if (!ascending)
            return PinochleCardCodeSortsAfter(b, a) || (a == b && melded[i] && !melded[i + 1]) ||
                   (a == b && melded[i] == melded[i + 1] && raised[i] && !raised[i + 1]);
        return PinochleCardCodeSortsAfter(a, b) || (a == b && !melded[i] && melded[i + 1]) ||
               (a == b && melded[i] == melded[i + 1] && !raised[i] && raised[i + 1]);
    };
    // Neighbours are swapped until a pass changes nothing, because three parallel arrays have to
    // move together. Sorting `cards` alone would leave the flags on the wrong places.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < shown; ++i) {
            if (!swaps(i)) continue;
            std::swap(cards[i], cards[i + 1]);
            std::swap(melded[i], melded[i + 1]);
            std::swap(raised[i], raised[i + 1]);
            swapped = true;
        }
    }
    // East's list runs the other way. The flags are reversed with it, so that IsMelded and
    // IsRaised still match the places on screen.
    if (seat == kEast) {
        std::reverse(cards, cards + shown);
        std::reverse(melded, melded + shown);
        std::reverse(raised, raised + shown);
    }
}

void PinochleReviewTricksDialog::MarkTrumpCard(int seat, const CardCode* cards, int count,
                                               bool ascending) const {
    using namespace pinochle_state;
    // The two cases read different snapshots: a traded dix marks the trump card of checkpoint 0, a
    // kept one that of checkpoint 1.
    const PinochleState& dealt = m_game.GetCheckpoint(0);
    const PinochleState& played = m_game.GetCheckpoint(1);
    const int at = PinochleState::PlayerAt(seat);
    // The dix traded for the turned-up card, else the turned-up card its owner kept.
    bool tradedDix = false;
    // A meld entry takes four bytes with its type in the last. The stored count is cut to the
    // entries that fit before kMeldCounter, so a larger value can't run the loop into other
    // fields.
    const int entries = std::min<int>(played.Get8(at + kMeldsInList), (kMeldCounter - kMeldList) / 4);
    for (int m = 0; m < entries; ++m)
        tradedDix = tradedDix || played.Get8(at + kMeldList + 4 * m + 3) == mtDixTraded;
    CardCode marked = EMPTY_CARD;
    bool meld = false;
    if (tradedDix) {
        marked = pinochle_review::DecodeCode(dealt.Get8(kTrumpCard));
        meld = true;
    } else if (played.Get32(kTrumpCardOwner) == seat) {
        marked = pinochle_review::DecodeCode(played.Get8(kTrumpCard));
    }
    if (marked == EMPTY_CARD) return;
    int chosen = -1;
    // With copies at places 2 and 5, ascending order picks 2 and descending 5, the same side to
    // which the sort moves a marked copy.
    for (int i = 0; i < count; ++i)
        if (cards[i] == marked && (chosen < 0 || !ascending)) chosen = i;
    if (chosen < 0) return;
    m_aRaised[seat][chosen] = true;
    // The kept card is only raised here; whether it counts as melded was settled by its meld
    // group.
    if (meld) m_aMelded[seat][chosen] = true;
}

bool PinochleReviewTricksDialog::IsRaised(int seat, int place) const {
    return seat >= 0 && seat < PINOCHLE_MAX_PLAYERS && place >= 0 && place < kTrickReviewMaxHand &&
           m_aRaised[seat][place];
}

bool PinochleReviewTricksDialog::IsMelded(int seat, int place) const {
    return seat >= 0 && seat < PINOCHLE_MAX_PLAYERS && place >= 0 && place < kTrickReviewMaxHand &&
           m_aMelded[seat][place];
}

// The shown trick itself isn't counted: trick 4 looks at 1 to 3, and two-hand's trick 15 at 13 and
// 14.
int PinochleReviewTricksDialog::CountPlayedBefore(int seat, CardCode card, int trick) const {
    // Two-hand's hand from the stock's end counts only what was played from it.
    const int first = m_game.IsTwoHand() ? pinochle_review::kLastStockTrick + 1 : 1;
    int played = 0;
    for (int t = first; t < trick; ++t)
        if (m_game.GetTrickCard(t, seat) == card) ++played;
    return played;
}

int PinochleReviewTricksDialog::GetTrickOfHandCard(const TrickReviewCardDisplay& card) const {
    const int seat = card.m_nOwner;
    const TrickReviewPlayer* player = seat >= 0 && seat < GetLayout().seats ? GetReviewPlayer(seat) : nullptr;
    if (!player || m_game.IsTwoHand()) return -1;
    // The n-th copy in the hand was played in the trick of the player's n-th such card.
    int copies = 0;
    // For the second visible copy `copies` is 1 when the card is reached, which asks the game for
    // the trick of the seat's second such card. A result past the last trick means there is none
    // and becomes -1.
    for (int i = 0; i < GetTrickCount(); ++i) {
        const TrickReviewCardDisplay* shown = player->GetHandCard(i);
        if (shown == &card) {
            const int trick = m_game.FindTrickWithCard(card.m_nCard, seat, copies);
            return trick <= GetTrickCount() ? trick : -1;
        }
        if (shown && shown->IsVisible() && shown->m_nCard == card.m_nCard) ++copies;
    }
    return -1;
}

void PinochleReviewTricksDialog::AddGameControls() {
    m_pShowMeld = new TrickHoldButton([this](bool held) { ShowMeldCards(held); });
    AddButton(m_pShowMeld, -1, pictures::kWideButton, 585, 284, 1, GetString("SID_PINOCHLE_SHOWMELDCARDS"),
              72, 72, 72, -1, 0);
    m_pShowMeld->Hide();
    m_pTrumpCard = std::make_unique<TrickReviewCardDisplay>(*this, -1, 0);
    m_pTrumpCard->SetPosition(pinochle_review::kTrumpCardPlace.x, pinochle_review::kTrumpCardPlace.y);
    m_pTrumpCard->SetPriority(1);
    m_pTrumpCard->Hide();
}

// At most one of the two controls shows: the meld button outside two-hand, the trump card in
// two-hand's tricks 1 to 12. Outside the whole-hand view both are hidden.
void PinochleReviewTricksDialog::ShowGameControls(bool wholeHand) {
    if (!m_pShowMeld || !m_pTrumpCard) return;
    if (wholeHand && !m_game.IsTwoHand())
        m_pShowMeld->Show();
    else
        m_pShowMeld->Hide();
    const int trick = GetShownTrick();
    const CardCode trump =
        wholeHand && m_game.IsTwoHand() && trick >= 1 && trick <= pinochle_review::kLastStockTrick
            ? pinochle_review::DecodeCode(m_game.GetCheckpoint(trick).Get8(pinochle_state::kTrumpCard))
            : EMPTY_CARD;
    m_pTrumpCard->m_nCard = trump;
    if (trump != EMPTY_CARD)
        m_pTrumpCard->Show();
    else
        m_pTrumpCard->Hide();
}

void PinochleReviewTricksDialog::ShowMeldCards(bool shown) {
    if (IsLastTrickOnly()) return;
    // The flag has to be set before the redraw, since the seats read it through IsShowingMeld. On
    // release the redraw is all that is done.
    m_bShowMeld = shown;
    Update();
    if (!shown) return;
    GetLeaderMarker()->Hide();
    GetWinnerMarker()->Hide();
}

bool PinochleReviewTricksDialog::AsksAboutBidding() const {
    return !m_game.IsTwoHand();
}

const char* PinochleReviewTricksDialog::GetFirstTrickReplayKey() const {
    return AsksAboutBidding() ? "SID_CARD_REPLAYTRICKBIDDING_FORMAT" : "SID_CARD_REPLAYTRICK_FORMAT";
}

const char* PinochleReviewTricksDialog::GetFirstTrickQuestionKey() const {
    // Games with an auction ask about bidding again, the other two partnership types about melding
    // again; null means the first trick has no such question.
    switch (m_game.GetGameType()) {
        case PGT_TEAMAUCTION:
        case PGT_DOUBLEPACK:
            return "SID_CARD_ASKREPLAYREBID";
        case PGT_TEAMPINOCHLE:
        case PGT_FOURHANDPINOCHLE:
            return "SID_CARD_ASKREPLAYREMELD";
        default:
            return nullptr;
    }
}

void PinochleReviewTricksDialog::BeforeReplay() {
    m_game.playingOut = false;
    m_game.claimChecked = false;
    // The room passes its ResetDisplay here, which also hides this review.
    if (m_beforeReplay) m_beforeReplay();
}

void PinochleReviewTricksDialog::StartReplay(int trick, bool again) {
    // Starting again goes back to checkpoint 0. Otherwise the trick's own checkpoint is used, so
    // trick 1 can be replayed from either 0 or 1.
    m_game.RestoreCheckpoint(again ? 0 : trick);
}
