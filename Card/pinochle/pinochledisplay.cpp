/*
 * Builds the views of the Pinochle table and brings them into line with the live game. Init
 * creates the objects, then Refresh pairs card view i with deck card i and updates score board,
 * trump, stock and buttons from the game's current state. m_bCardsHeld makes Refresh leave the
 * card views alone while the deal animation moves them. Reset ends drags and flights before it
 * refreshes, because a card view in motion ignores its new place.
 */
#include "Card/pinochle/pinochledisplay.h"

#include <cstdio>

#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/card/carddisplay.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace pinochle_display {

// Team names and scores on the board: x, y, width, height.
constexpr int kScoreTexts[4][4] = {{7, 5, 90, 27}, {7, 45, 90, 27}, {104, 5, 35, 25}, {104, 45, 35, 25}};
constexpr int kTrumpX = 739;
constexpr int kTrumpY = 4;
constexpr int kStockX = 677;
constexpr int kStockY = 212;
// The review and end-replay buttons, at the right edge clear of South's figure.
// Inside the table's gold border (at 785): Last Trick between East's hand and South's figure,
// End Replay above East's figure and the stock.
constexpr int kReviewX = 638;
constexpr int kReviewY = 405;
constexpr int kEndReplayX = 638;
constexpr int kEndReplayY = 130;

}  // namespace pinochle_display

// Without a given plane or a shell m_pPlane stays null, and Init then makes no buttons.
PinochleDisplay::PinochleDisplay(PinochleGame& game, kivPlane* plane) : m_game(game), m_pPlane(plane) {
    if (!m_pPlane && KIVshell) m_pPlane = KIVshell->GetMainPlane();
}

