/*
 * Draws one seat from the rules state: the figure with its plaque, the hand with its shading, and
 * the card in the trick. Init must run first, since it makes the card displays and shading views
 * that the other methods use. Refresh then reads the state afresh and sets every display to match,
 * so it may follow any change in the game. No cards or bids are kept here between calls.
 */
#include "Card/tarot/tarotplayerdisplay.h"

#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace tarot_player_display {

// A higher priority lies in front: hand cards start at 10, played cards take 59 to 62, and the
// figure stands above both.
constexpr int kCharacterPriority = 100;
constexpr int kHandPriority = 10;
constexpr int kPlayedPriority = 59;

// Indexed by the bid itself, pass being 0, so the order must follow the bid values.
const char* const kBidKeys[] = {"SID_TAROT_PASS", "SID_TAROT_PETITE_NO_MULTIPLIER",
                                "SID_TAROT_GARDE_NO_MULTIPLIER", "SID_TAROT_GARDESANS_NO_MULTIPLIER",
                                "SID_TAROT_GARDECONTRE_NO_MULTIPLIER"};

}  // namespace tarot_player_display

void TarotPlayerDisplay::Init(int seat) {
    using namespace tarot_player_display;
    m_nSeat = seat;
    PlaceTrickSeatCharacter(seat, TarotDisplay::GetCharacterPosition(seat), kCharacterPriority);
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a main plane the shading pointers stay null, which is why later code tests each one
    // before using it.
    m_cards.Make(m_table, seat, [&](int n) {
        if (!plane) return;
        m_apShading[n] = plane->AddView(nullptr, -1, tarot_pictures::kShading, 0, 0, 1, 0, 255, false);
        m_apShading[n]->SetCel(seat % 2);
        m_apShading[n]->Hide();
    });
}

// The trick number goes past TAROT_NUM_TRICKS once the last trick is over; that is the sign for
// turning all hands up.
bool TarotPlayerDisplay::IsHandFaceUp() const {
    const TarotState& state = m_table.GetState();
    return m_table.GetDisplay().IsShowAllHands() || state.Host().IsPlayerHuman(m_nSeat) ||
           state.GetTrickNumber() > TAROT_NUM_TRICKS;
}

void TarotPlayerDisplay::ShowCharacter() {
    using namespace tarot_player_display;
    Character* character = GetTrickSeatCharacter(m_nSeat);
    if (!character) return;
    const TarotState& state = m_table.GetState();
    const int bid = state.GetBid(m_nSeat);
    // Every seat's bid stays on its plaque until the chien has been shown; after that only the
    // taker's does, and the empty text clears the others.
    const bool shown = state.GetPhase() <= TAROT_PHASE_CHIENSHOWN || m_nSeat == state.GetTaker();
    const char* line =
        bid >= TAROT_BID_PASS && bid <= TAROT_BID_GARDECONTRE && shown ? GetString(kBidKeys[bid]) : "";
    if (Player* player = GetShell()->GetPlayer(m_nSeat)) player->SetPlaqueText(line);
    // The declarations' tags, then the dealer's mark where a slot is left; the plaque is
    // changed only when what it shows differs.
    int wanted[kPlaqueTagSlots + 1] = {};
    int count = 0;
    if (state.GetPoignee(m_nSeat) > 0) wanted[count++] = tarot_pictures::kPoigneeTag;
    if (state.GetMisere(m_nSeat)) wanted[count++] = tarot_pictures::kMisereTag;
    if (state.GetChelem(m_nSeat)) wanted[count++] = tarot_pictures::kChelemTag;
    // Only the declarations are added by hand below. The dealer's mark counts in the comparison,
    // but MarkCurrentPlayer sets it.
    const int declared = count;
    if (state.GetDealer() == m_nSeat) wanted[count++] = kTurnTagPicture;
    if (Plaque* plaque = character->GetPlaque()) {
        // An empty slot counts as view 0. A dealer with a single declaration wants that tag, then
        // the turn tag, then zeros; any other content has the tags rebuilt.
        bool same = true;
        for (int slot = 0; slot < kPlaqueTagSlots; slot++) {
            PlaqueTag* tag = plaque->GetTag(slot);
            const int view = tag ? tag->GetView() : 0;
            if (view != (slot < count ? wanted[slot] : 0)) same = false;
        }
        if (!same) {
            plaque->RemoveAllTags();
            for (int n = 0; n < declared; n++) plaque->AddTag(wanted[n], 0, nullptr);
        }
    }
    CardRoom& room = m_table.GetRoom();
    // With no dealer the mark is cleared; otherwise only the dealer's own seat sets it, and the
    // other seats leave it alone.
    if (state.GetDealer() < 0)
        room.ClearCurrentPlayerMark();
    else if (state.GetDealer() == m_nSeat)
        room.MarkCurrentPlayer(m_nSeat);
    character->Show(false, 0);
}

