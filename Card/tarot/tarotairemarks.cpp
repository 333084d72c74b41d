// The characters' remarks on the events of a Tarot hand: who speaks, in which situation, and how
// much it matters.
#include "Card/tarot/tarotai.h"
#include "kivlib/platform/random.h"

namespace tarot_airemarks {

constexpr int kPass = 1084;
constexpr int kChelem = 4141;
constexpr int kPetite = 4147;
constexpr int kGarde = 4142;
constexpr int kGardeSans = 4144;
constexpr int kGardeContre = 4143;
constexpr int kPoignee = 4146;
constexpr int kMisere = 4145;
constexpr int kBadForMe = 1025;
constexpr int kBadForMeMild = 1026;
constexpr int kGoodForMe = 1027;
constexpr int kGoodForMeMild = 1028;
constexpr int kGoodForHuman = 1064;
constexpr int kMyGoodTrick = 1063;
constexpr int kBadForHuman = 1047;
constexpr int kSoCloseFrustrated = 1118;
constexpr int kSoCloseRelieved = 1119;

// Counts of the chien's six cards.
struct ChienCounts {
    // A trump that is also a bout raises both bouts and trumps, because the two tests that fill
    // these counts are independent. The figure counts cover only the four plain suits.
    int bouts = 0, trumps = 0, rois = 0, dames = 0, cavaliers = 0, valets = 0;
};

}  // namespace tarot_airemarks