PinochleDisplay::~PinochleDisplay() {
    for (PinochleCardView*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
    for (kivText*& text : m_apScoreTexts) {
        delete text;
        text = nullptr;
    }
    delete m_pBoard;
    delete m_pNameFrame;
    delete m_pScoreFrame;
    delete m_pBidText;
    delete m_pTrump;
    delete m_pBackdrop;
    delete m_pStock;
    // The buttons are the plane's.
}

// Allocates without looking for earlier objects, so it is to run once per display. Refresh tests
// the pointers it uses and does nothing for objects that Init has not made.
void PinochleDisplay::Init() {
    using namespace pinochle_pictures;
    for (PinochleCardView*& card : m_apCards) card = new PinochleCardView(*this, m_game, m_pPlane);
    m_pBoard = new kivView;
    m_pBoard->InitView(kScoreBoard, -1, -1, 1, -1);
    m_pBoard->Hide();
    for (int i = 0; i < 4; ++i) {
        const int* at = pinochle_display::kScoreTexts[i];
        m_apScoreTexts[i] = new kivText;
        m_apScoreTexts[i]->SetLineHeight(12);
        // Setup takes the size before the position, while the table holds the position first: text
        // 0 is 90 by 27 at (7, 5).
        m_apScoreTexts[i]->Setup("", 35, at[2], at[3], at[0], at[1], 10, ALIGN_LEFT | ALIGN_TOP, -1);
        m_apScoreTexts[i]->Hide();
    }
    // The frames are translucent and sit at 1001, above the board at 1 and the score texts at 10,
    // so the names and scores under them stay readable.
    for (kivRect** frame : {&m_pNameFrame, &m_pScoreFrame}) {
        *frame = new kivRect;
        (*frame)->Init();
        (*frame)->SetBorderColor(0, 0, 0);
        (*frame)->SetFillColor(255, 0, 0);
        (*frame)->SetAlpha(64);
        (*frame)->SetPriority(1001);
        (*frame)->Hide();
    }
    m_pBidText = new kivText;
    m_pBidText->SetLineHeight(12);
    m_pBidText->Setup("", 35, 110, 15, 109, 24, 1001, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pBidText->Hide();
    m_pTrump = new kivView;
    m_pTrump->InitView(kTrumpIndicator, pinochle_display::kTrumpX, pinochle_display::kTrumpY, 2, -1);
    m_pTrump->Hide();
    m_pBackdrop = new kivView;
    m_pBackdrop->InitView(kTrumpBackdrop, pinochle_display::kTrumpX, pinochle_display::kTrumpY, 160, -1);
    m_pBackdrop->Hide();
    m_pStock = new StockDisplay(0, 0);
    m_pStock->Init();
    m_pStock->SetPosition(pinochle_display::kStockX, pinochle_display::kStockY);
    m_pStock->SetPriority(120);
    m_pStock->Hide();
    // The review and end-replay pointers stay null from here on, which Refresh allows for.
    if (!m_pPlane) return;
    using namespace pinochle_display;
    m_pReviewButton = m_pPlane->AddButton(nullptr, PINOCHLE_BUTTON_REVIEW, pictures::kLastTrickButton,
                                          kReviewX, kReviewY, 1, nullptr, -1, -1, -1, -1, 0);
    m_pEndReplayButton = m_pPlane->AddButton(nullptr, PINOCHLE_BUTTON_END_REPLAY, pictures::kEndReplayButton,
                                             kEndReplayX, kEndReplayY, 1, nullptr, -1, -1, -1, -1, 0);
    m_pReviewButton->Hide();
    m_pEndReplayButton->Hide();
}

// Compares card pointers, not rank and suit, since the pack holds equal cards. A null card finds
// nothing, even though views past the deck also hold null.
PinochleCardView* PinochleDisplay::FindCardView(const PinochleCard* card) const {
    for (PinochleCardView* view : m_apCards)
        if (view && card && view->GetCard() == card) return view;
    return nullptr;
}

// The deal sets trickNumber to 1, so nothing is offered during the first trick.
bool PinochleDisplay::IsReviewOffered() const {
    return m_game.trickNumber >= 2;
}

PinochleCardView* PinochleDisplay::GetCardView(int index) const {
    // With a 48-card pack index 47 is the last that gives a view; the views from 48 to 79 exist
    // but stand for no card.
    if (!m_game.deck || index < 0 || index >= m_game.deck->Size() || index >= 80) return nullptr;
    return m_apCards[index];
}

void PinochleDisplay::Refresh() {
    const int size = m_game.deck ? m_game.deck->Size() : 0;
    // While the cards are held the whole loop is skipped, yet the board, trump, stock and buttons
    // below are still updated. Views past the end of the deck follow null and so hide: with 48
    // cards these are 48 to 79.
    for (int i = 0; i < 80 && !m_bCardsHeld; ++i)
        if (m_apCards[i]) m_apCards[i]->Follow(i < size ? m_game.deck->CardAt(i) : nullptr);
    RefreshScoreBoard();
    if (m_pTrump && m_pBackdrop) {
        const int trump = m_game.trumpSuit;
        // The range test keeps the picture number below within the four trump pictures, which
        // follow one another in suit order: suit 1 takes kTrumpIndicator itself, suit 4 the
        // picture three further on.
        if (m_game.trumpChosen && trump >= CLUBS && trump <= SPADES) {
            m_pTrump->SetView(pinochle_pictures::kTrumpIndicator + trump - 1);
            m_pTrump->Show();
            m_pBackdrop->Show();
        } else {
            m_pTrump->Hide();
            m_pBackdrop->Hide();
        }
    }
    // Before the deal has set trickNumber a count of 0 is passed, which hides the stock.
    UpdateStock(m_game.trickNumber > 0 ? m_game.GetStockCount() : 0);
    if (m_pReviewButton) m_pReviewButton->SetVisible(IsReviewOffered());
    if (m_pEndReplayButton) m_pEndReplayButton->SetVisible(m_game.GetHooks().IsSaveBlocked());
}

void PinochleDisplay::RefreshScoreBoard() {
    if (!m_pBoard) return;
    // The other variations have no partnership score, so the board and all that lies on it are
    // hidden together.
    const bool shown = m_game.IsTeamGame();
    if (!shown) {
        m_pBoard->Hide();
        for (kivText* text : m_apScoreTexts) text->Hide();
        m_pNameFrame->Hide();
        m_pScoreFrame->Hide();
        m_pBidText->Hide();
        return;
    }
    m_pBoard->Show();
    Shell* shell = GetShell();
    // One member's gameScore stands for the partnership: position 0 goes beside the names of seats
    // 0 and 2, position 3 beside those of seats 1 and 3.
    const PinochlePlayer* south = m_game.GetPlayer(m_game.GetPlayerAtPosition(0));
    const PinochlePlayer* east = m_game.GetPlayer(m_game.GetPlayerAtPosition(3));
    if (shell) {
        shell->ShowPartnershipNames(shell->GetPlayerName(0), shell->GetPlayerName(2), m_apScoreTexts[0]);
        shell->ShowPartnershipNames(shell->GetPlayerName(1), shell->GetPlayerName(3), m_apScoreTexts[1]);
    }
    m_apScoreTexts[2]->SetNumber(south ? south->gameScore : 0);
    m_apScoreTexts[3]->SetNumber(east ? east->gameScore : 0);
    for (kivText* text : m_apScoreTexts) text->Show();
    const PinochleBidMarker marker = m_game.GetBidMarker();
    // Without a bid marker the names and scores stay up; just the two frames and the bid go.
    if (!marker.shown) {
        m_pNameFrame->Hide();
        m_pScoreFrame->Hide();
        m_pBidText->Hide();
        return;
    }
    m_pNameFrame->SetPosition(marker.nameFrame.left, marker.nameFrame.top);
    m_pNameFrame->SetSize(marker.nameFrame.width, marker.nameFrame.height);
    m_pScoreFrame->SetPosition(marker.scoreFrame.left, marker.scoreFrame.top);
    m_pScoreFrame->SetSize(marker.scoreFrame.width, marker.scoreFrame.height);
    m_pBidText->SetPosition(marker.bidText.x, marker.bidText.y);
    m_pBidText->SetNumber(m_game.highBid);
    m_pNameFrame->Show();
    m_pScoreFrame->Show();
    m_pBidText->Show();
}

void PinochleDisplay::UpdateStock(int count) {
    if (!m_pStock) return;
    // Stock cards exist in two-hand alone, so a positive count in another variation still hides
    // the pile.
    if (count <= 0 || !m_game.IsTwoHand()) {
        m_pStock->Hide();
        return;
    }
    m_pStock->ShowCards(count, FACE_DOWN_CARD);
}

void PinochleDisplay::Reset() {
    // Must come before Refresh: Follow leaves a pressed card that is being dragged where the
    // pointer has it.
    ClearCardDragging();
    // A card still flying (a deal or a sweep cut short by a restore) would keep its old place and
    // height while it stands for another card: every card lands where the game puts it.
    for (PinochleCardView* card : m_apCards)
        if (card) {
            card->SetMotion(nullptr);
            card->SetCycle(nullptr);
        }
    // Also before Refresh, which would otherwise pass over the card views.
    m_bCardsHeld = false;
    Refresh();
}
