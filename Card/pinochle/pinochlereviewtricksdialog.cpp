#include "Card/pinochle/pinochlereviewtricksdialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_review {

// Two-hand: South and North.
// clang-format off
inline constexpr TrickReviewLayout kTwoSeats = {2, {kFourSeatTrickReview.seat[0], kFourSeatTrickReview.seat[2]}};
// clang-format on
// Two-hand: the tricks played from the stock's end, after its meld and draws.
constexpr int kLastStockTrick = 12;
constexpr int kEast = 3;

CardCode DecodeCode(uint8_t code) {
    if (!code) return EMPTY_CARD;
    int rank = 0;
    int suit = 0;
    PinochleGame::DecodeCard(code, &rank, &suit);
    return MakeCard(rank, suit);
}

}  // namespace pinochle_review

void PinochleReviewTricksDialog::ShowMeldCardsButton::OnLeftDown(kivEvent& event) {
    m_dialog.ShowMeldCards(true);
    kivButton::OnLeftDown(event);
}

void PinochleReviewTricksDialog::ShowMeldCardsButton::OnLeftUp(kivEvent& event) {
    kivButton::OnLeftUp(event);
    m_dialog.ShowMeldCards(false);
}

PinochleReviewTricksDialog::PinochleReviewTricksDialog(PinochleGame& game, std::function<void()> beforeReplay)
    : TrickReviewDialog(game.GetHooks(), game.IsTwoHand() ? pinochle_review::kTwoSeats : kFourSeatTrickReview,
                        game.GetTricksPerHand()),
      m_game(game),
      m_beforeReplay(std::move(beforeReplay)),
      m_nGameType(game.GetGameType()) {}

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

void PinochleReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    using namespace pinochle_review;
    const int count = GetTrickCount();
    std::fill(cards, cards + count, EMPTY_CARD);
    if (seat < 0 || seat >= PINOCHLE_MAX_PLAYERS) return;
    // Two-hand shows the hand as it stood at the trick, from the stock's end the hand it was
    // played out from; the partnership games the hand as dealt.
    int checkpoint = 1;
    if (m_game.IsTwoHand()) checkpoint = trick <= kLastStockTrick ? std::max(trick, 1) : kLastStockTrick + 1;
    const PinochleState& state = m_game.GetCheckpoint(checkpoint);
    const int at = PinochleState::PlayerAt(seat);
    const int perHand = std::min(m_game.GetCardsPerHand(), count);
    int shown = 0;
    for (int c = 0; c < perHand && c < pinochle_state::kHandPlaces; ++c) {
        const CardCode card = DecodeCode(state.Get8(at + pinochle_state::kHand + c));
        if (card == EMPTY_CARD) continue;
        cards[shown] = card;
        m_aMelded[seat][shown] = state.Get16(at + pinochle_state::kMeldGroups + 2 * c) > 0;
        ++shown;
    }
    const bool descending = !IsPinochleCardOrderAscending(m_game.GetGameData());
    if (descending != (seat == kEast && !m_game.IsTwoHand())) {
        std::reverse(cards, cards + shown);
        std::reverse(m_aMelded[seat], m_aMelded[seat] + shown);
    }
}

bool PinochleReviewTricksDialog::IsMelded(int seat, int place) const {
    return seat >= 0 && seat < PINOCHLE_MAX_PLAYERS && place >= 0 && place < kTrickReviewMaxHand &&
           m_aMelded[seat][place];
}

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
    m_pShowMeld = new ShowMeldCardsButton(*this);
    AddButton(m_pShowMeld, -1, pictures::kWideButton, 585, 284, 1, GetString("SID_PINOCHLE_SHOWMELDCARDS"),
              72, 72, 72, -1, 0);
    m_pShowMeld->Hide();
}

void PinochleReviewTricksDialog::ShowGameControls(bool wholeHand) {
    if (!m_pShowMeld) return;
    if (wholeHand && !m_game.IsTwoHand())
        m_pShowMeld->Show();
    else
        m_pShowMeld->Hide();
}

void PinochleReviewTricksDialog::ShowMeldCards(bool shown) {
    if (IsLastTrickOnly()) return;
    m_bShowMeld = shown;
    Update();
    if (!shown) return;
    GetLeaderMarker()->Hide();
    GetWinnerMarker()->Hide();
    // The players' meld in place of the trick's line.
    std::string lines;
    for (int seat = 0; seat < GetLayout().seats; ++seat) {
        const PinochlePlayer* player = m_game.GetPlayer(seat);
        if (!player) continue;
        const char* name = m_game.GetHooks().GetPlayerName(player->seat);
        const char* key =
            player->meldPoints == 1 ? "SID_PINOCHLE_CARDPOINT_FORMAT" : "SID_PINOCHLE_CARDPOINTS_FORMAT";
        lines +=
            std::string(name ? name : "") + ": " + FormatText(GetString(key), {player->meldPoints}) + "\n";
    }
    GetTrickResult()->SetText(lines.c_str());
}

bool PinochleReviewTricksDialog::AsksAboutBidding() const {
    return !m_game.IsTwoHand();
}

const char* PinochleReviewTricksDialog::GetFirstTrickReplayKey() const {
    return AsksAboutBidding() ? "SID_CARD_REPLAYTRICKBIDDING_FORMAT" : "SID_CARD_REPLAYTRICK_FORMAT";
}

const char* PinochleReviewTricksDialog::GetFirstTrickQuestionKey() const {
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
    if (m_beforeReplay) m_beforeReplay();
}

void PinochleReviewTricksDialog::StartReplay(int trick, bool again) {
    m_game.RestoreCheckpoint(again ? 0 : trick);
}
