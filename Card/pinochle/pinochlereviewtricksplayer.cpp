/*
 * Draws one seat of the review on top of what the base class has laid out. ShowTrick lets the base
 * place the trick card and hand, then sets the points plate, moves the hand cards where the game
 * needs it and finally covers some of them. Hand places are shared by index with the dialog, whose
 * melded and raised flags and played-card counts decide what is lifted or shaded. The meld view
 * changes all three steps: the plate shows meld points, raised cards are lifted and unmelded ones
 * covered.
 */
#include "Card/pinochle/pinochlereviewtricksplayer.h"

#include "Card/pinochle/pinochlegame.h"
#include "Card/pinochle/pinochlereviewtricksdialog.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_review_player {

constexpr int kPointsFont = 4;
// The plate on the trick card: below its middle at South and North, beside it at West and East.
constexpr TrickPoint kPlateOnCard[] = {{8, 45}, {26, 27}, {8, 45}, {26, 27}};
// Where the plate shows the meld, by position.
constexpr TrickPoint kMeldPlate[] = {{254, 393}, {170, 286}, {254, 188}, {345, 286}};
// The double pack: the hand's origin moves, then each row of ten has its own offset.
constexpr TrickPoint kDoubleOrigin[] = {{6, 3}, {-3, 4}, {6, -3}, {3, 4}};
constexpr TrickPoint kDoubleFirstRow[] = {{0, -33}, {33, 0}, {0, 0}, {0, -8}};
constexpr TrickPoint kDoubleSecondRow[] = {{8, 0}, {0, 8}, {8, 33}, {-33, 0}};
constexpr int kDoubleRow = 10;
// A raised card lies this much nearer the table's middle.
constexpr int kRaise = 13;
// By position: South's cards move up, West's right, North's down and East's left.
constexpr TrickPoint kRaiseBy[] = {{0, -kRaise}, {kRaise, 0}, {0, kRaise}, {-kRaise, 0}};
constexpr int kEast = 3;
// Two-hand: the tricks before the stock's end score only the meld after them.
constexpr int kLastStockTrick = 12;

}  // namespace pinochle_review_player

PinochleReviewTricksPlayer::PinochleReviewTricksPlayer(PinochleReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat), m_review(dialog) {}

// The result indexes the four-entry tables above. Seat 1 is West in a four-seat game but takes
// North's entry, 2, in two-hand.
int PinochleReviewTricksPlayer::Position() const {
    return m_review.GetGame().IsTwoHand() && m_nSeat == 1 ? 2 : m_nSeat & 3;
}

void PinochleReviewTricksPlayer::Init() {
    TrickReviewPlayer::Init();
    AddPointsPlate(pinochle_review_player::kPointsFont);
}

void PinochleReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    // Hidden before ShowPoints, which in the meld view no longer needs the card's position or
    // visibility.
    if (m_review.IsShowingMeld() && !lastTrickOnly) GetTrickCard()->Hide();
    ShowPoints(lastTrickOnly, trick);
    // The last-trick view has no hands to place or shade.
    if (lastTrickOnly) return;
    PlaceHand();
    ShadeHand(trick);
}

void PinochleReviewTricksPlayer::ShowPoints(bool lastTrickOnly, int trick) {
    using namespace pinochle_review_player;
    const PinochleGame& game = m_review.GetGame();
    const PinochlePlayer* player = game.GetPlayer(m_nSeat);
    TrickReviewCardDisplay* card = GetTrickCard();
    const int p = Position();
    const bool meld = m_review.IsShowingMeld() && !lastTrickOnly;
    TrickPoint at{};
    int points = 0;
    if (meld) {
        at = kMeldPlate[p];
        points = player ? player->meldPoints : 0;
    } else {
        at = {card->GetX() + kPlateOnCard[p].x, card->GetY() + kPlateOnCard[p].y};
        points = game.GetTrickPoints(card->m_nCard);
    }
    // Trick 0 has no plate, and neither have two-hand's tricks 1 to 12. Outside the meld view the
    // plate also needs a visible card, as it hangs on that card.
    const bool shown =
        player && trick > 0 && (meld || card->IsVisible()) && !(game.IsTwoHand() && trick <= kLastStockTrick);
    if (!shown) {
        HidePointsPlate();
        return;
    }
    const char* key = points == 1 ? "SID_PINOCHLE_CARDPOINT_FORMAT" : "SID_PINOCHLE_CARDPOINTS_FORMAT";
    ShowPointsPlate(at, FormatText(GetString(key), {points}).c_str());
}

