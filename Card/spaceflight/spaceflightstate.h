// The whole position of a SpaceFlight game and its rules: two teams racing to 1000 light years
// with distance cards, slowed by hazards, answered by remedies and protected for good by
// safeties, scored hand by hand to 5000. One fixed 1228-byte record holds it all and is also the
// saved game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int SPACE_FLIGHT_NUM_TEAMS = 2;
constexpr int SPACE_FLIGHT_NUM_SEATS = 4;
constexpr int SPACE_FLIGHT_HAND_SIZE = 7;
constexpr int SPACE_FLIGHT_DEAL_SIZE = 6;
constexpr int SPACE_FLIGHT_DECK_SIZE = 106;
constexpr int SPACE_FLIGHT_NUM_SAFETIES = 4;
constexpr int SPACE_FLIGHT_DISTANCE_CARDS = 46;
constexpr int SPACE_FLIGHT_NUM_STATUS = 5;
constexpr int SPACE_FLIGHT_TRIP = 1000;
constexpr int SPACE_FLIGHT_GAME_TARGET = 5000;
constexpr size_t SPACE_FLIGHT_RECORD_SIZE = 1228;

// Card kinds, kept in the card code's suit byte.
enum SpaceFlightCardKind { DISTANCE_CARD = 1, HAZARD_CARD = 2, REMEDY_CARD = 3, SAFETY_CARD = 4 };

// Hazard and remedy ranks; a remedy of rank r repairs the hazard of rank r.
enum SpaceFlightHazard {
    HAZARD_OUT_OF_CRYSTALS = 1,
    HAZARD_CONTINUUM_RIFT = 2,
    HAZARD_CREW_MUTINY = 3,
    HAZARD_WARP_DRIVE_DOWN = 4,  // the speed limit
    HAZARD_ENGINES_DOWN = 5,     // the stop
};

// Safety ranks: 1 to 3 protect against the hazard of the same rank, the nacelles against 4 and 5.
enum SpaceFlightSafety {
    SAFETY_MINES = 1,
    SAFETY_CARTOGRAPHY = 2,
    SAFETY_PHASER_PISTOL = 3,
    SAFETY_NACELLES = 4,
};

// Status flags of a team: stopped, a hazard of rank 1 to 3 active, the speed limit.
enum SpaceFlightStatus { STATUS_STOPPED = 0, STATUS_SPEED_LIMIT = 4 };

// Turn-flow phases (6 is not used).
enum SpaceFlightPhase {
    PHASE_DEAL = 0,
    PHASE_DRAW_TWO = 1,
    PHASE_DRAW_ONE = 2,
    PHASE_CHOOSE = 3,
    PHASE_PLAY = 4,
    PHASE_HAND_OVER = 5,
    PHASE_RESTART = 7,
};

// Reward triggers.
enum SpaceFlightReward {
    SPACE_FLIGHT_REWARD_GAME_WON = 289,
    SPACE_FLIGHT_REWARD_SAFETY = 290,
    SPACE_FLIGHT_REWARD_ALL_SAFETIES = 291,
    SPACE_FLIGHT_REWARD_FIRE = 292,
    SPACE_FLIGHT_REWARD_NEXUS = 293,
    SPACE_FLIGHT_REWARD_IMPULSE = 294,
    SPACE_FLIGHT_REWARD_KM = 295,
};

struct SpaceFlightPlayerRecord {
    CardCode m_aHand[SPACE_FLIGHT_HAND_SIZE] = {};
    int32_t m_nTeam = 0;
};

struct SpaceFlightTeamRecord {
    int32_t m_nHandTotal = 0;
    int32_t m_nGameTotal = 0;
    int32_t m_nLightYears = 0;
    CardCode m_aSafeties[SPACE_FLIGHT_NUM_SAFETIES] = {};
    CardCode m_aDistancePile[SPACE_FLIGHT_DISTANCE_CARDS] = {};
    CardCode m_aBattlePile[SPACE_FLIGHT_DECK_SIZE] = {};
    uint8_t m_abStatus[SPACE_FLIGHT_NUM_STATUS] = {};
    uint8_t m_abSavedStatus[SPACE_FLIGHT_NUM_STATUS] = {};
    uint8_t m_nReserved = 0;
    int32_t m_nTwoHundreds = 0;
    int32_t m_nFireCount = 0;
};

