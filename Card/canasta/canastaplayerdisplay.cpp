/*
 * Lays out one seat's character and hand as the position has them. Refresh rereads the hand, hides
 * the card displays and places as many as there are cards: South's in columns by rank, the other
 * seats' in overlapping fans of one or more rows. NextCard, FindCard and the coordinate getters
 * read those displays back, so they answer for what is on the table, not for a hand changed since.
 * Init must run first, because the other methods use the displays it creates.
 */
#include "Card/canasta/canastaplayerdisplay.h"

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace canasta_player_display {

constexpr int kCharacterPriority = 300;
// South's columns hold four cards, 30 pixels apart.
constexpr int kColumnDepth = 4;
constexpr int kColumnStepY = 24;
// A face-down fan steps at most this far.
constexpr int kBackStep = 8;

Character* CharacterOfSeat(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// Rounds up, so 11 cards in 2 rows give 6 per row. A divisor of zero or less returns a unchanged.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace canasta_player_display

CanastaPlayerDisplay::~CanastaPlayerDisplay() {
    for (CanastaCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void CanastaPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    PlaceCharacter();
    for (CanastaCardDisplay*& card : m_apCards) card = new CanastaCardDisplay(m_table, seat);
}

void CanastaPlayerDisplay::PlaceCharacter() {
    Character* character = canasta_player_display::CharacterOfSeat(m_nSeat);
    if (!character) return;
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(m_nSeat, c);
    character->SetPriority(canasta_player_display::kCharacterPriority);
    character->SetPosition(c.characterX, c.characterY);
    character->Show(false, 0);
}

// Counts the columns South's hand needs: one per rank held, and a second once a rank has more than
// four cards. Six sevens take two columns, of 4 and 2. Two are enough because the double pack has
// eight cards of a rank.
int CanastaPlayerDisplay::CountColumnGroups(const CardCode* hand) {
    using canasta_player_display::kColumnDepth;
    int groups = 0;
    for (int rank = TWO; rank <= JOKER; rank++) {
        const int n = CanastaState::CountRank(hand, CANASTA_MAX_CARDS, rank);
        groups += (n > 0) + (n > kColumnDepth);
    }
    return groups;
}

// Narrows the layout's step one pixel at a time until the columns fit, but never below 1. With a
// step of 30, a width of 300 and 12 columns, 11 * 30 = 330 is too wide, and the step settles at
// 27, for 297.
int CanastaPlayerDisplay::GetColumnStep(int groups) {
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(CANASTA_SOUTH, c);
    int step = c.cardOffsetX;
    while (step > 1 && (groups - 1) * step > c.maxSize) step--;
    return step;
}

void CanastaPlayerDisplay::Refresh() {
    using namespace canasta_player_display;
    const CanastaState& state = m_table.GetState();
    const CardCode* hand = state.GetPlayerHand(m_nSeat);
    const int count = state.CountHand(m_nSeat);
    const bool faceUp = m_nSeat == CANASTA_SOUTH || state.IsHandOver() || m_table.GetHooks().IsDemoRunning();
    PlaceCharacter();
    // A card the human holds stays in the hand until it is dropped.
    for (CanastaCardDisplay* card : m_apCards)
        if (card->IsPressed()) return;
    for (CanastaCardDisplay* card : m_apCards) card->Hide();
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(m_nSeat, c);
    if (c.cardOffsetX + c.cardOffsetY <= 0)
        Assert("(c.cardOffsetY + c.cardOffsetX) > 0", "canastadisplay", __LINE__);
    if (m_nSeat == CANASTA_SOUTH) {
        const int step = GetColumnStep(CountColumnGroups(hand));
        int x = c.cardsX;
        int y = c.cardsY;
        int depth = 0;
        for (int k = 0; k < count; k++) {
            if (k > 0) {
                // Expects equal ranks side by side, as in a sorted hand. Otherwise a rank would
                // open more columns than CountColumnGroups counted, and the step would be too
                // wide.
                if (GetRank(hand[k]) != GetRank(hand[k - 1]) || depth == kColumnDepth) {
                    x += step;
                    y = c.cardsY;
                    depth = 0;
                } else {
                    y += kColumnStepY;
                }
            }
            depth++;
            CanastaCardDisplay* card = m_apCards[k];
            card->m_nCard = hand[k];
            card->m_nVariant = 0;
            card->SetPriority(k + 10);
            card->SetPosition(x, y);
            card->Show();
        }
        return;
    }
    int offX = c.cardOffsetX;
    int offY = c.cardOffsetY;
    if (!faceUp) {
        if (offX > kBackStep) offX = kBackStep;
        if (offY > kBackStep) offY = kBackStep;
    }
    int rows = 1;
    int stepX = offX;
    int stepY = offY;
    int extent = (count - 1) * (stepX + stepY);
    // Fits the fan into maxSize. While the step is below the limit and the layout allows another
    // row, it adds one and restores the full step; otherwise it narrows the step. Eleven cards 8
    // pixels apart span 80: if 70 are allowed, a second row leaves 5 * 8 = 40, while with a single
    // row the step drops to 7. An empty hand has a negative extent and skips the loop.
    while (extent > c.maxSize) {
        const int sum = stepX + stepY;
        const int limit = rows == 1 ? 18 : rows == 2 ? 17 : 15;
        if (rows < c.maxRows && sum < limit) {
            rows++;
            stepX = offX;
            stepY = offY;
        } else {
            // The steps cannot shrink further, so the fan is left too long; without this exit the
            // loop would not end.
            if (stepX <= 1 && stepY <= 1) break;
            if (stepX > 1) stepX--;
            if (stepY > 1) stepY--;
        }
        extent = (CeilDiv(count, rows) - 1) * (stepX + stepY);
    }
    const bool side = m_nSeat == CANASTA_WEST || m_nSeat == CANASTA_EAST;
    int x = c.cardsX;
    // West and East are centred along their height: an extent of 160 in 200 starts 20 pixels
    // lower.
    int y = side ? c.cardsY + (c.maxSize - extent) / 2 : c.cardsY;
    const int perRow = CeilDiv(count, rows);
    for (int j = 0; j < count; j++) {
        CanastaCardDisplay* card = m_apCards[j];
        if (faceUp) {
            // East's open hand runs backwards along the fan. With the reversed priorities below,
            // its first card still lies at the bottom of the overlap, as for the other open hands.
            card->m_nCard = hand[m_nSeat == CANASTA_EAST ? count - 1 - j : j];
            card->m_nVariant = m_nSeat;
        } else {
            card->m_nCard = FACE_DOWN_CARD;
            card->m_nVariant = (m_nSeat + 2) % CANASTA_NUM_SEATS;
        }
        const bool reversed = faceUp ? m_nSeat == CANASTA_EAST : m_nSeat == CANASTA_WEST;
        // Both directions cover priorities 10 to count + 9; the reversed one gives the first
        // display the highest.
        card->SetPriority(reversed ? count - j + 9 : j + 10);
        card->SetPosition(x, y);
        card->Show();
        x += stepX;
        y += stepY;
        if (!side && (j + 1) % perRow == 0) {
            // Each new row starts half a step further right than the one before, so its cards lie
            // between those above. With 11 cards in two rows this happens after the sixth.
            x = c.cardsX + ((j + 1) / perRow) * (stepX / 2);
            y += c.rowStep;
        }
    }
}

void CanastaPlayerDisplay::Hide() {
    if (Character* character = canasta_player_display::CharacterOfSeat(m_nSeat)) character->Hide(true);
    for (CanastaCardDisplay* card : m_apCards) card->Hide();
}

void CanastaPlayerDisplay::StopMotions() {
    for (CanastaCardDisplay* card : m_apCards) card->SetMotion(nullptr);
}

// The visible card with the highest priority, or null when none is visible.
CanastaCardDisplay* CanastaPlayerDisplay::NextCard() const {
    CanastaCardDisplay* top = nullptr;
    for (CanastaCardDisplay* card : m_apCards)
        if (card->IsVisible() && (!top || card->GetPriority() > top->GetPriority())) top = card;
    return top;
}

// With no card visible, this and GetNextCardY give the layout's spot for an empty hand.
int CanastaPlayerDisplay::GetNextCardX() const {
    if (CanastaCardDisplay* top = NextCard()) return top->GetX();
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(m_nSeat, c);
    return c.emptyX;
}

int CanastaPlayerDisplay::GetNextCardY() const {
    if (CanastaCardDisplay* top = NextCard()) return top->GetY();
    CanastaSeatLayout c;
    CanastaDisplay::GetSeatLayout(m_nSeat, c);
    return c.emptyY;
}

// Compares the code each display shows, so the cards of a face-down hand are not found by their
// real codes: their displays hold FACE_DOWN_CARD.
CanastaCardDisplay* CanastaPlayerDisplay::FindCard(CardCode card) const {
    for (CanastaCardDisplay* display : m_apCards)
        if (display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}
