// Diagnostics of the game: moves, hands, melds and deals described for the diagnostic log.
#include <cstdio>
#include <cstring>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/stringlookup.h"

namespace pinochle_log {

// Indexed directly by state in GetLineStateName, so the order must match the PSL_ constants, with
// PSL_DIX as the last entry. A constant inserted without its name here would shift the names that
// follow it.
const char* const kLineStateNames[] = {"PSL_GAMEOVER",    "PSL_GETGOING", "PSL_BID",
                                       "PSL_CHOOSETRUMP", "PSL_MELD",     "PSL_CARDPLAYED",
                                       "PSL_TRICKOVER",   "PSL_HANDOVER", "PSL_DIX"};
// Indexed by meld type. LogMeld falls back to slot 0 for a type at or above mtLast, so the empty
// string has to stay first.
const char* const kMeldNames[] = {"",
                                  "dix",
                                  "dix traded",
                                  "pinochle",
                                  "aces around",
                                  "kings around",
                                  "queens around",
                                  "jacks around",
                                  "marriage",
                                  "royal marriage",
                                  "run",
                                  "run over marriage"};
// Suits are numbered 1 to 4, so slot 0 is a filler, and DescribeMove checks the range before it
// looks up a key.
const char* const kSuitKeys[] = {"", "SID_GENERIC_CLUBS_CAP", "SID_GENERIC_DIAMONDS_CAP",
                                 "SID_GENERIC_HEARTS_CAP", "SID_GENERIC_SPADES_CAP"};

// Appends formatted text, never past the buffer.
void Append(char* text, int size, const char* add) {
    const size_t used = std::strlen(text);
    // The text must already be terminated, because its length decides where writing starts. Once
    // just the terminator's place is left, nothing is added; before that snprintf cuts the
    // addition to fit. With size 8 and 5 characters present, at most 2 more go in.
    if (used + 1 >= static_cast<size_t>(size)) return;
    std::snprintf(text + used, static_cast<size_t>(size) - used, "%s", add);
}

// Goes through DecodeCard and then FormatCard, so a card taken from a move reads the same in the
// log as a card taken from a hand.
void CardCodeText(char* text, int size, uint8_t code) {
    int rank = 0;
    int suit = 0;
    PinochleGame::DecodeCard(code, &rank, &suit);
    PinochleGame::FormatCard(text, size, rank, suit);
}

}  // namespace pinochle_log

const char* PinochleGame::GetPositionName(int position) {
    static const char* const kNames[] = {"SOUTH", "WEST ", "NORTH", "EAST "};
    // DescribeMove depends on the fallback: it passes -1 when there is no current player.
    return position >= 0 && position <= 3 ? kNames[position] : "Error";
}

// Writes the rank padded to two characters and then a suit letter, so that cards line up in
// columns: a jack of suit 1 gives " JC", rank 9 of suit 4 gives " 9S". A suit outside 1 to 4 adds
// no letter.
void PinochleGame::FormatCard(char* text, int size, int rank, int suit) {
    if (size <= 0) return;
    switch (rank) {
        case JACK:
            std::snprintf(text, static_cast<size_t>(size), " J");
            break;
        case QUEEN:
            std::snprintf(text, static_cast<size_t>(size), " Q");
            break;
        case KING:
            std::snprintf(text, static_cast<size_t>(size), " K");
            break;
        case ACEHIGH:
            std::snprintf(text, static_cast<size_t>(size), " A");
            break;
        default:
            std::snprintf(text, static_cast<size_t>(size), "%2hd", static_cast<short>(rank));
            break;
    }
    static const char* const kSuitLetters[] = {"", "C", "D", "H", "S"};
    pinochle_log::Append(text, size, suit >= 1 && suit <= 4 ? kSuitLetters[suit] : "");
}

const char* PinochleGame::GetLineStateName(int state) {
    // Negative states are caught too, among them the -1 that ChooseLine stores in pendingLineState
    // when no line is waiting.
    if (state < 0 || state > PSL_DIX) {
        DebugLog("Line too high: %d\n", state);
        return "";
    }
    return pinochle_log::kLineStateNames[state];
}