// The position in its 1228-byte little-endian layout.
struct SpaceFlightRecord : CardStateBlock<SpaceFlightRecord, SPACE_FLIGHT_RECORD_SIZE> {
    int32_t m_nGamesStarted = 0;
    int32_t m_nRoundNumber = 0;
    int32_t m_nTurnCount = 0;
    int32_t m_nNumPlayers = 0;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_nDealer = 0;
    int32_t m_nPhase = PHASE_DEAL;
    // The word reserved in the layout: 1 once a finished game's statistics, reward and win
    // animation are done, so that a restored game does not count them again.
    int32_t m_nGameEndHandled = 0;
    SpaceFlightPlayerRecord m_aPlayers[SPACE_FLIGHT_NUM_SEATS];
    SpaceFlightTeamRecord m_aTeams[SPACE_FLIGHT_NUM_TEAMS];
    int8_t m_nSelectedSlot = -1;
    CardCode m_aDrawPile[SPACE_FLIGHT_DECK_SIZE] = {};
    CardCode m_aDiscardPile[SPACE_FLIGHT_DECK_SIZE] = {};

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False for a record the rules cannot go on from: a card that is none of the 19, more of a
    // kind than the deck holds, a gap in a pile, or a value out of its range.
    static bool IsUsable(const SpaceFlightRecord& b);
};
extern template struct CardStateBlock<SpaceFlightRecord, SPACE_FLIGHT_RECORD_SIZE>;

// The rules ask the seats (human or computer, names) and grant the scoring's rewards.
using SpaceFlightStateHost = CardGameHost;

class SpaceFlightState : public kivObject {
public:
    explicit SpaceFlightState(SpaceFlightStateHost* host = nullptr) : m_pHost(host) {}

    void SetHost(SpaceFlightStateHost* host) { m_pHost = host; }
    SpaceFlightStateHost& Host() const { return HostOrDefault(m_pHost); }
    SpaceFlightRecord& Record() { return m_record; }
    const SpaceFlightRecord& Record() const { return m_record; }
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_record.Write(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size) { return m_record.Read(data, size); }

    // Lifecycle. Init once with the seated count; NewGame and NewHand clear what they start.
    void Init(int numPlayers);
    void NewGame(int numPlayers);
    void NewHand();
    void NextTurn();

    // Accessors.
    int GetGamesStarted() const { return m_record.m_nGamesStarted; }
    int GetRoundNumber() const { return m_record.m_nRoundNumber; }
    int GetTurnCount() const { return m_record.m_nTurnCount; }
    int GetPhase() const { return m_record.m_nPhase; }
    bool IsGameEndHandled() const { return m_record.m_nGameEndHandled != 0; }
    void SetGameEndHandled(bool handled) { m_record.m_nGameEndHandled = handled ? 1 : 0; }
    void SetPhase(int phase) { m_record.m_nPhase = phase; }
    int GetNumPlayers() const { return m_record.m_nNumPlayers == 0 ? 2 : m_record.m_nNumPlayers; }
    void SetNumPlayers(int count) { m_record.m_nNumPlayers = count; }
    int GetCurrentPlayer() const { return m_record.m_nCurrentPlayer; }
    void SetCurrentPlayer(int seat);
    int GetDealer() const { return m_record.m_nDealer; }
    void SetDealer(int seat);
    int GetSelectedSlot() const { return m_record.m_nSelectedSlot; }
    void SetSelectedSlot(int slot);
    int GetNextPlayer(int seat) const { return (seat + 1) % GetNumPlayers(); }
    int GetCurrentTeam() const { return GetCurrentPlayer() % SPACE_FLIGHT_NUM_TEAMS; }
    int GetPlayerTeam(int seat) const { return Player(seat).m_nTeam; }
    const CardCode* GetHand(int seat) const { return Player(seat).m_aHand; }
    CardCode GetHandCard(int seat, int slot) const;
    int CountCardsInHand(int seat) const;
    CardCode GetSelectedCard() const;
    const CardCode* GetDrawPile() const { return m_record.m_aDrawPile; }
    int CountDrawPile() const { return CountPackedCards(m_record.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE); }
    const CardCode* GetSafeties(int team) const { return Team(team).m_aSafeties; }
    int CountSafeties(int team) const;
    const CardCode* GetDistancePile(int team) const { return Team(team).m_aDistancePile; }
    int CountDistancePile(int team) const;
    const CardCode* GetBattlePile(int team) const { return Team(team).m_aBattlePile; }
    int CountBattlePile(int team) const;
    int GetHandTotal(int team) const;
    int GetGameTotal(int team) const;
    int GetLightYears(int team) const;
    bool GetStatus(int team, int flag) const { return Team(team).m_abStatus[flag] != 0; }
    int GetTwoHundreds(int team) const { return Team(team).m_nTwoHundreds; }
    int GetFireCount(int team) const { return Team(team).m_nFireCount; }

