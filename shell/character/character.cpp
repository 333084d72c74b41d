/*
 * Runs the figure of one seat: it builds the parts, draws them to suit the player's type, and
 * starts speech, animations, blinks and comments. Initialize has to come first, as it creates the
 * parts and hangs a CharacterScript on the portrait. Speech, animations and blinks share that
 * script: the methods here load its cues, note which script is waiting and set the next state, and
 * the script carries on from there. A line, animation or blink that is refused cues the waiting
 * script at once, so that whatever waits for it can go on. Show and Hide keep the parts in step
 * with the player and the script's state.
 */
#include "shell/character/character.h"

#include <cstring>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/stringlookup.h"
#include "shell/character/characterscript.h"
#include "shell/character/plaque.h"
#include "shell/characterfigures.h"
#include "shell/decorations.h"
#include "shell/face.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr const char* kCharacterSource = "..\\shell\\character.cpp";

// Raises an assertion with the caller's line number. Callers go on to handle the failure
// themselves, usually by cueing the waiting script.
void Report(int line) {
    Assert("false", kCharacterSource, line);
}

bool IsTutorialRunning() {
    Room* room = CurrentRoom();
    return room && room->IsTutorialRunning();
}

bool RoomAllowsSpeech() {
    Room* room = CurrentRoom();
    // The room decides when there is one; otherwise speech is allowed if the shell has talking
    // faces.
    return room ? room->AllowsSpeech() : GetShell() && GetShell()->HasTalkingFaces();
}

const char* SituationNameOrNone(int situation) {
    if (situation < 0) return "NO_SITUATION";
    Situation* row = CharacterLines::FindSituation(situation);
    // The row is compared with the id asked for, because the name of another row would mislead
    // whoever reads the log.
    if (row->m_nId != situation) Report(__LINE__);
    return row->m_szName;
}

// The animation list of a computer character, in table order.
std::vector<const CharacterAnimation*> AnimationsOf(int characterId) {
    std::vector<const CharacterAnimation*> list;
    // Table order is kept because CountIdleAnimations counts only the leading entries of kind 0.
    // Entries beyond kMaxAnimationEntries are left out.
    for (const CharacterAnimation& entry : kCharacterAnimations)
        if (entry.id == characterId && list.size() < kMaxAnimationEntries) list.push_back(&entry);
    return list;
}

// Every figure alive, so that a waiting script deleted before its cue is let go of.
std::vector<Character*>& LiveCharacters() {
    // Built on first use and shared by all figures; the constructor adds a figure and the
    // destructor takes it out.
    static std::vector<Character*> live;
    return live;
}

// Runs when a script is deleted and clears it wherever a living figure still holds it as its
// waiting cue. Without this, StopSpeaking could set a timer on a deleted script.
void ForgetDeletedScript(kivScript* script) {
    for (Character* character : LiveCharacters())
        if (CharacterScript* own = character->GetScript(); own && own->m_pWaitingCue == script)
            own->m_pWaitingCue = nullptr;
}

int32_t ApplicationTick() {
    // Without the shell object time stands at 0.
    return KIVshell ? KIVshell->GetGameTime() : 0;
}

}  // namespace

// Moves the slider's ratio toward 1 for importance above 0.5 and toward 0 below it. At level 4 the
// ratio starts at 0.4: importance 0.75 goes half the way up, 0.4 + 0.6 * 0.5 = 0.7; importance
// 0.25 goes half the way down, 0.4 - 0.4 * 0.5 = 0.2; importance 0.5 leaves 0.4.
double AttitudeRatio(int attitudeLevel, double importance) {
    const double ratio = attitudeLevel / 10.0;
    if (importance > 0.5) return ratio + (1.0 - ratio) * ((importance - 0.5) / 0.5);
    return ratio - ratio * ((0.5 - importance) / 0.5);
}

// Expects a draw from 0 to 255. A ratio of 0.7 gives the limit 179.2, so draws 0 to 179 pass, 180
// of 256; a ratio of 1 passes them all.
bool PassesAttitudeTest(double ratio, int draw) {
    // Even at ratio 0 a draw of 0 speaks.
    return draw <= ratio * 256;
}

// Returns a slot number, or -1 when no computer player with a figure is seated. The figure is
// required because the caller makes it speak.
int ChooseCommentResponder() {
    Shell* shell = GetShell();
    if (!shell) return -1;
    // Open seats may sit between the occupied ones, so the draw is over the computer seats
    // themselves.
    std::vector<int> computers;
    for (int slot = 0; slot < shell->GetPlayerSlotCount(); ++slot) {
        Player* player = shell->GetPlayer(slot);
        if (player && player->GetGameSettings()->m_nType == PLAYER_COMPUTER && player->m_pCharacter)
            computers.push_back(slot);
    }
    if (computers.empty()) return -1;
    // The draw is an index into the collected slots, not a slot: with computers in slots 1 and 3,
    // a draw of 1 returns slot 3.
    return computers[static_cast<size_t>(RandomInt(static_cast<int>(computers.size())))];
}

// Resumes the script that waits for a line or animation by setting its timer; a null cue means
// nobody is waiting.
void CueWaitingScript(kivScript* cue, int delay) {
    if (cue) cue->SetTimer(delay);
}

// CharacterPart

CharacterPart::CharacterPart(Character* character, kivPlane* plane, int decorationSlot)
    : m_pCharacter(character), m_nDecorationSlot(decorationSlot) {
    // A decoration slot of -1 marks the portrait and expression parts; the handlers below tell
    // decorations by a slot of 0 or more.
    m_poPlane = plane;
}

CharacterPart::~CharacterPart() {
    // Lets the figure drop its pointer when the part is deleted by something other than the
    // figure.
    if (m_pCharacter) m_pCharacter->OnPartDeleted(this);
}

// A mouse press that reaches the visible portrait while the figure talks cuts the line short. The
// position is not tested, so the press need not be on the figure.
void CharacterPart::HandleEvent(kivEvent& event) {
    Character* character = m_pCharacter;
    if (character && event.m_nType == EVENT_MOUSE_DOWN && this == character->GetPortraitPart() &&
        IsVisible() && character->IsTalking()) {
        // A revenge button's press and a running tutorial keep the line going.
        if (event.m_bClaimed && event.m_nKey == 'r') return;
        if (IsTutorialRunning()) return;
        character->m_nTalkingView = 0;
        // The forced show goes through Hide and StopSpeaking(true), which ends the sound and cues
        // the script waiting for the line.
        character->Show(true, 0);
    }
    kivProp::HandleEvent(event);
}

void CharacterPart::OnLeftDown(kivEvent& event) {
    Press(event);
    event.m_bClaimed = true;
    // A press on a decoration goes to the decoration handler and never reaches the room.
    if (m_nDecorationSlot >= 0) {
        if (m_pCharacter) OnDecorationPressed(m_pCharacter->GetPlayer(), m_nDecorationSlot);
        return;
    }
    Room* room = CurrentRoom();
    if (room && m_pCharacter) room->OnCharacterMouseDown(&event, m_pCharacter);
}

