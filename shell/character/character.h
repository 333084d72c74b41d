// The figure of one seat: a computer character, a human's stock face or a face-maker face.
// It chooses whether and what the seat says; its portrait's script (CharacterScript) times the
// mouth, the blinks and the animations.
#pragma once

#include <cstdint>

#include "kivlib/kivview.h"
#include "shell/linerequest.h"
#include "shell/look/soundnumbers.h"

class Character;
class CharacterScript;
class CommentButton;
class Plaque;
class RevengeButton;
class FaceCreatorFace;
class Player;
class Resource;
class RewardsCuckooClock;
class kivEvent;
class kivPlane;
class kivScript;

// Cels of the stock faces' expression part that a blink shows.
constexpr int kCharacterPartPriority = 110;
constexpr int kPortraitPartPriority = 111;
constexpr int kDecorationSlotCount = 100;
// Five minutes of ticks: a comment series must reach its limit within this.
constexpr int32_t kCommentSeriesTicks = 18000;
// The reactions a negative comment can bring, and their impact sounds.
constexpr int kReactionSoundBase = sounds::kPieInTheFace;
constexpr int kMaxAnimationEntries = 20;

// One picture of a figure: the portrait, the expression behind it, or a decoration.
class CharacterPart : public kivProp {
public:
    CharacterPart(Character* character, kivPlane* plane, int decorationSlot);
    ~CharacterPart() override;

    void HandleEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override;
    void Doit() override;

    void SetClockIndex(int index) { m_nClockIndex = index; }
    // The figure lets go of a part it deletes, and a part deleted by its plane lets go of
    // the figure.
    void Detach() { m_pCharacter = nullptr; }

    Character* m_pCharacter;
    int32_t m_nDecorationSlot;
    int32_t m_nClockIndex = -1;
};

class Character : public kivObject {
public:
    Character();
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    void Initialize(Player* player, kivPlane* plane, bool withPlaque, bool withRevengeButton,
                    bool withCommentButton);
    void SetPosition(int x, int y);
    void SetPriority(int priority);
    // (Re)builds the pictures and shows the figure; a forced show stops speech in progress.
    void Show(bool force, int plaqueView);
    void Hide(bool stopSpeech);
    bool IsHidden();
    bool IsOnLeftSide();
    bool IsOnRightSide() { return !IsOnLeftSide(); }
    bool IsHit(kivEvent* event);
    int GetX();
    int GetY();
    int GetPriority();
    int GetPlaqueOffset() { return 84; }
    // Where things aimed at the seat go: the plaque (the middle of it on the left side), or
    // the figure while the plaque is hidden.
    int GetPlaqueX();
    int GetPlaqueY();
    Plaque* GetPlaque() const { return m_pPlaque; }
    RevengeButton* GetRevengeButton() const { return m_pRevengeButton; }
    CommentButton* GetCommentButton(bool positive) const {
        return positive ? m_pPositiveCommentButton : m_pNegativeCommentButton;
    }
    int GetDecorationSlotCount() { return kDecorationSlotCount; }
    CharacterPart* FindDecorationPart(int slot) {
        return slot >= 0 && slot < kDecorationSlotCount ? m_apDecorations[slot] : nullptr;
    }
    // The overlay of the k-th drawn cuckoo clock; null when there is none.
    RewardsCuckooClock* GetClock(int k) {
        return k >= 0 && k < kDecorationSlotCount ? m_apClocks[k] : nullptr;
    }

    // Speaks for a situation: the attitude test, the general or specific situation, a reply
    // handed to another character, then a line. The cue script is cued after cueDelay ticks
    // when nothing is said, else when the line ends or is cut off.
    void DoLipSyncComplete(LineRequest* request, kivScript* cue, int cueDelay, int addressee,
                           bool allowReply);
    bool DoLipSyncCharacterToCharacter(int replySituation, kivScript* cue, int cueDelay);
    void PlayLine(int lineNumber, int situation, kivScript* cue, int cueDelay, bool compressed);
    void StopSpeaking(bool cue);
    bool IsTalking();
    bool IsAboutToTalk();
    bool IsBlinking();
    bool IsAnimating();
    bool CanTalk();

