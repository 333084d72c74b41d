/*
 * Builds positions for the Canasta tests by writing parsed card texts straight into the live
 * position, without going through the game's moves. StartTable has to come first because it
 * initialises the state, then the setters replace whole arrays, and FillStock comes last because
 * it counts what they laid. The host keeps settings in a profile block, and the hooks record what
 * the game asks of the room and can finish deals and moves at once.
 */
#include "tests/Card/canasta/canastatesttable.h"

namespace canasta_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank, suit);
}

std::vector<CardCode> CardsOf(const char* text) {
    std::vector<CardCode> cards;
    for (int n = 0;; n++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, n, &rank, &suit);
        // A rank of 0 marks the end of the text, so an empty text gives an empty list.
        if (rank == 0) return cards;
        cards.push_back(MakeCard(rank, suit));
    }
}

void SetCards(CardCode* cards, int capacity, const char* text) {
    // Clearing first keeps cards of a longer earlier text from remaining behind a shorter one;
    // cards beyond the capacity are dropped.
    ClearCards(cards, capacity);
    const std::vector<CardCode> list = CardsOf(text);
    for (size_t i = 0; i < list.size() && static_cast<int>(i) < capacity; i++) cards[i] = list[i];
}

TestHost::TestHost() {
    CanastaSettings().Write(m_block, sizeof m_block);
}

void TestHost::SetSkill(int skill) {
    CanastaSettings settings;
    // Reads the block before writing it back, so the other settings keep their values.
    settings.Read(m_block, sizeof m_block);
    settings.m_nSkillLevel = skill;
    settings.Write(m_block, sizeof m_block);
}

void TestHooks::CueRoomScript(int) {
    m_nCues++;
}

void TestHooks::StartDealAnimation() {
    // With m_bApply off, or no game attached, the deal is only counted and the test must finish
    // it.
    if (m_pGame && m_bApply) m_pGame->FinishDeal();
    m_nCues++;
}

void TestHooks::StartMoveAnimation(const CanastaMove& move) {
    m_moves.push_back(move);
    if (m_pGame && m_bApply) m_pGame->FinishMove(move);
    m_nCues++;
}

bool TestHooks::SayLine(const LineRequest& request, kivScript*, int) {
    m_lines.push_back(request);
    m_nCues++;
    return true;
}

int TestHooks::ShowMessageBox(const char*, const char*, unsigned) {
    m_nBoxes++;
    return 0;
}

void StartTable(CanastaState& state, int draws) {
    state.Init();
    CanastaPosition& p = state.Live();
    p.m_nDealer = CANASTA_EAST;
    p.m_nCurrentPlayer = CANASTA_SOUTH;
    p.m_bUpCardSettled = 1;
    p.m_nDrawCount = draws;
}

void SetHand(CanastaState& state, int seat, const char* text) {
    SetCards(state.Seat(seat).m_aHand, CANASTA_MAX_CARDS, text);
}

void SetRow(CanastaState& state, int team, int row, const char* text) {
    SetCards(state.Live().m_aMelds[team][row], CANASTA_ROW_SIZE, text);
}

void SetPile(CanastaState& state, const char* text) {
    SetCards(state.Live().m_aDiscardPile, CANASTA_MAX_CARDS, text);
}

void SetStock(CanastaState& state, const char* text) {
    SetCards(state.Live().m_aDrawPile, CANASTA_MAX_CARDS, text);
}

void FillStock(CanastaState& state) {
    CanastaPosition& p = state.Live();
    int counts[16][5] = {};
    const auto count = [&](const CardCode* cards, int capacity) {
        // Stops at the first empty slot, so cards must be packed from the front to be counted.
        for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
            counts[GetRank(cards[i])][GetSuit(cards[i])]++;
    };
    count(p.m_aDrawPile, CANASTA_MAX_CARDS);
    count(p.m_aDiscardPile, CANASTA_MAX_CARDS);
    for (const CanastaSeatRecord& seat : p.m_aSeats) count(seat.m_aHand, CANASTA_MAX_CARDS);
    for (const auto& team : p.m_aMelds)
        for (const auto& row : team) count(row, CANASTA_ROW_SIZE);
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = TWO; rank <= JOKER; rank++) {
            const CardCode card = MakeCard(rank, suit);
            if (!IsCanastaCard(card)) continue;
            // Tops each card up to two copies: one KC on the table adds one more, two add none.
            for (int n = counts[rank][suit]; n < 2; n++) AddCard(p.m_aDrawPile, CANASTA_MAX_CARDS, card);
        }
}

}  // namespace canasta_test