void CharacterPart::OnRightDown(kivEvent& event) {
    Press(event);
    event.m_bClaimed = true;
    Room* room = CurrentRoom();
    if (room && m_pCharacter) room->OnCharacterRightMouseDown(&event, m_pCharacter);
}

void CharacterPart::OnLeftUp(kivEvent& event) {
    event.m_bClaimed = true;
    // Both flags are cleared whichever button came up. Unlike the left press, the release is
    // passed to the room for decorations too.
    m_bLeftPressed = m_bRightPressed = false;
    Room* room = CurrentRoom();
    if (room && m_pCharacter) room->OnCharacterClicked(&event, m_pCharacter);
}

void CharacterPart::OnRightUp(kivEvent& event) {
    event.m_bClaimed = true;
    m_bLeftPressed = m_bRightPressed = false;
    Room* room = CurrentRoom();
    if (room && m_pCharacter) room->OnCharacterRightClicked(&event, m_pCharacter);
}

void CharacterPart::Doit() {
    if (m_nDecorationSlot >= 0 && m_pCharacter && m_pCharacter->GetPlayer() && IsVisible()) {
        // Decorations count steps and read the time of day.
        stepwake::RequestPolling();
        // The clock index is the one ShowDecorations gave this part; it matters only for a part
        // that shows a cuckoo clock.
        AnimateDecoration(m_pCharacter->GetPlayer(), m_nDecorationSlot, m_nClockIndex);
    }
    kivProp::Doit();
}

// Character

Character::Character() {
    // The listener walks the whole list of living figures, so it does not matter which figure
    // registered it.
    AddScriptDeletedListener(ForgetDeletedScript);
    LiveCharacters().push_back(this);
    // Gives the comment series a limit and a start time before the first comment is counted.
    ResetCommentCount();
}

// The order matters: the figure leaves the live list first, and speech stops while the portrait
// part, through which the script is reached, still exists. The waiting script is let go of without
// a cue.
Character::~Character() {
    std::erase(LiveCharacters(), this);
    StopSpeaking(false);
    DeleteParts();
    DeletePlaqueAndButtons();
    delete m_pFace;
}

void Character::DeletePlaqueAndButtons() {
    DeleteOwnedPart(m_pPlaque);
    DeleteOwnedPart(m_pRevengeButton);
    DeleteOwnedPart(m_pPositiveCommentButton);
    DeleteOwnedPart(m_pNegativeCommentButton);
}

// Clears the pointer to a plaque or button that is being deleted, so that the null tests elsewhere
// hold. Only addresses are compared, so the object may already be partly destroyed.
void Character::OnPartDeleted(kivObject* part) {
    if (part == m_pPlaque) m_pPlaque = nullptr;
    if (part == m_pRevengeButton) m_pRevengeButton = nullptr;
    if (part == m_pPositiveCommentButton) m_pPositiveCommentButton = nullptr;
    if (part == m_pNegativeCommentButton) m_pNegativeCommentButton = nullptr;
}

void Character::DeleteParts() {
    DeleteDecorations();
    // The loop goes over the addresses of the two members, so that the members themselves end up
    // null. The part's destructor also calls OnPartDeleted, which finds the same pointer and
    // clears it.
    for (CharacterPart** part : {&m_pExpressionPart, &m_pPortraitPart}) {
        if (!*part) continue;
        (*part)->Detach();
        delete *part;
        *part = nullptr;
    }
}

void Character::OnPartDeleted(CharacterPart* part) {
    if (part == m_pExpressionPart) m_pExpressionPart = nullptr;
    if (part == m_pPortraitPart) m_pPortraitPart = nullptr;
    // Taken by reference so that the array entry is cleared, not a copy of it.
    for (CharacterPart*& decoration : m_apDecorations)
        if (decoration == part) decoration = nullptr;
}

void Character::DeleteDecorations() {
    for (CharacterPart*& part : m_apDecorations) {
        if (!part) continue;
        part->Detach();
        delete part;
        part = nullptr;
    }
    DeleteEach(m_apClocks);
}

void Character::HideDecorations() {
    for (CharacterPart* part : m_apDecorations)
        if (part) part->Hide();
    for (RewardsCuckooClock* clock : m_apClocks)
        if (clock) clock->Hide();
}

// Brings the decoration parts in line with the items the player has placed: it creates missing
// parts, updates the rest and deletes those whose item is gone. Decorations show only for a figure
// with a plaque, either on the Spacemaker plane or on the main plane of a room that has a plaque
// view.
void Character::ShowDecorations() {
    Rewards* rewards = m_pPlayer ? m_pPlayer->rewards : nullptr;
    Shell* shell = GetShell();
    Room* room = CurrentRoom();
    kivPlane* plane = m_pExpressionPart ? m_pExpressionPart->GetPlane() : nullptr;
    const bool inMain = KIVshell && plane == KIVshell->GetMainPlane();
    const bool inSpacemaker = plane && plane == GetSpacemakerPlane();
    if (!rewards || !shell || !m_bWithPlaque ||
        !(inSpacemaker || (inMain && room && room->GetPlaqueView(false)))) {
        HideDecorations();
        return;
    }
    // Clocks are numbered in slot order, apart from the slots: clocks in slots 2 and 5 become
    // clocks 0 and 1.
    int clocks = 0;
    for (int slot = 0; slot < kDecorationSlotCount; ++slot) {
        SpaceMakerItem& item = rewards->spaceMakerData[slot];
        CatalogRecord record;
        // The tests run left to right, so the record's picture is read only after GetCatalogRecord
        // has succeeded.
        const bool drawn = item.m_nItem != 0 && item.m_bPlaced && !IsPlaqueItem(item.m_nItem) &&
                           shell->GetCatalogRecord(item.m_nItem, &record, 0) && record.nPicture != 0;
        CharacterPart*& part = m_apDecorations[slot];
        if (!drawn) {
            if (part) {
                part->Detach();
                delete part;
                part = nullptr;
            }
            continue;
        }
        // A part is kept between shows; only a slot that had none gets a new one.
        if (!part) {
            part = new CharacterPart(this, plane, slot);
            part->SetPixelHitTest(true);
            part->SetHitAlphaThreshold(80);
            part->Init();
        }
        const bool clock = item.m_nItem == kCuckooClockItem;
        if (clock) {
            if (!m_apClocks[clocks]) {
                m_apClocks[clocks] = new RewardsCuckooClock;
                m_apClocks[clocks]->Init(m_pPlayer);
            }
            part->SetClockIndex(clocks);
        }
        // A clock part may be showing its overlay in place of the catalog picture. That counts as
        // unchanged, or each show would put the clock's frame back to 0.
        const bool same = part->GetView() == record.nPicture ||
                          (part->GetView() == kCuckooClockOverlay && record.nPicture == kCuckooClockPicture);
        if (!same) {
            part->SetView(record.nPicture);
            // The item is a reference into the player's rewards, so this resets the stored frame,
            // and does so before DecorationCel reads the item.
            item.m_nFrame = 0;
        }
        // An item priority of 100 is level with the portrait; 105 lies five above it and 95 five
        // below.
        part->SetPriority(m_pPortraitPart->GetPriority() + item.m_nPriority - 100);
        // Item positions are relative to the figure, with (10, 16) as its origin: a figure at
        // (200, 100) and an item at (30, 20) give (220, 104).
        part->SetPosition(GetX() + item.m_nX - 10, GetY() + item.m_nY - 16);
        part->SetCel(DecorationCel(item));
        part->Show();
        if (clock) {
            m_apClocks[clocks]->Update(slot, clocks);
            ++clocks;
        }
    }
    // Clocks left over from an earlier, larger set are deleted. As clocks are packed from 0, a
    // null first entry means there are none, which is what Show tests.
    for (int k = clocks; k < kDecorationSlotCount; ++k) {
        delete m_apClocks[k];
        m_apClocks[k] = nullptr;
    }
}

