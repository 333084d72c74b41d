// The casino tournament: the stake every seat plays with, the rounds, the winner and the prize,
// and the high-score table kept in the settings file.
#include <algorithm>
#include <cstdio>

#include "Card/poker/pokergame.h"
#include "kivlib/platform/inifile.h"

namespace pokertournament_detail {

struct TournamentGame {
    int variation;
    const char* name;
};

// Tournament games 1..10.
constexpr TournamentGame kGames[10] = {
    {7, "Texas Hold'em"},    {8, "Omaha Hold'em"},      {9, "Omaha Hold'em Hi-Lo"},
    {10, "7 Card Stud"},     {11, "7 Card Stud Hi-Lo"}, {12, "5 Card Draw"},
    {20, "Cincinnati"},      {21, "Criss Cross"},       {18, "Murder"},
    {23, "Dealer's Choice"},
};
// Prize levels 1..6 in dollars.
constexpr int kPrizes[6] = {1000, 5000, 25000, 50000, 100000, 500000};

bool IsListed(int game, int prize) {
    return game >= 1 && game <= 10 && prize >= 1 && prize <= 6;
}

// Game 3, prize level 2, place 1 gives PokerHighScore_3_2_1. The numbers are part of the stored
// keys, so reordering either table would attach saved scores to another game or prize.
void ScoreKey(char* key, int size, int game, int prize, int place) {
    std::snprintf(key, size_t(size), "PokerHighScore_%d_%d_%d", game, prize, place);
}

void NameKey(char* key, int size, int game, int prize, int place) {
    std::snprintf(key, size_t(size), "PokerHighName_%d_%d_%d", game, prize, place);
}

}  // namespace pokertournament_detail

// Returns the table place plus one, which leaves 0 to mean a variation without a tournament: 18
// gives 9, 19 gives 0.
int PokerGame::GetTournamentGame(int variation) {
    for (int g = 0; g < 10; ++g)
        if (pokertournament_detail::kGames[g].variation == variation) return g + 1;
    return 0;
}

int PokerGame::GetPrizeLevel(int dollars) {
    for (int p = 0; p < 6; ++p)
        if (pokertournament_detail::kPrizes[p] == dollars) return p + 1;
    return 0;
}

void PokerGame::StartCasinoTournament(int nRounds, int nPrizeDollars, int nEmptySeats) {
    KIV_ASSERT(!bCasinoTournamentInProgress);
    KIV_ASSERT(nRounds > 0);
    KIV_ASSERT(nPrizeDollars > 0);
    KIV_ASSERT(nEmptySeats >= 0);
    nSavedStakesLevel = nStakesLevel;
    nSavedLimitMultiplier = nLimitMultiplier;
    bCasinoTournamentInProgress = 1;
    nTournamentRoundsPlayed = 0;
    nTournamentRounds = nRounds;
    lPrizeDollars = nPrizeDollars;
    // Seats are filled before the loop below, so that the new computer players receive the
    // tournament stake too.
    ReplaceComputerPlayers(nEmptySeats);
    for (int seat = 0; seat < 8; ++seat) {
        if (!IsOccupied(seat)) continue;
        // With 1500 dollars and a stake of 1000, 500 is reserved. EndCasinoTournament adds the
        // reserve back, so the human's money changes only by what the tournament won or lost.
        PokerPlayer& player = *thePlayers[seat];
        // The human's own money beyond the stake waits outside the tournament.
        if (player.GetPlayerType() == 2) player.SetReservedBankroll(player.GetBankroll() - lPrizeDollars);
        player.SetBankroll(lPrizeDollars);
        Room().ShowBankroll(seat);
    }
    FormatTournamentTitle();
}

void PokerGame::NextTournamentRound() {
    KIV_ASSERT(bCasinoTournamentInProgress);
    ++nTournamentRoundsPlayed;
}

int PokerGame::GetTournamentRoundsPlayed() const {
    KIV_ASSERT(bCasinoTournamentInProgress);
    return nTournamentRoundsPlayed;
}

int PokerGame::GetTournamentRounds() const {
    KIV_ASSERT(bCasinoTournamentInProgress);
    return nTournamentRounds;
}

// The played count starts at 0 and is capped at the total, so a title can read 0/5 or 5/5 but not
// 6/5. NextTournamentRound only counts; the title changes when this is called again.
const char* PokerGame::FormatTournamentTitle() {
    std::snprintf(szTournamentTitle, sizeof szTournamentTitle, "Tournament %d/%d",
                  std::min(nTournamentRoundsPlayed, nTournamentRounds), nTournamentRounds);
    Room().ShowTournamentTitle(szTournamentTitle);
    return szTournamentTitle;
}

