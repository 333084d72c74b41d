/*
 * Reads, writes and lists face files, and shows a face as a stack of pictures. A FaceRecord holds
 * a piece number and an x and y offset for each category plus one skin tone; kCategories maps each
 * category to its run of pictures in one flat array. The file functions work in a single folder,
 * which SetFaceFolder has to name before FaceSettings loads its list. FaceCreatorFace turns a
 * record into FacialFeature pictures, and Refresh brings their views, limits, positions and
 * expression into line with it. The pictures pass mouse events to the current room.
 */
#include "shell/face.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/facecreatordialog.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

// The table is indexed by category number, so its rows must keep that order. Each first must equal
// the sum of the picture counts before it: HAIR starts at 2 + 1 + 2 + 3 + 3 = 11 and has 2
// pictures, so NOSE starts at 13. There is one priority offset per picture, and unused places are
// 0.
struct CategoryLayout {
    const char* name;
    int pictures;
    int first;
    int priority[3];
};

// clang-format off
const CategoryLayout kCategories[FACE_CATEGORY_COUNT] = {
    {"TORSO",      2, 0,  {7, 1}},
    {"CLOTHING",   1, 2,  {9}},
    {"HEAD",       2, 3,  {11, 3}},
    {"LEYE",       3, 5,  {41, 39, 37}},
    {"REYE",       3, 8,  {41, 39, 37}},
    {"HAIR",       2, 11, {45, 5}},
    {"NOSE",       3, 13, {17, 15, 13}},
    {"MOUTH",      3, 16, {35, 33, 31}},
    {"LBROW",      3, 19, {29, 27, 25}},
    {"RBROW",      3, 22, {23, 21, 19}},
    {"FACIALHAIR", 1, 25, {43}},
    {"GLASSES",    1, 26, {47}},
};
// Jaw offset of the head picture for mouth shapes 0 to 14.
const int kJawOffset[15] = {0, 1, 0, 1, 1, 2, 3, 1, 2, 1, 1, 1, 1, 2, 2};
// clang-format on

bool IsCategory(int category) {
    return category >= 0 && category < FACE_CATEGORY_COUNT;
}

// The string is built at first use, so the folder can be set or read during static initialisation
// too.
std::string& FaceFolder() {
    static std::string folder;
    return folder;
}

// Case is ignored, so ".FAC" counts as well. The casts are needed because tolower is undefined for
// negative char values other than EOF.
bool EndsWithFac(std::string_view name) {
    if (name.size() < 4) return false;
    std::string_view tail = name.substr(name.size() - 4);
    return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'f' &&
           std::tolower(static_cast<unsigned char>(tail[2])) == 'a' &&
           std::tolower(static_cast<unsigned char>(tail[3])) == 'c';
}

// The ".voc" path beside a face file; empty when the name is no plain ".fac" name.
std::string MakeVoicePath(const char* name) {
    // "0000012.fac" becomes "0000012.voc" in the face folder. Callers take the empty result as
    // having no voice file to read or write.
    if (!IsPlainFaceFileName(name) || !EndsWithFac(name)) return {};
    std::string voice(name);
    voice.replace(voice.size() - 4, 4, ".voc");
    return GetFaceFolder() + "/" + voice;
}

bool WriteVoice(const std::string& path, int32_t voice) {
    uint8_t bytes[4];
    StoreLE(bytes, voice);
    return WriteFileAtomically(path.c_str(), bytes, sizeof bytes);
}

}  // namespace

int GetFaceCategoryPictures(int category) {
    return IsCategory(category) ? kCategories[category].pictures : 0;
}

int GetFaceCategoryFirstPicture(int category) {
    return IsCategory(category) ? kCategories[category].first : 0;
}

// Finds the run that holds the picture and takes the offset at its place there: picture 12 is the
// second of HAIR, 12 - 11 = 1, so the answer is 5. A picture outside the runs gives 0.
int GetFaceFeaturePriorityOffset(int picture) {
    for (const CategoryLayout& layout : kCategories)
        if (picture >= layout.first && picture < layout.first + layout.pictures)
            return layout.priority[picture - layout.first];
    return 0;
}

const char* GetFaceCategoryName(int category) {
    return IsCategory(category) ? kCategories[category].name : nullptr;
}

