// The face maker and the face choosers, headless over a catalogue the test makes: when a face is
// offered for saving, where it is saved, Add or Update, pages, the clothing's torso, removing
// and moving pieces, the 1000-face limit, the choosers' tabs, deleting, the load dialog, and the
// human settings dialog that chooses a seat's face for the settings dialog's working copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/facechoicedialog.h"
#include "shell/facecreatordialog.h"
#include "shell/facemakerresource.h"
#include "shell/humansettingsdialog.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace fs = std::filesystem;

namespace facedialogs_tests {

using dravo_test::Headless;

// Drives the face maker, the choosers and the human settings dialog by button id, then checks face
// files, message box captions and players. The fixture swaps in a room that records requests for
// the face maker, points the face folder into the sandbox and fills the catalogue with made-up
// piece numbers. Such a number steps by 1000 per category and 10 per piece: category 0, index 3 is
// FACE_ARCHIVE_BASE + 1030. An answer is queued before the click that raises the question, and the
// captions are read afterwards. Many steps build on files saved by earlier ones, so file numbers
// and their order matter.
int32_t Piece(int category, int index) {
    return FACE_ARCHIVE_BASE + (category + 1) * 1000 + index * 10;
}

// A room that records where the face maker was asked for.
class FaceRoom : public dialogfix::SettingsRoom {
public:
    // Only notes the request; a test that needs the dialog opens it itself. Null becomes "<new>"
    // because a std::string cannot be made from a null pointer.
    void OpenFaceCreator(const char* faceFile) override { m_opened.push_back(faceFile ? faceFile : "<new>"); }
    void OnCharacterClicked(kivEvent* event, Character* character) override { ++m_nClicks; }
    std::vector<std::string> m_opened;
    int m_nClicks = 0;
};

// A chooser with every control placed.
class Chooser : public FaceChoiceDialog {
public:
    // These tests reach the controls by id or pointer and not by place, so the coordinates only
    // have to exist.
    int32_t GetFaceMakerButtonX() override { return 200; }
    int32_t GetFaceMakerButtonY() override { return 10; }
    int32_t GetDeleteButtonX() override { return 200; }
    int32_t GetDeleteButtonY() override { return 50; }
    int32_t GetTabsX() override { return 20; }
    int32_t GetTabsY() override { return 10; }
    int32_t GetTabSpacing() override { return 24; }
    int32_t GetFaceStripX() override { return 20; }
    int32_t GetFaceStripY() override { return 60; }
};

class FaceDialogs : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_faceRoom = std::make_unique<FaceRoom>();
        // The base fixture's room stays alive in m_room while this one is current, and TearDown
        // puts it back.
        m_shell->Enter(m_faceRoom.get(), 0);
        // This is the folder m_root reaches as "user/Faces/", so a test can also write or read a
        // face file without going through a dialog.
        SetFaceFolder(UserDir() + "Faces");
        fs::create_directories(GetFaceFolder());
        // The room's catalogue: without its INI every list starts empty, and the test fills them.
        m_catalogue = m_faceRoom->GetFaceResourceManager();
        // The counts go in category order. Thirteen is one more than a page of twelve, which the
        // page test needs, and none is below two, so index 1 exists in each listed category.
        const int counts[FACE_CATEGORY_COUNT] = {4, 13, 3, 3, 3, 13, 2, 2, 2, 2, 2, 2};
        for (int c = 0; c < FACE_CATEGORY_COUNT; ++c)
            for (int k = 0; k < counts[c]; ++k) m_catalogue->m_aoPieces[c].AddNumber(Piece(c, k));
        // Drops boxes shown during setup, so Captions starts empty in the test.
        Headless().m_boxes.Clear();
    }
    void TearDown() override {
        // Planes go newest first, before the shell.
        kivList& planes = m_shell->GetPlanes();
        // The size is read again each round, so the loop relies on a deleted plane leaving this
        // list. It stops at m_main, which the base TearDown deletes. Dialogs still open go here,
        // while the face room and its catalogue are alive.
        while (planes.Size() > 0) {
            kivObject* plane = planes.At(planes.Size() - 1);
            if (plane == m_main) break;
            delete plane;
        }
        // The old room becomes current before the face room is freed, so the shell is not left
        // pointing at a deleted room.
        m_shell->Enter(m_room, 0);
        m_faceRoom.reset();
        DialogTest::TearDown();
    }
    FaceCreatorDialog* Open(const char* file = nullptr) { return OpenFaceCreatorDialog(m_catalogue, file); }
    // Makes seat 0 a human in memory only; a test that needs user0.log on disk calls Save.
    // Initialize runs first, so it cannot wipe the file name and player name set after it.
    void SignIn() {
        Player* player = m_shell->GetPlayer(0);
        player->Initialize(0, PLAYER_HUMAN);
        std::snprintf(player->m_szFileName, sizeof player->m_szFileName, "user0.log");
        std::snprintf(player->m_settings.m_szName, sizeof player->m_settings.m_szName, "Ann");
    }
    // The hair index tells one saved face from another. Head 1 and skin tone 2 differ from the
    // head 0 and tone 1 of a new face, so a loaded face cannot pass for a fresh one.
    FaceRecord Face(int hair) {
        FaceRecord face = {};
        face.m_anPiece[TORSO] = Piece(TORSO, 0);
        face.m_anPiece[CLOTHING] = Piece(CLOTHING, 0);
        face.m_anPiece[HEAD] = Piece(HEAD, 1);
        face.m_anPiece[HAIR] = Piece(HAIR, hair);
        face.m_nSkinTone = 2;
        return face;
    }
    void SaveFace(const char* name, int hair) { ASSERT_TRUE(WriteFaceFile(name, Face(hair))); }
    FaceRecord ReadFace(const char* name) {
        FaceRecord face = {};
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed read
        // is reported with the file name and the test goes on.
        EXPECT_EQ(ReadFaceFile(name, face), FaceFileStatus::Ok) << name;
        return face;
    }
    // Gives the whole list of boxes since the last Clear, so a comparison also fails on a box too
    // many.
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const auto& shown : Headless().m_boxes.GetShown()) captions.push_back(shown.caption);
        return captions;
    }
    void ChooseCategory(FaceCreatorDialog* d, int category) {
        d->GetRadioButtonGroup(FACECREAT_CATEGORY_GROUP)->SelectId(FACECREAT_CATEGORY_BASE + category);
    }
    // Null counts as not shown, so a control that does not exist and one that is hidden read
    // alike.
    bool Shown(kivFeature* feature) { return feature && !feature->IsHidden(); }

    std::unique_ptr<FaceRoom> m_faceRoom;
    // Borrowed from m_faceRoom, so it must not be used once that room is reset.
    FMResourceManager* m_catalogue = nullptr;
};

