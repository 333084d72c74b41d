// The face maker's resources: the start-up step that prepares the face folder and the face
// archives, and the piece catalogue read from the face maker's INI resource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/face.h"

class Player;
class ResourceIniFile;

// The catalogue of pieces and the exported copy that nothing reads back.
constexpr int FACE_CATALOGUE_INI = 1022005;
constexpr int FACE_EXPORT_INI = 1000001;
constexpr int FACE_ARCHIVE_BASE = 1020000;
constexpr int OLD_FACE_ARCHIVE_BASE = 1000000;
constexpr const char* FACE_EXPORT_FILE = "facecreator.ini";
// The view number of a face-maker piece: its category's thousand, ten numbers per piece.
constexpr int32_t FacePieceNumber(int category, int index) {
    return FACE_ARCHIVE_BASE + (category + 1) * 1000 + index * 10;
}
// The default faces' folder in the program folder.
constexpr const char* DEFAULT_FACE_FOLDER = "FaceCreator";

// Start-up: the face folder, the default faces copied into it, the face folder and the face
// archives added to the archive search, and a rescan. True when the scan added an archive.
bool LoadFaceMakerResources();
// The face folder from its string key, below the user data folder when relative.
void SetFaceFolderFromString();
// Copies the program's default faces into the face folder; faces already there are kept.
void InstallDefaultFaces();
// Adds "%d.prf" for base + 10 down to base.
void AddFaceArchives(int base);

class ResNumberList {
public:
    void AddNumber(int32_t number) { m_anNumbers.push_back(number); }
    int32_t GetNumber(int index) const;
    int GetCount() const { return static_cast<int>(m_anNumbers.size()); }
    void Clear() { m_anNumbers.clear(); }

private:
    std::vector<int32_t> m_anNumbers;
};

class FMResourceManager {
public:
    FMResourceManager();
    virtual ~FMResourceManager() = default;

    bool HasResources() const;
    int GetPieceCount(int category) const;
    int32_t GetPiece(int category, int index) const;
    int FindPiece(int category, int32_t piece) const;
    // Whether the player (null: the signed-in player) may use the piece (0: the piece at index):
    // with rewards, a piece that a face-maker item carries needs one of those items bought.
    bool IsPieceAvailable(int category, int index, Player* player, int32_t piece) const;
    // Whether the rewards catalogue sells the piece at index.
    bool IsPieceSold(int category, int index) const;
    // A random index among the pieces the signed-in player may use; -1 when there is none.
    int GetRandomPiece(int category) const;
    int32_t GetTorsoForClothing(int32_t clothing) const;
    int FindTorsoIndex(int32_t piece) const;
    void AddClothingPieces(ResNumberList* list, const char* text);
    // The keys of a piece list: a leading number and the character after it skipped, then
    // numbers and ranges "a-b" separated by white space.
    static std::vector<int> ParsePieceList(const char* text);

    bool OpenIni(ResourceIniFile** out, const char* section);
    void LoadCategory(ResNumberList* list, const char* section);

    int32_t m_nIniResource = 0;
    uint8_t m_bIniExported = 0;
    ResNumberList m_aoPieces[FACE_CATEGORY_COUNT];
    std::string m_szIniPath;
};