// Shares TransferFaceRecord with DecodeFaceRecord, so a change to the fields there affects both
// directions, and FACE_FILE_SIZE has to change with it.
std::vector<uint8_t> EncodeFaceRecord(const FaceRecord& face) {
    std::vector<uint8_t> bytes;
    GrowingByteWriter writer(bytes);
    TransferFaceRecord(writer, face);
    return bytes;
}

// Works on a local record and copies it to out only after the last check, so a refused file leaves
// the caller's face as it was.
FaceFileStatus DecodeFaceRecord(const uint8_t* data, size_t size, FaceRecord& out) {
    if (!data || size != FACE_FILE_SIZE) return FaceFileStatus::WrongSize;
    FaceRecord face = {};
    ByteReader reader(data, size);
    TransferFaceRecord(reader, face);
    if (!reader.Ok() || reader.Remaining() != 0) return FaceFileStatus::WrongSize;
    for (int32_t piece : face.m_anPiece)
        if (!IsFacePieceNumber(piece)) return FaceFileStatus::BadPiece;
    if (face.m_nSkinTone < 0 || face.m_nSkinTone >= FACE_SKIN_TONES) return FaceFileStatus::BadSkinTone;
    out = face;
    return FaceFileStatus::Ok;
}

const char* DescribeFaceFileStatus(FaceFileStatus status) {
    switch (status) {
        case FaceFileStatus::Ok:
            return "ok";
        case FaceFileStatus::Missing:
            return "it does not open";
        case FaceFileStatus::WrongSize:
            return "it is not 76 bytes long";
        case FaceFileStatus::BadPiece:
            return "a piece number is out of range";
        case FaceFileStatus::BadSkinTone:
            return "the skin tone is not 0 to 3";
    }
    return "";
}

// Trailing separators go because the path builders add their own: "faces//" becomes "faces". At
// least one character stays, so "/" does not turn into the empty string that stands for no folder.
void SetFaceFolder(const std::string& folder) {
    FaceFolder() = folder;
    while (FaceFolder().size() > 1 && (FaceFolder().back() == '/' || FaceFolder().back() == '\\'))
        FaceFolder().pop_back();
}

const std::string& GetFaceFolder() {
    return FaceFolder();
}

// Accepts a bare name only, without separators, colon or dot entries, so that the joined path
// stays inside the face folder. The length limit leaves room for the terminator in a buffer of
// FACE_FILE_NAME_SIZE.
bool IsPlainFaceFileName(const char* name) {
    if (!name || !name[0]) return false;
    const size_t length = std::strlen(name);
    if (length >= FACE_FILE_NAME_SIZE) return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':')) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// Seven digits and ".fac" make 11 characters, the form that FindFreeFaceFileName produces. Unlike
// EndsWithFac, this test is case-sensitive.
bool IsProfileFaceFileName(const char* name) {
    if (!name || std::strlen(name) != 11) return false;
    for (int i = 0; i < 7; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return std::strcmp(name + 7, ".fac") == 0;
}

std::string MakeFacePath(const char* name) {
    if (!IsPlainFaceFileName(name) || GetFaceFolder().empty()) return {};
    return GetFaceFolder() + "/" + name;
}

// Missing covers more than an absent file: a refused name, an unset folder and a failed read all
// end there. The output changes only when the result is Ok.
FaceFileStatus ReadFaceFile(const char* name, FaceRecord& out) {
    const std::string path = MakeFacePath(name);
    std::vector<uint8_t> bytes;
    FaceFileStatus status = FaceFileStatus::Missing;
    if (!path.empty() && ReadWholeFile(path, bytes, FACE_FILE_SIZE))
        status = DecodeFaceRecord(bytes.data(), bytes.size(), out);
    if (status != FaceFileStatus::Ok)
        DebugLog("Face file %s refused: %s.\n", name ? name : "(none)", DescribeFaceFileStatus(status));
    return status;
}

bool WriteFaceFile(const char* name, const FaceRecord& face) {
    const std::string path = MakeFacePath(name);
    if (path.empty()) return false;
    const std::vector<uint8_t> bytes = EncodeFaceRecord(face);
    return WriteFileAtomically(path.c_str(), bytes.data(), bytes.size());
}

// Tries 0000000.fac to 0000999.fac and returns the first that does not open, or an empty string
// when all 1000 do. The name is not reserved: a second call before the file is written gives the
// same one.
std::string FindFreeFaceFileName() {
    char name[FACE_FILE_NAME_SIZE];
    for (int n = 0; n < 1000; ++n) {
        std::snprintf(name, sizeof name, "%07d.fac", n);
        if (!FaceFileExists(name)) return name;
    }
    return {};
}

int GetFaceVoice(const char* name) {
    if (!name || !name[0]) return DEFAULT_FACE_VOICE;
    const std::string path = MakeVoicePath(name);
    if (path.empty()) return DEFAULT_FACE_VOICE;
    // Reading never creates a voice file: a missing or damaged one gives the default voice.
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, 4) || bytes.size() != 4) return DEFAULT_FACE_VOICE;
    const int32_t voice = LoadLE<int32_t>(bytes.data());
    return voice >= FIRST_FACE_VOICE && voice <= LAST_FACE_VOICE ? voice : DEFAULT_FACE_VOICE;
}