TEST_F(FaceDialogs, OnlyAChangedOrUntouchedRandomFaceIsOfferedForSaving) {
    FaceCreatorDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // A new face: the first torso, clothing and head, skin tone 1.
    EXPECT_EQ(d->GetFace()->GetPiece(CLOTHING), Piece(CLOTHING, 0));
    EXPECT_EQ(d->GetFace()->GetPiece(HEAD), Piece(HEAD, 0));
    EXPECT_EQ(d->GetFace()->GetSkinTone(), 1);
    // Nothing was chosen on this face, so there is nothing to save and the close goes through
    // without a box.
    d->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_TRUE(Captions().empty());
    EXPECT_EQ(GetFaceCreatorDialog(), nullptr);

    d = Open();
    d->OnButtonClicked(FACECREAT_RANDOM);
    const FaceRecord first = d->GetFace()->GetFace();
    EXPECT_NE(first.m_anPiece[LEYE], 0);
    // The two eyes must match. Undoing Piece recovers the left eye's index: a left eye 10 above
    // Piece(LEYE, 0) gives 10 / 10 = 1, so the right one must be Piece(REYE, 1).
    EXPECT_EQ(first.m_anPiece[REYE], Piece(REYE, (first.m_anPiece[LEYE] - Piece(LEYE, 0)) / 10));
    // The torso is not drawn by itself; it has to be the one that belongs to the random clothing.
    EXPECT_EQ(first.m_anPiece[TORSO], m_catalogue->GetTorsoForClothing(first.m_anPiece[CLOTHING]));
    // Another random face does not ask; closing after one does, and No closes without a file.
    d->OnButtonClicked(FACECREAT_RANDOM);
    EXPECT_TRUE(Captions().empty());
    // Queued before the click, because the box is answered inside OnButtonClicked.
    Headless().m_boxes.QueueAnswer(plat::IDCANCEL);
    d->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_EQ(Captions(), std::vector<std::string>{GetString("SID_SHELL_SAVEFACE_TITLE")});
    ASSERT_EQ(GetFaceCreatorDialog(), d) << "Cancel keeps the face maker open";
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    d->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_EQ(GetFaceCreatorDialog(), nullptr);
    // 0000000.fac is the name a first save would take, so its absence shows that No wrote no file.
    EXPECT_FALSE(FaceFileExists("0000000.fac"));
}

