// Positions for the Spades tests: hands written as card texts, tricks played into the history;
// a shell with the texts the table shows.
#pragma once

#include <optional>

#include "Card/spades/spadesstate.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/englishtexts.h"

namespace spades_test {

// Hand slots from a text such as "AS KS 2H"; the rest empty.
void SetHand(SpadesState& state, int seat, const char* text);
CardCode CardOf(const char* text);
// A fresh hand at trick 1 with dealer and leader given, all four bids made.
void StartPlay(SpadesState& state, int dealer, const int bids[SPADES_NUM_PLAYERS]);
// Finished trick `trick` in the history, led by `leader`, cards by seat.
void PutTrick(SpadesState& state, int trick, int leader, const char* south, const char* west,
              const char* north, const char* east);

// A sandbox whose games score their hands into the standings' texts, as in the program: a shell
// while it lives, answering the English texts a game of Spades looks up, as the program's string
// tables do (the game's own, the card games' shared ones, the generic ones and Hearts', which hold
// the claim question). A key none of them holds answers itself, with the tables' assertion.
class SpadesTextSandboxTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell.emplace({"3104000", "3100000", "3103000", "3504000"},
                        dravo_test::EnglishTextShell::Missing::Asserted);
    }
    void TearDown() override {
        m_shell.reset();
        AppSandboxTest::TearDown();
    }

private:
    std::optional<dravo_test::EnglishTextShell> m_shell;
};

}  // namespace spades_test
