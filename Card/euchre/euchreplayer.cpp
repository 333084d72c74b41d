/*
 * Holds what one seat brings to a game and keeps it in step with the partner's. Seat numbers
 * identify a player, while table positions decide who comes next. The score belongs to the
 * partnership but is stored in both players, whereas tricks are counted per player and added up on
 * request. Plaque text is cut to its buffer first and then passed to the room's hooks.
 */
#include "Card/euchre/euchreplayer.h"

#include <charconv>
#include <cstring>

#include "Card/euchre/euchregame.h"
#include "kivlib/platform/kivassert.h"

EuchrePlayer::EuchrePlayer(Euchre_Game& game, int seat, int tablePosition)
    : m_game(game), seatIndex(seat), position(tablePosition) {
    // The hand keeps a pointer to this player, so the player must stay at the same address.
    hand.Init(&game, this);
}

int EuchrePlayer::GetTableSeat(int tablePosition) {
    switch (tablePosition) {
        case EUCHRE_POS_NORTH:
            return EUCHRE_NORTH;
        case EUCHRE_POS_SOUTH:
            return EUCHRE_SOUTH;
        case EUCHRE_POS_EAST:
            return EUCHRE_EAST;
        default:
            return EUCHRE_WEST;
    }
}

// In seat numbers the round north, east, south, west is 2, 3, 0, 1, so play passes to the next
// higher seat modulo 4.
int EuchrePlayer::GetNextPosition(int tablePosition) {
    switch (tablePosition) {
        case EUCHRE_POS_NORTH:
            return EUCHRE_POS_EAST;
        case EUCHRE_POS_EAST:
            return EUCHRE_POS_SOUTH;
        case EUCHRE_POS_SOUTH:
            return EUCHRE_POS_WEST;
        case EUCHRE_POS_WEST:
            return EUCHRE_POS_NORTH;
        default:
            Assert("false", "euchreplayer", __LINE__);
            return tablePosition;
    }
}

EuchrePlayer* EuchrePlayer::GetPartner() const {
    return m_game.GetPlayer(EuchrePartnerSeat(seatIndex));
}

EuchrePlayer* EuchrePlayer::GetNextPlayer() const {
    return m_game.GetPlayerAtPosition(GetNextPosition(position));
}

void EuchrePlayer::Setup() {
    m_game.GetHooks().ShowCharacter(seatIndex);
    hand.Init(&m_game, this);
    SetPlaqueText("");
}

void EuchrePlayer::ResetForHand(bool newGame) {
    // The score carries over from hand to hand; only a new game clears it.
    if (newGame) score = 0;
    hand.Clear();
    for (bool& mark : voidInSuit) mark = false;
    tricksWon = 0;
    handPoints = 0;
    discarded = false;
}

int EuchrePlayer::IsComputer() const {
    EuchreHooks& hooks = m_game.GetHooks();
    if (hooks.IsPlayerHuman(seatIndex)) return 0;
    return hooks.IsPlayerAI(seatIndex) ? 1 : -1;
}

int EuchrePlayer::GetSkillLevel() const {
    const EuchrePlayer* partner = GetPartner();
    return SkillLevelFor(partner && partner->IsHuman(), m_game.GetOptions().m_nSkillLevel);
}

int EuchrePlayer::GetScore() const {
    const int needed = m_game.GetPointsNeededToWin();
    return score > needed ? needed : score;
}

// Call this once per team: the partner's score is overwritten with the new total. From 6 points,
// adding 2 sets both to 8, and a second call on the partner would make it 10.
void EuchrePlayer::AddHandPoints(int points) {
    handPoints = points;
    score += points;
    if (EuchrePlayer* partner = GetPartner()) {
        partner->handPoints = points;
        partner->score = score;
    }
}

int EuchrePlayer::GetTeamTricks() const {
    const EuchrePlayer* partner = GetPartner();
    return tricksWon + (partner ? partner->tricksWon : 0);
}

void EuchrePlayer::AddTrick() {
    ++tricksWon;
    ShowTricksWon();
}

namespace euchre_player {

// Text appended to a plaque's, cut at the plaque's length.
struct PlaqueWriter {
    char* text;
    size_t size;
    size_t at = 0;
    void Add(const char* from, size_t length) {
        // Stops one short of the size to leave room for the terminator: 30 bytes take 29
        // characters. The size must be at least 1, because the terminator is written even when
        // nothing fits.
        for (size_t i = 0; i < length && at + 1 < size; ++i) text[at++] = from[i];
        text[at] = 0;
    }
    void Add(const char* from) { Add(from, std::strlen(from)); }
};

}  // namespace euchre_player

void EuchrePlayer::ShowTricksWon() {
    // The count goes where the format's "%d" stands (after the text when it has none).
    const char* format = m_game.GetHooks().GetText("SID_EUCHRE_TRICKSWON_FORMAT");
    // With "Won %d of 5" and 3 tricks, the head is "Won ", then comes "3", then " of 5" from two
    // characters past the match. Only the first "%d" is replaced.
    const char* at = std::strstr(format, "%d");
    char text[sizeof plaqueText] = {};
    const size_t head = at ? static_cast<size_t>(at - format) : std::strlen(format);
    char count[16] = {};
    const auto written = std::to_chars(count, count + sizeof count, tricksWon);
    euchre_player::PlaqueWriter out{text, sizeof text};
    out.Add(format, head);
    if (!at) out.Add(" ");
    // to_chars writes no terminator, so the length comes from its end pointer.
    out.Add(count, static_cast<size_t>(written.ptr - count));
    if (at) out.Add(at + 2);
    SetPlaqueText(text);
}

void EuchrePlayer::SetPlaqueText(const char* text) {
    euchre_player::PlaqueWriter out{plaqueText, sizeof plaqueText};
    out.Add(text ? text : "");
    RefreshPlaqueText();
}

void EuchrePlayer::RefreshPlaqueText() {
    m_game.GetHooks().SetPlaqueText(seatIndex, plaqueText);
}

bool EuchrePlayer::IsOnMakingTeam() const {
    const EuchrePlayer* maker = m_game.declarer;
    // With no declarer yet, nobody is on the making team.
    return maker && (maker == this || maker == GetPartner());
}

void EuchrePlayer::SetVoid(int suit) {
    if (suit >= 0 && suit < 4) voidInSuit[suit] = true;
}

bool EuchrePlayer::IsVoid(int suit) const {
    // A suit outside 0 to 3 counts as void, whereas SetVoid ignores it.
    return suit < 0 || suit >= 4 || voidInSuit[suit];
}