TEST_F(FaceDialogs, SavingANewFaceTakesTheFirstFreeNumberAndTheSignedInPlayerWearsIt) {
    SignIn();
    // Takes number 0, which leaves 0000001.fac as the first free name.
    SaveFace("0000000.fac", 0);
    FaceCreatorDialog* d = Open();
    d->OnButtonClicked(FACECREAT_RANDOM);
    // Copied before the save, so the file can be compared with the face as it was made.
    const FaceRecord made = d->GetFace()->GetFace();
    d->OnButtonClicked(FACECREAT_SAVE);
    EXPECT_EQ(Captions(), std::vector<std::string>{GetString("SID_SHELL_FACECREAT")});
    EXPECT_STREQ(d->m_szFile, "0000001.fac");
    // Comparing the encoded bytes covers whatever the encoding holds without listing the fields
    // here.
    EXPECT_EQ(EncodeFaceRecord(ReadFace("0000001.fac")), EncodeFaceRecord(made));
    EXPECT_EQ(fs::file_size(GetFaceFolder() + "/0000001.fac"), FACE_FILE_SIZE);
    Player* player = m_shell->GetPlayer(0);
    EXPECT_EQ(player->m_settings.m_nType, PLAYER_HUMAN_CUSTOM_FACE);
    EXPECT_STREQ(player->GetFaceFile(), "0000001.fac");
    // A second Player loaded from disk shows that the save also wrote the profile and did not
    // change only the seat in memory.
    Player reloaded;
    ASSERT_TRUE(reloaded.Load("user0.log"));
    EXPECT_STREQ(reloaded.GetFaceFile(), "0000001.fac");
    // Saved and untouched: closing asks nothing.
    d->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_EQ(Captions().size(), 1u);
    EXPECT_EQ(GetFaceCreatorDialog(), nullptr);
}

TEST_F(FaceDialogs, AChangedFaceFromAFileIsAddedOrUpdatedAndThenThePendingCommandRuns) {
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "Add" : "Update");
        // Both rounds start from the same single file, so the folder and the recorded boxes are
        // emptied first.
        fs::remove_all(GetFaceFolder());
        fs::create_directories(GetFaceFolder());
        Headless().m_boxes.Clear();
        SaveFace("0000000.fac", 0);
        FaceCreatorDialog* d = Open("0000000.fac");
        ASSERT_STREQ(d->m_szFile, "0000000.fac");
        EXPECT_EQ(d->GetFace()->GetSkinTone(), 2);
        // Hair 5 over the file's hair 0 marks the face as changed and gives the old and new
        // previews different values.
        d->GetFace()->SetPiece(HAIR, Piece(HAIR, 5));
        // Yes does not finish the save here: the face came from a file, so the version dialog must
        // first choose between a new file and the old one, and the close stays pending until then.
        Headless().m_boxes.QueueAnswer(plat::IDYES);
        d->OnButtonClicked(FACECREAT_CLOSE);
        ASSERT_NE(d->GetVersionDialog(), nullptr);
        EXPECT_EQ(GetFaceCreatorDialog(), d) << "the close waits for the answer";
        EXPECT_EQ(d->GetVersionDialog()->m_poOldFace->GetPiece(HAIR), Piece(HAIR, 0));
        EXPECT_EQ(d->GetVersionDialog()->m_poNewFace->GetPiece(HAIR), Piece(HAIR, 5));
        // Button 0 adds and 1 updates. Adding leaves hair 0 in 0000000.fac and writes hair 5 to
        // 0000001.fac; updating puts hair 5 into 0000000.fac and makes no second file.
        d->GetVersionDialog()->OnButtonClicked(add ? 0 : 1);
        EXPECT_EQ(GetFaceCreatorDialog(), nullptr) << "the close went on";
        EXPECT_EQ(ReadFace("0000000.fac").m_anPiece[HAIR], Piece(HAIR, add ? 0 : 5));
        EXPECT_EQ(FaceFileExists("0000001.fac"), add);
        if (add) {
            EXPECT_EQ(ReadFace("0000001.fac").m_anPiece[HAIR], Piece(HAIR, 5));
        }
    }
}

