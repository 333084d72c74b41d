#include "Card/hearts/heartsai.h"

#include <algorithm>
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

int HeartsAI::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    const int suspect = watcher.GetMoonSuspect(watcher.GetSeat());
    if (!WatchesMoon(skill)) return suspect;
    // Another seat's card mostly settles the watch without weighing anything.
    int after = suspect;
    if (seat != watcher.GetSeat() && seat >= 0 && seat < HEARTS_NUM_PLAYERS &&
        HeartsAIDecision::WatchWithoutMeasures(watcher, suspect, seat, &after))
        return after;
    HeartsAIDecision decision(watcher, skill);
    decision.WatchMoon(seat);
    return decision.GetMoonSuspect();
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
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) decision.WatchMoon(seat);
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
