/*
 * Drives a PinochleGame step by step while serving as its hooks: a decision the game asks for goes
 * to the computer player, is timed if wanted, and is recorded before the game gets it. PlayGame
 * and ResumeGame set up the table and the computer player, then leave the rest to Run. Run steps
 * until the last standings, an error or the step limit, and CheckPosition looks at the position
 * after a step that moved the game on. The checks report through Fail, and the loop ends once
 * m_result.error is filled. The result outlives the table, which Run destroys at its end.
 */
#include "Card/pinochle/pinochleselfplay.h"

#include <chrono>
#include <cstring>

PinochleSelfPlay::PinochleSelfPlay(const PinochleGameData& options) {
    // The options stay in m_block for the life of this object; the game reads them through
    // GetGameData, so successive games share them.
    options.Write(m_block, sizeof m_block);
}

PinochleSelfPlay::~PinochleSelfPlay() = default;

// Nanoseconds of the steady clock, which a change of the system time does not disturb, or 0 with
// timing off, so that untimed runs do not read the clock.
int64_t PinochleSelfPlay::Now() const {
    return m_bTime ? std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count()
                   : 0;
}

// Keeps the longest time: decisions of 400, 900 and 700 ns leave 900.
void PinochleSelfPlay::Took(int64_t start) {
    if (!m_bTime) return;
    const int64_t spent = Now() - start;
    if (spent > m_result.slowestDecisionNs) m_result.slowestDecisionNs = spent;
}

// Empty without a table. With one it gives, for example, " (hand 2, trick 5)".
std::string PinochleSelfPlay::FailContext() const {
    if (!m_pGame) return {};
    return " (hand " + std::to_string(m_pGame->handNumber) + ", trick " +
           std::to_string(m_pGame->trickNumber) + ")";
}

// Just notes the request. Run answers it when Step next returns false, outside the game's own
// call.
void PinochleSelfPlay::ShowStandings(bool gameOver) {
    m_bStandings = true;
    m_bGameOver = gameOver;
}

int PinochleSelfPlay::ChooseBid(PinochleGame& game, int player) {
    const int64_t start = Now();
    const int bid = PinochleComputerHooks::ChooseBid(game, player);
    Took(start);
    Record(static_cast<uint64_t>(bid));
    return bid;
}

int PinochleSelfPlay::ChooseTrump(PinochleGame& game, int player) {
    const int64_t start = Now();
    const int suit = PinochleComputerHooks::ChooseTrump(game, player);
    Took(start);
    // The suit is still recorded and returned after a failure; Run stops before its next step.
    if (suit < CLUBS || suit > SPADES) Fail("a trump outside the suits");
    Record(static_cast<uint64_t>(suit));
    return suit;
}

void PinochleSelfPlay::CountMeld(PinochleGame& game, int player) {
    const int64_t start = Now();
    PinochleComputerHooks::CountMeld(game, player);
    Took(start);
    const PinochlePlayer* p = game.GetPlayer(player);
    // The points are worked out again from the meld list, so a total that drifts from its melds
    // shows up at once.
    if (p->meldPoints != game.ScoreMeldListForPlayer(p)) Fail("meld points differ from the meld list");
    Record(static_cast<uint64_t>(p->meldPoints));
}

int PinochleSelfPlay::FindNextMeld(PinochleGame& game, int player) {
    const PinochlePlayer* p = game.GetPlayer(player);
    // Taken before the choice, which may add to the list. A list worth 40 before and 60 after must
    // come with 20 points returned.
    const int before = game.ScoreMeldListForPlayer(p);
    const int64_t start = Now();
    const int points = PinochleComputerHooks::FindNextMeld(game, player);
    Took(start);
    if (game.ScoreMeldListForPlayer(p) - before != points)
        Fail("a meld after a trick is not worth its points");
    Record(static_cast<uint64_t>(points));
    return points;
}

PinochleCard* PinochleSelfPlay::ChooseCard(PinochleGame& game, int player) {
    const int64_t start = Now();
    PinochleCard* card = PinochleComputerHooks::ChooseCard(game, player);
    Took(start);
    int reason = 0;
    // The null test comes first because the owner is read through the card. MayPlay wants a place
    // for its reason, which is not used here.
    if (!card || card->owner != game.GetPlayer(player) || !game.MayPlay(card, &reason))
        Fail("a card that may not be played");
    ++m_result.cardsPlayed;
    Record(PinochleGame::EncodeCard(card));
    return card;
}

PinochleSelfPlayResult PinochleSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    StartRun(seed);
    m_bStandings = m_bGameOver = false;
    m_pGame = std::make_unique<PinochleGame>(this);
    // The computer player holds a pointer to the table's generator, so the table must be made
    // first; both draw from one sequence.
    m_pAI = std::make_unique<PinochleAI>(&m_pGame->GetRandom());
    m_pGame->Setup();
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

