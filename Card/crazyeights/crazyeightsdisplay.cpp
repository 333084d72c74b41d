/*
 * Shows the rules state on the table and turns button clicks, hovers and hint requests into game
 * calls, messages and pointers. Init builds the controls once; Refresh then copies the state onto
 * them, hands before the Mau-Mau buttons and piles before the suit controls, because the later
 * parts take their places from the earlier ones. The artwork switch decides whether a suit is
 * named on buttons over the discard pile or on a separate panel. Game moves go to the game object,
 * while results and the next-hand button cue the room script to continue.
 */
#include "Card/crazyeights/crazyeightsdisplay.h"

#include <cstdio>
#include <string>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightschoosesuitdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstandingsdialog.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

#define DISPLAY_ASSERT(text) Assert(text, "crazydisplay", __LINE__)

namespace {

// clang-format off
// Each hand lies beside its seat's figure and plaque, not behind them.
constexpr CrazySeatLayout kLayouts[CRAZY_NUM_PLAYERS] = {
    {225, 420, 320, 430, 1},
    {10,  190, 122, 165, 0},
    {245, 20,  340, 15,  1},
    {690, 190, 584, 165, 0},
};
// clang-format on

constexpr int kStatusPanelX = 257;
constexpr int kStatusPanelY = 173;
constexpr int kStatusFont = 31;
constexpr int kStatusWidth = 250;
constexpr int kStatusHeight = 32;
constexpr int kPilePriority = 10;
constexpr int kSuitButtonPriority = 1000;
// Under the piles, between them.
constexpr int kNextHandX = 338;
constexpr int kNextHandY = 352;
constexpr int kSuitSignPriority = 1020;
constexpr int kDirectionX = 80;
constexpr int kDirectionY = 50;
constexpr int kChooseSuitPanelX = 400;
constexpr int kChooseSuitPanelY = 181;

// Hover hint ids.
constexpr int kHintDrawPile = 1000244;
constexpr int kHintDiscards = 1000245;
constexpr int kHintNameSuit = 1000246;
constexpr int kHintDirection = 1000247;
// Situation messages: play a card, no card can be played, a suit must be named, a penalty must
// be drawn, an ordinary turn.
constexpr int kHintPlay = 1000234;
constexpr int kHintNoPlay = 1000235;
constexpr int kHintSuitOwed = 1000236;
constexpr int kHintPenalty = 1000237;
constexpr int kHintTurn = 1000248;
// Pointer hints and demonstrations: pick a card or draw, draw, name a suit, play a card (also
// the situation when no draw is left), the draw shown, the suit shown.
constexpr int kHintPickCard = 1000238;
constexpr int kHintDraw = 1000239;
constexpr int kHintNameSuitHere = 1000240;
constexpr int kHintPlayCard = 1000241;
constexpr int kHintShowDraw = 1000242;
constexpr int kHintShowSuit = 1000243;
// The demonstration asks the expert.
constexpr int kHintSkill = CRAZY_SKILL_EXPERT;

// The pile itself or one of its cards.
bool OwnsPileFeature(StockDisplay* pile, kivFeature* feature) {
    // Callers pass a feature that is not null, so a match is a real card of the pile or the pile
    // itself.
    if (!pile) return false;
    if (feature == pile) return true;
    for (int i = 0; i < CRAZY_PILE_SIZE; i++)
        if (pile->GetCardDisplay(i) == feature) return true;
    return false;
}

// Null without a shell. Init then leaves out the buttons, texts and sign, and later code tests
// those pointers.
kivPlane* MainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

// Accepts null, so callers can pass controls that were never created.
void SetShown(kivFeature* feature, bool shown) {
    if (!feature) return;
    if (shown)
        feature->Show();
    else
        feature->Hide();
}

}  // namespace