TEST_F(FaceDialogs, ACategoryOfThirteenPiecesHasTwoPages) {
    FaceCreatorDialog* d = Open();
    ChooseCategory(d, HAIR);
    EXPECT_EQ(d->m_nCategory, HAIR);
    // The first page holds indexes 0 to 11 and the second only index 12.
    EXPECT_EQ(d->GetPageCount(), 2);
    // Page ids count from 0 above the base, so + 1 is the second page and + 2 would be a third.
    EXPECT_TRUE(Shown(d->GetRadioButton(FACECREAT_PAGE_BASE + 1, FACECREAT_PAGE_GROUP)));
    EXPECT_FALSE(Shown(d->GetRadioButton(FACECREAT_PAGE_BASE + 2, FACECREAT_PAGE_GROUP)));
    EXPECT_FALSE(d->GetButton(FACECREAT_PREVIOUS_PAGE)->IsEnabled());
    EXPECT_TRUE(d->GetButton(FACECREAT_NEXT_PAGE)->IsEnabled());
    d->OnButtonClicked(FACECREAT_NEXT_PAGE);
    // m_nPage counts from 0 but the text from 1, so page 1 reads "Page 2 of 2".
    EXPECT_EQ(d->m_nPage, 1);
    EXPECT_FALSE(d->GetButton(FACECREAT_NEXT_PAGE)->IsEnabled());
    EXPECT_TRUE(d->GetButton(FACECREAT_PREVIOUS_PAGE)->IsEnabled());
    EXPECT_STREQ(d->m_poPageText->GetText(), "Page 2 of 2");
    // One piece on the second page: the other cells are empty.
    EXPECT_TRUE(Shown(d->GetPieceButton(0)));
    // Cells are numbered within the page and m_nIndex within the category: cell 0 of page 1 is 1 *
    // 12 + 0 = 12.
    EXPECT_EQ(d->GetPieceButton(0)->m_nIndex, 12);
    EXPECT_FALSE(Shown(d->GetPieceButton(1)));
    d->GetPieceButton(0)->Click();
    EXPECT_EQ(d->GetFace()->GetPiece(HAIR), Piece(HAIR, 12));
}

TEST_F(FaceDialogs, ClothingChoosesItsTorsoAndRemovingPutsTheFirstBack) {
    FaceCreatorDialog* d = Open();
    // The face maker opens on clothing, which the click on cell 7 relies on, as no category is
    // chosen first.
    ASSERT_EQ(d->m_nCategory, CLOTHING);
    d->GetPieceButton(7)->Click();
    EXPECT_EQ(d->GetFace()->GetPiece(CLOTHING), Piece(CLOTHING, 7));
    // Only clothing was clicked, yet the torso moved from 0 to 3 with it.
    EXPECT_EQ(d->GetFace()->GetPiece(TORSO), Piece(TORSO, 3));
    EXPECT_TRUE(d->GetButton(FACECREAT_REMOVE)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FACECREAT_RESET_POSITION)->IsEnabled());
    // Removing clothing goes back to its first piece and that piece's torso, while the nose
    // further down goes to 0, which is no piece at all.
    d->OnButtonClicked(FACECREAT_REMOVE);
    EXPECT_EQ(d->GetFace()->GetPiece(CLOTHING), Piece(CLOTHING, 0));
    EXPECT_EQ(d->GetFace()->GetPiece(TORSO), Piece(TORSO, 0));
    // The head cannot be removed; the nose can.
    ChooseCategory(d, HEAD);
    EXPECT_FALSE(d->GetButton(FACECREAT_REMOVE)->IsEnabled());
    ChooseCategory(d, NOSE);
    d->GetPieceButton(1)->Click();
    EXPECT_EQ(d->GetFace()->GetPiece(NOSE), Piece(NOSE, 1));
    d->OnButtonClicked(FACECREAT_REMOVE);
    EXPECT_EQ(d->GetFace()->GetPiece(NOSE), 0);
}

TEST_F(FaceDialogs, BothSidesMoveTheTwoEyesEvenWithOnlyTheRightOne) {
    FaceCreatorDialog* d = Open();
    // Gives the new face a right eye only; its left eye slot stays empty, which the rest of the
    // test depends on.
    d->GetFace()->SetPiece(REYE, Piece(REYE, 1));
    ChooseCategory(d, LEYE);
    EXPECT_EQ(d->m_nCategory, REYE) << "the eye the face has";
    // Side 2 is both sides, the state in which one move shifts the left and right eye together.
    ASSERT_EQ(d->GetSide(), 2);
    EXPECT_TRUE(d->GetButton(FACECREAT_MOVE_RIGHT)->IsEnabled());
    const FaceRecord before = d->GetFace()->GetFace();
    d->OnButtonClicked(FACECREAT_MOVE_RIGHT);
    d->OnButtonClicked(FACECREAT_MOVE_DOWN);
    const FaceRecord after = d->GetFace()->GetFace();
    // Compares the offsets of all categories, so a move that also touched the mouth or hair would
    // fail. Only the eyes gain 1 across from the first click and 1 down from the second.
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        const bool eye = c == LEYE || c == REYE;
        EXPECT_EQ(after.m_anOffsetX[c], before.m_anOffsetX[c] + (eye ? 1 : 0)) << c;
        EXPECT_EQ(after.m_anOffsetY[c], before.m_anOffsetY[c] + (eye ? 1 : 0)) << c;
    }
    // The left side alone has no eye to move.
    d->GetRadioButtonGroup(FACECREAT_SIDE_GROUP)->SelectId(FACECREAT_SIDE_LEFT);
    EXPECT_FALSE(d->GetButton(FACECREAT_MOVE_RIGHT)->IsEnabled());
    // Reset acts on the chosen side alone: the left offset goes back to 0 although there is no
    // left eye, and the right one keeps its 1.
    d->OnButtonClicked(FACECREAT_RESET_POSITION);
    EXPECT_EQ(d->GetFace()->GetOffsetX(LEYE), 0);
    EXPECT_EQ(d->GetFace()->GetOffsetX(REYE), 1);
}