PinochleSelfPlayResult PinochleSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    StartRun(restSeed);
    m_bStandings = m_bGameOver = false;
    m_pGame = std::make_unique<PinochleGame>(this);
    m_pAI = std::make_unique<PinochleAI>(&m_pGame->GetRandom());
    m_pGame->Setup();
    // The restore seeds the table's generator from the application's, as the save did.
    SeedSelfPlayRandom(restSeed);
    // Set here as PlayGame sets it after its save, so that both runs mark the rest of the game
    // from the same position.
    m_bAfterSave = true;
    if (!m_pGame->ReadSaveBlock(saved.data(), saved.size())) {
        Fail("the saved game was refused");
    } else if (m_pGame->trickNumber > m_pGame->GetTricksPerHand()) {
        // A scored hand waits for its standings.
        m_bStandings = true;
        // ShowStandings was called before the save and is not repeated by the restore, so its two
        // flags are rebuilt from the position. Without them Run would take the pause for a stuck
        // game.
        m_bGameOver = m_pGame->IsGameOver();
    }
    // Step -1 does not occur in the loop, so a resumed game is not saved and reseeded again.
    Run(-1, restSeed);
    return m_result;
}

void PinochleSelfPlay::Run(int saveStep, int32_t restSeed) {
    constexpr int kMaxSteps = 400000;
    // Forgets the checkpoints of an earlier run, so that the first look goes through the whole
    // history.
    for (PinochleState& checked : m_checked) checked = PinochleState();
    m_bCheckpointsSeen = false;
    // A game resumed in the middle of a hand has no start at step 0.
    if (m_pGame->trickNumber == 0) m_result.handStartSteps.push_back(0);
    for (int step = 0; step < kMaxSteps && m_result.error.empty(); ++step) {
        m_result.steps = step;
        // The save comes before the step of that number: saveStep 0 saves the game before its
        // first step.
        if (step == saveStep) {
            m_result.saved.assign(PINOCHLE_SAVE_BLOCK_SIZE, 0);
            if (!m_pGame->WriteSaveBlock(m_result.saved.data(), m_result.saved.size()))
                Fail("the game could not be saved");
            // The order matters: the table's generator is seeded from the application's, which
            // must hold restSeed by then.
            SeedSelfPlayRandom(restSeed);
            m_pGame->ReseedGenerator();
            m_bAfterSave = true;
        }
        // With first 3 and stride 5 the saves fall at steps 3, 8, 13 and so on. The test for a
        // positive stride also keeps the remainder from dividing by zero.
        if (m_nSaveStride > 0 && step >= m_nFirstSave && (step - m_nFirstSave) % m_nSaveStride == 0) {
            m_result.everySaved.emplace_back(PINOCHLE_SAVE_BLOCK_SIZE);
            m_pGame->WriteSaveBlock(m_result.everySaved.back().data(), PINOCHLE_SAVE_BLOCK_SIZE);
        }
        if (m_pGame->Step()) {
            CheckPosition();
            continue;
        }
        if (!m_bStandings) {
            Fail("the game waits for nobody");
            break;
        }
        // Cleared before the game goes on, so that the next pause needs its own call of
        // ShowStandings.
        m_bStandings = false;
        ++m_result.hands;
        if (m_bGameOver) {
            m_result.finished = true;
            // The scores are copied now because the table is gone when the result is returned.
            for (int i = 0; i < m_pGame->GetNumberOfPlayers(); ++i)
                m_result.scores[i] = m_pGame->GetPlayer(i)->gameScore;
            break;
        }
        m_pGame->CloseStandings();
        // The next pass of the loop is the new hand's first: standings closed at step 610 give a
        // start at 611.
        if (m_pGame->trickNumber == 0) m_result.handStartSteps.push_back(step + 1);
    }
    if (!m_result.finished && m_result.error.empty()) Fail("no end after the step limit");
    // A save that fails just before the final standings leaves both an error and a finished game;
    // the error wins.
    m_result.finished = m_result.finished && m_result.error.empty();
    // Released before the table, whose generator it points to.
    m_pAI.reset();
    m_pGame.reset();
}

// Every position of the flow is one a saved game may hold, checked again whenever a step changed
// it, and so is each checkpoint of the history.
void PinochleSelfPlay::CheckPosition() {
    if (!m_result.error.empty()) return;
    m_pGame->GetCurrentState(m_live);
    // A position equal to the last one passed needs no second check; it is remembered only after
    // passing.
    if (!m_bLivePassed || !SameBytes(m_live.bytes, m_passedLive.bytes)) {
        if (m_live.IsUsable() && m_live.FitsVariation(m_pGame->GetGameType())) {
            m_passedLive = m_live;
            m_bLivePassed = true;
        } else {
            Fail("a position a saved game refuses");
        }
    }
    // No checkpoint written since the last look: each holds the bytes already checked.
    const uint32_t writes = m_pGame->GetCheckpointWrites();
    // The write counter spares comparing the whole history after a step that wrote no checkpoint.
    if (m_bCheckpointsSeen && writes == m_nCheckpointWritesSeen) return;
    m_bCheckpointsSeen = true;
    m_nCheckpointWritesSeen = writes;
    for (int t = 0; t < PINOCHLE_HISTORY_CHECKPOINTS; ++t) {
        const PinochleState& checkpoint = m_pGame->GetCheckpoint(t);
        if (SameBytes(checkpoint.bytes, m_checked[t].bytes)) continue;
        m_checked[t] = checkpoint;
        // A blank checkpoint is one not reached yet, which a saved game may hold.
        if (!checkpoint.IsBlank() && !checkpoint.IsUsable()) Fail("a checkpoint a saved game refuses");
    }
}