int Character::GetPlayerType() const {
    return m_pPlayer ? m_pPlayer->GetGameSettings()->m_nType : PLAYER_EMPTY;
}

// Gives -1 for anyone but a computer player, so comparisons with a character such as MORTIMER fail
// for humans.
int Character::GetCharacterId() const {
    return m_pPlayer && GetPlayerType() == PLAYER_COMPUTER ? m_pPlayer->GetCharacterId() : -1;
}

// Unlike GetCharacterId this also answers for humans: the voice of the face file when one is
// named, else the player's character id. Without a player it is -1.
int Character::GetVoice() const {
    // Only a profile's plain "%07d.fac" name is a face; anything else reads as none.
    if (m_pPlayer && m_pPlayer->IsHuman() && m_pPlayer->GetFaceFile()[0])
        return GetFaceVoice(m_pPlayer->GetFaceFile());
    return m_pPlayer ? m_pPlayer->GetCharacterId() : -1;
}

// The cast relies on Initialize, which gives the portrait a CharacterScript. Before that, or once
// the parts are deleted, the result is null, so callers test it.
CharacterScript* Character::GetScript() const {
    return m_pPortraitPart ? static_cast<CharacterScript*>(m_pPortraitPart->GetScript()) : nullptr;
}

int Character::GetSidePicture() {
    Shell* shell = GetShell();
    // The picture depends on the side of the table, so a figure moved across the middle gets
    // another one at its next show.
    return shell ? shell->GetCharacterVoiceBase(GetCharacterId(), IsOnLeftSide()) : 0;
}

// Sets the figure up for a player and may be called again for another one. The player is stored
// first, because GetPlayerType reads it further down; earlier parts, plaque and buttons are
// deleted before new ones take their place.
void Character::Initialize(Player* player, kivPlane* plane, bool withPlaque, bool withRevengeButton,
                           bool withCommentButton) {
    m_pPlayer = player;
    DeleteParts();
    m_pExpressionPart = new CharacterPart(this, plane, -1);
    m_pExpressionPart->SetPriority(kCharacterPartPriority);
    m_pExpressionPart->SetPixelHitTest(true);
    m_pExpressionPart->SetHitAlphaThreshold(80);
    m_pExpressionPart->Init();

    m_pPortraitPart = new CharacterPart(this, plane, -1);
    m_pPortraitPart->SetPriority(kPortraitPartPriority);
    m_pPortraitPart->SetPixelHitTest(true);
    m_pPortraitPart->SetHitAlphaThreshold(80);
    m_pPortraitPart->Init();
    // One script on the portrait serves speech, animations and blinks, so starting one of them
    // replaces the state of another.
    auto* script = new CharacterScript(this);
    m_pPortraitPart->SetScript(script);
    script->Init(m_pPortraitPart);
    script->SetNextStateTicks(CS_IDLE, 1);

    m_bMirrored = 0;
    // The face object is kept across calls and only initialized again for the new plane.
    if (!m_pFace) m_pFace = new FaceCreatorFace;
    m_pFace->Init(m_pExpressionPart->GetPlane(), this);
    m_pFace->SetPriority(kCharacterPartPriority);
    if (player && player->GetGameSettings()->m_nType == PLAYER_HUMAN_CUSTOM_FACE &&
        !m_pFace->Load(player->GetFaceFile())) {
        // A face that does not load leaves the seat with its stock face.
        player->GetGameSettings()->m_szFaceFile[0] = '\0';
        // GetPlayerType reads this field, so from here on the seat is drawn as a human with a
        // stock face.
        player->GetGameSettings()->m_nType = PLAYER_HUMAN;
    }
    // Done before the early return below, so that setting the figure up again without a plaque
    // leaves none behind.
    DeletePlaqueAndButtons();
    m_bWithPlaque = withPlaque ? 1 : 0;
    m_bWithRevengeButton = withRevengeButton ? 1 : 0;
    m_bWithCommentButtons = withCommentButton ? 1 : 0;
    m_nPlaqueView = 0;
    // The buttons depend on the plaque: without one, neither the revenge button nor the comment
    // buttons are made, whatever the other flags say.
    if (!withPlaque) return;
    m_pPlaque = new Plaque(this, plane);
    m_pPlaque->Init();
    m_pPlaque->SetPriority(GetPriority() + 300);
    Shell* shell = GetShell();
    if (!shell) return;
    // Only computer players get a revenge button, and not where talking faces and comment buttons
    // are both wanted.
    if (shell->HasRevengeButtons() && withRevengeButton && GetPlayerType() == PLAYER_COMPUTER &&
        !(shell->HasTalkingFaces() && withCommentButton)) {
        m_pRevengeButton = new RevengeButton(this, plane);
        m_pRevengeButton->Init();
        m_pRevengeButton->SetPriority(GetPriority() + 301);
        m_pRevengeButton->Hide();
    }
    if (shell->HasTalkingFaces() && RoomAllowsSpeech() && withCommentButton) {
        const int seat = player ? player->GetSeat() : -1;
        m_pPositiveCommentButton = new CommentButton(this, plane, true);
        m_pNegativeCommentButton = new CommentButton(this, plane, false);
        // Seat 0 answers to '1' and '2', seat 3 to '7' and '8'; a figure without a seat has none.
        if (seat >= 0) {
            m_pPositiveCommentButton->SetHotKey(static_cast<char>('1' + 2 * seat));
            m_pNegativeCommentButton->SetHotKey(static_cast<char>('2' + 2 * seat));
        }
        for (CommentButton* button : {m_pPositiveCommentButton, m_pNegativeCommentButton}) {
            button->Init();
            button->SetPriority(GetPriority() + 301);
            button->Hide();
        }
    }
}

