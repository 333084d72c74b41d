// The characters' recorded lines: the situation table, the character-id names, line numbers,
// line counts ("CLC ") and cue lists ("CDS "), and which lines each character has said this run.
#pragma once

#include <cstdint>

// A computer character (0 to 32), a human player's voice (33 to 42), or one of the markers.
enum CharacterId : int32_t {
    NOBODY = -1,
    BRODY = 0,
    ELOISE = 1,
    ZIBBO = 2,
    HOLLIS = 3,
    JONAH = 4,
    MORTIMER = 5,
    EDNA = 6,
    OSWALD = 7,
    WREN = 8,
    ZENITH = 9,
    TIBBS = 10,
    BARNACLE = 11,
    DUNCAN = 12,
    NAOMI = 13,
    GRETA = 14,
    MILO = 15,
    BEAU = 16,
    PRIYA = 17,
    VINCE = 18,
    CLAIRE = 19,
    FREDDIE = 20,
    SERENA = 21,
    HANK = 22,
    DANA = 23,
    DESMOND = 24,
    FIONA = 25,
    RUPERT = 26,
    LENNY = 27,
    COLETTE = 28,
    TRUFFLE = 29,
    BISCUIT = 30,
    HAZEL = 31,
    GENIE = 32,
    HUMAN_VOICE_MALE_1 = 33,
    HUMAN_VOICE_MALE_2 = 34,
    HUMAN_VOICE_MALE_3 = 35,
    HUMAN_VOICE_MALE_4 = 36,
    HUMAN_VOICE_MALE_5 = 37,
    HUMAN_VOICE_FEMALE_1 = 38,
    HUMAN_VOICE_FEMALE_2 = 39,
    HUMAN_VOICE_FEMALE_3 = 40,
    HUMAN_VOICE_FEMALE_4 = 41,
    HUMAN_VOICE_FEMALE_5 = 42,
    SPACER = 43,
    NUM_TOTAL_CIDS = 44,
};

struct CharacterIdEntry {
    int32_t m_nId;
    char m_szName[64];
};

struct Situation {
    int32_t m_nId;  // -1 for NO_SITUATION, otherwise 0 to 9999
    char m_szName[68];
};

constexpr int NO_SITUATION = -1;
// The comment and reaction situations the characters use themselves.
constexpr int GENERIC_NEGATIVE_SAD = 1026;
constexpr int GENERIC_POSITIVE_HAPPY = 1028;
constexpr int GENERIC_I_GOT_WHAPPED = 1078;
constexpr int GENERIC_RESPOND_TO_USER_MANY_HAPPY = 1179;
constexpr int GENERIC_RESPOND_TO_USER_MANY_SAD = 1180;
constexpr int GENERIC_RESPOND_TO_USER_LOVE_ME = 1181;
constexpr int GENERIC_RESPOND_TO_USER_HATE_ME = 1182;
constexpr int GENERIC_RESPOND_TO_USER_GOOD_FOR_ME = 1183;
constexpr int GENERIC_RESPOND_TO_USER_BAD_FOR_ME = 1184;
constexpr int GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY = 1185;
constexpr int GENERIC_USER_AI_I_HATE_MYSELF_DUMMY = 1186;
constexpr int GENERIC_CHOOSE_VOICE = 6000;

// Most lines one character has for one situation (line indexes 0 to 98).
constexpr int kMaxLinesPerSituation = 99;
// Largest cue list: 512 {cel, ticks} pairs.
constexpr int kMaxCueListBytes = 1024;

class CharacterLines {
public:
    CharacterLines() = default;
    ~CharacterLines();
    CharacterLines(const CharacterLines&) = delete;
    CharacterLines& operator=(const CharacterLines&) = delete;

    // One used-line table per shell character; false without a shell or computer characters.
    bool Initialize();
    bool ResetAll();

    static int GetLineBase(int iCID, int iSituation);
    static int GetLineResource(int iCID, int iSituation, int iLine);
    static bool SplitLineResource(int number, int* character, int* situation, int* line);

    // Lines the character has for the situation: the first int32 of its "CLC " record, 0 when
    // the record is missing or shorter than 4 bytes; never above kMaxLinesPerSituation.
    int GetLineCount(int iCID, int iSituation);
    int GetLineCountAt(int iCID, int index);
    // True when the line's "CDS " cue list exists and is not empty.
    bool LineExists(int lineNumber);

    bool IsLineUsed(int iCID, int iSituation, int iLine);
    bool MarkLineUsed(int iCID, int iSituation, int iLine);
    bool ResetSituation(int iCID, int iSituation);
    // Some line below the count is not used yet and exists.
    bool HasUnusedLine(int iCID, int iSituation);

    static int GetSituationCount();
    static int GetTableSize();
    static Situation* FindSituation(int id);
    static Situation* FindSituationByName(const char* name);
    static Situation* GetSituationAt(int index);
    static int GetSituationIndex(int id);
    static Situation* GetNoSituation();
    static const char* GetSituationName(int id);

    static int GetNumCharacterIds();
    static int FindCharacterId(const char* name);
    static const char* GetCharacterIdName(int id);

    // Developer tool: copies recorded line files named "<character>+<word>+<situation words>+
    // <line>.CDS" (with their .WAV or .WAZ) to numbered files "<prefix><number>.cds" and so on,
    // and writes each situation's "<prefix><base>.clc". False when it had to stop.
    bool RenumberLineFiles(const char* sourceFolder, const char* destinationPrefix, bool asWaz, bool convert);

private:
    // The table of a character and situation; null when the character has no slot or no table
    // exists (with an assertion where the caller needs one).
    uint8_t* SituationBits(int iCID, int iSituation);

    uint8_t** m_ppTables = nullptr;
    int32_t m_nCount = 0;
};
