/*
 * Keeps one bit for each line a character can say in a situation. Initialize sizes the table, and
 * until then the lookups find nothing. Reading and marking go through Find, so an index out of
 * range reads as unused and a mark for it is dropped.
 */
#include "shell/characterlines.h"

#include <cstddef>

#include "kivlib/platform/kivassert.h"

bool CharacterLines::Initialize(int characters) {
    m_tables.clear();
    if (characters <= 0) return false;
    m_tables.assign(static_cast<size_t>(characters), std::vector<Situation>(kSituations, Situation{}));
    return true;
}

void CharacterLines::ResetAll() {
    for (std::vector<Situation>& table : m_tables)
        for (Situation& situation : table) situation = Situation{};
}

// Leaves 100 numbers to a situation: character 3 in situation 12 starts at 3001200. Within the
// asserted limits the result fits an int.
int CharacterLines::GetLineBase(int character, int situation) {
    KIV_ASSERT(character < 1000);
    KIV_ASSERT(situation < 10000);
    return character * 1000000 + situation * 100;
}

const CharacterLines::Situation* CharacterLines::Find(int character, int situation, int line) const {
    if (character < 0 || character >= GetCharacterCount() || situation < 0 || situation >= kSituations ||
        line < 0 || line >= kMaxLines)
        return nullptr;
    return &m_tables[static_cast<size_t>(character)][static_cast<size_t>(situation)];
}

bool CharacterLines::IsLineUsed(int character, int situation, int line) const {
    const Situation* entry = Find(character, situation, line);
    return entry && (entry->marks[line / 8] & (1u << (line % 8)));
}

void CharacterLines::MarkLineUsed(int character, int situation, int line) {
    if (auto* entry = const_cast<Situation*>(Find(character, situation, line)))
        entry->marks[line / 8] = static_cast<uint8_t>(entry->marks[line / 8] | (1u << (line % 8)));
}

void CharacterLines::ResetSituation(int character, int situation) {
    if (auto* entry = const_cast<Situation*>(Find(character, situation, 0))) *entry = Situation{};
}
