// Face-maker faces: the 76-byte face record and its ".fac" file with the ".voc" voice beside
// it, the list of saved faces, and the face drawn as 27 layered pictures that move for speech.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kivlib/kivview.h"

class Character;
class kivEvent;
class kivPlane;

enum FaceCategory {
    TORSO = 0,
    CLOTHING,
    HEAD,
    LEYE,
    REYE,
    HAIR,
    NOSE,
    MOUTH,
    LBROW,
    RBROW,
    FACIALHAIR,
    GLASSES,
};

constexpr int FACE_CATEGORY_COUNT = 12;
constexpr int FACE_FEATURE_COUNT = 27;
// Pieces from here up are drawn for talking faces.
constexpr int32_t TALKING_PIECE_BASE = 1020000;
// A piece's pictures and mouth shapes are numbered upward from it; the largest piece number
// leaves room for them.
constexpr int32_t LAST_FACE_PIECE = INT32_MAX - 16;
constexpr int32_t DEFAULT_FACE_VOICE = 33;
// The human voices a face may speak with.
constexpr int32_t FIRST_FACE_VOICE = 33;
constexpr int32_t LAST_FACE_VOICE = 42;
constexpr size_t FACE_FILE_SIZE = 76;
constexpr size_t FACE_FILE_NAME_SIZE = 28;
constexpr int FACE_SKIN_TONES = 4;
// The face box the offsets keep the pictures in.
constexpr int FACE_BOX_WIDTH = 100;
constexpr int FACE_BOX_HEIGHT = 84;

// Pictures of a category, the first one's number among the 27, and each picture's priority
// above the face's base priority.
int GetFaceCategoryPictures(int category);
int GetFaceCategoryFirstPicture(int category);
int GetFaceFeaturePriorityOffset(int picture);
// The section name of a category in the piece catalogue; null outside 0..11.
const char* GetFaceCategoryName(int category);

struct FaceRecord {
    int32_t m_anPiece[FACE_CATEGORY_COUNT];
    int8_t m_nSkinTone;
    int8_t m_anOffsetX[FACE_CATEGORY_COUNT];
    int8_t m_anOffsetY[FACE_CATEGORY_COUNT];
    uint8_t m_abReserved[3];
};

// The one field list of the face file: the same code reads and writes it.
template <class Transfer, class Record>
void TransferFaceRecord(Transfer& t, Record& face) {
    for (auto& piece : face.m_anPiece) t.Field(piece);
    t.Field(face.m_nSkinTone);
    for (auto& offset : face.m_anOffsetX) t.Field(offset);
    for (auto& offset : face.m_anOffsetY) t.Field(offset);
    t.Bytes(face.m_abReserved, sizeof face.m_abReserved);
}

enum class FaceFileStatus {
    Ok,
    Missing,     // does not open
    WrongSize,   // not exactly 76 bytes
    BadPiece,    // a piece number outside 0..LAST_FACE_PIECE
    BadSkinTone  // outside 0..3
};

std::vector<uint8_t> EncodeFaceRecord(const FaceRecord& face);
// The record of exactly 76 bytes, checked field by field; out is untouched unless Ok.
FaceFileStatus DecodeFaceRecord(const uint8_t* data, size_t size, FaceRecord& out);
const char* DescribeFaceFileStatus(FaceFileStatus status);

// The face folder: one process-wide host path. Face file names are plain names inside it.
void SetFaceFolder(const std::string& folder);
const std::string& GetFaceFolder();
// A plain file name: no folder part, no "..", shorter than 28 characters.
bool IsPlainFaceFileName(const char* name);
// A profile names its face as seven digits and ".fac", nothing else.
bool IsProfileFaceFileName(const char* name);
// The face folder's path of a plain name; empty for any other name.
std::string MakeFacePath(const char* name);

