/*
 * Decides for a computer seat by drawing from the Random it was given, so the same sequence of
 * draws on the same state gives the same decisions. The skill argument has no influence.
 */
#include "Card/skat/skatplayer.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/random.h"

int SkatRandomPlayer::Draw(int limit) {
    return static_cast<int>(m_random.GetRandom(static_cast<uint32_t>(limit)));
}

int SkatRandomPlayer::GetBid(const SkatState& s, int seat, int skill) {
    // Half the seats pass at once; the others go up to a bid low on the ladder.
    if (Draw(2) == 0) return 0;
    return SkatState::kBidLadder[Draw(12)];
}

bool SkatRandomPlayer::WantsRamschGrandBid(const SkatState& s, int seat) {
    return Draw(6) == 0;
}

bool SkatRandomPlayer::WantsHandGame(const SkatState& s, int seat) {
    return Draw(4) == 0;
}

// Draws two different places in the hand, which takes at least two cards. b is drawn from one
// place fewer and then skips over a: with 12 cards and a = 5, a drawn 5 becomes 6 while a drawn 4
// stays.
void SkatRandomPlayer::ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) {
    const int size = s.GetPlayerHandSize(seat);
    const int a = Draw(size);
    int b = Draw(size - 1);
    if (b >= a) b++;
    *first = s.GetHandCard(seat, a);
    *second = s.GetHandCard(seat, b);
}

int SkatRandomPlayer::ChooseContract(const SkatState& s, int seat) {
    return SKATCT_NULL + Draw(SKATCT_GRAND - SKATCT_NULL + 1);
}

int SkatRandomPlayer::ChooseAnnouncement(const SkatState& s, int seat) {
    if (s.GetContract() == SKATCT_NULL) return Draw(2) ? SKATA_NULL_OPEN : SKATA_NONE;
    // SKATA_NONE stands twice, so it takes two of the five places drawn from.
    constexpr int kChoices[] = {SKATA_NONE, SKATA_NONE, SKATA_SCHNEIDER, SKATA_SCHWARZ, SKATA_OPEN};
    return kChoices[Draw(5)];
}

bool SkatRandomPlayer::WantsKontra(const SkatState& s, int seat, int skill) {
    return Draw(4) == 0;
}

CardCode SkatRandomPlayer::ChooseCard(const SkatState& s, int seat, int skill) {
    CardCode legal[SKAT_HAND_SIZE];
    const int count = s.GetLegalCards(seat, legal);
    return count ? legal[Draw(count)] : EMPTY_CARD;
}