// The move itself carries no player, so the text names whoever is currentPlayer at the time of the
// call. Once the turn has passed on, the same move would be credited to somebody else. A type
// without a case leaves the text empty.
void PinochleGame::DescribeMove(const PinochleMove& move, char* text, int size) const {
    if (size <= 0) return;
    text[0] = 0;
    const PinochlePlayer* player = GetPlayer(currentPlayer);
    const char* where = GetPositionName(player ? player->position : -1);
    // Bids and meld points take two bytes, low byte first, since they can exceed 255. Bytes 44 and
    // 1 give 44 + 256 = 300, and the cast restores the sign of a negative value.
    const int value = static_cast<int16_t>(move.values[0] | move.values[1] << 8);
    char a[8], b[8], c[8];
    switch (move.type) {
        case GMPI_DEAL: {
            std::snprintf(text, static_cast<size_t>(size), "DEAL: ");
            char card[32];
            // Stops at the deck size or at the room in a move, whichever comes first. If the
            // caller's buffer fills up earlier, Append drops the remaining cards.
            for (int i = 0; i < GetDeckSize() && i < PINOCHLE_MOVE_VALUES; ++i) {
                std::snprintf(card, sizeof card, "%scard%d = %hd", i ? ", " : "", i + 1,
                              static_cast<short>(move.values[i]));
                pinochle_log::Append(text, size, card);
            }
            break;
        }
        case GMPI_BID:
            std::snprintf(text, static_cast<size_t>(size), "BID: %s %d", where, value);
            break;
        case GMPI_MELD:
            std::snprintf(text, static_cast<size_t>(size), "MELD: %s %d", where, value);
            break;
        case GMPI_CHOOSETRUMP: {
            const int suit = move.values[0];
            std::snprintf(text, static_cast<size_t>(size), "TRUMP: %s, chooses %s [%d]", where,
                          suit >= 1 && suit <= 4 ? GetString(pinochle_log::kSuitKeys[suit]) : "", suit);
            break;
        }
        case GMPI_PASS:
            pinochle_log::CardCodeText(a, sizeof a, move.values[0]);
            pinochle_log::CardCodeText(b, sizeof b, move.values[1]);
            pinochle_log::CardCodeText(c, sizeof c, move.values[2]);
            std::snprintf(text, static_cast<size_t>(size), "PASS: %s: %s %s %s", where, a, b, c);
            break;
        case GMPI_PLAY:
            pinochle_log::CardCodeText(a, sizeof a, move.values[0]);
            // Names are looked up by seat, not by player index, so a player without a seat gets an
            // empty name.
            std::snprintf(text, static_cast<size_t>(size), "PLAY: %s %s: %s",
                          player && player->seat >= 0 ? m_hooks.GetPlayerName(player->seat) : "", where, a);
            break;
        default:
            break;
    }
}

void PinochleGame::LogHands() const {
    DebugLog("SUMMARY: HANDS:\n");
    for (int position = 0; position < 4; ++position) {
        // With two players the sides are positions 0 and 2, so the other two are passed over.
        if (IsTwoHand() && (position == 1 || position == 3)) continue;
        const PinochlePlayer* p = players[GetPlayerAtPosition(position)];
        char line[512];
        std::snprintf(line, sizeof line, "SUMMARY: %s(score = %hd): ", GetPositionName(position),
                      static_cast<short>(p->gameScore));
        for (int i = 0; i < p->hand->Size(); ++i) {
            const PinochleCard* card = p->hand->CardAt(i);
            char text[8];
            FormatCard(text, sizeof text, card->rank, card->suit);
            pinochle_log::Append(line, sizeof line, text);
            // The star marks a card that belongs to a meld group. Both endings are two characters
            // wide, which keeps the columns aligned.
            pinochle_log::Append(line, sizeof line, card->meldGroup > 0 ? "* " : "  ");
        }
        DebugLog("%s\n", line);
    }
}

void PinochleGame::LogMeld(const PinochlePlayer* player) const {
    if (!player) return;
    if (player->IsHuman()) {
        DebugLog("%s\n", GetString("SID_PINOCHLE_YOURMELD_COLON"));
    } else {
        // The string table entry serves as the format itself, so it has to take exactly one
        // argument, the player's name.
        DebugLog(GetString("SID_PINOCHLE_MELD_FORMAT"), m_hooks.GetPlayerName(player->seat));
        DebugLog("\n");
    }
    for (int i = 0; i < player->iMeldsInList; ++i) {
        const MeldEntry& e = player->meldList[i];
        // The replaced type is used for both the name and the value, so the table is not read past
        // its end.
        const int type = e.type < mtLast ? e.type : 0;
        DebugLog("%d x %s %d\n", e.count, pinochle_log::kMeldNames[type],
                 GetPinochleMeldValue(type, e.count, IsTwoHand()));
    }
    DebugLog("\tTotal Meld: %d points.\n", player->meldPoints);
}

void PinochleGame::LogDeal() const {
    const int n = GetNumberOfPlayers();
    const int perHand = GetCardsPerHand();
    for (int i = 0; i < n; ++i) {
        char line[512];
        std::snprintf(line, sizeof line, "\nPlayer: %d ", i);
        for (int j = perHand - 1; j >= 0; --j) {
            const PinochleCard* card = deck->CardAt(n * j + i);
            if (!card) continue;
            char text[CARD_TEXT_SIZE];
            GetCardText(text, card->rank, card->suit, false);
            pinochle_log::Append(line, sizeof line, text);
            pinochle_log::Append(line, sizeof line, " ");
        }
        DebugLog("%s", line);
    }
}