// The voice is stored as given; GetFaceVoice replaces a number out of range with the default when
// it reads. A failed write is reported only through the assert.
void SetFaceVoice(const char* name, int voice) {
    if (!name || !name[0]) return;
    const std::string path = MakeVoicePath(name);
    if (!KIV_ASSERT(!path.empty())) return;
    KIV_ASSERT(WriteVoice(path, voice));
}

bool FaceFileExists(const char* name) {
    const std::string path = MakeFacePath(name);
    if (path.empty()) return false;
    FILE* file = OpenStream(path.c_str(), "rb");
    if (!file) return false;
    CloseStream(file);
    return true;
}

bool IsFacePieceNumber(int32_t piece) {
    return piece >= 0 && piece <= LAST_FACE_PIECE;
}

// A category without a piece, 0, passes. One other piece below TALKING_PIECE_BASE is enough to
// fail the whole face.
bool AreAllPiecesTalking(const int32_t pieces[FACE_CATEGORY_COUNT]) {
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
        if (pieces[c] != 0 && pieces[c] < TALKING_PIECE_BASE) return false;
    return true;
}

// FaceSettings

FaceSettings::FaceSettings() {
    // The folder has to be set by now, or the list stays empty until LoadFaces is called again.
    LoadFaces(false);
}

// Returns whether the folder holds a ".fac" name at all, not whether a face was listed: a single
// file of the wrong size gives true and an empty list. m_bSkippedFaces tells only of faces left
// out because AddFace returned false.
bool FaceSettings::LoadFaces(bool onlyAvailable) {
    m_bSkippedFaces = 0;
    Clear();
    std::error_code error;
    bool any = false;
    std::vector<std::string> names;
    // Names are gathered first and the files read after the walk. With no folder set, "." merely
    // gives the iterator a path, and the loop condition stops before the first entry. The
    // error_code forms let an unreadable folder end the walk without an exception.
    for (fs::directory_iterator it(GetFaceFolder().empty() ? "." : GetFaceFolder(), error), end;
         !GetFaceFolder().empty() && !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!EndsWithFac(name)) continue;
        any = true;
        std::error_code sizeError;
        if (it->is_regular_file(sizeError) && it->file_size(sizeError) == FACE_FILE_SIZE && !sizeError)
            names.push_back(name);
    }
    if (!any) return false;
    for (const std::string& name : names)
        if (!AddFace(name.c_str(), onlyAvailable)) m_bSkippedFaces = 1;
    return true;
}

// False has one meaning, a face with non-talking pieces. Bad names, damaged files and unavailable
// parts return true although nothing is added.
bool FaceSettings::AddFace(const char* name, bool onlyAvailable) {
    if (!IsPlainFaceFileName(name)) return true;
    FaceListItem item;
    const FaceFileStatus status = ReadFaceFile(name, item.m_oFace);
    // A damaged face is not listed; one that does not open lists as an empty face.
    if (status != FaceFileStatus::Ok && status != FaceFileStatus::Missing) return true;
    if (!AreAllPiecesTalking(item.m_oFace.m_anPiece)) return false;
    std::snprintf(item.m_szFile, sizeof item.m_szFile, "%s", name);
    // A name already listed is updated in place before the availability test, so it stays listed
    // even if its parts are not available.
    const int existing = FindFace(name);
    if (existing >= 0) {
        m_oFaces[size_t(existing)].m_oFace = item.m_oFace;
        return true;
    }
    if (onlyAvailable) {
        Shell* shell = GetShell();
        if (shell && !shell->AreFacePartsAvailable(item.m_oFace.m_anPiece)) return true;
    }
    // Inserting before the first name that sorts higher, ignoring case, keeps the list in order:
    // "b.fac" goes between "A.fac" and "C.fac".
    auto after = std::find_if(m_oFaces.begin(), m_oFaces.end(), [&](const FaceListItem& listed) {
        return strcasecmp(listed.m_szFile, item.m_szFile) > 0;
    });
    m_oFaces.insert(after, item);
    return true;
}