void TarotPlayerDisplay::Hide() {
    HideTrickSeatCharacter(m_nSeat);
    for (int n = 0; n < TAROT_HAND_SLOTS; n++) {
        m_cards.Hand(n)->Hide();
        if (m_apShading[n]) m_apShading[n]->Hide();
    }
    m_cards.Played()->Hide();
}

void TarotPlayerDisplay::StopMotion() {
    m_cards.StopMotion();
}

void TarotPlayerDisplay::Refresh() {
    using namespace tarot_player_display;
    const TarotState& state = m_table.GetState();
    ShowCharacter();

    // Each display is shown or hidden once, so that what did not change is not drawn again.
    const CardCode played = state.GetPlayerCardPlayed(m_nSeat);
    // The priority grows with the distance from the leader, counting seats downward. With leader
    // 2, seats 2, 1, 0 and 3 get 59, 60, 61 and 62, so each later card covers the earlier ones.
    // Adding the number of players keeps the remainder from going negative.
    if (played != EMPTY_CARD)
        m_cards.ShowPlayed(
            played, m_nSeat, TarotDisplay::GetPlayedCardPosition(m_nSeat),
            kPlayedPriority + (state.GetLeader() + TAROT_NUM_PLAYERS - m_nSeat) % TAROT_NUM_PLAYERS);
    else
        m_cards.Played()->Hide();

    // The rules state keeps its hands sorted; the display reads them as they stand.
    const CardCode* hand = state.GetHand(m_nSeat);
    // Counted before the loop because each card's place depends on the size of the whole hand.
    const int count = CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, ANY_SUIT);
    const bool faceUp = IsHandFaceUp();
    const bool flip = !(faceUp && m_nSeat != TAROT_NORTH);
    const bool ascending = state.GetSortAscending();
    const bool shade = state.GetShowLegalPlays() && state.GetPhase() == TAROT_PHASE_PLAY;
    int shown = 0;
    // Empty slots are skipped without using up a display, so `shown` can lag behind `slot`. Read
    // in descending order, an 18-card hand in 24 slots passes six empty ones first.
    for (int slot = 0; slot < TAROT_HAND_SLOTS && shown < count; slot++) {
        const CardCode card = hand[ascending ? slot : TAROT_HAND_SLOTS - 1 - slot];
        if (card == EMPTY_CARD) continue;
        const TrickPoint at = TarotDisplay::GetHandCardPosition(m_nSeat, shown, count, faceUp, flip);
        const int priority =
            kHandPriority + TarotDisplay::GetHandCardPriority(m_nSeat, shown, count, faceUp, flip);
        TarotCardDisplay* display = m_cards.ShowHandCard(shown, card, faceUp, m_nSeat,
                                                         (m_nSeat + 2) % TAROT_NUM_PLAYERS, at, priority);
        int reason = TAROT_LEGAL;
        kivView* shading = m_apShading[shown];
        // The shading lies one priority above its card, and only on a selectable card that may not
        // be played now.
        if (shading && shade && display->IsSelectable() && !state.IsLegalPlay(m_nSeat, card, &reason)) {
            shading->SetPosition(at.x, at.y);
            shading->SetPriority(priority + 1);
            shading->Show();
        } else if (shading) {
            shading->Hide();
        }
        shown++;
    }
    // Displays beyond the last card may still show cards from a fuller hand.
    for (int n = shown; n < TAROT_HAND_SLOTS; n++) {
        m_cards.Hand(n)->Hide();
        if (m_apShading[n]) m_apShading[n]->Hide();
    }
}