    void PlayAnimation(int view, int variant, kivScript* cue, int replySituation, int sound);
    void Blink(int variant, kivScript* cue);
    void PlayFaceBlink(int characterId, int variant, kivScript* cue);
    bool FindAnimation(const char* name, int* view, int* variants);
    int FindAnimationView(const char* name);
    static int CountIdleAnimations(int characterId);
    void PlayReaction(kivScript* cue, bool reply);
    void MakeComment(bool positive);
    int GetCommentCount() const { return m_nCommentCount; }
    void CountComment(bool positive);
    void ResetCommentCount();

    Player* GetPlayer() const { return m_pPlayer; }
    // The player's type, 0 for none.
    int GetPlayerType() const;
    // The computer character id, -1 for a human.
    int GetCharacterId() const;
    // The voice a line is spoken in: the face's for a face-maker face, else the character id.
    int GetVoice() const;
    CharacterScript* GetScript() const;
    CharacterPart* GetExpressionPart() const { return m_pExpressionPart; }
    CharacterPart* GetPortraitPart() const { return m_pPortraitPart; }
    FaceCreatorFace* GetFace() const { return m_pFace; }
    // The figure picture of a computer character on its side of the table.
    int GetSidePicture();
    void OnPartDeleted(CharacterPart* part);
    // The plaque or a button went with its plane.
    void OnPartDeleted(kivObject* part);

    uint8_t m_bMirrored = 0;
    uint8_t m_bCanAnimate = 1;
    uint8_t m_bCanBlink = 1;
    uint8_t m_bWithPlaque = 0;
    uint8_t m_bWithRevengeButton = 0;
    uint8_t m_bWithCommentButtons = 0;
    int32_t m_nPlaqueView = 0;
    int32_t m_nBrowShape = 0;
    int32_t m_nCommentCount = 0;
    int32_t m_nCommentLimit = 2;
    int32_t m_nSeriesStart = 0;
    uint8_t m_bLastCommentPositive = 1;
    int32_t m_nTalkingView = 0;
    Resource* m_pSpeechSound = nullptr;
    uint8_t m_bKeepSound = 0;
    int64_t m_nSpeechStart = 0;

private:
    // Loads the cue list of a picture and variant into the script; false (and the caller
    // cued) when the list is too long.
    bool LoadAnimationCues(int number, kivScript* cue);
    void DeleteParts();
    void DeletePlaqueAndButtons();
    void ShowCommentButtons();
    // The player's placed decorations beside the figure (Show), or only hidden.
    void ShowDecorations();
    void HideDecorations();
    // Hides every part of the figure, its plaque only with `plaqueToo`.
    void HideParts(bool plaqueToo);
    void DeleteDecorations();
    // The human the comment is addressed to says a line of the situation; false when it has none.
    bool SayCommentLine(Character* speaker, int voice, int situation, int browShape);

    Player* m_pPlayer = nullptr;
    CharacterPart* m_pExpressionPart = nullptr;
    CharacterPart* m_pPortraitPart = nullptr;
    FaceCreatorFace* m_pFace = nullptr;
    Plaque* m_pPlaque = nullptr;
    RevengeButton* m_pRevengeButton = nullptr;
    CommentButton* m_pPositiveCommentButton = nullptr;
    CommentButton* m_pNegativeCommentButton = nullptr;
    CharacterPart* m_apDecorations[kDecorationSlotCount] = {};
    RewardsCuckooClock* m_apClocks[kDecorationSlotCount] = {};
};

// The attitude slider (0 to 10) moved toward 1 by an importance above 0.5 and toward 0 by one
// below it.
double AttitudeRatio(int attitudeLevel, double importance);
// A line is spoken when the draw (0 to 255) is at most ratio x 256; a ratio of 0 never speaks.
bool PassesAttitudeTest(double ratio, int draw);
// The seat that answers a series of comments: any seat holding a computer character with a
// figure, each as likely; -1 when there is none.
int ChooseCommentResponder();

// Cues a waiting script after a delay; nothing for none.
void CueWaitingScript(kivScript* cue, int delay);
