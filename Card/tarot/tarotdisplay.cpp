/*
 * Lays out the tarot table and keeps its panels and dialogs in step with the rules state. Init
 * creates every part, after which Refresh reads the phase, taker and next seat to act and shows,
 * updates or hides each part to match. OnButton goes the other way and turns a press into a call
 * on TarotGame, chosen by the current phase. The static position methods are plain lookups that
 * need no display object. Reset has to come before the state is replaced, so that no animation or
 * dialog outlives the position it belongs to.
 */
#include "Card/tarot/tarotdisplay.h"

#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotcardvaluedisplay.h"
#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotcountdisplay.h"
#include "Card/tarot/tarotdeclarationsdialog.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotpoigneedisplay.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotscoredisplay.h"
#include "Card/tarot/tarotstandingsdialog.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

#define TAROT_DISPLAY_ASSERT(text) Assert(text, "tarotdisplay", __LINE__)

namespace tarot_display {

// South's figure stands right of its hand, so that its plaque's tags and buttons show and no
// card lies under it.
constexpr TrickPoint kCharacters[TAROT_NUM_PLAYERS] = {{541, 440}, {10, 206}, {185, 2}, {690, 206}};
// Indexed by seat in the order South, West, North, East, like the other seat tables here. South
// and North share x 363, West and East share y 241, so a full trick forms a cross.
constexpr TrickPoint kPlayedCards[TAROT_NUM_PLAYERS] = {{363, 282}, {264, 241}, {363, 142}, {404, 241}};

// Every hand lies beside the figures and plaques, not behind them; South's steps leave each
// card's index whole, a trump's two digits too. Face-down cards lie as far apart as face-up
// ones; a hand of more than 18 cards (the second table) lies closer, except South's face-up
// hand, which lies in two rows of the wide step (the first row above and behind the second).
constexpr TrickHandFan kHandRows[2][TAROT_NUM_PLAYERS] = {
    {{{20, 420}, true, false, true, 25, 25},
     {{121, 150}, false, false, true, 10, 10},
     {{300, 4}, true, true, false, 15, 15},
     {{583, 150}, false, true, true, 10, 10}},
    {{{20, 420}, true, false, true, 19, 19},
     {{121, 150}, false, false, true, 8, 8},
     {{300, 4}, true, true, false, 11, 11},
     {{583, 150}, false, true, true, 8, 8}},
};

// South's first row of a two-row hand lies this far above the second: a card's index and suit
// show above the row in front.
constexpr int kSouthRowsApart = 28;

// By TarotReason 1..11: the caption and the text.
const char* const kInvalidPlayKeys[11][2] = {
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTFOLLOWSUIT"},
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTTRUMP"},
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTOVERTRUMP"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MUSTDISCARDSIX"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_TOOMANYDISCARDS"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MAYNOTDISCARDBOUTKING"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MAYNOTDISCARDTRUMP"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_TOOMANYPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_NONTRUMPPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_NOEXCUSEPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_INCOMPLETEPOIGNEE"},
};

}  // namespace tarot_display

// A number that is no seat is reported and then read as South, so that the table is not indexed
// out of range. GetPlayedCardPosition and GetPlayer do the same.
TrickPoint TarotDisplay::GetCharacterPosition(int seat) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_DISPLAY_ASSERT("false");
        seat = TAROT_SOUTH;
    }
    return tarot_display::kCharacters[seat];
}

TrickPoint TarotDisplay::GetPlayedCardPosition(int seat) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_DISPLAY_ASSERT("false");
        seat = TAROT_SOUTH;
    }
    return tarot_display::kPlayedCards[seat];
}

// Picks the row of kHandRows by hand size and leaves the spacing to the fan. Up to 18 cards use
// the wide row and more the narrow one, while a large face-up South hand is split into two wide
// rows. A bad size or index is reported but still computed, and a number that is no seat is laid
// out as North.
TrickPoint TarotDisplay::GetHandCardPosition(int seat, int index, int handSize, bool faceUp, bool flip) {
    if (handSize > TAROT_HAND_SLOTS) TAROT_DISPLAY_ASSERT("handSize <= TAROT_HAND_SIZE");
    if (index >= handSize) TAROT_DISPLAY_ASSERT("n < handSize");
    const bool wide = handSize <= TAROT_HAND_SIZE;
    if (!wide && faceUp && seat == TAROT_SOUTH) {
        const TrickHandFan& fan = tarot_display::kHandRows[0][TAROT_SOUTH];
        // The first row takes the odd card: 24 cards split 12 and 12, 19 split 10 and 9. With 24,
        // index 12 becomes card 0 of the second row.
        const int firstRow = (handSize + 1) / 2;
        const bool second = index >= firstRow;
        TrickPoint at =
            fan.GetCardPosition(second ? index - firstRow : index, second ? handSize - firstRow : firstRow,
                                TAROT_HAND_SIZE, faceUp, flip);
        // Only the first row moves, from a base y of 420 to 392; the second keeps the place of an
        // ordinary hand.
        if (!second) at.y -= tarot_display::kSouthRowsApart;
        return at;
    }
    const TrickHandFan& fan =
        tarot_display::kHandRows[wide ? 0 : 1][TarotState::IsSeat(seat) ? seat : TAROT_NORTH];
    return fan.GetCardPosition(index, handSize, wide ? TAROT_HAND_SIZE : TAROT_HAND_SLOTS, faceUp, flip);
}