// Fills the request only when a remark was found. On false the line is left untouched, so the
// caller must not read a speaker or situation from it.
bool TarotAICore::ChooseLine(int event, LineRequest& line) {
    using namespace tarot_airemarks;
    if (event < TAROT_EVENT_BID || event > TAROT_EVENT_GAMEOVER) return false;
    const TarotStateBlock& live = m_state.Live();
    CardGameHost& host = m_state.Host();
    const int s = live.m_nEventSeat;
    const bool seat = TarotState::IsSeat(s);
    const bool human = seat && host.IsPlayerHuman(s);
    // A computer seat comments on its own event, and otherwise a random computer player speaks in
    // its place. The bid, chelem, poignée and misère cases replace this choice with the event's
    // seat, human or not.
    int speaker = seat && !human ? s : host.GetRandomAIPlayer();
    int situation = -1;
    double importance = 1.0;
    switch (event) {
        case TAROT_EVENT_BID: {
            speaker = s;
            // An announced chelem outranks the bid itself, so the bid table is skipped for that
            // seat.
            if (m_state.GetChelem(s)) {
                situation = kChelem;
                break;
            }
            // Indexed directly by the bid value, so the entries must stay in the order of the bid
            // constants from pass to garde contre. The situation numbers themselves do not rise in
            // that order.
            static const int kBids[] = {kPass, kPetite, kGarde, kGardeSans, kGardeContre};
            const int bid = m_state.GetBid(s);
            if (bid >= TAROT_BID_PASS && bid <= TAROT_BID_GARDECONTRE) situation = kBids[bid];
            break;
        }
        case TAROT_EVENT_CHELEM:
            speaker = s;
            situation = kChelem;
            break;
        case TAROT_EVENT_POIGNEE:
            speaker = s;
            situation = kPoignee;
            break;
        case TAROT_EVENT_MISERE:
            speaker = s;
            situation = kMisere;
            break;
        case TAROT_EVENT_CHIEN: {
            ChienCounts c;
            const CardCode* chien = live.m_awOriginalChien;
            for (int i = 0; i < TAROT_CHIEN_SIZE; i++) {
                const CardCode card = chien[i];
                if (card == EMPTY_CARD) continue;
                if (TarotState::IsBout(card)) c.bouts++;
                if (GetSuit(card) == TAROT_TRUMPS) {
                    c.trumps++;
                } else if (GetSuit(card) != TAROT_EXCUSE) {
                    const int rank = GetRank(card);
                    c.rois += rank == 14;
                    c.dames += rank == 13;
                    c.cavaliers += rank == 12;
                    c.valets += rank == 11;
                }
            }
            // A single bout makes the chien rich whatever else it holds. Without one, three trumps
            // and a dame are only fair, and two trumps with one roi are neither.
            const bool rich = c.bouts > 0 || c.trumps >= 4;
            const bool fair = (c.trumps >= 3 && c.rois + c.dames > 0) || (c.trumps >= 1 && c.rois >= 2);
            // A computer player speaks about a human's chien, either regretting it or
            // congratulating the human. A chien that is neither rich nor fair leaves the situation
            // at -1, so nothing is said.
            if (human) {
                if (rich)
                    situation = RandomChoice(kBadForMe, kGoodForHuman);
                else if (fair)
                    situation = RandomChoice(kBadForMeMild, kGoodForHuman);
                break;
            }
            if (rich) {
                situation = kGoodForMe;
            } else if (fair) {
                // Only a chien poor in figures, or one whose figures are mostly low, can
                // disappoint. With no trumps, one roi and one cavalier are fully bad, while a roi
                // and a dame, or three cavaliers, are only mildly bad. One trump without roi or
                // dame is also mild.
                situation = kGoodForMeMild;
            } else if (c.rois + c.dames + c.cavaliers + c.valets <= 3 || c.valets >= 3 ||
                       (c.cavaliers + c.valets >= 4 && c.valets >= 2)) {
                if (c.trumps == 0 && c.rois <= 1 && c.rois + c.dames + c.cavaliers <= 2 &&
                    !(c.rois && c.dames))
                    situation = kBadForMe;
                else if ((c.trumps == 0 && c.rois <= 1 && c.rois + c.dames <= 2) ||
                         (c.trumps == 1 && c.rois + c.dames == 0))
                    situation = kBadForMeMild;
            }
            break;
        }
        case TAROT_EVENT_GOODTRICK:
        case TAROT_EVENT_BIGTRICK: {
            const bool big = event == TAROT_EVENT_BIGTRICK;
            importance = big ? 0.75 : 0.5;
            // The remark depends on which side took the trick. When a human defender took it, the
            // speaker is switched to the taker, who is the one harmed. When a computer defender
            // scores against a human taker, it either teases the human or is pleased for itself.
            const int taker = m_state.GetTaker();
            const bool takerHuman = taker != -1 && host.IsPlayerHuman(taker);
            if (s == taker) {
                situation = takerHuman ? kGoodForHuman : kMyGoodTrick;
            } else if (human) {
                speaker = taker;
                situation = big ? kBadForMe : kBadForMeMild;
            } else if (takerHuman) {
                situation =
                    big ? RandomChoice(kBadForHuman, kGoodForMe) : RandomChoice(kBadForHuman, kGoodForMeMild);
            } else {
                situation = big ? kGoodForMe : kGoodForMeMild;
            }
            break;
        }
        // For a human's event the speaker is some other, computer seat, so the mood is the reverse
        // of the one a computer would voice about its own result. The result cases below follow
        // the same pattern.
        case TAROT_EVENT_MADEBARELY:
            situation = human ? kSoCloseFrustrated : kSoCloseRelieved;
            break;
        case TAROT_EVENT_LOSTBARELY:
            situation = human ? kSoCloseRelieved : kSoCloseFrustrated;
            break;
        case TAROT_EVENT_MADE:
            situation = human ? RandomChoice(kBadForMeMild, kGoodForHuman) : kGoodForMeMild;
            break;
        case TAROT_EVENT_LOST:
            situation = human ? kGoodForMeMild : kBadForMeMild;
            break;
        case TAROT_EVENT_MADEBIG:
            situation = human ? RandomChoice(kBadForMe, kGoodForHuman) : kGoodForMe;
            break;
        case TAROT_EVENT_LOSTBIG:
            situation = human ? kGoodForMe : kBadForMe;
            break;
        case TAROT_EVENT_GAMEOVER: {
            // A tie for the top has no single winner to talk about, so no line is chosen.
            if (m_state.IsTopScoreTied()) return false;
            const int top = m_state.GetHighestScoringSeat();
            const int second = m_state.GetSecondScoringSeat();
            const int lead = m_state.GetScore(top) - m_state.GetScore(second);
            // A lead of 64 still counts as close, and 65 is already a clear win.
            if (lead <= 64)
                situation = human ? kSoCloseFrustrated : kSoCloseRelieved;
            else
                situation =
                    human ? RandomChoice(kBadForMeMild, kBadForMe) : RandomChoice(kGoodForMeMild, kGoodForMe);
            break;
        }
    }
    // Catches the events in the accepted range that have no case, and the cases that found nothing
    // worth saying.
    if (situation == -1) return false;
    line.m_nSpeaker = speaker;
    line.m_nSituation = situation;
    line.m_nGeneralSituation = -1;
    line.m_dGeneralChance = 0.0;
    line.m_dImportance = importance;
    return true;
}