// Moves the figure and lets the room lay out the plaque. Decorations are not moved here; they
// follow at the next show, which places them from the portrait's position.
void Character::SetPosition(int x, int y) {
    if (m_pExpressionPart) m_pExpressionPart->SetPosition(x, y);
    if (m_pPortraitPart) m_pPortraitPart->SetPosition(x, y);
    if (m_pPlayer && m_pPlayer->IsHuman() && m_pFace) {
        m_pFace->SetPosition(x, y);
        // A face with no visible feature is only moved, so that a hidden face does not appear.
        if (m_pFace->IsAnyFeatureVisible()) m_pFace->Refresh();
    }
    Room* room = CurrentRoom();
    if (m_pPlaque && room) {
        // The plaque is placed before its texts, which are laid out on it.
        room->PlacePlaque(m_pPlaque, this);
        room->LayOutPlaqueText(m_pPlaque, m_pPlaque->GetNameText());
        room->LayOutPlaqueSecondText(m_pPlaque, m_pPlaque->GetNumberText());
    }
    if (!m_pRevengeButton) return;
    if (!m_bWithRevengeButton) {
        m_pRevengeButton->Hide();
        return;
    }
    const int seat = m_pPlayer ? m_pPlayer->GetSeat() : 0;
    // The revenge button goes to the seat's balloon position given by the room, not to x and y.
    if (room) m_pRevengeButton->SetPosition(room->GetSeatBalloonX(seat), room->GetSeatBalloonY(seat));
    if (GetPlayerType() == PLAYER_COMPUTER)
        m_pRevengeButton->Show();
    else
        m_pRevengeButton->Hide();
}

void Character::SetPriority(int priority) {
    if (m_pExpressionPart)
        m_pExpressionPart->SetPriority(GetCharacterId() == MORTIMER ? priority + 1 : priority - 1);
    if (m_pPortraitPart) m_pPortraitPart->SetPriority(priority);
    if (m_pPlayer && m_pPlayer->IsHuman() && m_pFace) m_pFace->SetPriority(priority);
    if (m_pPlaque) m_pPlaque->SetPriority(priority + 300);
    if (m_pRevengeButton) m_pRevengeButton->SetPriority(priority + 301);
}

namespace character {

// A button shown again lets go of a press as hiding it would; one at rest is left alone, so that
// it is not drawn again.
void LetGoOfButton(kivButton* button) {
    // A running script, or a state other than normal on an enabled button, also counts as a press.
    // Callers show the button again right afterwards.
    if (button->IsPressed() || button->GetScript() ||
        (button->IsEnabled() && button->GetState() != BUTTON_NORMAL))
        button->Hide();
}

// The first part of the figure that is shown; null when none is.
kivFeature* FindShownPart(Character& figure) {
    kivFeature* parts[] = {
        figure.GetPortraitPart(),  figure.GetExpressionPart(),    figure.GetPlaque(),
        figure.GetRevengeButton(), figure.GetCommentButton(true), figure.GetCommentButton(false)};
    for (kivFeature* part : parts)
        if (part && part->IsVisible()) return part;
    for (int slot = 0; slot < figure.GetDecorationSlotCount(); ++slot)
        if (CharacterPart* part = figure.FindDecorationPart(slot); part && part->IsVisible()) return part;
    Plaque* plaque = figure.GetPlaque();
    for (kivFeature* text : {plaque ? static_cast<kivFeature*>(plaque->GetNameText()) : nullptr,
                             plaque ? static_cast<kivFeature*>(plaque->GetNumberText()) : nullptr,
                             plaque ? static_cast<kivFeature*>(plaque->GetExtraText()) : nullptr,
                             plaque ? static_cast<kivFeature*>(plaque->GetMarker()) : nullptr})
        if (text && text->IsVisible()) return text;
    return nullptr;
}

}  // namespace character

void Character::Show(bool force, int plaqueView) {
    // The parts are shown over what is already in place, and only those that end hidden are
    // hidden, so that an unchanged figure is not drawn again. A forced show, a face-maker face,
    // a cuckoo clock and the large plaque's animation start again from hidden parts.
    kivProp* plaqueAnimation = m_pPlaque ? m_pPlaque->GetAnimation() : nullptr;
    // The first clock entry is enough to tell whether there is a clock, since ShowDecorations
    // numbers clocks from 0.
    const bool fromHidden =
        force || !m_pPlayer || !m_pExpressionPart || !m_pPortraitPart ||
        GetPlayerType() == PLAYER_HUMAN_CUSTOM_FACE || m_apClocks[0] ||
        (plaqueAnimation && (plaqueAnimation->IsVisible() || plaqueAnimation->GetCycle()));
    if (fromHidden) {
        Hide(force);
    } else if (kivFeature* part = character::FindShownPart(*this)) {
        // One pixel of a shown part is drawn again: the step asks for the next step as the whole
        // figure's redraw did, so that the steps, and what they draw from the generator, stay the
        // same.
        const Rect& shown = part->GetRect();
        // The middle of the part: edges at 100 and 180 give x = 140, and the rectangle covers only
        // column 140.
        const int x = (shown.left + shown.right) / 2;
        const int y = (shown.top + shown.bottom) / 2;
        part->InvalidateRect(Rect(x, y, x + 1, y + 1));
    }
    // In each of these cases the branch above has already hidden the figure, so it stays hidden.
    if (!m_pPlayer || !m_pExpressionPart || !m_pPortraitPart) return;
    const int type = GetPlayerType();
    Room* room = CurrentRoom();
    if (type == PLAYER_EMPTY) {
        // An open seat shows at most its plaque, and only where the room wants that. HideParts
        // then leaves the plaque alone, so that it is not drawn again.
        const bool plaque = m_pPlaque && room && room->ShowsOpenSeatPlaques();
        if (!fromHidden) HideParts(!plaque);
        if (plaque) m_pPlaque->Update(0);
        return;
    }
    // A face-maker face always starts from hidden parts, so this hides only a face left over from
    // another player type.
    if (!fromHidden && m_pFace) m_pFace->Hide();
    Shell* shell = GetShell();
    if (type == PLAYER_HUMAN_CUSTOM_FACE) {
        // The face draws itself; the portrait and expression stay hidden as Hide left them.
        if (m_pFace) m_pFace->Refresh();
    } else if (type == PLAYER_HUMAN) {
        int picture =
            shell ? shell->GetPremadeFaceNumber(m_pPlayer->GetGameSettings()->m_nStockFace, IsOnLeftSide())
                  : 0;
        // An unchanged picture is not set again. The portrait shows the picture's last cel and the
        // expression its cel 0.
        if (force || m_pPortraitPart->GetView() != picture) {
            m_pPortraitPart->SetView(picture);
            m_pPortraitPart->SetCel(m_pPortraitPart->GetLastCel());
        }
        if (force || m_pExpressionPart->GetView() != picture) {
            m_pExpressionPart->SetView(picture);
            m_pExpressionPart->SetCel(0);
        }
        m_pPortraitPart->Show();
        m_pExpressionPart->Show();
        if (m_pRevengeButton) m_pRevengeButton->Hide();
    } else if (type == PLAYER_COMPUTER) {
        const int picture = GetSidePicture();
        const bool animating = IsAnimating();
        // A running animation keeps the view and cycle its script has set; only a forced show
        // takes them away.
        if (force || !animating) {
            m_pPortraitPart->SetCycle(nullptr);
            m_pPortraitPart->SetView(picture);
            m_pPortraitPart->SetCel(m_pPortraitPart->GetLastCel());
        }
        // The expression is also left alone during a blink or a line, because the script is then
        // changing it.
        if (force || !(animating || IsBlinking() || IsTalking())) {
            m_pExpressionPart->SetCycle(nullptr);
            m_pExpressionPart->SetView(picture);
            m_pExpressionPart->SetCel(0);
        }
        m_pPortraitPart->Show();
        // While the portrait animates, the expression shows only where both show the side picture.
        if (force || !animating) {
            m_pExpressionPart->Show();
        } else if (m_pPortraitPart->GetView() == picture && m_pExpressionPart->GetView() == picture) {
            m_pExpressionPart->SetCel(0);
            m_pExpressionPart->Show();
        } else {
            m_pExpressionPart->Hide();
        }
        // The portrait's priority is used rather than GetPriority, which returns the expression's.
        // That one is off by one, so passing it back would shift the figure at each show.
        SetPriority(m_pPortraitPart->GetPriority());
        if (m_pRevengeButton) {
            if (m_bWithRevengeButton) {
                character::LetGoOfButton(m_pRevengeButton);
                m_pRevengeButton->Show();
            } else {
                m_pRevengeButton->Hide();
            }
        }
    } else {
        m_pPortraitPart->Hide();
        m_pExpressionPart->Hide();
        if (m_pRevengeButton) m_pRevengeButton->Hide();
    }
    // Comes after the portrait is set up, since decorations take their place and priority from it.
    ShowDecorations();
    // A view of 0 means no change: the plaque is updated with the last view that was given.
    if (plaqueView != 0) m_nPlaqueView = plaqueView;
    if (m_pPlaque) m_pPlaque->Update(m_nPlaqueView);
    // Comes after the plaque's update, because the buttons take their priority from the plaque and
    // its number text.
    ShowCommentButtons();
}

