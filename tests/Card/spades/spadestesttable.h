// Positions for the Spades tests: hands written as card texts, tricks played into the history;
// a shell with the texts the table shows.
#pragma once

#include <optional>
#include <string>

#include "Card/spades/spadesstate.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/StringManager.h"
#include "tests/support/apptestfixture.h"

namespace spades_test {

// Hand slots from a text such as "AS KS 2H"; the rest empty.
void SetHand(SpadesState& state, int seat, const char* text);
CardCode CardOf(const char* text);
// A fresh hand at trick 1 with dealer and leader given, all four bids made.
void StartPlay(SpadesState& state, int dealer, const int bids[SPADES_NUM_PLAYERS]);
// Finished trick `trick` in the history, led by `leader`, cards by seat.
void PutTrick(SpadesState& state, int trick, int leader, const char* south, const char* west,
              const char* north, const char* east);

// The shell while it lives, answering the English texts a game of Spades looks up, as the
// program's string tables do: the game's own, the card games' shared ones, the generic ones and
// Hearts', which hold the claim question.
// A key none of them holds answers itself, with the tables' assertion.
class SpadesTextShell : public kivShell {
public:
    SpadesTextShell();
    const char* GetString(const char* key) override;

private:
    std::string m_text;
    StringManager m_strings;
};

// A sandbox whose games score their hands into the standings' texts, as in the program.
class SpadesTextSandboxTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell.emplace();
    }
    void TearDown() override {
        m_shell.reset();
        AppSandboxTest::TearDown();
    }

private:
    std::optional<SpadesTextShell> m_shell;
};

}  // namespace spades_test
