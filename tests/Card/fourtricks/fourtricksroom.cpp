/*
 * Runs a game of Four Tricks on the table, turning changes in the game state into card displays,
 * scripts and a review dialog. A new game deals the state, redraws the table and cues the room
 * script. Advance then looks at the seat to play: a computer seat's card goes straight to
 * PlayCard, while a human seat waits until a click on a legal card leads there. PlayCard changes
 * the state first and redraws from it, then either cues the script again or starts the sweep of a
 * full trick. The displays hold no game facts of their own, so Refresh can rebuild them at any
 * time.
 */
#include "tests/Card/fourtricks/fourtricksroom.h"

#include <cstdio>

#include "Card/trick/tricksweepscript.h"
#include "kivlib/platform/random.h"

namespace fourtricks_room {

// clang-format off
// By seat: South, West, North, East.
constexpr TrickPoint kSeats[]      = {{534, 440}, {9, 193},   {206, 2},   {691, 193}};
constexpr TrickPoint kTricks[]     = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
constexpr TrickPoint kFirstCards[] = {{300, 480}, {110, 180}, {300, 20},  {610, 180}};
// clang-format on
constexpr int kCardStep = 24;

}  // namespace fourtricks_room

// ---- FourTricksCard

bool FourTricksCard::IsSelectable() {
    // The cards of the trick have owner -1, so they can't be picked. An emptied slot of South's
    // hand fails too, since IsLegal refuses EMPTY_CARD.
    return m_nOwner == 0 && !m_table.GetRoom().HasActiveScript() && m_table.GetHooks().IsPlayerHuman(0) &&
           m_table.GetState().IsLegal(0, m_nCard);
}

void FourTricksCard::OnClick() {
    if (IsSelectable()) m_table.PlayCard(m_nCard);
}

void FourTricksCard::OnDrop() {
    // The card goes back to where the drag began before it counts as a click, so a card that may
    // not be played ends up in its old place.
    SetPosition(GetStartX(), GetStartY());
    SetPriority(GetSavedPriority());
    OnClick();
}

// ---- FourTricksReview

FourTricksReview::FourTricksReview(FourTricksTable& table)
    : TrickReviewDialog(table.GetHooks(), kFourSeatTrickReview, FOURTRICKS_TRICKS), m_table(table) {}

int FourTricksReview::GetTrickNumber() const {
    return m_table.GetState().trickNumber;
}

int FourTricksReview::GetTrickLeader(int trick) const {
    // Tricks are numbered from 1 and the arrays from 0, here and in the other answers to the
    // dialog.
    return m_table.GetState().leaders[trick - 1];
}

CardCode FourTricksReview::GetTrickCard(int trick, int seat) const {
    return m_table.GetState().tricks[trick - 1][seat];
}

int FourTricksReview::GetTrickWinner(int trick, char* text, size_t textSize) const {
    // The winner is -1 until the trick is full; the text is then empty and -1 is returned.
    const int winner = m_table.GetState().winners[trick - 1];
    std::snprintf(text, textSize, "%s", winner >= 0 ? m_table.GetHooks().GetPlayerName(winner) : "");
    return winner;
}

void FourTricksReview::GetShownHand(int seat, int trick, CardCode* cards) const {
    // The hand is rebuilt from the tricks, because hands holds EMPTY_CARD for each card played. A
    // trick the seat has not played to gives EMPTY_CARD.
    for (int t = 0; t < FOURTRICKS_TRICKS; t++) cards[t] = m_table.GetState().tricks[t][seat];
}

void FourTricksReview::StartReplay(int trick, bool again) {
    // The game is played again from the deal: the tricks are taken back in order.
    FourTricksState& state = m_table.GetState();
    // Built apart from the live state, whose tricks are read until the replay is complete; only
    // then is the state overwritten.
    FourTricksState replay;
    for (int seat = 0; seat < FOURTRICKS_SEATS; seat++)
        for (int t = 0; t < FOURTRICKS_TRICKS; t++) replay.hands[seat][t] = state.tricks[t][seat];
    // For trick 3 this plays tricks 1 and 2, eight cards. Play moves toPlay on after each card and
    // to the taker after each fourth, so the cards fall in their first order.
    for (int t = 1; t < trick; t++)
        for (int n = 0; n < FOURTRICKS_SEATS; n++) replay.Play(state.tricks[t - 1][replay.toPlay]);
    state = replay;
    m_table.Refresh();
}

// ---- FourTricksTable

FourTricksTable::FourTricksTable(FourTricksRoom& room, CardTableHooks& hooks) : m_room(room), m_hooks(hooks) {
    for (int seat = 0; seat < FOURTRICKS_SEATS; seat++) {
        for (auto& card : m_apHand[seat]) card = std::make_unique<FourTricksCard>(*this, seat);
        m_apTrick[seat] = std::make_unique<FourTricksCard>(*this, -1);
    }
    m_pReview = std::make_unique<FourTricksReview>(*this);
    m_pReview->Init();
    m_pReview->Hide();
}