void Character::ShowCommentButtons() {
    Shell* shell = GetShell();
    Room* room = CurrentRoom();
    // The buttons show only if they were asked for at Initialize, no tutorial is running, and both
    // the shell and the room allow speech.
    const bool show = m_bWithCommentButtons && !(room && room->IsTutorialRunning()) && shell &&
                      shell->HasTalkingFaces() && RoomAllowsSpeech();
    for (CommentButton* button : {m_pPositiveCommentButton, m_pNegativeCommentButton}) {
        if (!button) continue;
        if (!show) {
            button->Hide();
            continue;
        }
        kivText* number = m_pPlaque ? m_pPlaque->GetNumberText() : nullptr;
        const int plaquePriority = m_pPlaque ? m_pPlaque->GetPriority() : 0;
        character::LetGoOfButton(button);
        // Two above the plaque's number text, or ten above the plaque when there is no such text.
        button->SetPriority(number ? number->GetPriority() + 2 : plaquePriority + 10);
        button->Show();
    }
}

// With stopSpeech the line ends and its waiting script is cued; without it the script goes on
// while the parts are hidden.
void Character::Hide(bool stopSpeech) {
    if (stopSpeech) StopSpeaking(true);
    HideParts(true);
}

// Passing false spares the plaque, which Show uses for open seats.
void Character::HideParts(bool plaqueToo) {
    if (m_pPortraitPart) m_pPortraitPart->Hide();
    if (m_pExpressionPart) m_pExpressionPart->Hide();
    if (m_pFace) m_pFace->Hide();
    if (plaqueToo && m_pPlaque) m_pPlaque->Hide();
    if (m_pRevengeButton) m_pRevengeButton->Hide();
    for (CommentButton* button : {m_pPositiveCommentButton, m_pNegativeCommentButton})
        if (button) button->Hide();
    HideDecorations();
}

bool Character::IsHidden() {
    return !m_pPortraitPart || m_pPortraitPart->IsHidden();
}

bool Character::IsOnLeftSide() {
    int width = KIVshell && KIVshell->GetMainPlane() ? KIVshell->GetMainPlane()->GetWidth() : 800;
    // Compares the portrait's centre with the middle of the plane: x 300 and width 180 give 390,
    // left of the middle of an 800 wide plane. Without a main plane 800 is assumed, and
    // m_bMirrored swaps the answer.
    bool left = m_pPortraitPart && m_pPortraitPart->GetX() + m_pPortraitPart->GetWidth() / 2 < width / 2;
    return m_bMirrored ? !left : left;
}

bool Character::IsHit(kivEvent* event) {
    if (!event) return false;
    // Only the figure itself counts; its plaque, buttons and decorations are not tested.
    return (m_pExpressionPart && m_pExpressionPart->IsHit(*event)) ||
           (m_pPortraitPart && m_pPortraitPart->IsHit(*event)) || (m_pFace && m_pFace->IsHit(*event));
}

int Character::GetX() {
    return m_pPortraitPart ? m_pPortraitPart->GetX() : 0;
}

int Character::GetY() {
    return m_pPortraitPart ? m_pPortraitPart->GetY() : 0;
}

int Character::GetPlaqueX() {
    if (!m_pPlaque || m_pPlaque->IsHidden()) return GetX();
    // On the left side this is the plaque's middle, on the right its left edge: x 100 and width 80
    // give 140 or 100. A hidden plaque gives the figure's position instead.
    return m_pPlaque->GetX() + (IsOnLeftSide() ? m_pPlaque->GetWidth() / 2 : 0);
}

int Character::GetPlaqueY() {
    if (!m_pPlaque || m_pPlaque->IsHidden()) return GetY();
    return m_pPlaque->GetY();
}

// Returns the expression's priority, which after SetPriority is one off the portrait's.
int Character::GetPriority() {
    return m_pExpressionPart ? m_pExpressionPart->GetPriority() : 0;
}

// Script states.

bool Character::IsTalking() {
    CharacterScript* script = GetScript();
    int state = script ? script->GetState() : -1;
    // The range relies on the order of the states: those between CS_LEAD_IN and CS_END_OF_SPEECH
    // all have to belong to a line being spoken.
    return state >= CS_LEAD_IN && state <= CS_END_OF_SPEECH;
}

bool Character::IsAboutToTalk() {
    CharacterScript* script = GetScript();
    int state = script ? script->GetState() : -1;
    // Starts earlier than IsTalking and so includes a line that PlayLine has set up but that has
    // not begun.
    return state >= CS_WAIT_TO_SPEAK && state <= CS_END_OF_SPEECH;
}

bool Character::IsBlinking() {
    CharacterScript* script = GetScript();
    return script && script->GetState() == CS_BLINK_FRAMES;
}

bool Character::IsAnimating() {
    CharacterScript* script = GetScript();
    int state = script ? script->GetState() : -1;
    return state == CS_ANIMATION_START || state == CS_ANIMATION_FRAMES;
}