TEST_F(FaceDialogs, AThousandSavedFacesLeaveNoRoomForAnother) {
    char name[16];
    // The names 0000000.fac to 0000999.fac use up all thousand numbers. The content "x" is no
    // readable face, so it is the files being there that leaves no room.
    for (int n = 0; n < 1000; ++n) {
        std::snprintf(name, sizeof name, "%07d.fac", n);
        m_root.Write("user/Faces/" + std::string(name), "x");
    }
    FaceCreatorDialog* d = Open();
    d->OnButtonClicked(FACECREAT_RANDOM);
    d->OnButtonClicked(FACECREAT_SAVE);
    EXPECT_EQ(Captions(), std::vector<std::string>{GetString("SID_SHELL_PORTRAYO_TM")});
    // An empty file name shows that the face was given no number, and the "x" read back below
    // shows that no old file was overwritten.
    EXPECT_EQ(d->m_szFile[0], '\0');
    EXPECT_EQ(m_root.Read("user/Faces/0000000.fac"), "x");
}

TEST_F(FaceDialogs, AChooserWithoutFacesSendsTheFaceMakerTabToTheFaceMaker) {
    Chooser chooser;
    chooser.Init();
    // The folder is empty, so the chooser is asked for a file that does not exist and has to fall
    // back when it opens.
    chooser.SelectFace(FACE_KIND_CUSTOM, 0, "0000000.fac", true);
    chooser.Open();
    EXPECT_FALSE(chooser.IsFaceMakerTabSelected()) << "stock faces when there is no face of one's own";
    EXPECT_TRUE(chooser.m_bShowingStockFaces);
    EXPECT_FALSE(chooser.GetButton(FACECHOICE_DELETE)->IsEnabled());
    // With no saved face to show, the tab leads to the face maker for a new one, and the chooser
    // hides meanwhile.
    chooser.GetRadioButtonGroup(FACECHOICE_TAB_GROUP)->SelectId(FACECHOICE_CUSTOM_TAB);
    EXPECT_EQ(m_faceRoom->m_opened, std::vector<std::string>{"<new>"});
    EXPECT_TRUE(chooser.IsHidden());
    // The face maker closes: the chooser that sent the user there shows again.
    Open()->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_FALSE(chooser.IsHidden());
}

TEST_F(FaceDialogs, DeletingFacesSelectsTheNextAndFallsBackToStockFaces) {
    for (const char* name : {"0000000.fac", "0000001.fac", "0000002.fac"}) SaveFace(name, 0);
    Chooser chooser;
    chooser.Init();
    chooser.SelectFace(FACE_KIND_CUSTOM, 0, "0000000.fac", true);
    chooser.Open();
    ASSERT_TRUE(chooser.IsCustomFaceShown());
    EXPECT_TRUE(chooser.GetButton(FACECHOICE_DELETE)->IsEnabled());
    EXPECT_STREQ(chooser.GetFaceStrip()->GetSelectedFile(), "0000000.fac");
    // No keeps the face.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    chooser.OnButtonClicked(FACECHOICE_DELETE);
    EXPECT_TRUE(FaceFileExists("0000000.fac"));
    // Nothing is queued any more, so the box gives its default answer, which lets this deletion
    // and the next two go on.
    chooser.OnButtonClicked(FACECHOICE_DELETE);
    EXPECT_FALSE(FaceFileExists("0000000.fac"));
    // The selection moves on to the face that followed the deleted one.
    EXPECT_STREQ(chooser.GetFaceStrip()->GetSelectedFile(), "0000001.fac");
    chooser.OnButtonClicked(FACECHOICE_DELETE);
    // This removes the last file, so the strip leaves the face-maker tab for stock face 0, and the
    // preview player becomes a plain human again.
    chooser.OnButtonClicked(FACECHOICE_DELETE);
    EXPECT_EQ(chooser.GetFaceStrip()->GetFaceList().GetCount(), 0);
    EXPECT_FALSE(chooser.IsFaceMakerTabSelected());
    EXPECT_EQ(chooser.GetFaceStrip()->GetSelection(), 0);
    EXPECT_EQ(chooser.GetFaceStrip()->GetPreviewPlayer()->m_settings.m_nType, PLAYER_HUMAN);
    // Four deletion boxes: the one answered No and the three that went through.
    EXPECT_EQ(Captions(), std::vector<std::string>(4, GetString("SID_SHELL_DELETEFACE")));
}