FourTricksTable::~FourTricksTable() = default;

TrickPoint FourTricksTable::GetSeatPosition(int seat) {
    return fourtricks_room::kSeats[seat >= 0 && seat < FOURTRICKS_SEATS ? seat : 0];
}

void FourTricksTable::Deal(uint32_t seed) {
    m_state.Deal(seed);
    m_pReview->Hide();
    Refresh();
    m_hooks.CueRoomScript(0);
}

void FourTricksTable::NewGame() {
    Deal(static_cast<uint32_t>(RandomInt(1 << 30)));
}

void FourTricksTable::Refresh() {
    const int trick = m_state.CurrentTrick();
    for (int seat = 0; seat < FOURTRICKS_SEATS; seat++) {
        // South and North spread their cards sideways, West and East downwards. With a step of 24,
        // South's fourth card lies at x 372 and West's at y 252.
        const bool upright = seat % 2 == 0;
        for (int i = 0; i < FOURTRICKS_TRICKS; i++) {
            FourTricksCard* card = m_apHand[seat][i].get();
            card->SetMotion(nullptr);
            card->m_nCard = m_state.hands[seat][i];
            card->m_nVariant = seat;
            card->m_bFaceDown = seat != 0;
            const int step = fourtricks_room::kCardStep * i;
            card->SetPosition(fourtricks_room::kFirstCards[seat].x + (upright ? step : 0),
                              fourtricks_room::kFirstCards[seat].y + (upright ? 0 : step));
            card->SetPriority(10 + i);
            card->Show();
        }
        FourTricksCard* played = m_apTrick[seat].get();
        played->SetMotion(nullptr);
        // A finished game leaves its last trick on the table until a new one is dealt.
        played->m_nCard = m_state.CountPlayed(trick) < FOURTRICKS_SEATS || m_state.IsOver()
                              ? m_state.tricks[trick - 1][seat]
                              : EMPTY_CARD;
        played->m_nVariant = seat;
        played->SetPosition(fourtricks_room::kTricks[seat].x, fourtricks_room::kTricks[seat].y);
        // Cards stack in the order played, above the hands' 10 to 13. If West leads, West gets 30,
        // North 31, East 32 and South 33.
        played->SetPriority(30 + (seat - m_state.leaders[trick - 1] + FOURTRICKS_SEATS) % FOURTRICKS_SEATS);
        played->Show();
    }
}

void FourTricksTable::PlayCard(CardCode card) {
    // Kept from before the play, because Play moves trickNumber on when the fourth card falls; a
    // changed number is the sign of a full trick. Legality is left to the callers: OnClick asks
    // IsSelectable and Advance uses ChooseCard.
    const int trick = m_state.trickNumber;
    m_state.Play(card);
    Refresh();
    if (m_state.trickNumber == trick) {
        m_hooks.CueRoomScript(0);
        return;
    }
    // The full trick lies on the table until the sweep takes it to its taker.
    const int winner = m_state.winners[trick - 1];
    auto* sweep = new TrickSweepScript(m_room, FOURTRICKS_SEATS, winner, GetSeatPosition(winner), 0);
    for (int seat = 0; seat < FOURTRICKS_SEATS; seat++) {
        FourTricksCard* shown = m_apTrick[seat].get();
        // Refresh has already turned to the next trick, whose places are empty, so the full one is
        // put back from the state for the sweep to move.
        shown->m_nCard = m_state.tricks[trick - 1][seat];
        shown->Show();
        sweep->SetTrickCard(seat, shown);
    }
    m_hooks.StartAnimation(sweep);
}

void FourTricksTable::Advance() {
    if (m_state.IsOver()) {
        m_hooks.ShowStandings(true);
        return;
    }
    const int seat = m_state.toPlay;
    if (m_hooks.IsPlayerHuman(seat)) {
        // South's click plays.
        m_hooks.WaitForCue();
        return;
    }
    // Until the game is over the seat to play still holds a card, and one that is legal, so
    // ChooseCard does not return EMPTY_CARD here.
    PlayCard(m_state.ChooseCard(seat));
}

// ---- FourTricksHooks and FourTricksRoom

void FourTricksHooks::ShowStandings(bool gameOver) {
    if (FourTricksTable* table = GetTable()) table->GetReview().Open(false, false);
}

void FourTricksHooks::ResetDisplay() {
    // A sweep under way stops: the table shows the state as it is.
    if (kivScript* script = TableRoom().GetScript()) script->SetScript(nullptr);
    if (FourTricksTable* table = GetTable()) table->GetReview().Hide();
}

void FourTricksRoom::Init() {
    CardRoom::Init();
    // The table must be open before NewGame, which is called through GetTable.
    OpenTable(std::make_unique<FourTricksTable>(*this, GetHooks()));
    GetTable()->NewGame();
}