// A computer player needs someone to speak to, and a face-maker face decides for itself. A human
// with a stock face cannot talk.
bool Character::CanTalk() {
    Shell* shell = GetShell();
    if (!shell || !shell->HasTalkingFaces() || !RoomAllowsSpeech()) return false;
    switch (GetPlayerType()) {
        case PLAYER_COMPUTER:
            return shell->GetLineTargetPlayer() >= 0;
        case PLAYER_HUMAN_CUSTOM_FACE:
            return m_pFace && m_pFace->CanTalk();
        default:
            return false;
    }
}

// Speaking.

void Character::DoLipSyncComplete(LineRequest* request, kivScript* cue, int cueDelay, int addressee,
                                  bool allowReply) {
    // Takes a request through its stages: whether speech is allowed, remapping, the attitude test,
    // the choice of situation, a possible hand-over to another character, and the choice of a
    // line. An exit that plays nothing cues the waiting script first, and any new exit has to do
    // the same or that script would go on waiting.
    Shell* shell = GetShell();
    DebugLog("DoLipSyncComplete() called.\t");
    if (!shell || !request || !m_pPlayer) {
        Report(__LINE__);
        CueWaitingScript(cue, cueDelay);
        return;
    }
    Room* room = CurrentRoom();
    if (!IsTutorialRunning()) {
        // GENERIC_CHOOSE_VOICE is heard even with speech switched off. A running tutorial skips
        // this test and the room's block.
        const bool speechOff = !shell->IsSpeechOn(false) && request->m_nSituation != GENERIC_CHOOSE_VOICE;
        if (speechOff || (room && room->IsSaveBlocked())) {
            DebugLog("\n");
            CueWaitingScript(cue, cueDelay);
            return;
        }
    }
    DebugLog("     situation: %s.\t", SituationNameOrNone(request->m_nSituation));
    DebugLog(" situation: %s.\n", SituationNameOrNone(request->m_nGeneralSituation));

    // Both calls are made before either result is tested, so that a remapped situation does not
    // keep the general one from being remapped.
    const bool remapped = shell->RemapSituation(request);
    const bool remappedGeneral = shell->RemapGeneralSituation(request);
    if (remapped || remappedGeneral) {
        DebugLog("MAPPED TO: %s, %s\n", SituationNameOrNone(request->m_nSituation),
                 SituationNameOrNone(request->m_nGeneralSituation));
        // Remapping both to -1 silences the request without a report; the same pair in a request
        // that was not remapped is reported below.
        if (request->m_nSituation == -1 && request->m_nGeneralSituation == -1) {
            CueWaitingScript(cue, cueDelay);
            return;
        }
    }
    if (m_pPlayer->IsHuman() && !CanTalk()) {
        CueWaitingScript(cue, cueDelay);
        return;
    }
    if (request->m_nSituation == -1 && request->m_nGeneralSituation == -1) {
        Report(__LINE__);
        CueWaitingScript(cue, cueDelay);
        return;
    }

    // The attitude slider moved toward 1 or 0 by the line's importance.
    const double importance = request->m_dImportance;
    // This value serves only the log; AttitudeRatio works from the level itself.
    const double attitude = shell->GetAttitudeLevel() / 10.0;
    DebugLog("     attitudeRatio: %f\t importance: %f\t", attitude, importance);
    const double ratio = AttitudeRatio(shell->GetAttitudeLevel(), importance);
    if (importance > 0.5)
        DebugLog("     increment ratio: %f\t incremented attitudeRatio: %f\n", (importance - 0.5) / 0.5,
                 ratio);
    else
        DebugLog("     decrement ratio: %f\t decremented attitudeRatio: %f\n", (0.5 - importance) / 0.5,
                 ratio);
    // Importance 1.0 gives a ratio of 1 and always passes; importance 0 leaves only a draw of 0.
    if (!PassesAttitudeTest(ratio, RandomInt(256))) {
        DebugLog("DoLipSyncComplete() exit early based on line importance.\n");
        CueWaitingScript(cue, cueDelay);
        return;
    }

    // With one situation given, that one is used. With both, the general one wins when the
    // character has no unused line for the specific one, or by chance: 0.25 accepts draws 0 to 64,
    // 65 of 256.
    int situation;
    if (request->m_nGeneralSituation == -1)
        situation = request->m_nSituation;
    else if (request->m_nSituation == -1)
        situation = request->m_nGeneralSituation;
    else if (!shell->HasUnusedLine(m_pPlayer->GetCharacterId(), request->m_nSituation, -1) ||
             RandomInt(256) / 256.0 <= request->m_dGeneralChance)
        situation = request->m_nGeneralSituation;
    else
        situation = request->m_nSituation;

    const int voice = GetVoice();
    if (!shell->HasUnusedLine(voice, situation, addressee)) {
        DebugLog("DoLipSyncComplete() exit early because no line is available.\n");
        CueWaitingScript(cue, cueDelay);
        return;
    }
    if (allowReply) {
        int replySituation = shell->GetSituationLineSlot(situation, voice);
        // About one remark in four is handed to another character. When that succeeds the other
        // figure has taken over the cue, so this one returns without cueing.
        if (RandomInt(4) == 0 && replySituation != -1 &&
            DoLipSyncCharacterToCharacter(replySituation, cue, cueDelay))
            return;
    }
    int line = shell->ChooseCharacterLine(voice, situation, addressee);
    if (line == -1) {
        Report(__LINE__);
        CueWaitingScript(cue, cueDelay);
        return;
    }
    // The view is chosen before PlayLine sets the script going.
    if (GetPlayerType() == PLAYER_COMPUTER && room) m_nTalkingView = room->GetTalkingView(this, situation);
    PlayLine(line, situation, cue, cueDelay, true);
}

// Looks for another computer player, not the partner, who has an unused line for the situation.
// Slots are drawn at random up to 20 times, so it may give up even though someone suitable is
// seated; on false the cue is untouched and still the caller's to handle.
bool Character::DoLipSyncCharacterToCharacter(int replySituation, kivScript* cue, int cueDelay) {
    Shell* shell = GetShell();
    if (replySituation == -1 || !shell || !m_pPlayer) return false;
    Room* room = CurrentRoom();
    const int slots = shell->GetMaxPlayersInAnyGame();
    const int partner = room ? room->GetPartnerSeat(m_pPlayer->GetSeat()) : -1;
    for (int draw = 0; draw < 20 && slots > 0; ++draw) {
        int slot = RandomInt(slots);
        // The draw covers the largest table of any game. With 6 possible and 4 present slots,
        // draws of 4 and 5 use up a try.
        if (slot >= shell->GetPlayerSlotCount()) continue;
        Player* other = shell->GetPlayer(slot);
        if (!other || other == m_pPlayer || other->GetGameSettings()->m_nType != PLAYER_COMPUTER ||
            slot == partner || !other->m_pCharacter)
            continue;
        // A character without a line for the reply would leave the remark unsaid.
        if (!shell->HasUnusedLine(other->GetCharacterId(), replySituation, -1)) continue;
        DebugLog("DoLipSyncCharacterToCharacter() transferring line to ctc character.\n");
        LineRequest request;
        request.m_nSpeaker = other->GetCharacterId();
        // With no specific situation the general one is certain to be used, and importance 1.0
        // passes the attitude test on any draw.
        request.m_nSituation = -1;
        request.m_nGeneralSituation = replySituation;
        request.m_dGeneralChance = 1.0;
        request.m_dImportance = 1.0;
        other->m_pCharacter->DoLipSyncComplete(&request, cue, cueDelay, m_pPlayer->GetCharacterId(), true);
        // True means the cue has been passed on, not that a line was heard: the other figure may
        // still decline, and then cues the script itself.
        return true;
    }
    return false;
}