// Only richer seats push the position down, so equal bankrolls share one. Against 1000, 1000 and
// 500, a bankroll of 800 is third and 200 behind; a leader with 1200 gets -200, the size of the
// lead.
void PokerGame::GetTournamentStanding(int nSeat, int& nPosition, int& lBehind) const {
    KIV_ASSERT(nSeat >= 0);
    KIV_ASSERT(nSeat < PokerPlayer::MAX_POKER_PLAYERS);
    KIV_ASSERT(bCasinoTournamentInProgress);
    nPosition = 1;
    lBehind = 0;
    if (nSeat < 0 || nSeat >= PokerPlayer::MAX_POKER_PLAYERS) return;
    const int own = thePlayers[nSeat]->GetBankroll();
    int best = 0;
    for (int seat = 0; seat < 8; ++seat) {
        if (seat == nSeat || !IsOccupied(seat)) continue;
        const int bankroll = thePlayers[seat]->GetBankroll();
        if (bankroll > own) ++nPosition;
        best = std::max(best, bankroll);
    }
    lBehind = best - own;
}

// Returns -1 while play goes on, the winner's seat when one seat is richest, or -2 for a shared
// first place. The winnings are written only for a single winner, so the caller must not rely on
// them otherwise.
int PokerGame::CheckTournamentOver(short* rank, int* winnings) {
    KIV_ASSERT(bCasinoTournamentInProgress);
    *rank = 0;
    int solvent = 0;
    for (int seat = 0; seat < 8; ++seat)
        if (IsOccupied(seat) && thePlayers[seat]->CanAffordChip()) ++solvent;
    // Play ends when at most one seat can still afford a chip or when the rounds are used up,
    // whichever comes first.
    if (solvent > 1 && nTournamentRoundsPlayed < nTournamentRounds) return -1;
    // Starting below zero lets a bankroll of 0 count. A tie mark lasts only until a richer seat
    // turns up: 500, 500, 900 gives seat 0, then -2, then seat 2.
    int best = -1;
    for (int seat = 0; seat < 8; ++seat) {
        if (!IsOccupied(seat)) continue;
        const int bankroll = thePlayers[seat]->GetBankroll();
        if (bankroll > best) {
            nTournamentWinnerIndex = seat;
            best = bankroll;
        } else if (bankroll == best) {
            nTournamentWinnerIndex = -2;
        }
    }
    KIV_ASSERT(nTournamentWinnerIndex != -1);
    if (nTournamentWinnerIndex >= 0) {
        *rank = short(GetHighScoreRank(nTournamentWinnerIndex));
        *winnings = thePlayers[nTournamentWinnerIndex]->GetBankroll();
    }
    return nTournamentWinnerIndex;
}

// Relies on the winner index left by CheckTournamentOver; a tie (-2) pays nobody. The prize must
// be added before the tournament ends, because ending it replaces the computer players, a winning
// one included.
void PokerGame::AwardTournamentPrize() {
    if (nTournamentWinnerIndex >= 0 && nTournamentWinnerIndex < 8)
        thePlayers[nTournamentWinnerIndex]->AddToBankroll(lPrizeDollars);
    EndCasinoTournament();
}

void PokerGame::EndCasinoTournament() {
    KIV_ASSERT(bCasinoTournamentInProgress);
    bCasinoTournamentInProgress = 0;
    ClearTable(true);
    for (int seat = 0; seat < 8; ++seat) {
        if (!IsOccupied(seat)) continue;
        PokerPlayer& player = *thePlayers[seat];
        if (player.GetPlayerType() == 2) {
            player.SetBankroll(player.GetBankroll() + player.GetReservedBankroll());
            player.SetReservedBankroll(0);
        }
        Room().ShowBankroll(seat);
    }
    SetVariation(nVariation);
    SetLimitMultiplier(nSavedLimitMultiplier);
    SetStakes(nSavedStakesLevel);
    // Comes after the saved stakes are restored, since new computer players are seated with the
    // starting bankroll of the stakes.
    ReplaceComputerPlayers(0);
}

