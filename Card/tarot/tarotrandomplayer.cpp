/*
 * Picks at random among the choices that the rules state allows, without changing that state.
 * Every choice is drawn from the one stream, so the same seed and the same order of calls repeat
 * the same decisions.
 */
#include "Card/tarot/tarotrandomplayer.h"

int TarotRandomPlayer::Draw(int limit) {
    // A linear congruential step that wraps at 64 bits. The low bits of such a generator repeat
    // quickly, so only the top 31 are used, which also fit an int. The stream advances even when
    // the limit is below 1.
    m_nStream = m_nStream * 6364136223846793005ull + 1442695040888963407ull;
    return limit > 0 ? static_cast<int>((m_nStream >> 33) % static_cast<uint64_t>(limit)) : 0;
}

int TarotRandomPlayer::ChooseBid(int, int) {
    const int highest = m_state.GetHighestBid();
    // Mostly a pass; otherwise any bid above the highest.
    if (highest >= TAROT_BID_GARDECONTRE || Draw(3) != 0) return TAROT_BID_PASS;
    // After a bid of 2, Draw(2) adds 0 or 1 and gives 3 or 4, never more than garde contre.
    return highest + 1 + Draw(TAROT_BID_GARDECONTRE - highest);
}

void TarotRandomPlayer::ChooseDiscards(int seat, int, CardCode discards[TAROT_CHIEN_SIZE]) {
    CardCode hand[TAROT_HAND_SLOTS];
    CardCode chien[TAROT_CHIEN_SIZE];
    CopyCards(hand, m_state.GetHand(seat), TAROT_HAND_SLOTS);
    CopyCards(chien, m_state.GetChien(), TAROT_CHIEN_SIZE);
    ClearCards(discards, TAROT_CHIEN_SIZE);
    // Each chosen card moves from the hand copy to the chien copy, so the next legality test sees
    // the discards made so far. If nothing is legal, the remaining discards stay empty.
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) {
        CardCode legal[TAROT_HAND_SLOTS];
        int count = 0;
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) {
            int reason = 0;
            if (m_state.CanDiscard(hand[i], chien, hand, &reason, false)) legal[count++] = hand[i];
        }
        if (count == 0) return;
        const CardCode card = legal[Draw(count)];
        RemoveCard(hand, TAROT_HAND_SLOTS, card);
        AddCard(chien, TAROT_CHIEN_SIZE, card);
        discards[n] = card;
    }
}

TarotDeclaration TarotRandomPlayer::Declare(int seat, int) {
    TarotDeclaration declaration;
    declaration.misere = m_state.CanDeclareMisere(seat) && Draw(2) == 0;
    // A hand good for level 2 draws 0, 1 or 2, so it may also declare less or nothing.
    declaration.poignee = Draw(m_state.GetPoigneeLevel(seat) + 1);
    return declaration;
}

CardCode TarotRandomPlayer::ChooseCard(int seat, int) {
    const CardCode* hand = m_state.GetHand(seat);
    bool ok[TAROT_HAND_SLOTS];
    int reasons[TAROT_HAND_SLOTS];
    m_state.GetLegalPlays(seat, ok, reasons);
    CardCode legal[TAROT_HAND_SLOTS];
    int count = 0;
    for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++)
        if (ok[i]) legal[count++] = hand[i];
    return count > 0 ? legal[Draw(count)] : EMPTY_CARD;
}