// Prepares the script to speak a given line; the speaking itself begins with the script's next
// state, one tick later. With speech off, a line still plays when a voice is being chosen, for a
// character that speaks regardless, or in a tutorial.
void Character::PlayLine(int lineNumber, int situation, kivScript* cue, int cueDelay, bool compressed) {
    Shell* shell = GetShell();
    CharacterScript* script = GetScript();
    const bool allowed = shell && (shell->IsSpeechOn(false) || situation == GENERIC_CHOOSE_VOICE ||
                                   shell->SpeaksWithSpeechOff(GetCharacterId()) || IsTutorialRunning());
    if (!script) Report(__LINE__);
    if (!allowed || !script || (m_pPlayer && m_pPlayer->IsHuman() && !CanTalk())) {
        CueWaitingScript(cue, cueDelay);
        return;
    }
    // The forced show below stops any speech, which sets the brow shape to 0, so the caller's
    // shape is kept and put back.
    const int brow = m_nBrowShape;
    Show(true, 0);
    m_nBrowShape = brow;
    // Follows the show, which cues the script of an earlier line. Storing the new cue before it
    // would release that cue too early.
    if (!script->m_cues.Load(lineNumber)) {
        Report(__LINE__);
        CueWaitingScript(cue, cueDelay);
        return;
    }
    script->m_nLineNumber = lineNumber;
    script->m_nPairIndex = 0;
    script->m_pWaitingCue = cue;
    script->m_nCueDelay = cueDelay;
    script->m_nStartTick = ApplicationTick();
    script->m_bCompressed = compressed ? 1 : 0;
    script->SetNextStateTicks(CS_WAIT_TO_SPEAK, 1);
}

// Ends a line, animation or blink and sends the script back to idle. With cue the waiting script
// is released at once; without it the script is just forgotten, as the destructor needs. While
// m_bKeepSound is set the sound plays on and its pointer is kept.
void Character::StopSpeaking(bool cue) {
    m_nBrowShape = 0;
    if (m_pSpeechSound && !m_bKeepSound) {
        VSoundManager* sounds = pApp ? pApp->m_poSoundManager : nullptr;
        if (KIVshell && sounds && !sounds->IsSoundUnavailable())
            KIVshell->StopSoundResource(m_pSpeechSound, cue);
    }
    if (!m_bKeepSound) m_pSpeechSound = nullptr;
    CharacterScript* script = GetScript();
    if (!script) return;
    kivScript* waiting = script->m_pWaitingCue;
    // Cleared before the timer is set, so that the same script cannot be cued again from here.
    script->m_pWaitingCue = nullptr;
    if (waiting && cue) waiting->SetTimer(0);
    script->SetNextStateTicks(CS_IDLE, 1);
}

// Animations and blinks.

bool Character::LoadAnimationCues(int number, kivScript* cue) {
    // Callers have already checked that the script exists. On failure the waiting script is cued
    // here, so they simply return; on success they still have to set the state that plays the
    // cues.
    CharacterScript* script = GetScript();
    if (!script->m_cues.Load(number)) {
        Report(__LINE__);
        CueWaitingScript(cue, 0);
        return false;
    }
    script->m_nPairIndex = 0;
    script->m_pWaitingCue = cue;
    return true;
}

// Starts an animation on a computer player's figure. The cues are numbered from the view: view
// 5000 with variant 2 loads cues 5002, while the picture remains 5000.
void Character::PlayAnimation(int view, int variant, kivScript* cue, int replySituation, int sound) {
    if (!m_bCanAnimate) {
        CueWaitingScript(cue, 0);
        return;
    }
    CharacterScript* script = GetScript();
    if (GetPlayerType() != PLAYER_COMPUTER || !script) {
        Report(__LINE__);
        CueWaitingScript(cue, 0);
        return;
    }
    ShowFigureAtRest(*this);
    if (!LoadAnimationCues(view + variant, cue)) return;
    // The script's fields are filled before the state is set, since CS_ANIMATION_START works from
    // them.
    script->m_nAnimationView = view;
    script->m_nReplySituation = replySituation;
    script->m_nImpactSound = sound;
    script->SetNextStateTicks(CS_ANIMATION_START, 1);
}

void Character::Blink(int variant, kivScript* cue) {
    if (!m_bCanBlink) {
        CueWaitingScript(cue, 0);
        return;
    }
    CharacterScript* script = GetScript();
    Shell* shell = GetShell();
    if (GetPlayerType() != PLAYER_COMPUTER || !script || !shell) {
        Report(__LINE__);
        CueWaitingScript(cue, 0);
        return;
    }
    ShowFigureAtRest(*this);
    // The voice base is asked for the left side wherever the figure sits, so both sides share the
    // same blink cues.
    if (!LoadAnimationCues(shell->GetCharacterVoiceBase(GetCharacterId(), true) + variant, cue)) return;
    script->SetNextStateTicks(CS_BLINK_FRAMES, 1);
}

// Like Blink, but for a character id given by the caller and without the test for a computer
// player, so a human's figure can use it as well.
void Character::PlayFaceBlink(int characterId, int variant, kivScript* cue) {
    CharacterScript* script = GetScript();
    Shell* shell = GetShell();
    if (!m_bCanBlink || !script || !shell) {
        CueWaitingScript(cue, 0);
        return;
    }
    ShowFigureAtRest(*this);
    if (!LoadAnimationCues(shell->GetCharacterVoiceBase(characterId, true) + variant, cue)) return;
    script->SetNextStateTicks(CS_BLINK_FRAMES, 1);
}

// The first entry with the name wins. Either output may be null, and neither is written when the
// name is not found.
bool Character::FindAnimation(const char* name, int* view, int* variants) {
    if (!name) return false;
    for (const CharacterAnimation* entry : AnimationsOf(GetCharacterId())) {
        if (std::strcmp(entry->name, name) != 0) continue;
        if (view) *view = entry->picture;
        if (variants) *variants = entry->variants;
        return true;
    }
    return false;
}

// 0 stands for an animation the character does not have.
int Character::FindAnimationView(const char* name) {
    int view = 0;
    return FindAnimation(name, &view, nullptr) ? view : 0;
}

int Character::CountIdleAnimations(int characterId) {
    int count = 0;
    for (const CharacterAnimation* entry : AnimationsOf(characterId)) {
        // Counting stops at the first other kind, so a character's idle animations have to come
        // first in the table: kinds 0, 0, 1, 0 count as 2.
        if (entry->kind != 0) break;
        ++count;
    }
    return count;
}