// The pointer leads into the list entry, so use it before the list is next loaded, added to or
// deleted from.
const char* FaceSettings::GetFileName(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_oFaces[size_t(index)].m_szFile;
}

int FaceSettings::FindFace(const char* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < m_oFaces.size(); ++i)
        if (std::strcmp(m_oFaces[i].m_szFile, name) == 0) return static_cast<int>(i);
    return -1;
}

bool FaceSettings::GetFace(int index, FaceRecord& out) const {
    if (index < 0 || index >= GetCount()) return false;
    out = m_oFaces[size_t(index)].m_oFace;
    return true;
}

// Needs both a list entry and a file that still opens, but hands out the face as it was loaded and
// does not read the file again.
bool FaceSettings::GetFaceByName(const char* name, FaceRecord& out) const {
    const int index = FindFace(name);
    if (index < 0 || !FaceFileExists(name)) return false;
    return GetFace(index, out);
}

// The name is copied first because the erase destroys the entry that holds it. Failed file
// removals are not reported; true says only that the index was valid and the entry is gone.
bool FaceSettings::DeleteFaceAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    const std::string name = m_oFaces[size_t(index)].m_szFile;
    m_oFaces.erase(m_oFaces.begin() + index);
    std::error_code error;
    const std::string face = MakeFacePath(name.c_str());
    const std::string voice = MakeVoicePath(name.c_str());
    if (!face.empty()) fs::remove(face, error);
    if (!voice.empty()) fs::remove(voice, error);
    return true;
}

// FacialFeature

FacialFeature::FacialFeature(Character* character) : m_poCharacter(character) {
    SetPixelHitTest(true);
}

void FacialFeature::HandleEvent(kivEvent& event) {
    // A press on a speaking face ends the speech.
    if (m_poCharacter && event.m_nType == EVENT_MOUSE_DOWN && IsVisible() && m_poCharacter->IsTalking())
        m_poCharacter->Show(true, 0);
    kivProp::HandleEvent(event);
}

// A face picture is part of its figure: a press on it is the figure's.
void FacialFeature::OnLeftDown(kivEvent& event) {
    Press(event);
    // The event is claimed even when there is no room or character to tell.
    event.m_bClaimed = true;
    Room* room = CurrentRoom();
    if (room && m_poCharacter) room->OnCharacterMouseDown(&event, m_poCharacter);
}

void FacialFeature::OnRightDown(kivEvent& event) {
    Press(event);
    event.m_bClaimed = true;
    Room* room = CurrentRoom();
    if (room && m_poCharacter) room->OnCharacterRightMouseDown(&event, m_poCharacter);
}

void FacialFeature::OnLeftUp(kivEvent& event) {
    event.m_bClaimed = true;
    // Releasing either button clears both flags, so after a press of both the first release ends
    // the two.
    m_bLeftPressed = m_bRightPressed = false;
    Room* room = CurrentRoom();
    // The face maker's own preview is no seat to click.
    if (room && m_poCharacter && !dynamic_cast<FaceCreatorDialog*>(GetPlane()))
        room->OnCharacterClicked(&event, m_poCharacter);
}

void FacialFeature::OnRightUp(kivEvent& event) {
    event.m_bClaimed = true;
    m_bLeftPressed = m_bRightPressed = false;
    Room* room = CurrentRoom();
    if (room && m_poCharacter) room->OnCharacterRightClicked(&event, m_poCharacter);
}

// FaceCreatorFace

FaceCreatorFace::FaceCreatorFace() = default;

// The pictures belong to this object and not to the character passed to Init.
FaceCreatorFace::~FaceCreatorFace() {
    DeleteEach(m_apFeatures);
}

// Changes the record only, and the pictures follow at the next Refresh; the same goes for Load and
// SetPosition. The starting skin tone is 1, not 0.
void FaceCreatorFace::Reset() {
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        m_oFace.m_anPiece[c] = 0;
        m_oFace.m_anOffsetX[c] = 0;
        m_oFace.m_anOffsetY[c] = 0;
    }
    m_oFace.m_nSkinTone = 1;
}

