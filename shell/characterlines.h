// Which spoken lines each computer character has already said, so a character does not repeat
// itself: per character, per situation, one mark per line.
#pragma once

#include <cstdint>
#include <vector>

class CharacterLines {
public:
    static constexpr int kSituations = 848;
    // Line indices below this are marked.
    static constexpr int kMaxLines = 99;

    // One table per computer character; false without characters.
    bool Initialize(int characters);
    // Forgets every line said.
    void ResetAll();
    // The first line number of a situation of a character.
    static int GetLineBase(int character, int situation);
    bool IsLineUsed(int character, int situation, int line) const;
    void MarkLineUsed(int character, int situation, int line);
    void ResetSituation(int character, int situation);
    int GetCharacterCount() const { return static_cast<int>(m_tables.size()); }

private:
    // 16 bytes of marks per situation.
    struct Situation {
        uint8_t marks[16];
    };
    const Situation* Find(int character, int situation, int line) const;

    std::vector<std::vector<Situation>> m_tables;
};