void Character::PlayReaction(kivScript* cue, bool reply) {
    struct Reaction {
        const char* name;
        int firstSound;
        int lastSound;
    };
    static const Reaction kReactions[] = {
        {"PIE_IN_FACE", 0, 2}, {"BOXING_GLOVE", 3, 7}, {"ELECTRIC_SHOCK", 8, 10}};
    // Each reaction has its own range of sounds: BOXING_GLOVE draws an offset from 3 to 7, which
    // is added to kReactionSoundBase.
    const Reaction& reaction = kReactions[RandomInt(3)];
    int view = 0;
    int variants = 0;
    // A character without the drawn reaction plays nothing; no other reaction is tried.
    if (!FindAnimation(reaction.name, &view, &variants) || variants <= 0) {
        CueWaitingScript(cue, 0);
        return;
    }
    int variant = RandomInt(variants);
    int sound = kReactionSoundBase + RandomRange(reaction.firstSound, reaction.lastSound);
    PlayAnimation(view, variant, cue, reply ? GENERIC_RESPOND_TO_USER_HATE_ME : -1, sound);
}

// Comments.

void Character::ResetCommentCount() {
    m_nCommentCount = 0;
    m_bLastCommentPositive = 1;
    // The limit is 2, 3 or 4 and is drawn anew for each series.
    m_nCommentLimit = 2 + RandomInt(3);
    m_nSeriesStart = ApplicationTick();
}

// Counts comments of the same kind in a row. A change of kind sets the count to 0 and is not
// counted itself: after a reset, positive, positive, negative, negative gives 1, 2, 0, 1.
void Character::CountComment(bool positive) {
    if ((positive ? 1 : 0) != m_bLastCommentPositive && m_nCommentCount != 0)
        m_nCommentCount = 0;
    else
        ++m_nCommentCount;
    m_bLastCommentPositive = positive ? 1 : 0;
}

// Chooses an unused line and gives it to the speaker with a brow shape. False means there was
// nobody to speak or no line; no script waits for these lines.
bool Character::SayCommentLine(Character* speaker, int voice, int situation, int browShape) {
    Shell* shell = GetShell();
    if (!speaker || !shell || !shell->HasUnusedLine(voice, situation, -1)) return false;
    int line = shell->ChooseCharacterLine(voice, situation, -1);
    if (line == -1) return false;
    // Set before PlayLine, which carries it over its own forced show.
    speaker->m_nBrowShape = browShape;
    speaker->PlayLine(line, -1, nullptr, 0, true);
    return true;
}

// Handles the player's praise or complaint. On a human's own figure that face speaks, and a run of
// like comments may draw an answer; on a computer character the human's figure speaks first and
// the character then answers. Speech switched off and a figure that cannot talk each bring up a
// message, while a room that blocks comments ignores the press silently.
void Character::MakeComment(bool positive) {
    Shell* shell = GetShell();
    if (!shell || !m_pPlayer) return;
    if (!shell->IsSpeechOn(false)) {
        ShowMessageBox(::GetString("SID_SHELL_SPEECHOFF"), ::GetString("SID_SHELL_FACECREAT"), plat::MB_OK);
        return;
    }
    Room* room = CurrentRoom();
    if (room && room->BlocksComments()) return;
    if (!CanTalk()) {
        ShowMessageBox(::GetString("SID_SHELL_FACECREAT_CANNOT_SPEAK"), ::GetString("SID_SHELL_FACECREAT"),
                       plat::MB_OK);
        return;
    }
    // Speech still running is stopped first, so that the comment does not overlap it.
    shell->StopAllSpeech();

    if (m_pPlayer->IsHuman()) {
        // The player comments on the game through its own face.
        const int brow = positive ? 1 : 2;
        const int situation = positive ? GENERIC_POSITIVE_HAPPY : GENERIC_NEGATIVE_SAD;
        int line = shell->ChooseCharacterLine(GetVoice(), situation, -1);
        if (line != -1) {
            m_nBrowShape = brow;
            PlayLine(line, -1, nullptr, 0, true);
            m_nBrowShape = brow;
        }
        // A series is counted only for a seated player with computer opponents, as only they could
        // answer it.
        if (m_pPlayer->GetSeat() < 0 || shell->NumAIsInGame() <= 0) return;
        CountComment(positive);
        const int32_t sinceStart = ApplicationTick() - m_nSeriesStart;
        // With a limit of 3, the third like comment in a fresh series draws the answer, provided
        // the series is younger than kCommentSeriesTicks.
        if (m_nCommentCount >= m_nCommentLimit && sinceStart < kCommentSeriesTicks) {
            // One of the seats that hold a computer character answers the series.
            const int slot = ChooseCommentResponder();
            if (Player* answerer = slot >= 0 ? shell->GetPlayer(slot) : nullptr) {
                SayCommentLine(
                    answerer->m_pCharacter, answerer->GetCharacterId(),
                    positive ? GENERIC_RESPOND_TO_USER_MANY_HAPPY : GENERIC_RESPOND_TO_USER_MANY_SAD, 0);
                DebugLog(">>>>> %s responds to %s\n", answerer->GetGameSettings()->m_szName,
                         shell->GetPlayer(0) ? shell->GetPlayer(0)->GetGameSettings()->m_szName : "");
            }
            // Starts a new series with a new limit even if nobody could answer.
            ResetCommentCount();
        } else if (sinceStart > kCommentSeriesTicks) {
            ResetCommentCount();
        }
        return;
    }

    // The player comments on this computer character.
    if (!positive && RandomInt(4) <= 1 && shell->HasRevengeButtons()) {
        PlayReaction(nullptr, true);
        return;
    }
    // The dummy situation is turned into the one meant for this character; -1 leaves the human's
    // figure silent.
    const int situation = shell->GetSituationLineSlot(
        positive ? GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY : GENERIC_USER_AI_I_HATE_MYSELF_DUMMY,
        GetCharacterId());
    const int target = shell->GetLineTargetPlayer();
    Player* human = target >= 0 ? shell->GetPlayer(target) : nullptr;
    if (human && human->m_pCharacter && situation != -1) {
        // Praise always has brow shape 1. A complaint has shape 2 only where the shell has comment
        // expressions, otherwise 0.
        const int brow = positive || shell->HasCommentExpressions() ? (positive ? 1 : 2) : 0;
        SayCommentLine(human->m_pCharacter, human->m_pCharacter->GetVoice(), situation, brow);
    }
    if (!shell->AnswersComments()) return;
    // The answer's situation depends on the shell: either about being loved or hated, or about the
    // result being good or bad for the character.
    int answer = positive ? GENERIC_RESPOND_TO_USER_LOVE_ME : GENERIC_RESPOND_TO_USER_HATE_ME;
    if (shell->AnswersCommentsAsResults())
        answer = positive ? GENERIC_RESPOND_TO_USER_GOOD_FOR_ME : GENERIC_RESPOND_TO_USER_BAD_FOR_ME;
    // The answer waits in its script until the human's line is over.
    SayCommentLine(this, GetCharacterId(), answer, 0);
}