// Works in two passes: computer seats are freed first, then free seats are handled from 7 down, so
// the empty ones end up at the high numbers. With a human at seat 0 and nEmptySeats 3, seats 7, 6
// and 5 stay empty and 4 to 1 get new players.
void PokerGame::ReplaceComputerPlayers(int nEmptySeats) {
    KIV_ASSERT(nEmptySeats >= 0);
    for (short seat = 0; seat < 8; ++seat) {
        if (thePlayers[seat]->GetPlayerType() != 1) continue;
        ResetSeatModels(seat);
        thePlayers[seat]->SetPlayerType(0);
    }
    for (int seat = 7; seat >= 0; --seat) {
        PokerPlayer& player = *thePlayers[seat];
        if (IsOccupied(seat)) continue;
        if (nEmptySeats > 0) {
            --nEmptySeats;
            player.SetPlayerStatus(PokerPlayer::NOTPLAYING);
            continue;
        }
        // A new computer player with the starting bankroll of the stakes, seated as a new game
        // seats it.
        player.SetPlayerType(1);
        player.SetSeatNumber(seat);
        player.LayOut(GetSeatX(seat), GetSeatY(seat));
        player.SetPlayerStatus(PokerPlayer::ACTIVE);
        Room().ShowBankroll(seat);
    }
}

// Walks the five stored places from the top and returns the first with a smaller score, so an
// equal score keeps its place. A place not stored yet reads as 0, which any positive bankroll
// beats. The result is 0 when nothing is beaten or the game or prize is not listed.
int PokerGame::GetHighScoreRank(int seat) const {
    const int prize = GetPrizeLevel(lPrizeDollars);
    const int game = GetTournamentGame(nVariation);
    VIniFile* settings = Room().GetSettingsFile();
    if (prize == 0 || game == 0 || !settings || seat < 0 || seat >= 8) return 0;
    const int bankroll = thePlayers[seat]->GetBankroll();
    char key[48];
    for (int place = 1; place <= 5; ++place) {
        pokertournament_detail::ScoreKey(key, sizeof key, game, prize, place);
        if (settings->GetInt(key, 0) < bankroll) return place;
    }
    return 0;
}

// Fills the texts for one game and prize and remembers the pair, which ShowHighScores and
// ResetHighScores then act on. Without a settings file the list still fills, with zero scores and
// the name Empty.
void PokerGame::PrepareHighScoreList(short shGame, short shPrize) {
    KIV_ASSERT(shGame >= 1);
    KIV_ASSERT(shGame <= 10);
    KIV_ASSERT(shPrize >= 1);
    KIV_ASSERT(shPrize <= 6);
    if (!pokertournament_detail::IsListed(shGame, shPrize)) return;
    shCurrentHighScoreGame = shGame;
    shCurrentHighScorePrize = shPrize;
    VIniFile* settings = Room().GetSettingsFile();
    char key[48];
    for (int place = 1; place <= 5; ++place) {
        pokertournament_detail::ScoreKey(key, sizeof key, shGame, shPrize, place);
        FormatMoney(settings ? settings->GetInt(key, 0) : 0, highScores.aszScore[place - 1]);
        pokertournament_detail::NameKey(key, sizeof key, shGame, shPrize, place);
        char* name = highScores.aszName[place - 1];
        if (settings)
            settings->GetString(key, "Empty", name, sizeof highScores.aszName[0]);
        else
            std::snprintf(name, sizeof highScores.aszName[0], "Empty");
    }
    char prize[20];
    FormatMoney(pokertournament_detail::kPrizes[shPrize - 1], prize);
    std::snprintf(highScores.szTitle, sizeof highScores.szTitle, "%s Tournament", prize);
    highScores.pszGame = pokertournament_detail::kGames[shGame - 1].name;
}

void PokerGame::ShowHighScores() {
    KIV_ASSERT(shCurrentHighScoreGame >= 1);
    KIV_ASSERT(shCurrentHighScoreGame <= 10);
    KIV_ASSERT(shCurrentHighScorePrize >= 1);
    KIV_ASSERT(shCurrentHighScorePrize <= 6);
    PrepareHighScoreList(shCurrentHighScoreGame, shCurrentHighScorePrize);
}

// Clears the five places of the current game and prize only. The texts already prepared in memory
// stay as they are until ShowHighScores reads the settings again.
void PokerGame::ResetHighScores() {
    KIV_ASSERT(shCurrentHighScoreGame >= 1);
    KIV_ASSERT(shCurrentHighScoreGame <= 10);
    KIV_ASSERT(shCurrentHighScorePrize >= 1);
    KIV_ASSERT(shCurrentHighScorePrize <= 6);
    VIniFile* settings = Room().GetSettingsFile();
    if (!settings || !pokertournament_detail::IsListed(shCurrentHighScoreGame, shCurrentHighScorePrize))
        return;
    char key[48];
    for (int place = 1; place <= 5; ++place) {
        pokertournament_detail::ScoreKey(key, sizeof key, shCurrentHighScoreGame, shCurrentHighScorePrize,
                                         place);
        settings->SetInt(key, 0);
        pokertournament_detail::NameKey(key, sizeof key, shCurrentHighScoreGame, shCurrentHighScorePrize,
                                        place);
        settings->SetString(key, "Empty");
    }
}