// Face-up cards rise with the index, face-down ones fall. For 18 cards, face up gives -1, 1, 3 up
// to 33, and face down gives 33 for index 0 and -1 for the last. The even numbers between stay
// free for the shading.
int TarotDisplay::GetHandCardPriority(int, int index, int handSize, bool faceUp, bool) {
    return faceUp ? 2 * index - 1 : 2 * (handSize - 1 - index) - 1;
}

// The table starts at reason 1, hence the index of reason - 1. On false neither output is written,
// so the caller must not use them.
bool TarotDisplay::GetInvalidPlayKeys(int reason, const char** caption, const char** text) {
    if (reason < TAROT_REASON_MUSTFOLLOWSUIT || reason > TAROT_REASON_INCOMPLETEPOIGNEE) return false;
    *caption = tarot_display::kInvalidPlayKeys[reason - 1][0];
    *text = tarot_display::kInvalidPlayKeys[reason - 1][1];
    return true;
}

// ---- The table

namespace tarot_display {

// The play area over the middle of the table.
constexpr int kPlayLeft = 175;
// With the left edge and the two sizes this spans x 175 to 625 and y 135 to 475.
constexpr int kPlayTop = 135;
constexpr int kPlayWidth = 450;
constexpr int kPlayHeight = 340;

}  // namespace tarot_display

// The display owns all that Init made with new or MakeHiddenDialog. If Init never ran the pointers
// are still null, which delete accepts.
TarotDisplay::~TarotDisplay() {
    m_players.Clear();
    delete m_pScore;
    delete m_pCount;
    delete m_pCardValues;
    delete m_pChien;
    delete m_pPoignee;
    delete m_pBid;
    delete m_pDeclarations;
    delete m_pStandings;
    delete m_pReplayStandings;
    delete m_pReview;
}

TarotPlayerDisplay* TarotDisplay::GetPlayer(int seat) const {
    if (!TarotState::IsSeat(seat)) {
        TAROT_DISPLAY_ASSERT("false");
        seat = TAROT_SOUTH;
    }
    return m_players[seat];
}

// Has to run before Refresh, ShowStandings and OnButton, which use the panels and dialogs without
// a null test.
void TarotDisplay::Init() {
    using namespace tarot_display;
    InitTable("SID_TAROT_TAROT");
    m_players.Make(m_table);
    m_pScore = new TarotScoreDisplay(m_table);
    m_pScore->Init();
    m_pCount = new TarotCountDisplay(m_table);
    m_pCount->Init();
    m_pCardValues = new TarotCardValueDisplay();
    m_pCardValues->Init();
    m_pChien = new TarotChienDisplay(m_table);
    m_pChien->Init();
    m_pPoignee = new TarotPoigneeDisplay(m_table);
    m_pPoignee->Init();
    m_pBid = MakeHiddenDialog<TarotBidDialog>(m_table);
    m_pDeclarations = MakeHiddenDialog<TarotDeclarationsDialog>(m_table);
    m_pStandings = MakeHiddenDialog<TarotStandingsDialog>(m_table);
    // The replay has a standings dialog of its own; ShowStandings chooses between the two.
    m_pReplayStandings = MakeHiddenDialog<TarotStandingsDialog>(m_table);
    m_pReview = MakeHiddenDialog<TarotReviewTricksDialog>(m_table);
    AddTableButtons(m_table.GetRoom(), TAROT_BUTTON_REVIEW, TAROT_BUTTON_END_REPLAY);
    // The drop area may be missing, in which case there is nothing to place.
    if (kivRect* area = GetDropArea()) {
        area->SetPosition(kPlayLeft, kPlayTop);
        area->SetSize(kPlayWidth, kPlayHeight);
    }
}

