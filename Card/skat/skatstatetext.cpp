// The texts of a hand's result: the contract, the game value with its breakdown, the outcome of
// the play and of the bid, Ramsch results and the score lines. Every text is cut to its buffer.
#include <cstring>
#include <string>

#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace skat_text {

// Ends the text with a zero after at most SKAT_TEXT_SIZE - 1 characters, so a buffer passed here
// must have room for SKAT_TEXT_SIZE. A null buffer is skipped, which lets callers leave out texts
// they don't want.
void Put(char* buffer, const std::string& text) {
    if (!buffer) return;
    const size_t n = text.size() < SKAT_TEXT_SIZE - 1 ? text.size() : SKAT_TEXT_SIZE - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

void Add(char* buffer, const std::string& text) {
    if (!buffer) return;
    // The old text is copied into a string first, because Put then writes over the same buffer.
    // The buffer must already hold a terminated text.
    Put(buffer, std::string(buffer) + text);
}

const char* Key(const char* key) {
    return GetString(key);
}

// " <key>" for the strongest announcement: open, Schwarz or Schneider.
std::string AnnouncementWord(const SkatState& s) {
    if (s.IsOpenAnnounced()) return std::string(" ") + Key("SID_SKAT_OPEN");
    if (s.IsSchwarzAnnounced()) return std::string(" ") + Key("SID_SKAT_SCHWARZ");
    if (s.IsSchneiderAnnounced()) return std::string(" ") + Key("SID_SKAT_SCHNEIDER");
    return "";
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace skat_text

// Gives humanName for a human seat and the host's name otherwise. The seat is checked before the
// host is asked whether it is human. When humanName is returned it is the caller's own pointer, so
// it must outlive the use of the result.
const char* SkatState::NameOf(int seat, const char* humanName) const {
    if (humanName && IsSeat(seat) && Host().IsPlayerHuman(seat)) return humanName;
    return Host().GetPlayerName(seat);
}

const char* SkatState::GetContractName(int contract) {
    // Indexed by contract number, so the order must follow the contract constants. Numbers outside
    // the range get the name for no contract.
    constexpr const char* kNames[] = {"SID_SKAT_NONE_CAP",      "SID_SKAT_NULL_CAP",
                                      "SID_GENERIC_CLUBS_CAP",  "SID_GENERIC_SPADES_CAP",
                                      "SID_GENERIC_HEARTS_CAP", "SID_GENERIC_DIAMONDS_CAP",
                                      "SID_SKAT_GRAND_CAP",     "SID_SKAT_RAMSCH"};
    return GetString(InRange(contract, SKATCT_NONE, SKATCT_RAMSCH) ? kNames[contract] : kNames[0]);
}

void SkatState::GetContractText(char* buffer, bool longForm) const {
    using namespace skat_text;
    if (!buffer) return;
    buffer[0] = 0;
    if (GetGameStage() < SKAT_GS_PLAYING || GetContract() == SKATCT_RAMSCH)
        Assert("GetGameStage() >= SKAT_GS_PLAYING && GetContract() != SKATCT_RAMSCH", "skatstate", __LINE__);
    const int contract = GetContract();
    // A Grand declared out of a Ramsch has its own wording, which shows no bid.
    if (GetRamschStage() == RAMSCH_GS_PLAYING && contract == SKATCT_GRAND) {
        std::string text = Key("SID_SKAT_RAMSCHGRANDBID");
        if (longForm) text += AnnouncementWord(*this);
        Put(buffer, text);
        return;
    }
    std::string text;
    if (longForm) {
        text = FormatText(Key("SID_SKAT_LONGFORMBID_FORMAT"), {GetBid(), GetContractName(contract)});
        if (IsHandGame()) text += Key("SID_SKAT_SPACEHAND");
        if (GetAnnouncements() & SKATA_SCHNEIDER) text += AnnouncementWord(*this);
    } else {
        // The contract's letter, only when the initials text has one for it.
        const char* initials = Key("SID_SKAT_CONTRACT_INITIALS");
        // No contract has no letter, so the index is one less than the contract number: Null takes
        // the first letter and clubs the second. An initials text that is too short gives '?'.
        const int at = contract - 1;
        const char letter = at >= 0 && at < static_cast<int>(std::strlen(initials)) ? initials[at] : '?';
        text = FormatText("%d %c", {GetBid(), letter});
        if (IsHandGame()) text += Key("SID_SKAT_SPACEHAND");
    }
    Put(buffer, text);
}

// Takes the value from the overload without text and then counts the levels again to explain it.
// Hand clubs with 2 runs through 2, game 3 and hand 4, then shows clubs and 12, for a worth of 48.
// Both must add the same levels, or the breakdown would not match the value.
int SkatState::GetGameValue(char* text) const {
    using namespace skat_text;
    const int value = GetGameValue();
    // Before the end of the hand the text is left untouched and the fallback value of the other
    // overload is passed through.
    if (!text || !IsHandOver()) return value;
    if (GetContract() == SKATCT_NULL) {
        Put(text, FormatText(Key("SID_SKAT_GAMEWORTH_FORMAT"), {value}) + ".");
        return value;
    }
    const int seat = GetDeclarer();
    // The running level count, starting from the matadors; each step below raises it and prints
    // the new number.
    int total = GetNumMatadors(seat, GetContract(), true);
    std::string breakdown = FormatText(
        "(%s %d", {Key(IsPlayingWithout(seat, true) ? "SID_SKAT_AGAINST" : "SID_SKAT_WITH"), total});
    auto level = [&](const char* key) {
        total++;
        breakdown += FormatText(Key(key), {total});
    };
    auto announced = [&](const char* key) {
        // An announced level is worth two, one for making it and one for announcing it, and both
        // numbers are printed: from 4 it shows 5 and 6.
        breakdown += FormatText(Key(key), {total + 1, total + 2});
        total += 2;
    };
    level("SID_SKAT_GAMEPOINT_FORMAT");
    if (IsHandGame()) level("SID_SKAT_HANDPOINT_FORMAT");
    if (IsSchneiderAnnounced())
        announced("SID_SKAT_SCHNEIDERMADEANNOUNCED_FORMAT");
    else if (GetPilePoints(SKAT_DECLARER_PILE, true) >= 90 || GetPilePoints(SKAT_OPPONENT_PILE, false) >= 90)
        level("SID_SKAT_SCHNEIDERMADEPOINT_FORMAT");
    if (IsSchwarzAnnounced())
        announced("SID_SKAT_SCHWARZMADEANNOUNCED_FORMAT");
    else if (GetPileCardCount(SKAT_DECLARER_PILE) == 0 || GetPileCardCount(SKAT_OPPONENT_PILE) == 0)
        level("SID_SKAT_SCHWARZMADEPOINT_FORMAT");
    if (IsOpenAnnounced()) level("SID_SKAT_OPENPOINT_FORMAT");
    breakdown += FormatText(Key("SID_SKAT_TIMES_FORMAT"),
                            {GetContractName(GetContract()), GetBaseValue(GetContract())});
    Put(text, FormatText(Key("SID_SKAT_GAMEWORTH_FORMAT"), {value}) + " " + breakdown);
    return value;
}

bool SkatState::DidDeclarerWin(char* text, char* text2, bool* outClose, bool* outDecisive,
                               const char* humanName) const {
    using namespace skat_text;
    // The result comes from the overload without text; everything after this only describes it.
    const bool won = DidDeclarerWin(outClose, outDecisive);
    Put(text, "");
    Put(text2, "");
    // Callers who want just the flags stop here, after both texts have been emptied.
    if (!text && !text2) return won;
    const char* name = NameOf(GetDeclarer(), humanName);
    const int contract = GetContract();
    // " with Schneider!" or " with Schwarz", by whether the other side took a card.
    auto margin = [&](const char* key, int pile) {
        Add(text2, Key(key));
        if (GetPileCardCount(pile) > 0)
            Add(text2, "!");
        else
            Add(text2, Key("SID_SKAT_GOTSCHWARZ"));
    };
    if (DidDefendersConcede()) {
        if (contract != SKATCT_NULL && !IsSchwarzAnnounced()) {
            // On a concession the declarer is credited with everything the opponents have not
            // taken, so 25 points on their side give 95. The credit is raised to the 61 needed to
            // win: with 70 on their side, 50 becomes 61.
            int points = 120 - GetPilePoints(SKAT_OPPONENT_PILE, false);
            if (points < 61) points = 61;
            // An announced Schneider is shown as exactly met, whatever the count above gave.
            if (IsSchneiderAnnounced()) points = 90;
            Put(text, FormatText(Key("SID_SKAT_GETSPTS_FORMAT"), {name, points}) + "\n" +
                          FormatText(Key("SID_SKAT_NEEDEDPTS_FORMAT"), {IsSchneiderAnnounced() ? 90 : 61}));
            Put(text2, FormatText(Key("SID_SKAT_WONGAME_FORMAT"), {name}));
            // text2 must already hold the winning sentence, since margin appends to it.
            if (points >= 90) margin("SID_SKAT_GOTSCHNEIDER", SKAT_OPPONENT_PILE);
        } else {
            // Null and an announced Schwarz are not won by points, so there is no count to show
            // and text2 stays empty.
            Put(text, FormatText(Key("SID_SKAT_WONGAME_FORMAT"), {name}));
        }
        return won;
    }
    const char* result = Key(won ? "SID_SKAT_WON" : "SID_SKAT_LOST");
    const int announcements = GetAnnouncements();
    if (contract == SKATCT_NULL) {
        Put(text,
            FormatText(Key("SID_SKAT_NULLGAMEWON_FORMAT"),
                       {name, Key(won ? "SID_SKAT_LOSTALLTRICKS" : "SID_SKAT_WONTRICK"), name, result}));
    } else if (InRange(contract, SKATCT_CLUBS, SKATCT_GRAND) &&
               (announcements == SKATA_SCHWARZ || announcements == SKATA_OPEN)) {
        // Shares the sentence pattern of Null, but with the opposite meaning: here the declarer
        // had to take all the tricks, there none.
        Put(text,
            FormatText(Key("SID_SKAT_NULLGAMEWON_FORMAT"),
                       {name, Key(won ? "SID_SKAT_WONNALLTRICKS" : "SID_SKAT_LOSTTRICK"), name, result}));
    } else if (InRange(contract, SKATCT_CLUBS, SKATCT_GRAND)) {
        const int cardPoints = GetPilePoints(SKAT_DECLARER_PILE, false);
        // The skat's share is the difference between the pile counted with and without it: 63 and
        // 52 give 11.
        const int skatPoints = GetPilePoints(SKAT_DECLARER_PILE, true) - cardPoints;
        const int total = cardPoints + skatPoints;
        Put(text, FormatText(Key("SID_SKAT_NORMALPTSTAKEN_FORMAT"), {name, cardPoints, skatPoints, total}) +
                      "\n" +
                      FormatText(Key("SID_SKAT_NORMALPTSNEEDED_FORMAT"),
                                 {announcements == SKATA_SCHNEIDER ? 90 : 61}));
        Put(text2, FormatText(Key("SID_SKAT_WONLOSTGAME_FORMAT"), {name, result}));
        // The pile passed on is that of the side held below 30 points; if it is empty the text
        // speaks of Schwarz.
        if (total >= 90)
            margin("SID_SKAT_GOTSCHNEIDER", SKAT_OPPONENT_PILE);
        else if (GetPilePoints(SKAT_OPPONENT_PILE, false) >= 90)
            margin("SID_SKAT_OPPONENTSCHNEIDER", SKAT_DECLARER_PILE);
    }
    return won;
}

bool SkatState::DidDeclarerMakeBid(char* text, char* text2, const char* humanName) const {
    using namespace skat_text;
    // Writes the worth and its breakdown into text as a side effect; a null text skips that and
    // still gives the value.
    const int value = GetGameValue(text);
    const bool made = value >= GetBid() || DidDefendersConcede();
    if (text2) {
        const char* name = NameOf(GetDeclarer(), humanName);
        Put(text2, FormatText(Key("SID_SKAT_MADELOSTBID_FORMAT"),
                              {name, GetBid(), name,
                               Key(value < GetBid() ? "SID_SKAT_DIDNOTMAKE" : "SID_SKAT_MADE")}));
    }
    return made;
}

// Writes one seat's line for a finished Ramsch: points taken, the skat if it falls to this seat,
// and a note if the seat took no trick.
void SkatState::FormatRamschPlayerLine(int seat, char* buffer, const char* humanName) const {
    using namespace skat_text;
    if (!buffer) return;
    buffer[0] = 0;
    if (GetContract() != SKATCT_RAMSCH || !IsHandOver() || !IsSeat(seat)) {
        Assert("false", "skatstate", __LINE__);
        return;
    }
    const char* name = seat == 0 && humanName ? humanName : Host().GetPlayerName(seat);
    std::string text = FormatText(Key("SID_SKAT_TOOKCARDPTS_FORMAT"),
                                  {name, m_bForceRamschTie ? 40 : GetPointsTakenBy(seat, false)});
    const int receiver = GetRamschSkatReceiver();
    bool receives = receiver == seat;
    // 3 means that the top score is shared, so every tied seat gets the skat in its line, just as
    // GetRamschLoserPoints adds it to the points charged to each of them.
    if (receiver == 3) {
        int seats[SKAT_NUM_PLAYERS];
        const int count = GetRamschTopScorers(seats, nullptr, nullptr);
        for (int i = 0; i < count; i++) receives = receives || seats[i] == seat;
    }
    if (receives) text += FormatText(Key("SID_SKAT_POINTSINSKAT_FORMAT"), {GetSkatPoints()});
    text += ".";
    if (IsVirgin(seat)) text += FormatText(Key("SID_SKAT_ISVIRGIN_FORMAT"), {name});
    Put(buffer, text);
}

// Writes who won or lost to buffer and the calculation to buffer2, and returns the signed score.
// It repeats the steps of GetRamschScore in order to name each one, so the two must be changed
// together. With 60 points, one virgin and one pass, both multipliers at 2, it goes 60, 120, 240
// and returns -240.
int SkatState::FormatRamschResult(char* buffer, char* buffer2, const char* humanName) const {
    using namespace skat_text;
    Put(buffer, "");
    Put(buffer2, "");
    int seats[SKAT_NUM_PLAYERS];
    const int count = GetRamschTopScorers(seats, nullptr, nullptr);
    // Not a finished Ramsch: both buffers stay empty and the score is 0.
    if (count < 1) return 0;
    auto nameOf = [&](int seat) { return seat == 0 && humanName ? humanName : Host().GetPlayerName(seat); };
    const bool durchmarsch = IsDurchmarsch();
    const int first = durchmarsch ? GetDurchmarschPlayer() : seats[0];
    std::string names;
    for (int i = 0; i < count; i++) names += (i ? ", " : "") + std::string(nameOf(seats[i]));
    if (durchmarsch)
        Put(buffer, FormatText("%s %s!", {nameOf(first), Key("SID_SKAT_WINS")}) +
                        FormatText(Key("SID_SKAT_SHOTMOON_FORMAT"), {nameOf(first)}));
    else if (count == 1)
        Put(buffer, FormatText("%s %s!", {nameOf(first), Key("SID_SKAT_LOSES")}));
    else
        Put(buffer, names + " " + Key("SID_SKAT_LOSE") + ".");
    int points = GetRamschLoserPoints();
    std::string line = FormatText(Key("SID_SKAT_RAMSCHSCORE_FORMAT"),
                                  {count > 1 ? Key("SID_SKAT_LOSERS_CAP") : nameOf(first),
                                   Key(durchmarsch ? "SID_SKAT_SCORED" : "SID_SKAT_LOST"), points});
    bool multiplied = false;
    const int virgins = GetNumVirgins();
    if (virgins > 0 && !durchmarsch) {
        // Two virgins can reach this point only when shooting the moon is not in play; otherwise
        // the hand would be a Durchmarsch. The multiplier is applied once in either case, as the
        // text shows.
        line += FormatText(Key(virgins == 2 ? "SID_SKAT_NUMVIRGINS_FORMAT" : "SID_SKAT_ONEVIRGIN_FORMAT"),
                           {GetVirginMultiplier(), virgins});
        points *= GetVirginMultiplier();
        multiplied = true;
    }
    const int passes = GetRamschNumSkatPasses();
    if (passes > 0) {
        line += FormatText(Key(passes == 1 ? "SID_SKAT_ONESKATPASS_FORMAT" : "SID_SKAT_NUMSKATPASSES_FORMAT"),
                           {GetSkatPassMultiplier(), passes});
        points *= GetSkatPassMultiplier();
        multiplied = true;
    }
    // A total is shown only if something was multiplied; otherwise the points already in the line
    // are the result.
    line += multiplied ? FormatText(Key("SID_SKAT_TOTAL"), {points}) : std::string(".");
    Put(buffer2, line);
    return durchmarsch ? points : -points;
}

void SkatState::FormatScoreLines(SkatResultLines& lines, const char* humanName) const {
    using namespace skat_text;
    int n = 0;
    // Hands out the lines in order and null once they are used up. The writers called below accept
    // null, so surplus text is dropped instead of running past the array.
    auto next = [&]() -> char* { return n < SKAT_RESULT_LINES ? lines[n++] : nullptr; };
    if (GetContract() == SKATCT_RAMSCH) {
        int seats[SKAT_NUM_PLAYERS];
        const int count = GetRamschTopScorers(seats, nullptr, nullptr);
        auto nameOf = [&](int seat) { return NameOf(seat, humanName); };
        std::string head = Key("SID_SKAT_RAMSCHRESULTS");
        // A Durchmarsch is tested first because its player is also the single top scorer, whom the
        // next branch would call the loser.
        if (IsDurchmarsch())
            head += FormatText(Key("SID_SKAT_PLAYERRESULTS_FORMAT"),
                               {nameOf(GetDurchmarschPlayer()), Key("SID_SKAT_WON")});
        else if (count == 1)
            head +=
                FormatText(Key("SID_SKAT_PLAYERRESULTS_FORMAT"), {nameOf(seats[0]), Key("SID_SKAT_LOST")});
        else if (count > 1) {
            head += ".  ";
            for (int i = 0; i < count; i++) head += (i ? ", " : "") + std::string(nameOf(seats[i]));
            head += std::string(" ") + Key("SID_SKAT_LOST") + ".";
        }
        Put(next(), head);
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) FormatRamschPlayerLine(seat, next(), humanName);
        // Taken in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; two calls in one argument list could swap the lines.
        char* first = next();
        FormatRamschResult(first, next(), humanName);
        return;
    }
    const int declarer = GetDeclarer();
    const char* name = NameOf(declarer, humanName);
    const bool resigned = DidDeclarerResign();
    char text[SKAT_TEXT_SIZE] = {};
    char text2[SKAT_TEXT_SIZE] = {};
    char contract[SKAT_TEXT_SIZE] = {};
    GetContractText(contract, true);
    // The same two questions as in ScoreHand, with a resignation failing both, so that the lines
    // agree with the score that is booked.
    const bool won = !resigned && DidDeclarerWin(nullptr, nullptr);
    const bool made = !resigned && DidDeclarerMakeBid();
    Put(next(), TrimRight(FormatText(Key("SID_SKAT_BIDINFO_FORMAT"), {name, contract})) +
                    FormatText(Key("SID_SKAT_PLAYERRESULTS_FORMAT"),
                               {name, Key(won && made ? "SID_SKAT_WON" : "SID_SKAT_LOST")}));
    if (DidDefendersConcede() || resigned)
        Put(next(), FormatText(Key(resigned ? "SID_SKAT_RESIGN_FORMAT" : "SID_SKAT_SCHENKEN_FORMAT"),
                               {NameOf(GetCurrentPlayer(), humanName)}));
    // After a resignation there is no result of the play to describe, so these lines are left out.
    if (!resigned) {
        DidDeclarerWin(text, text2, nullptr, nullptr, humanName);
        Put(next(), text);
        // Empty for Null and for announced Schwarz or open games, which would otherwise leave a
        // blank line.
        if (text2[0]) Put(next(), text2);
        DidDeclarerMakeBid(text, text2, humanName);
        Put(next(), text);
        // A Grand out of a Ramsch is shown without a bid, so the sentence about making the bid is
        // skipped.
        if (!(GetRamschStage() == RAMSCH_GS_PLAYING && GetContract() == SKATCT_GRAND)) Put(next(), text2);
    }
    const int score = GetHandScore(won, made);
    // GetHandScore has already doubled a loss and made it negative. Dividing by -2 gets back the
    // plain amount, -96 to 48, so that the line can show the "x -2" as a step of its own. The
    // division is exact because each loss is twice a whole number.
    int amount = won && made ? score : score / -2;
    std::string line = FormatText(Key("SID_SKAT_WINLOSEPTS_FORMAT"),
                                  {name, Key(won && made ? "SID_SKAT_SCORED" : "SID_SKAT_LOST"), amount});
    bool extra = false;
    if (!(won && made)) {
        line += " x -2";
        amount *= -2;
        extra = true;
    }
    // The same two doublings as in ScoreHand, so the total equals the change of the score: 48 x -2
    // with one doubling gives -192, with both -384.
    if (GetMultiplier() > 1) {
        line += Key("SID_SKAT_KONTRABONUS");
        amount *= 2;
        extra = true;
        if (GetMultiplier() > 2) {
            line += Key("SID_SKAT_REBONUS");
            amount *= 2;
        }
    }
    // If no factor was added the amount is already in the line, and a full stop closes it.
    line += extra ? FormatText(Key("SID_SKAT_TOTAL"), {amount}) : std::string(".");
    Put(next(), line);
}