    // Rules and queries.
    static int GetDistanceValue(CardCode card);
    // The safety rank that answers a hazard of that rank; 0 for none.
    static int GetSafetyRankForHazard(int hazardRank);
    bool HasSafety(int team, int rank) const;
    bool IsBlocked(int team, int kind) const;
    bool AreEnginesOnline(int team) const { return !IsBlocked(team, 0); }
    bool IsWarpDriveOnline(int team) const;
    bool IsRemedyNeeded(int team, CardCode card) const;
    bool IsProtected(int team, int hazardRank) const;
    bool AreHazardsCovered(int team) const;
    int FindSafetyInHand(int seat, int rank) const;
    int FindRemedyInHand(int seat, int rank) const;
    int FindSafetyHolder(int team, int rank) const;
    int FindRemedyHolder(int team, int rank) const;
    int FindSafetyHolderForHazard(int team, CardCode hazard) const;
    bool IsTripComplete() const;
    bool AreHandsEmpty() const;
    bool IsCurrentPlayerHuman() const;
    int FindFirstHuman() const;
    bool TeamHasHuman(int team) const;
    int FindFirstPlayerOfTeam(int team) const;

    // Changes. Each Play takes the card from the current player's hand.
    void AddLightYears(int team, int value);
    void PlayDistance(int team, CardCode card);
    void PlaySafety(int team, CardCode card);
    void PlayFire(int team, CardCode card);
    void PlayBattleCard(int team, CardCode card);
    void RestoreStatus(int team);
    void ClearStatus(int team);
    // The card leaves the current player's hand and the game.
    void DiscardCard(CardCode card);
    // The deal puts a card into a seat's hand or onto the draw pile; a draw takes the draw
    // pile's top card into the current player's hand (none when the pile is empty).
    void DealToHand(int seat, CardCode card);
    void DealToDrawPile(CardCode card);
    CardCode DrawCard();
    // Every card in a hand, a pile, the safeties or the draw pile; 106 from the deal on.
    int CountCardsInPlay() const;

    // Scoring and the end of the game.
    void ComputeScoring();
    bool IsGameOver() const;
    int GetWinningTeam() const;
    bool IsTie() const;
    bool HasHumanWon() const;
    // The standings' status line: the hand number, the tie, or the winner.
    const char* GetStatusText() const;

private:
    static int TeamIndex(int team);
    static int SeatIndex(int seat) { return seat >= 0 && seat < SPACE_FLIGHT_NUM_SEATS ? seat : 0; }
    SpaceFlightTeamRecord& Team(int team) { return m_record.m_aTeams[TeamIndex(team)]; }
    const SpaceFlightTeamRecord& Team(int team) const { return m_record.m_aTeams[TeamIndex(team)]; }
    SpaceFlightPlayerRecord& Player(int seat) { return m_record.m_aPlayers[SeatIndex(seat)]; }
    const SpaceFlightPlayerRecord& Player(int seat) const { return m_record.m_aPlayers[SeatIndex(seat)]; }
    CardCode* CurrentHand() { return Player(GetCurrentPlayer()).m_aHand; }
    void Reward(int team, int id) const;

    SpaceFlightStateHost* m_pHost = nullptr;
    SpaceFlightRecord m_record;
};
