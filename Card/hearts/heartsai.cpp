#include "Card/hearts/heartsai.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "Card/hearts/heartsaidecision.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/direction.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

const char* HeartsAI::GetPlayTypeName(int playType) {
    static const char kNames[18][50] = {
        "HIGHESTHEART",
        "HIGHESTUNDERQUEEN",
        "LOWESTNONPOINTCARD",
        "HIGHESTOFANYPOINTCARD",
        "QUEENSPADES",
        "HIGHEST",
        "SECONDHIGHEST",
        "LOWEST",
        "SECONDLOWEST",
        "MOSTDANGEROUSSPADE",
        "JUSTOVER",
        "JUSTUNDER",
        "LOWESTGUAR",
        "LOWESTOFANYSUIT",
        "GETRIDOFLEAD",
        "NOTQUEEN",
        "HIGHESTDIAMONDORJACK",
        "JACKDIAMONDS",
    };
    if (playType < 0 || playType > HEARTS_AI_JACKDIAMONDS) {
        AI_ASSERT("playType >= 0 && playType <= HEARTS_AI_JACKDIAMONDS");
        return "";
    }
    return kNames[playType];
}

namespace {

// The watch of another seat's card (a seat 0 to 3, not the watcher's) at a skill that watches:
// it mostly settles without weighing anything, and is otherwise weighed against the watcher's
// hand, which `hand()` gives. Any seat's view of the position serves.
template <class Hand>
int WatchCardOfAnotherSeat(const HeartsSeatView& view, int watcher, int seat, int skill, Hand hand) {
    const int suspect = view.GetMoonSuspect(watcher);
    int after = suspect;
    if (HeartsAIDecision::WatchWithoutMeasures(
            watcher, suspect, seat, [&] { return view.NoOtherPlayerHasPoints(seat); }, &after))
        return after;
    const HeartsHandCards& held = hand();
    return HeartsAIDecision::WeighSeatAlone(view, watcher, suspect, seat, skill == HEARTS_SKILL_EXPERT,
                                            held.set, held.count);
}

}  // namespace

int HeartsAI::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    const int self = watcher.GetSeat();
    if (WatchesMoon(skill) && seat != self && seat >= 0 && seat < HEARTS_NUM_PLAYERS)
        return WatchCardOfAnotherSeat(watcher, self, seat, skill,
                                      [&]() -> const HeartsHandCards& { return watcher.GetHandCounts(); });
    if (!WatchesMoon(skill)) return watcher.GetMoonSuspect(self);
    HeartsAIDecision decision(watcher, skill);
    decision.WatchMoon(seat);
    return decision.GetMoonSuspect();
}

void HeartsAI::WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                         int suspects[HEARTS_NUM_PLAYERS]) {
    if (!WatchesMoon(skill)) return;
    // The watchers sorted once: another seat's card leaves a watcher trying for the moon itself
    // as it is, and the others (`open`) all go the same way, by whether the seat that played is
    // alone with points. The seat's own watch, or a seat out of range, is weighed against the hand.
    const bool validSeat = seat >= 0 && seat < HEARTS_NUM_PLAYERS;
    unsigned open = 0, weighers = 0;
    for (unsigned rest = watchers & 15u; rest != 0; rest &= rest - 1) {
        const int watcher = std::countr_zero(rest);
        if (seat == watcher || !validSeat)
            weighers |= 1u << watcher;
        else if (suspects[watcher] != watcher)
            open |= 1u << watcher;
    }
    if (open != 0) {
        // As HeartsState::NoOtherPlayerHasPoints; the table tells only before the first trick ends.
        const HeartsPlayedCards& played = state.GetPlayedCards();
        const bool jackBonus = state.GetJackDiamondsIsBonus();
        const int trick = state.GetTrickNumber();
        const bool tableComplete = played.GetTrickCount() == 0 && trick >= 1 && trick <= HEARTS_NUM_TRICKS &&
                                   state.GetPlayerToPlay() == -1;
        if (!played.NoOtherSeatHasPoints(seat, jackBonus, tableComplete)) {
            // No suspect: a watcher that suspected the seat drops it.
            for (unsigned rest = open; rest != 0; rest &= rest - 1) {
                const int watcher = std::countr_zero(rest);
                if (suspects[watcher] == seat)
                    suspects[watcher] = HeartsAIDecision::DropSuspect(watcher, seat);
            }
        } else {
            // Alone with points: unless the seat led, the points played weigh its card.
            const HeartsStateBlock& live = state.Live();
            int onTable = 0;
            for (const HeartsPlayerRecord& p : live.m_aPlayers) onTable += p.m_nCardPlayed != EMPTY_CARD;
            const bool led = onTable == 1 && live.m_aPlayers[seat].m_nCardPlayed != EMPTY_CARD;
            if (led) {
                weighers |= open;
            } else {
                HeartsAIDecision::PointsPlayed points;
                points.hearts = played.CountPlayed(HEARTS);
                points.queen = played.GetPlayed().Has(QUEEN, SPADES);
                points.jack = played.GetPlayed().Has(JACK, DIAMONDS);
                points.jackBonus = jackBonus;
                for (unsigned rest = open; rest != 0; rest &= rest - 1) {
                    const int watcher = std::countr_zero(rest);
                    const int after = HeartsAIDecision::SuspectByPointsPlayed(suspects[watcher], seat, points,
                                                                              skill == HEARTS_SKILL_EXPERT);
                    HeartsAIDecision::LogSuspect(watcher, after);
                    suspects[watcher] = after;
                }
            }
        }
    }
    if (weighers) WeighPlay(state, seat, weighers, skill, suspects);
}