TEST_F(FaceDialogs, AFaceAProfileWearsAsksOnceMoreAndIsStillDeleted) {
    SaveFace("0000004.fac", 1);
    Player profile;
    profile.Initialize(-1, PLAYER_HUMAN_CUSTOM_FACE);
    std::snprintf(profile.m_szFileName, sizeof profile.m_szFileName, "user3.log");
    std::snprintf(profile.m_settings.m_szFaceFile, sizeof profile.m_settings.m_szFaceFile, "0000004.fac");
    // This player sits in none of the shell's seats, so the chooser can learn who wears the face
    // only from the saved user3.log.
    ASSERT_TRUE(profile.Save());
    Chooser chooser;
    chooser.Init();
    chooser.SelectFace(FACE_KIND_CUSTOM, 0, "0000004.fac", true);
    EXPECT_TRUE(chooser.IsFaceInUse("0000004.fac"));
    chooser.OnButtonClicked(FACECHOICE_DELETE);
    // For a worn face the in-use question is the only box; the ordinary delete question is not
    // shown as well.
    EXPECT_EQ(Captions(), std::vector<std::string>{GetString("SID_SHELL_FACEINUSE")});
    EXPECT_FALSE(FaceFileExists("0000004.fac"));
}

TEST_F(FaceDialogs, TheLoadDialogLoadsTheChosenFaceOrSaysThereIsNone) {
    FaceCreatorDialog* d = Open();
    d->OnButtonClicked(FACECREAT_LOAD);
    EXPECT_EQ(Captions(), std::vector<std::string>{GetString("SID_SHELL_LOADFACE")});
    EXPECT_EQ(d->GetLoadFaceDialog(), nullptr) << "no face to load: the dialog closed itself";

    // File numbers 3 and 7, hairs 4 and 6 and strip entries 0 and 1 all differ, so taking one for
    // another would show.
    SaveFace("0000003.fac", 4);
    SaveFace("0000007.fac", 6);
    d->OnButtonClicked(FACECREAT_LOAD);
    LoadFaceDialog* load = d->GetLoadFaceDialog();
    ASSERT_NE(load, nullptr);
    EXPECT_STREQ(load->GetFaceStrip()->GetSelectedFile(), "0000003.fac");
    load->GetFaceStrip()->SelectItem(1);
    // Button 0 accepts: the load dialog closes itself and the face maker takes over both the file
    // name and the face.
    load->OnButtonClicked(0);
    EXPECT_EQ(d->GetLoadFaceDialog(), nullptr);
    EXPECT_STREQ(d->m_szFile, "0000007.fac");
    EXPECT_EQ(d->GetFace()->GetPiece(HAIR), Piece(HAIR, 6));
}

TEST_F(FaceDialogs, ASavedFaceGoesToTheOpenChooserInsteadOfThePlayer) {
    SignIn();
    Chooser chooser;
    // The chooser is set up but not opened; that it exists is enough for the save to go to it.
    chooser.Init();
    FaceCreatorDialog* d = Open();
    d->OnButtonClicked(FACECREAT_RANDOM);
    d->OnButtonClicked(FACECREAT_SAVE);
    EXPECT_TRUE(chooser.IsCustomFaceShown());
    EXPECT_STREQ(chooser.GetFaceStrip()->GetSelectedFile(), "0000000.fac");
    // Seat 0 is signed in, yet keeps its stock face. Without a chooser the same save would dress
    // the player, as in the test of the first free number.
    EXPECT_EQ(m_shell->GetPlayer(0)->m_settings.m_nType, PLAYER_HUMAN);
}

