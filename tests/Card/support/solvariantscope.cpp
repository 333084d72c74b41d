// Every test of the card games runs inside a scope of the solitaire variant table: the classes a
// test puts in place, or the collection installs when its room opens, are gone when it ends, so
// each test sees the table the process started with, whatever ran before it.
#include <gtest/gtest.h>

#include <optional>

#include "Card/solitaire/solroom.h"

namespace solvariantscope_tests {

class VariantScopeListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { m_scope.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_scope.reset(); }

private:
    std::optional<SolitaireVariantScope> m_scope;
};

// Appended as the binary starts, before the first test.
const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new VariantScopeListener);
    return true;
}();

}  // namespace solvariantscope_tests