void PinochleReviewTricksPlayer::PlaceHand() {
    using namespace pinochle_review_player;
    const PinochleGame& game = m_review.GetGame();
    const bool doublePack = game.GetGameType() == PGT_DOUBLEPACK;
    const bool raise = m_review.IsShowingMeld() || game.IsTwoHand();
    // Without two rows or raised cards the base class's placing stands.
    if (!doublePack && !raise) return;
    const int p = Position();
    const TrickPoint origin = Layout().firstHandCard;
    const bool across = p == 0 || p == 2;
    const int dx = across ? m_dialog.GetLayout().handStep : 0;
    const int dy = across ? 0 : m_dialog.GetLayout().handStep;
    const int places = m_review.GetTrickCount();
    for (int k = 0; k < places; ++k) {
        TrickReviewCardDisplay* card = GetHandCard(k);
        if (!card || !card->IsVisible()) continue;
        TrickPoint at{card->GetX(), card->GetY()};
        int priority = card->GetPriority();
        if (doublePack) {
            // Place 13 of the double pack is in the second row with step 13 % 10 + 1 = 4, so
            // South's card lies four hand steps right of the moved origin, plus 8.
            const TrickPoint row = k < kDoubleRow ? kDoubleFirstRow[p] : kDoubleSecondRow[p];
            const int step = k % kDoubleRow + 1;
            at = {origin.x + kDoubleOrigin[p].x + step * dx + row.x,
                  origin.y + kDoubleOrigin[p].y + step * dy + row.y};
            // Later cards lie over earlier ones, except at East, whose list is reversed. Steps of
            // two leave room for each shade: South's place 13 gets 28 and its shade 29, below the
            // next card at 30.
            priority = p == kEast ? 2 * (places - k) : 2 * (k + 1);
        }
        // The raise is added to where the card stands, after the row has been worked out, so it
        // works for the double pack and for hands the base class placed.
        if (raise && m_review.IsRaised(m_nSeat, k)) {
            at.x += kRaiseBy[p].x;
            at.y += kRaiseBy[p].y;
        }
        card->SetPosition(at.x, at.y);
        card->SetPriority(priority);
        GetMarker(k)->SetPosition(at.x, at.y);
        GetMarker(k)->SetPriority(priority + 1);
    }
}

void PinochleReviewTricksPlayer::ShadeHand(int trick) {
    const bool showMeld = m_review.IsShowingMeld();
    // Up to trick 12 the two-hand list is the hand as it stood at that trick, so cards played
    // earlier are already gone from it and nothing needs shading.
    const bool twoHandStock =
        m_review.GetGame().IsTwoHand() && trick <= pinochle_review_player::kLastStockTrick;
    const int places = m_review.GetTrickCount();
    for (int i = 0; i < places; ++i) {
        const TrickReviewCardDisplay* card = GetHandCard(i);
        kivView* shade = GetMarker(i);
        if (!card || !card->IsVisible()) continue;
        bool covered = false;
        if (showMeld) {
            covered = !m_review.IsMelded(m_nSeat, i);
        } else if (trick > 0 && !twoHandStock) {
            // The n-th copy in the hand is shaded once n copies went before it.
            int copies = 0;
            // With two equal cards in the hand and one played before this trick, the first has
            // copies = 0 and is shaded (1 > 0), while the second has copies = 1 and stays clear.
            for (int j = 0; j < i; ++j)
                if (GetHandCard(j)->IsVisible() && GetHandCard(j)->m_nCard == card->m_nCard) ++copies;
            covered = m_review.CountPlayedBefore(m_nSeat, card->m_nCard, trick) > copies;
        }
        if (covered)
            shade->Show();
        else
            shade->Hide();
    }
}