TEST_F(FaceDialogs, AProfileFaceNameThatIsNotPlainGivesTheStockFace) {
    // Both files exist and hold the same valid face, so only the form of the name can decide
    // between them.
    SaveFace("mine.fac", 2);
    SaveFace("0000002.fac", 2);
    for (const char* name : {"mine.fac", "0000002.fac"}) {
        Player player;
        player.Initialize(-1, PLAYER_HUMAN_CUSTOM_FACE);
        std::snprintf(player.m_settings.m_szFaceFile, sizeof player.m_settings.m_szFaceFile, "%s", name);
        // The name is judged here, when the figure is made: "mine.fac" turns the type back to
        // PLAYER_HUMAN, while seven digits and ".fac" keep the custom face.
        player.CreateCharacter(-1, m_main, false, false, false);
        const bool plain = std::string(name) == "0000002.fac";
        EXPECT_EQ(player.m_settings.m_nType, plain ? PLAYER_HUMAN_CUSTOM_FACE : PLAYER_HUMAN) << name;
        // The figure stands on m_main, so it is taken down before the local player goes out of
        // scope.
        player.DeleteCharacter();
    }
}

TEST_F(FaceDialogs, AClickOnAFaceIsItsSeatsExceptInTheFaceMaker) {
    SaveFace("0000002.fac", 2);
    Player player;
    player.Initialize(1, PLAYER_HUMAN_CUSTOM_FACE);
    std::snprintf(player.m_settings.m_szFaceFile, sizeof player.m_settings.m_szFaceFile, "0000002.fac");
    player.CreateCharacter(-1, m_main, false, false, false);
    kivEvent up;
    up.m_nType = EVENT_MOUSE_UP;
    // Calls the head picture's handler directly, without a hit test; the click must be claimed and
    // reach the room once.
    player.m_pCharacter->GetFace()->GetCategoryPicture(HEAD)->OnLeftUp(up);
    EXPECT_TRUE(up.m_bClaimed);
    EXPECT_EQ(m_faceRoom->m_nClicks, 1);
    player.DeleteCharacter();

    FaceCreatorDialog* d = Open();
    // A fresh event, since the first one is already claimed.
    kivEvent again;
    again.m_nType = EVENT_MOUSE_UP;
    d->GetFace()->GetCategoryPicture(HEAD)->OnLeftUp(again);
    EXPECT_EQ(m_faceRoom->m_nClicks, 1) << "the preview figure is no seat";
}

}  // namespace facedialogs_tests