// Reads a face file; a refused file is reported in the diagnostic log.
FaceFileStatus ReadFaceFile(const char* name, FaceRecord& out);
// Writes the face file whole or not at all.
bool WriteFaceFile(const char* name, const FaceRecord& face);
// The first free "%07d.fac" name from 0 to 999; empty when all are taken.
std::string FindFreeFaceFileName();

int GetFaceVoice(const char* name);
void SetFaceVoice(const char* name, int voice);
bool FaceFileExists(const char* name);
// 0 (no piece) to LAST_FACE_PIECE.
bool IsFacePieceNumber(int32_t piece);
bool AreAllPiecesTalking(const int32_t pieces[FACE_CATEGORY_COUNT]);

struct FaceListItem {
    char m_szFile[FACE_FILE_NAME_SIZE] = {};
    FaceRecord m_oFace = {};
};

class FaceSettings {
public:
    FaceSettings();

    bool LoadFaces(bool onlyAvailable);
    bool AddFace(const char* name, bool onlyAvailable);
    void Clear() { m_oFaces.clear(); }
    int GetCount() const { return static_cast<int>(m_oFaces.size()); }
    const char* GetFileName(int index) const;
    int FindFace(const char* name) const;
    bool HasFace(const char* name) const { return FindFace(name) >= 0; }
    bool GetFace(int index, FaceRecord& out) const;
    bool GetFaceByName(const char* name, FaceRecord& out) const;
    bool DeleteFace(const char* name) { return DeleteFaceAt(FindFace(name)); }
    bool DeleteFaceAt(int index);

    std::vector<FaceListItem> m_oFaces;
    uint8_t m_bSkippedFaces = 0;
};

// One of the 27 pictures of a face.
class FacialFeature : public kivProp {
public:
    explicit FacialFeature(Character* character);

    void HandleEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override;

    Character* m_poCharacter;
};

class FaceCreatorFace {
public:
    FaceCreatorFace();
    virtual ~FaceCreatorFace();
    FaceCreatorFace(const FaceCreatorFace&) = delete;
    FaceCreatorFace& operator=(const FaceCreatorFace&) = delete;

    virtual void Reset();

    void Init(kivPlane* plane, Character* owner);
    bool Load(const char* name);
    void SetPosition(int x, int y);
    void SetPriority(int priority);
    void Refresh();

    void SetPiece(int category, int32_t piece);
    void SetSkinTone(int tone);
    void MoveCategory(int category, bool horizontal, int delta);
    bool ResetOffsets(int category);
    void ClearPiece(int category);
    void SetFace(const FaceRecord& face) { m_oFace = face; }
    const FaceRecord& GetFace() const { return m_oFace; }

    int32_t GetPiece(int category) const;
    int GetSkinTone() const { return m_oFace.m_nSkinTone; }
    int GetOffsetX(int category) const;
    int GetOffsetY(int category) const;
    int GetFeatureCount(int category) const { return GetFaceCategoryPictures(category); }
    int GetFirstFeature(int category) const { return GetFaceCategoryFirstPicture(category); }
    FacialFeature* GetCategoryPicture(int category) const;
    FacialFeature* GetFeature(int picture) const;
    int GetMinOffsetX(int category) const;
    int GetMaxOffsetX(int category) const;
    int GetMinOffsetY(int category) const;
    int GetMaxOffsetY(int category) const;

    bool CanTalk() const { return AreAllPiecesTalking(m_oFace.m_anPiece); }
    bool IsHit(kivEvent& event) const;
    void Hide();
    void HideCategory(int category);
    void SetPlane(kivPlane* plane);
    bool AreAllFeaturesHidden() const;
    bool IsAnyFeatureVisible() const { return !AreAllFeaturesHidden(); }

    // Mouth shapes 1 to 14 move the mouth and jaw, 15 to 20 close the eyes; brow shape 0 to 2.
    void SetExpression(int mouthShape, int browShape);

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nPriority = 10;
    FaceRecord m_oFace = {};
    FacialFeature* m_apFeatures[FACE_FEATURE_COUNT] = {};

private:
    void ApplyCategory(int category);
    void ClampOffsets(int category);
};