CrazyDisplay::~CrazyDisplay() {
    for (CrazyPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    // The piles and the dialog are deleted here; the buttons, sign and status views were added to
    // the plane and are left to it.
    delete m_pDrawPile;
    delete m_pDiscardPile;
    delete m_pStandings;
    // The panel stays in the plane until the room's controls go; it no longer reaches here.
    if (m_pChooseSuitPanel) m_pChooseSuitPanel->Detach();
}

int CrazyDisplay::GetPosition(int seat) const {
    if (seat < 0 || seat >= CRAZY_NUM_PLAYERS) {
        DISPLAY_ASSERT("false");
        return CRAZY_BOTTOM;
    }
    // With two players, seat 1 sits opposite seat 0 instead of beside it. Otherwise the seat
    // number is the position.
    if (seat == 1 && m_table.GetState().CountOccupiedSeats() == 2) return CRAZY_TOP;
    return seat;
}

CrazySeatLayout CrazyDisplay::GetLayoutOfPosition(int position) {
    if (position < 0 || position >= CRAZY_NUM_PLAYERS) {
        DISPLAY_ASSERT("false");
        position = CRAZY_BOTTOM;
    }
    return kLayouts[position];
}

bool CrazyDisplay::GetSeatLayout(int seat, CrazySeatLayout* layout) const {
    if (!layout || seat < 0 || seat >= CRAZY_NUM_PLAYERS) return false;
    *layout = GetLayoutOfPosition(GetPosition(seat));
    return true;
}

int CrazyDisplay::GetSpecialCardSound(const CrazyState& state) {
    // The penalty outranks the rank: at -4 the draw-two sound plays whatever the up-card is. If
    // nothing fits, the result is 0, which the announcement takes as no sound.
    const int penalty = state.GetPenalty();
    const int rank = GetRank(state.GetUpcard());
    if (penalty >= 100) return crazy_sounds::kDrawFive;
    if (penalty == -2 || penalty == -4 || penalty == -6 || penalty == -8) return crazy_sounds::kDrawTwo;
    if (rank == CrazyState::GetSpecialValue(CRAZY_RANK_SKIP)) return crazy_sounds::kSkip;
    if (rank == CrazyState::GetSpecialValue(CRAZY_RANK_REVERSE)) return crazy_sounds::kReverse;
    DISPLAY_ASSERT("false");
    return 0;
}

int CrazyDisplay::GetSuitSignPicture(int suit) {
    switch (suit) {
        case CLUBS:
            return crazy_pictures::kSuitSignClubs;
        case DIAMONDS:
            return crazy_pictures::kSuitSignDiamonds;
        case HEARTS:
            return crazy_pictures::kSuitSignHearts;
        case SPADES:
            return crazy_pictures::kSuitSignSpades;
        default:
            return 0;
    }
}

int CrazyDisplay::GetPlainSuitSignPicture(int suit) {
    // Suit codes from CLUBS to SPADES are consecutive, so the code itself is the offset; anything
    // else gives 0, meaning no picture.
    return suit >= CLUBS && suit <= SPADES ? crazy_pictures::kPlainSuitSignBase + suit : 0;
}

int CrazyDisplay::GetButtonSuit(int id) {
    // The order of the suit buttons and of the panel's wells. Well 2 arrives as the first id + 2
    // and names DIAMONDS.
    static const int suits[CRAZY_SUIT_BUTTONS] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    const int i = id - CRAZY_SUIT_BUTTON_FIRST;
    // Ids of other controls give ANY_SUIT, which OnButtonClicked ignores.
    return i >= 0 && i < CRAZY_SUIT_BUTTONS ? suits[i] : ANY_SUIT;
}

CrazyPlayerDisplay* CrazyDisplay::GetPlayer(int seat) const {
    return seat >= 0 && seat < CRAZY_NUM_PLAYERS ? m_apPlayers[seat] : nullptr;
}

void CrazyDisplay::Init() {
    m_table.GetRoom().SetPicture(crazy_pictures::kTable);
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CRAZY_CRAZYEIGHTS"));
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        // Created with or without a plane, since the refresh and reset loops use all four without
        // a null test.
        m_apPlayers[seat] = new CrazyPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    kivPlane* plane = MainPlane();
    if (plane) {
        for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++) {
            kivButton* button =
                plane->AddButton(nullptr, CRAZY_SUIT_BUTTON_FIRST + i, crazy_pictures::kSuitButtons, 0, 0,
                                 kSuitButtonPriority, nullptr, -1, -1, -1, -1, 0);
            // Each button owns four consecutive cels, one per button state: button 2 takes 8 to
            // 11.
            if (UsesOwnArtwork()) button->SetStateCels(4 * i, 4 * i + 3, 4 * i + 2, 4 * i + 1);
            button->Hide();
            m_apSuitButtons[i] = button;
        }
        // Starts blank and hidden at the origin; the refresh puts it on the top discard once a
        // suit is named.
        m_pSuitSign = plane->AddActor(nullptr, -1, crazy_pictures::kSuitSignBlank, 0, 0, kSuitSignPriority,
                                      nullptr, nullptr, nullptr, 0, 255, false);
        m_pSuitSign->Hide();
    }
    // The piles exist even without a plane, because the refresh and hint code uses them unchecked.
    // The draw pile alone takes clicks.
    m_pDrawPile = new CrazyStockDisplay(m_table, true);
    m_pDiscardPile = new CrazyStockDisplay(m_table, false);
    for (CrazyStockDisplay* pile : {m_pDrawPile, m_pDiscardPile}) {
        pile->SetPlane(plane);
        pile->Init();
        pile->SetPriority(kPilePriority);
    }
    m_pDrawPile->SetPosition(CRAZY_DRAW_PILE_X, CRAZY_PILES_Y);
    m_pDiscardPile->SetPosition(CRAZY_DISCARD_PILE_X, CRAZY_PILES_Y);
    if (plane) {
        m_pStatusPanel = plane->AddView(nullptr, -1, crazy_pictures::kStatusPanel, kStatusPanelX,
                                        kStatusPanelY, 0, 0, 255, false);
        m_pStatusText =
            plane->AddText(nullptr, -1, "", kStatusFont, kStatusWidth, kStatusHeight, kStatusPanelX + 12,
                           kStatusPanelY + 3, 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
        for (int i = 0; i < 2; i++) {
            m_apMauMauButtons[i] = plane->AddButton(nullptr, 1100 + i, crazy_pictures::kMauMauButtonFirst + i,
                                                    0, 0, kSuitButtonPriority, nullptr, -1, -1, -1, -1, 0);
            m_apMauMauButtons[i]->Hide();
        }
        m_nextHand.Init(CRAZY_NEXT_HAND_BUTTON, kNextHandX, kNextHandY, kSuitButtonPriority,
                        GetString("SID_CRAZY_NEXTHAND"));
        m_pDirectionPanel = plane->AddView(nullptr, -1, crazy_pictures::kDirectionPanel, kDirectionX,
                                           kDirectionY, 400, 0, 255, true);
        m_pDirectionPanel->SetHitAlphaThreshold(10);
        m_pDirectionPanel->Hide();
        m_pDirectionArrow = plane->AddActor(nullptr, -1, crazy_pictures::kDirectionForward, kDirectionX,
                                            kDirectionY, 401, nullptr, nullptr, nullptr, 0, 255, false);
        m_pDirectionArrow->Hide();
        // The panel keeps a reference back to this display while the plane holds the panel, so the
        // destructor has to detach it.
        m_pChooseSuitPanel = new CrazyChooseSuitDisplay(*this);
        plane->AddView(m_pChooseSuitPanel, -1, crazy_pictures::kChooseSuitPanel, kChooseSuitPanelX,
                       kChooseSuitPanelY, 0, 0, 255, false);
        m_pChooseSuitPanel->Hide();
    }
    m_pStandings = new CrazyStandingsDialog(m_table);
    m_pStandings->Init();
    m_pStandings->HideStandings();
}

// The result may point into m_szStatus, which the next winning message overwrites, so callers use
// it at once.
const char* CrazyDisplay::StatusText(const CrazyState& state) {
    const int index = state.Live().m_nStatusMessage;
    const char* key = CrazyState::GetStatusMessageKey(index);
    if (!key) {
        DISPLAY_ASSERT("false");
        return "";
    }
    // Only the human who names the suit is asked to.
    if (index == CRAZY_STATUS_CHOOSESUIT && !m_table.GetHooks().IsPlayerHuman(state.GetCurrentPlayer()))
        return "";
    if (index == CRAZY_STATUS_WINS) {
        // A winning message makes sense only after a hand that somebody won; a tie has a negative
        // winner.
        if (!state.IsHandOver() || state.GetHandWinner() < 0) {
            DISPLAY_ASSERT("false");
            return "";
        }
        const std::string text =
            FormatText(GetString(key), {m_table.GetHooks().GetPlayerName(state.GetHandWinner())});
        // The formatted text is a local that dies on return, so it is copied into the member
        // buffer and cut to fit if a name is long.
        std::snprintf(m_szStatus, sizeof m_szStatus, "%s", text.c_str());
        return m_szStatus;
    }
    // An empty key is the valid case of no message and hides the bar.
    return *key ? GetString(key) : "";
}

void CrazyDisplay::Refresh(bool hideHumanHands) {
    const CrazyState& state = m_table.GetState();
    if (KIVshell) KIVshell->SetWindowTitle(GetString(GetTitleKey(state)));
    // Comes first, because the Mau-Mau buttons are placed on the drawn card's display in the hand.
    for (CrazyPlayerDisplay* player : m_apPlayers) player->Refresh(hideHumanHands);
    RefreshMauMauButtons();
    m_table.GetRoom().ClearCurrentPlayerMark();
    // The bar shows a message or nothing: no empty strip.
    if (m_pStatusText) {
        const char* text = StatusText(state);
        m_pStatusText->SetText(text);
        SetShown(m_pStatusText, *text != 0);
        if (m_pStatusPanel) SetShown(m_pStatusPanel, *text != 0);
    }
    RefreshPiles();
    // Mau-Mau has no reverse card, so no direction to show.
    const bool veryCrazy = state.IsVeryCrazy() && !CrazyState::IsMauMauRules();
    if (m_pDirectionPanel) {
        // The panel lies at 5 and the arrow at 6, which keeps the arrow in front.
        if (veryCrazy) m_pDirectionPanel->SetPriority(5);
        SetShown(m_pDirectionPanel, veryCrazy);
    }
    if (m_pDirectionArrow) {
        if (veryCrazy) {
            m_pDirectionArrow->SetView(state.GetDirection() == CRAZY_REVERSED
                                           ? crazy_pictures::kDirectionReversed
                                           : crazy_pictures::kDirectionForward);
            m_pDirectionArrow->SetPosition(kDirectionX, kDirectionY);
            m_pDirectionArrow->SetPriority(6);
        }
        SetShown(m_pDirectionArrow, veryCrazy);
    }
    // Must follow RefreshPiles: the suit buttons and the sign are placed on the top discard, which
    // moves with the height of the pile.
    RefreshSuitControls();
}

bool CrazyDisplay::UsesOwnArtwork() {
    return GetCrazySwitches().ownArtwork;
}

const char* CrazyDisplay::GetTitleKey(const CrazyState& state) {
    return state.IsVeryCrazy() && !CrazyState::IsMauMauRules() ? "SID_CRAZY_VERY" : "SID_CRAZY_CRAZYEIGHTS";
}

// Returns 0, no hint, outside a human's turn. The order of the tests matters for the discard pile,
// whose hint changes while a suit is owed.
int CrazyDisplay::GetHoverHint(kivFeature* feature) const {
    if (!feature) return 0;
    const CrazyState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    if (seat < 0 || !m_table.GetHooks().IsPlayerHuman(seat)) return 0;
    const bool owed = state.GetChosenSuit() == ANY_SUIT;
    if (feature == m_pDirectionPanel) return kHintDirection;
    if (OwnsPileFeature(m_pDrawPile, feature)) return kHintDrawPile;
    // The suit is named on the discard pile's buttons, or on the panel of the player's design.
    if (!UsesOwnArtwork() && feature == m_pChooseSuitPanel) return kHintNameSuit;
    if (OwnsPileFeature(m_pDiscardPile, feature))
        return owed && UsesOwnArtwork() ? kHintNameSuit : kHintDiscards;
    for (int owner = 0; owner < CRAZY_NUM_PLAYERS; owner++) {
        // Empty seats are skipped.
        if (state.IsSeatEmpty(owner)) continue;
        for (int i = 0; i < CRAZY_PILE_SIZE; i++)
            if (m_apPlayers[owner]->GetCard(i) == feature)
                return m_table.GetHooks().IsPlayerHuman(owner) ? kHintHumanCard
                                                               : m_table.GetRoom().GetSeatHint(owner);
    }
    return 0;
}

int CrazyDisplay::GetHintSeat() const {
    const int seat = m_table.GetState().GetCurrentPlayer();
    // The value -1 tells the hint functions that no human is in turn, and they do nothing.
    return seat >= 0 && m_table.GetHooks().IsPlayerHuman(seat) ? seat : -1;
}

void CrazyDisplay::ShowHintMessage() {
    if (GetHintSeat() < 0) return;
    const CrazyState& state = m_table.GetState();
    if (state.MustCurrentPlayerPass()) return;
    // The default stands when the player can play but may also draw. The tests below run from the
    // most binding situation down, and the first match wins: a penalty of 2 is named even if no
    // card could be played anyway.
    int id = kHintPlay;
    if (state.GetPenalty() > 0) {
        id = kHintPenalty;
    } else if (state.GetChosenSuit() == ANY_SUIT) {
        id = kHintSuitOwed;
    } else if (CrazyState::IsMauMauRules() && state.GetDrawnCard() != EMPTY_CARD) {
        // With a drawn card waiting, the pointer hint replaces the general message.
        ShowHint();
        return;
    } else if (state.HasNoLegalPlay()) {
        id = kHintNoPlay;
    } else if (state.GetDrawPileCount() == 0 || CrazyState::IsMauMauRules()) {
        // The player holds a playable card and has no draw to choose instead: the pile is empty,
        // or Mau-Mau refuses a draw with a legal card in hand.
        id = kHintPlayCard;
    }
    m_table.GetRoom().ShowHintMessageOf(id);
}

void CrazyDisplay::ShowTurnHint() {
    const CrazyState& state = m_table.GetState();
    const int penalty = state.GetPenalty();
    const bool owed = state.GetChosenSuit() == ANY_SUIT;
    const bool stuck = state.HasNoLegalPlay();
    // Three outcomes: the ordinary message at penalty 0 with a playable card, the situation
    // message when something is owed or no card fits, and silence at a penalty of -2 with a two in
    // hand.
    if (penalty == 0 && !owed && !stuck)
        m_table.GetRoom().ShowHintMessageOf(kHintTurn);
    else if (penalty > 0 || owed || stuck)
        ShowHintMessage();
    // A draw-two to answer with a two in hand: nothing.
}

void CrazyDisplay::ShowHint() {
    const int seat = GetHintSeat();
    if (seat < 0) return;
    const CrazyState& state = m_table.GetState();
    CrazyRoom& room = m_table.GetRoom();
    // The offsets move the pointer from the corner of the top card into its face.
    const int drawX = m_pDrawPile->GetTopCardX() + 24;
    const int drawY = m_pDrawPile->GetTopCardY() + 35;
    if (state.GetChosenSuit() == ANY_SUIT) {
        // The pointer goes wherever the suit is named: the discard pile under the buttons, or the
        // middle of the panel.
        if (UsesOwnArtwork() || !m_pChooseSuitPanel)
            room.ShowHintPointerAt(kHintPlacePointer, m_pDiscardPile->GetTopCardX() + 24,
                                   m_pDiscardPile->GetTopCardY() + 35);
        else
            room.ShowHintPointerAt(kHintPlacePointer,
                                   m_pChooseSuitPanel->GetX() + m_pChooseSuitPanel->GetWidth() / 2 - 2,
                                   m_pChooseSuitPanel->GetY() + m_pChooseSuitPanel->GetHeight() / 2 - 5);
        room.ShowHintMessageOf(kHintNameSuitHere);
        return;
    }
    // Follows the suit test, because an owed suit blocks every other move, drawing included.
    if (state.GetPenalty() > 0 || state.HasNoLegalPlay()) {
        room.ShowHintPointerAt(kHintPlacePointer, drawX, drawY);
        room.ShowHintMessageOf(kHintDraw);
        return;
    }
    for (int i = 0; i < CRAZY_PILE_SIZE; i++) {
        CrazyClickableCardDisplay* card = m_apPlayers[seat]->GetCard(i);
        // Several cards may get a pointer, one for each legal play. Slots beyond the hand are
        // hidden and must be passed over.
        if (card->IsVisible() && state.IsLegalPlay(card->m_nCard))
            room.ShowHintPointerAt(kHintCardPointer, card->GetX() - 24, card->GetY() - 19);
    }
    // A draw is always allowed.
    if (!CrazyState::IsMauMauRules() && m_pDrawPile->GetVisibleCount() > 0)
        room.ShowHintPointerAt(kHintPlacePointer, drawX, drawY);
    room.ShowHintMessageOf(kHintPickCard);
}

void CrazyDisplay::DemonstrateDraw() {
    m_table.GetRoom().ShowHintMessageOf(kHintShowDraw);
    m_table.GetRoom().DemonstrateClick(m_pDrawPile->GetTopCardX() + 30, m_pDrawPile->GetTopCardY() + 40);
}

void CrazyDisplay::ShowHintPointer() {
    const int seat = GetHintSeat();
    if (seat < 0) return;
    const CrazyState& state = m_table.GetState();
    CrazyRoom& room = m_table.GetRoom();
    CrazyAI& ai = m_table.GetAI();
    // The advice is asked for the seat in turn, from that seat's view of the state.
    const CrazySeatView view(state, seat);
    if (state.GetChosenSuit() == ANY_SUIT) {
        room.ShowHintMessageOf(kHintShowSuit);
        const int suit = ai.ChooseSuit(view, kHintSkill);
        for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++) {
            kivButton* button = m_apSuitButtons[i];
            // The chosen suit is compared with the suit behind each id, since button order and
            // suit codes differ.
            if (!button || GetButtonSuit(CRAZY_SUIT_BUTTON_FIRST + i) != suit) continue;
            room.DemonstrateClick(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                                  button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
        }
        return;
    }
    // Drawing is the only move left here, so the AI is not asked.
    if (state.GetPenalty() > 0 || state.HasNoLegalPlay()) {
        DemonstrateDraw();
        return;
    }
    const CardCode card = ai.ChooseCard(view, kHintSkill);
    // The AI answers EMPTY_CARD when it prefers to draw.
    if (card == EMPTY_CARD) {
        DemonstrateDraw();
        return;
    }
    // Slot 0 is the button that plays the drawn card. While it is visible the hand cards cannot be
    // picked up, so a click on it is shown instead of a drag.
    kivButton* play = m_apMauMauButtons[0];
    if (CrazyState::IsMauMauRules() && play && play->IsVisible()) {
        room.DemonstrateClick(play->GetX() + 8, play->GetY() + 5);
        return;
    }
    CrazyClickableCardDisplay* display = FindHandCardDisplay(card);
    if (!display) return;
    room.ShowHintMessageOf(kHintPlayCard);
    // Four queued hints act out a drag: move to the card, press, move to the discard pile with the
    // card in tow, release.
    room.ShowHint(CARD_HINT_MOVE, 0, display->GetX() + 8, display->GetY() + 5, nullptr, 0);
    room.ShowHint(CARD_HINT_PRESS, 0, 0, 0, nullptr, 0);
    room.ShowHint(CARD_HINT_MOVE, 0, m_pDiscardPile->GetTopCardX() + 30, m_pDiscardPile->GetTopCardY() + 20,
                  display, 0);
    room.ShowHint(CARD_HINT_RELEASE, 0, 0, 0, nullptr, 0);
}

void CrazyDisplay::RefreshMauMauButtons() {
    // Hidden first, so the early returns below leave no button behind from an earlier draw.
    for (kivButton* button : m_apMauMauButtons) SetShown(button, false);
    const CardCode drawn = m_table.GetState().GetDrawnCard();
    if (drawn == EMPTY_CARD) return;
    CrazyClickableCardDisplay* card = FindHandCardDisplay(drawn);
    if (!card) return;
    for (kivButton* button : m_apMauMauButtons) {
        if (!button) continue;
        button->SetPosition(card->GetX() + 30, card->GetY() + 30);
        button->SetState(BUTTON_NORMAL);
        button->Show();
    }
}

CrazyClickableCardDisplay* CrazyDisplay::FindHandCardDisplay(CardCode card) const {
    const int seat = m_table.GetState().GetCurrentPlayer();
    // A computer's seat quietly gives null. For a human, a card that is not on show is an error
    // and asserts, so callers handle null in both cases.
    if (!m_table.GetHooks().IsPlayerHuman(seat)) return nullptr;
    const CrazyPlayerDisplay* player = GetPlayer(seat);
    for (int i = 0; player && i < CRAZY_PILE_SIZE; i++) {
        CrazyClickableCardDisplay* display = player->GetCard(i);
        // Hidden slots do not count, since they may still hold the code of an earlier card.
        if (display->IsVisible() && display->m_nCard == card) return display;
    }
    DISPLAY_ASSERT("false");
    return nullptr;
}

void CrazyDisplay::RefreshPiles() {
    const CrazyState& state = m_table.GetState();
    // The base positions are set before ShowCards lays out the cards.
    m_pDrawPile->SetPosition(CRAZY_DRAW_PILE_X, CRAZY_PILES_Y);
    m_pDiscardPile->SetPosition(CRAZY_DISCARD_PILE_X, CRAZY_PILES_Y);
    m_pDrawPile->ShowCards(state.GetDrawPileCount(), FACE_DOWN_CARD);
    const int discards = state.GetDiscardCount();
    // An empty pile has no up-card to ask for, so it gets the face-down code with a count of 0.
    m_pDiscardPile->ShowCards(discards, discards > 0 ? state.GetUpcard() : FACE_DOWN_CARD);
}

void CrazyDisplay::RefreshSuitControls() {
    const CrazyState& state = m_table.GetState();
    // The controls appear for a human who owes a suit in a hand that is still running; a
    // computer's choice never shows them.
    const bool owed = state.GetChosenSuit() == ANY_SUIT && !state.IsHandOver() &&
                      m_table.GetHooks().IsPlayerHuman(state.GetCurrentPlayer());
    const int topX = m_pDiscardPile->GetTopCardX();
    const int topY = m_pDiscardPile->GetTopCardY();
    if (!UsesOwnArtwork()) {
        // The player's own design names the suit on the panel, above the table's cards.
        if (m_pChooseSuitPanel) m_pChooseSuitPanel->SetPriority(kSuitButtonPriority);
        SetShown(m_pChooseSuitPanel, owed);
    } else {
        for (kivButton* button : m_apSuitButtons) {
            if (!button) continue;
            if (owed) {
                // Placed and reset to their normal state just before they appear; a button that is
                // about to hide needs neither.
                button->SetPosition(topX, topY);
                button->SetState(BUTTON_NORMAL);
            }
            SetShown(button, owed);
        }
    }
    if (!m_pSuitSign) return;
    m_pSuitSign->Hide();
    // Undoes a fade that was cut short, which would leave the sign partly or fully transparent.
    m_pSuitSign->SetAlpha(255);
    m_pSuitSign->SetPosition(topX, topY);
    const bool own = UsesOwnArtwork();
    const int suit = state.GetChosenSuit();
    const int picture = own ? GetSuitSignPicture(suit) : GetPlainSuitSignPicture(suit);
    // With no suit named the lookup gives 0 and the sign stays hidden, as it does during an
    // announcement.
    if (picture && !m_bAnnouncing) {
        m_pSuitSign->SetView(picture);
        // The game's own sign is an animation, and its last cel is the finished state; the plain
        // sign has its picture in cel 0.
        m_pSuitSign->SetCel(own ? crazy_pictures::kSuitSignCels - 1 : 0);
        m_pSuitSign->Show();
    }
}

void CrazyDisplay::RefreshPlaques() {
    for (CrazyPlayerDisplay* player : m_apPlayers) player->RefreshPlaque();
}

void CrazyDisplay::Reset() {
    if (kivScript* script = m_table.GetRoom().GetScript()) {
        // Removing the child stops a deal, play or suit animation before it can apply its move;
        // the timer is cleared so that the room script does not step on by itself.
        if (script->GetScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    m_bAnnouncing = false;
    // The sign and the hand cards outlive the removed animation, so their running cycle and
    // motions are stopped separately.
    if (m_pSuitSign) m_pSuitSign->SetCycle(nullptr);
    m_nextHand.Hide();
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    for (CrazyPlayerDisplay* player : m_apPlayers)
        for (int i = 0; i < CRAZY_PILE_SIZE; i++) player->GetCard(i)->SetMotion(nullptr);
    HideStandings();
}

void CrazyDisplay::ShowResults() {
    const CrazyState& state = m_table.GetState();
    // A positive target means a match over several hands, whose standings replace the single-hand
    // message.
    if (state.GetScoreTarget() > 0) {
        m_pStandings->ShowStandings();
        return;
    }
    std::string text;
    // A negative winner stands for a tie, so no name may be looked up.
    if (state.GetHandWinner() < 0) {
        text = GetString("SID_CRAZY_TIE");
    } else {
        const char* name = m_table.GetHooks().GetPlayerName(state.GetHandWinner());
        text = FormatText(GetString("SID_CRAZY_WINS_FORMAT"), {name});
    }
    const int answer = m_table.GetHooks().ShowMessageBox(text.c_str(), GetString("SID_CRAZY_CRAZYEIGHTS"),
                                                         plat::MB_OK | MB_OWN_ESCAPECLOSES);
    // Closing the box with Escape leaves the finished table on view, and the next-hand button then
    // carries the cue. Otherwise the room script is cued here, so the flow resumes once either
    // way.
    if (answer == plat::IDCANCEL) {
        ShowNextHandButton();
        return;
    }
    m_table.GetRoom().CueRoomScript(0);
}

void CrazyDisplay::ShowNextHandButton() {
    // No table to wait on: the flow goes on.
    if (!m_nextHand.Show()) m_table.GetRoom().CueRoomScript(0);
}

void CrazyDisplay::OnButtonClicked(int id) {
    if (id == CRAZY_NEXT_HAND_BUTTON) {
        // TakeClick decides whether the click counts, so that a refused one does not cue the
        // script.
        if (m_nextHand.TakeClick(id)) m_table.GetRoom().CueRoomScript(0);
        return;
    }
    if (id == CRAZY_PLAY_DRAWN_BUTTON || id == CRAZY_PASS_DRAWN_BUTTON) {
        OnDrawnCardButton(id);
        return;
    }
    const int suit = GetButtonSuit(id);
    const CrazyState& state = m_table.GetState();
    // A suit is accepted only while one is owed; a second click after the choice ends here.
    if (suit == ANY_SUIT || state.GetChosenSuit() != ANY_SUIT) return;
    if (Shell* shell = GetShell())
        shell->PlayGameSound(crazy_sounds::kSuitButton, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
    // Both forms of the choice go before the suit is passed on, so no further click can arrive
    // from them.
    for (kivButton* button : m_apSuitButtons) SetShown(button, false);
    SetShown(m_pChooseSuitPanel, false);
    m_table.GetGame().ChooseSuit(state.GetCurrentPlayer(), suit);
    // The request to name a suit is answered: the bar no longer asks.
    if (m_pStatusText) m_pStatusText->SetText(StatusText(state));
}

void CrazyDisplay::OnDrawnCardButton(int id) {
    const CardCode drawn = m_table.GetState().GetDrawnCard();
    if (drawn == EMPTY_CARD) {
        DISPLAY_ASSERT("false");
        return;
    }
    if (id == CRAZY_PLAY_DRAWN_BUTTON) {
        CrazyClickableCardDisplay* card = FindHandCardDisplay(drawn);
        if (!card) return;
        // The same path as a click on the card, including its check of the rules.
        card->OnClick();
    } else {
        m_table.GetGame().PassMauMau();
    }
    // Either answer settles the drawn card, so both buttons go.
    for (kivButton* button : m_apMauMauButtons) SetShown(button, false);
}

void CrazyDisplay::HideAll() {
    for (CrazyPlayerDisplay* player : m_apPlayers) player->HideAll();
}

void CrazyDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->HideStandings();
}

void CrazyDisplay::HideStatusText() {
    // Text and panel go together, as in Refresh, which brings them back when there is a message.
    SetShown(m_pStatusText, false);
    SetShown(m_pStatusPanel, false);
}

#undef DISPLAY_ASSERT