void HeartsAI::WeighPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                         int suspects[HEARTS_NUM_PLAYERS]) {
    // One view of the position for every watcher: another seat's card is weighed against each
    // watcher's hand from the state, and only the seat's own watch takes the view over as its own.
    const int firstWatcher = std::countr_zero(watchers);
    const HeartsSeatView first(state, firstWatcher);
    const bool otherSeat = WatchesMoon(skill) && seat >= 0 && seat < HEARTS_NUM_PLAYERS;
    for (unsigned rest = watchers & 15u; rest != 0; rest &= rest - 1) {
        const int watcher = std::countr_zero(rest);
        if (otherSeat && seat != watcher)
            suspects[watcher] = WatchCardOfAnotherSeat(
                first, watcher, seat, skill,
                [&]() -> const HeartsHandCards& { return state.GetHandCards(watcher); });
        else if (watcher == firstWatcher)
            suspects[watcher] = UpdateMoonTracking(first, seat, skill);
        else
            suspects[watcher] = UpdateMoonTracking(HeartsSeatView(first, watcher), seat, skill);
    }
}

HeartsAIPass HeartsAI::ChoosePassCards(const HeartsSeatView& view, int skill) {
    HeartsAIDecision decision(view, skill);
    decision.WatchMoon(view.GetSeat());
    HeartsAIPass pass;
    // Each decision starts from clear priorities, so one seat's pass never colours another's.
    int32_t priority[HEARTS_HAND_SIZE] = {};
    decision.ChoosePassCards(priority, pass.cards);
    pass.moonSuspect = decision.GetMoonSuspect();
    return pass;
}

HeartsAIPlay HeartsAI::ChooseCard(const HeartsSeatView& view, int skill) {
    HeartsAIDecision decision(view, skill);
    decision.WatchMoonOfEverySeat();
    HeartsAIPlay play;
    play.card = decision.ChooseCard();
    play.moonSuspect = decision.GetMoonSuspect();
    m_nLastPlayType = decision.GetLastPlayType();
    if (IsRealCard(play.card) && view.MayPlay(play.card)) return play;

    // The rules propose only cards that may be played; this is the last resort.
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(play.card), GetSuit(play.card), false);
    DebugLog("Player %d cannot play %s, reason: %s, %s trick %d suspect %d\n", view.GetSeat(), text,
             m_nLastPlayType >= 0 ? GetPlayTypeName(m_nLastPlayType) : "none",
             view.GetTableCards().Empty() ? "lead" : "follow", view.GetTrickNumber(), play.moonSuspect);
    AI_ASSERT("false");
    m_nFallbackCount++;
    m_nLastPlayType = -1;
    const CardCode* hand = view.GetHand();
    for (int i = 0; i < HEARTS_HAND_SIZE && hand[i] != EMPTY_CARD; i++) {
        if (view.MayPlay(hand[i])) {
            play.card = hand[i];
            return play;
        }
    }
    AI_ASSERT("false");
    play.card = EMPTY_CARD;
    return play;
}

#undef AI_ASSERT