// Fills empty slots only, so it can be called again. The priority is applied last because
// SetPriority passes over slots without a picture.
void FaceCreatorFace::Init(kivPlane* plane, Character* owner) {
    for (FacialFeature*& feature : m_apFeatures) {
        if (feature) continue;
        feature = new FacialFeature(owner);
        if (plane) feature->SetPlane(plane);
        feature->Init();
    }
    SetPriority(m_nPriority);
}

bool FaceCreatorFace::Load(const char* name) {
    FaceRecord face;
    if (ReadFaceFile(name, face) != FaceFileStatus::Ok) return false;
    m_oFace = face;
    return true;
}

void FaceCreatorFace::SetPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
}

// Adds the face's base, the table's offset and the shell's extra. With a base of 100, picture 5,
// the first of LEYE, gets 100 + 41 plus the extra. The base is kept so that Init can apply it to
// new pictures.
void FaceCreatorFace::SetPriority(int priority) {
    m_nPriority = priority;
    Shell* shell = GetShell();
    for (int i = 0; i < FACE_FEATURE_COUNT; ++i) {
        if (!m_apFeatures[i]) continue;
        const int extra = shell ? shell->GetFacialFeaturePriority(i) : 0;
        m_apFeatures[i]->SetPriority(priority + GetFaceFeaturePriorityOffset(i) + extra);
    }
}

// SetExpression comes last because it sets the head's view and the cels over what ApplyCategory
// chose. Any refresh therefore puts the face back to expression 0.
void FaceCreatorFace::Refresh() {
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) ApplyCategory(c);
    SetExpression(0, 0);
}

// The order matters: views and cels are set first because ClampOffsets measures them, and the
// positions come last so that they use the clamped offsets.
void FaceCreatorFace::ApplyCategory(int c) {
    const CategoryLayout& layout = kCategories[c];
    const int32_t piece = m_oFace.m_anPiece[c];
    Shell* shell = GetShell();
    for (int i = 0; i < layout.pictures; ++i) {
        FacialFeature* feature = m_apFeatures[layout.first + i];
        if (!feature) continue;
        if (piece == 0) {
            feature->Hide();
            feature->SetView(0);
            feature->SetCycle(nullptr);
            continue;
        }
        // The second torso or head picture stays on the piece's own view and uses cel 4, just past
        // the skin tone cels 0 to 3; the second hair picture uses cel 1. Other pictures get a view
        // each: without a shell, a mouth piece p uses p, p + 1 and p + 2.
        if (i == 1 && (c == TORSO || c == HEAD)) {
            feature->SetView(piece);
            feature->SetCel(4);
        } else if (i == 1 && c == HAIR) {
            feature->SetView(piece);
            feature->SetCel(1);
        } else {
            feature->SetView(shell ? shell->GetFacialFeatureView(piece, i, layout.pictures) : piece + i);
            if (i == 0 && (c == TORSO || c == HEAD)) feature->SetCel(m_oFace.m_nSkinTone);
        }
        // A cycle is made only when the picture has none, so repeated refreshes do not start it
        // over.
        if (c == GLASSES) {
            // Glasses of several cels keep cycling through them.
            if (feature->GetLastCel() == 0) {
                feature->SetCycleSpeed(4);
                feature->SetCycle(nullptr);
            } else if (!feature->GetCycle()) {
                feature->SetCycleSpeed(10);
                feature->SetCycle(new kivCycleForward());
            }
        }
    }
    ClampOffsets(c);
    if (piece <= 0) return;
    for (int i = 0; i < layout.pictures; ++i) {
        FacialFeature* feature = m_apFeatures[layout.first + i];
        if (!feature) continue;
        feature->SetPosition(m_nX + m_oFace.m_anOffsetX[c], m_nY + m_oFace.m_anOffsetY[c]);
        feature->Show();
    }
}

// Torso and clothing are left out and keep their offsets. The upper limit is applied after the
// lower one and so wins if the two cross; the final clamp keeps the value within int8_t.
void FaceCreatorFace::ClampOffsets(int c) {
    if (c == TORSO || c == CLOTHING || m_oFace.m_anPiece[c] == 0) return;
    int y = m_oFace.m_anOffsetY[c];
    int x = m_oFace.m_anOffsetX[c];
    y = std::max(y, GetMinOffsetY(c));
    y = std::min(y, GetMaxOffsetY(c));
    x = std::max(x, GetMinOffsetX(c));
    x = std::min(x, GetMaxOffsetX(c));
    m_oFace.m_anOffsetY[c] = static_cast<int8_t>(std::clamp(y, -128, 127));
    m_oFace.m_anOffsetX[c] = static_cast<int8_t>(std::clamp(x, -128, 127));
}