// Can be called at any time after Init, as it works each part out from the state instead of from
// what was shown before. The card values come before the count, which asks whether their panel is
// shown.
void TarotDisplay::Refresh() {
    TarotState& state = m_table.GetState();
    RefreshTable(m_table.GetRoom(), state.GetDealer(), state.GetTrickNumber(), TAROT_CMD_REVIEW_LAST_TRICK);
    // Each plaque's tags, the dealer's last, where there is room for it.
    for (TarotPlayerDisplay* player : m_players) player->Refresh();
    m_pScore->Refresh();
    if (state.GetShowCardValues())
        m_pCardValues->Show();
    else
        m_pCardValues->Hide();
    // The count's place depends on the card values' panel.
    if (state.GetShowPointsTaken() && state.GetTaker() != -1)
        m_pCount->Refresh(m_pCardValues->IsShown());
    else
        m_pCount->Hide();
    CardGameHost& host = state.Host();
    const int phase = state.GetPhase();
    const int bidder = phase == TAROT_PHASE_BIDDING ? state.FindNextBidder() : -1;
    // Being next to bid is not enough: the seat must also be the active one, which
    // TarotGame::Advance sets when it reaches the auction.
    const bool bidWanted = bidder != -1 && host.IsPlayerHuman(bidder) && bidder == state.Live().m_nActiveSeat;
    if (!bidWanted)
        m_pBid->Hide();
    else if (!m_pBid->IsShown())
        m_pBid->ShowOffers();
    m_pChien->Refresh();
    const int declarer = phase == TAROT_PHASE_DECLARATIONS ? state.GetNextDeclarer() : -1;
    // An open dialog is left alone below, because ShowOffers unchecks every box and a refresh in
    // the middle of a choice would wipe the player's ticks.
    const bool declarationsWanted = declarer != -1 && host.IsPlayerHuman(declarer);
    if (!declarationsWanted)
        m_pDeclarations->Hide();
    else if (!m_pDeclarations->IsShown())
        m_pDeclarations->ShowOffers();
    // The phase is read again instead of reusing the copy above: in a demo the declarations dialog
    // answers as soon as it opens, and that answer writes the phase.
    if (state.GetPhase() == TAROT_PHASE_POIGNEE)
        m_pPoignee->Refresh();
    else
        m_pPoignee->Hide();
}

void TarotDisplay::ShowCharacters() {
    for (TarotPlayerDisplay* player : m_players) player->ShowCharacter();
}

void TarotDisplay::Hide() {
    for (TarotPlayerDisplay* player : m_players) player->Hide();
}

// A blocked save marks a replay, so callers that end a replay must lift the block before they come
// here to get the ordinary standings.
void TarotDisplay::ShowStandings() {
    if (m_table.GetRoom().IsSaveBlocked())
        m_pReplayStandings->ShowResults();
    else
        m_pStandings->ShowResults();
}

void TarotDisplay::HideStandings() {
    if (m_pReplayStandings) m_pReplayStandings->Hide();
    if (m_pStandings) m_pStandings->Hide();
}

// The dialogs are tested for null, so their part of this also works before Init has made them.
// Hiding them gives no answer to the game.
void TarotDisplay::Reset() {
    StopAnimations(m_table.GetRoom());
    HideStandings();
    if (m_pReview) m_pReview->Hide();
    if (m_pBid) m_pBid->Hide();
    if (m_pDeclarations) m_pDeclarations->Hide();
    for (TarotPlayerDisplay* player : m_players) player->StopMotion();
    if (m_pChien) m_pChien->StopMotion();
}

// Every path ends in a cue for the room script, even a press that has no meaning in the current
// phase, except a confirmed end of replay, which returns early because it has already shown what
// comes next.
void TarotDisplay::OnButton(int id) {
    TarotState& state = m_table.GetState();
    TarotGame& game = m_table.GetGame();
    TarotRoom& room = m_table.GetRoom();
    switch (id) {
        case TAROT_BUTTON_OK:
            // One OK button serves four panels, so the phase tells which of them was confirmed.
            switch (state.GetPhase()) {
                case TAROT_PHASE_CHIENSHOWN:
                    game.ConfirmChienShown();
                    break;
                case TAROT_PHASE_DISCARD:
                    game.ConfirmDiscard(m_pChien->IsChelemChecked());
                    break;
                case TAROT_PHASE_TRUMPSSHOWN:
                    game.ConfirmTrumpsShown();
                    break;
                case TAROT_PHASE_POIGNEE:
                    game.ConfirmPoignee();
                    break;
                default:
                    break;
            }
            break;
        case TAROT_BUTTON_CANCEL:
            if (state.GetPhase() == TAROT_PHASE_POIGNEE) game.CancelPoignee();
            break;
        case TAROT_BUTTON_REVIEW:
            m_pReview->Open(true, false);
            break;
        case TAROT_BUTTON_END_REPLAY: {
            if (!room.IsSaveBlocked()) break;
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            if (answer != plat::IDOK) break;
            // The order matters: motion stops while the replayed position still exists, then the
            // block is lifted and the real state restored, and only then are the table and
            // standings drawn. With the block still on, ShowStandings would open the replay's
            // dialog.
            Reset();
            room.SetSaveBlocked(false);
            state.EndReplay();
            Refresh();
            ShowStandings();
            m_pReview->Open(false, true);
            return;
        }
        default:
            break;
    }
    room.CueRoomScript(0);
}

// A reason without a message, such as 0, is passed over in silence.
void TarotDisplay::ShowInvalidPlay(int reason) {
    const char* caption = nullptr;
    const char* text = nullptr;
    if (!GetInvalidPlayKeys(reason, &caption, &text)) return;
    ShowMessageBox(GetString(text), GetString(caption), plat::MB_OK);
}

#undef TAROT_DISPLAY_ASSERT