namespace facedialogs_tests {

// The human settings dialog: a face chosen for a human seat goes to the settings dialog's
// working copy on OK, Cancel leaves it, and nothing reaches the profile before the settings OK.
TEST_F(FaceDialogs, HumanSettingsChangeOnlyTheSeatsCopyAndOnlyOnOk) {
    SaveFace("0000000.fac", 1);
    SaveFace("0000001.fac", 3);
    // The last three fields are what the seat's working copy should hold afterwards. The meaning
    // of pick depends on the tab: 7 on the stock tab is stock face 7, while 1 on the face-maker
    // tab is the second saved file, 0000001.fac.
    struct Case {
        const char* name;
        int startType, startStock;
        const char* startFile;
        bool faceMakerTab;  // the tab the user picks on
        int pick;           // the strip entry picked
        int button;         // 0 OK, 1 Cancel
        int type, stock;
        const char* file;
    } cases[] = {
        {"stock face to stock face", PLAYER_HUMAN, 5, "", false, 7, 0, PLAYER_HUMAN, 7, ""},
        {"stock face to face-maker face", PLAYER_HUMAN, 5, "", true, 1, 0, PLAYER_HUMAN_CUSTOM_FACE, 5,
         "0000001.fac"},
        {"face-maker face to stock face", PLAYER_HUMAN_CUSTOM_FACE, 0, "0000001.fac", false, 2, 0,
         PLAYER_HUMAN, 2, ""},
        {"cancel keeps the face", PLAYER_HUMAN, 5, "", true, 0, 1, PLAYER_HUMAN, 5, ""},
        {"cancel keeps a face-maker face", PLAYER_HUMAN_CUSTOM_FACE, 0, "0000001.fac", false, 9, 1,
         PLAYER_HUMAN_CUSTOM_FACE, 0, "0000001.fac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Initialises the seat again, so nothing of the previous case is left when the start
        // values are set.
        SignIn();
        Player* ann = m_shell->GetPlayer(0);
        ann->m_settings.m_nType = c.startType;
        ann->m_settings.m_nStockFace = c.startStock;
        std::snprintf(ann->m_settings.m_szFaceFile, sizeof ann->m_settings.m_szFaceFile, "%s", c.startFile);
        ASSERT_TRUE(ann->Save());
        // The profile's bytes before any dialog opens, kept to show at the end that even OK here
        // writes nothing to it.
        const std::string profile = ReadUserFile("user0.log");

        m_faceRoom->OpenSettingsDialog(4, false);
        SettingsDialog* settings = GetSettingsDialog();
        ASSERT_NE(settings, nullptr);
        settings->OnButtonClicked(SETTINGS_SEAT_FACE + 0);
        HumanSettingsDialog* human = settings->GetHumanSettingsDialog();
        ASSERT_NE(human, nullptr);
        EXPECT_FALSE(human->IsHidden());
        // The chooser opens on what the seat wears.
        const bool custom = c.startType == PLAYER_HUMAN_CUSTOM_FACE;
        EXPECT_EQ(human->IsFaceMakerTabSelected(), custom);
        if (custom) {
            EXPECT_STREQ(human->GetFaceStrip()->GetSelectedFile(), c.startFile);
        } else {
            EXPECT_EQ(human->GetFaceStrip()->GetSelection(), c.startStock);
        }
        // The tab is switched only when the wanted one is not already open.
        if (c.faceMakerTab != custom)
            human->GetRadioButtonGroup(FACECHOICE_TAB_GROUP)
                ->SelectId(c.faceMakerTab ? FACECHOICE_CUSTOM_TAB : FACECHOICE_STOCK_TAB);
        // Picked after the tab is settled, because an entry number means a different face on the
        // other tab.
        human->GetFaceStrip()->SelectItem(c.pick);
        human->OnButtonClicked(c.button);

        EXPECT_EQ(settings->GetHumanSettingsDialog(), nullptr);
        // The closed dialog is only marked as disposed at this point, so its pointer can still be
        // asked.
        EXPECT_TRUE(human->IsDisposed());
        EXPECT_EQ(settings->GetEditedSeat(), -1);
        const GameSettings* copy = settings->GetSeatCopy(0)->GetGameSettings();
        EXPECT_EQ(copy->m_nType, c.type);
        // The stock number counts only for a plain human; a face-maker face is known by its file.
        if (c.type == PLAYER_HUMAN) {
            EXPECT_EQ(copy->m_nStockFace, c.stock);
        }
        // Going from a face-maker face to a stock face must also empty the file name, as the third
        // case expects.
        EXPECT_STREQ(copy->m_szFaceFile, c.file);
        EXPECT_EQ(ReadUserFile("user0.log"), profile) << "nothing is saved before the settings OK";
        EXPECT_EQ(ann->m_settings.m_nType, c.startType) << "the seat itself waits for the settings OK";
        // Closed without the settings OK, so the next case opens a new dialog on its own start
        // values.
        m_faceRoom->CloseSettingsDialog();
    }
}

TEST_F(FaceDialogs, HumanSettingsFaceMakerTripComesBackToTheChooser) {
    SignIn();
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    m_faceRoom->OpenSettingsDialog(4, false);
    SettingsDialog* settings = GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    settings->OnButtonClicked(SETTINGS_SEAT_FACE + 0);
    HumanSettingsDialog* human = settings->GetHumanSettingsDialog();
    ASSERT_NE(human, nullptr);
    // The chooser is hidden and not closed, so the same pointer serves again after the face maker
    // is done.
    human->OnButtonClicked(FACECHOICE_FACE_MAKER);
    EXPECT_TRUE(human->IsHidden());
    EXPECT_EQ(m_faceRoom->m_opened, std::vector<std::string>{"<new>"});
    // A face saved in the face maker comes back chosen; OK gives it to the seat's copy.
    FaceCreatorDialog* d = Open();
    d->OnButtonClicked(FACECREAT_RANDOM);
    d->OnButtonClicked(FACECREAT_SAVE);
    d->OnButtonClicked(FACECREAT_CLOSE);
    EXPECT_FALSE(human->IsHidden());
    ASSERT_TRUE(human->IsCustomFaceShown());
    // No tab or strip entry was chosen by hand: the save itself selected the new face, so OK alone
    // hands it on.
    human->OnButtonClicked(0);
    EXPECT_EQ(settings->GetSeatCopy(0)->GetGameSettings()->m_nType, PLAYER_HUMAN_CUSTOM_FACE);
    // The face folder started empty, so the saved face took the first number.
    EXPECT_STREQ(settings->GetSeatCopy(0)->GetGameSettings()->m_szFaceFile, "0000000.fac");
    m_faceRoom->CloseSettingsDialog();
}

}  // namespace facedialogs_tests