// Piece 0 is a valid number and empties the category, which is how ClearPiece works.
void FaceCreatorFace::SetPiece(int category, int32_t piece) {
    if (!KIV_ASSERT(IsCategory(category)) || !KIV_ASSERT(IsFacePieceNumber(piece))) return;
    m_oFace.m_anPiece[category] = piece;
    Refresh();
}

void FaceCreatorFace::SetSkinTone(int tone) {
    m_oFace.m_nSkinTone = static_cast<int8_t>(std::clamp(tone, 0, FACE_SKIN_TONES - 1));
    Refresh();
}

void FaceCreatorFace::MoveCategory(int category, bool horizontal, int delta) {
    if (!KIV_ASSERT(IsCategory(category))) return;
    // At the edge 127 + 1 becomes -128, and for a clamped category the refresh then raises it to
    // the lower limit.
    int8_t& offset = horizontal ? m_oFace.m_anOffsetX[category] : m_oFace.m_anOffsetY[category];
    // An 8-bit offset: it wraps, and the refresh clamps it back into the face box.
    offset = static_cast<int8_t>(static_cast<uint8_t>(offset + delta));
    Refresh();
}

bool FaceCreatorFace::ResetOffsets(int category) {
    if (!KIV_ASSERT(IsCategory(category))) return false;
    m_oFace.m_anOffsetX[category] = 0;
    m_oFace.m_anOffsetY[category] = 0;
    Refresh();
    return true;
}

void FaceCreatorFace::ClearPiece(int category) {
    SetPiece(category, 0);
}

int32_t FaceCreatorFace::GetPiece(int category) const {
    return IsCategory(category) ? m_oFace.m_anPiece[category] : 0;
}

int FaceCreatorFace::GetOffsetX(int category) const {
    return IsCategory(category) ? m_oFace.m_anOffsetX[category] : 0;
}

int FaceCreatorFace::GetOffsetY(int category) const {
    return IsCategory(category) ? m_oFace.m_anOffsetY[category] : 0;
}

FacialFeature* FaceCreatorFace::GetCategoryPicture(int category) const {
    return IsCategory(category) ? m_apFeatures[kCategories[category].first] : nullptr;
}

FacialFeature* FaceCreatorFace::GetFeature(int picture) const {
    return picture >= 0 && picture < FACE_FEATURE_COUNT ? m_apFeatures[picture] : nullptr;
}

// The limit brings the smallest cel offset to 0: offsets 40 and 44 give -40. Missing pictures are
// passed over, and with none at all the limit is 0.
int FaceCreatorFace::GetMinOffsetY(int category) const {
    if (!IsCategory(category)) return 0;
    int smallest = 0;
    bool any = false;
    for (int i = 0; i < kCategories[category].pictures; ++i) {
        FacialFeature* f = m_apFeatures[kCategories[category].first + i];
        if (!f) continue;
        smallest = any ? std::min(smallest, f->GetCelOffsetY()) : f->GetCelOffsetY();
        any = true;
    }
    return -smallest;
}

// Offset and height may come from different pictures, so the limit can be tighter than the real
// lower edge: offsets 40 and 50 with heights 30 and 10 take off 50 + 30 = 80, though the lowest
// edge is at 70. The result is never below 0.
int FaceCreatorFace::GetMaxOffsetY(int category) const {
    if (!IsCategory(category)) return 0;
    int largestOffset = 0, largestHeight = 0;
    for (int i = 0; i < kCategories[category].pictures; ++i) {
        FacialFeature* f = m_apFeatures[kCategories[category].first + i];
        if (!f) continue;
        largestOffset = std::max(largestOffset, f->GetCelOffsetY());
        largestHeight = std::max(largestHeight, f->GetHeight());
    }
    return std::max(0, FACE_BOX_HEIGHT - largestOffset - largestHeight);
}

// Goes by the largest cel offset, where the vertical limit goes by the smallest: offsets 20 and 35
// give -35.
int FaceCreatorFace::GetMinOffsetX(int category) const {
    if (!IsCategory(category)) return 0;
    int largest = 0;
    for (int i = 0; i < kCategories[category].pictures; ++i) {
        FacialFeature* f = m_apFeatures[kCategories[category].first + i];
        if (f) largest = std::max(largest, f->GetCelOffsetX());
    }
    return -largest;
}

// Smallest offset and largest width are taken separately: offsets 20 and 35 with widths 50 and 40
// take 20 + 50 = 70 off the box width, and the result is never below 0.
int FaceCreatorFace::GetMaxOffsetX(int category) const {
    if (!IsCategory(category)) return 0;
    int smallestOffset = 0, largestWidth = 0;
    bool any = false;
    for (int i = 0; i < kCategories[category].pictures; ++i) {
        FacialFeature* f = m_apFeatures[kCategories[category].first + i];
        if (!f) continue;
        smallestOffset = any ? std::min(smallestOffset, f->GetCelOffsetX()) : f->GetCelOffsetX();
        largestWidth = std::max(largestWidth, f->GetWidth());
        any = true;
    }
    return std::max(0, FACE_BOX_WIDTH - smallestOffset - largestWidth);
}

bool FaceCreatorFace::IsHit(kivEvent& event) const {
    for (FacialFeature* feature : m_apFeatures)
        if (feature && feature->IsHit(event)) return true;
    return false;
}

void FaceCreatorFace::Hide() {
    for (FacialFeature* feature : m_apFeatures)
        if (feature) feature->Hide();
}

void FaceCreatorFace::HideCategory(int category) {
    if (!IsCategory(category)) return;
    for (int i = 0; i < kCategories[category].pictures; ++i)
        if (FacialFeature* f = m_apFeatures[kCategories[category].first + i]) f->Hide();
}

void FaceCreatorFace::SetPlane(kivPlane* plane) {
    for (FacialFeature* feature : m_apFeatures)
        if (feature) feature->SetPlane(plane);
}

// Missing pictures count as hidden, so the answer is true before Init.
bool FaceCreatorFace::AreAllFeaturesHidden() const {
    for (FacialFeature* feature : m_apFeatures)
        if (feature && !feature->IsHidden()) return false;
    return true;
}

// One code drives mouth and eyes: 0 to 14 are mouth shapes with the eyes at cel 0, and 15 to 20
// are eye shapes with the mouth at cel 0. Code 17 gives eye cel 3, mouth cel 0 and no jaw offset.
// Other codes act like 0.
void FaceCreatorFace::SetExpression(int mouthShape, int browShape) {
    const int32_t head = m_oFace.m_anPiece[HEAD];
    if (head != 0) {
        // The jaw offset picks a later view of the head: shape 6 has offset 3 and shows head + 3.
        // The three views after a head piece's own number therefore have to belong to it.
        const int jaw = mouthShape >= 0 && mouthShape <= 14 ? kJawOffset[mouthShape] : 0;
        if (FacialFeature* f = m_apFeatures[kCategories[HEAD].first]) {
            f->SetView(head + jaw);
            f->SetCel(m_oFace.m_nSkinTone);
        }
        if (FacialFeature* f = m_apFeatures[kCategories[HEAD].first + 1]) {
            f->SetView(head);
            f->SetCel(4);
        }
    }
    int eyeCel = 0;
    if (mouthShape == 15) eyeCel = 1;
    if (mouthShape == 16) eyeCel = 2;
    if (mouthShape == 17 || mouthShape == 18) eyeCel = 3;
    if (mouthShape == 19 || mouthShape == 20) eyeCel = 4;
    // KIV_ASSERT yields its condition, so a brow shape outside 0 to 2 is replaced by 0 before it
    // is used as a cel.
    if (!KIV_ASSERT(browShape >= 0 && browShape <= 2)) browShape = 0;
    const int mouthCel = mouthShape >= 0 && mouthShape <= 14 ? mouthShape : 0;
    auto apply = [&](int category, int cel) {
        for (int i = 0; i < kCategories[category].pictures; ++i) {
            FacialFeature* f = m_apFeatures[kCategories[category].first + i];
            // The second picture moves only with 2 cels or more, the third with 3 or more.
            if (f && f->GetLastCel() >= i) f->SetCel(cel);
        }
    };
    // Facial hair takes the mouth's cel so that the two move together.
    apply(MOUTH, mouthCel);
    apply(FACIALHAIR, mouthCel);
    apply(LEYE, eyeCel);
    apply(REYE, eyeCel);
    apply(LBROW, browShape);
    apply(RBROW, browShape);
}
