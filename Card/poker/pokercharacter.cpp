/*
 * Chooses what a seat's character says and passes the request to the room's hooks. The base hooks
 * speak and animate nothing but still cue the script, so a game can proceed without a room that
 * overrides them. SayLine may swap the situation or the speaker, and it cues the script itself
 * when no line is left.
 */
#include "Card/poker/pokercharacter.h"

#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokergame.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"

void PokerRoomHooks::WriteLog(const char* text) {
    DebugLog("%s", text);
}

void PokerRoomHooks::SayLine(const PokerLineRequest&, PokerScript* cue) {
    if (cue) cue->Cue();
}

void PokerRoomHooks::DealCard(int seat, bool faceUp, PokerScript* cue) {
    ShowCards(seat, faceUp);
    if (cue) cue->Cue();
}

// The cue stands outside the actor test, so a card without a sprite does not stall the script.
void PokerRoomHooks::DealWidowCard(PokerCard& card, int x, int y, int priority, PokerScript* cue) {
    if (PokerCardActor* actor = card.actor) {
        actor->SetPosition(x, y);
        actor->SetPriority(priority);
        actor->ShowBack();
    }
    if (cue) cue->Cue();
}

VIniFile* PokerRoomHooks::GetSettingsFile() const {
    return pApp ? pApp->GetSettings() : nullptr;
}

// One shared instance, built on first use, stands in where there is no room.
PokerRoomHooks& PokerRoomHooks::NoRoom() {
    static PokerRoomHooks none;
    return none;
}

bool PokerCharacter::IsHumanSlot() const {
    const PokerPlayer* player = pGame ? pGame->GetPlayer(nSeat) : nullptr;
    return player && player->GetPlayerType() == 2;
}

void PokerCharacter::Request(PokerScript* cue, int speaker, int situation, int general, double chance,
                             double importance) {
    PokerLineRequest request;
    request.nSpeaker = speaker;
    request.nSituation = situation;
    request.nGeneralSituation = general;
    request.dblGeneralChance = chance;
    request.dblImportance = importance;
    pGame->Room().SayLine(request, cue);
}

// The steps run in order and each sees the situation left by the one before. Once seat 0 has
// folded or is not playing, the situation is -1 and the later substitutions no longer match.
void PokerCharacter::SayLine(PokerScript* cue, int situation, double weight) {
    if (!pGame) {
        if (cue) cue->Cue();
        return;
    }
    PokerGame& game = *pGame;
    const int humanStatus = game.GetPlayer(0)->GetPlayerStatus();
    if (humanStatus == PokerPlayer::FOLDED || humanStatus == PokerPlayer::NOTPLAYING) situation = -1;
    int general = -1;
    if (situation == I_WIN_HAND || situation == YOU_WIN_HAND || situation == POKER_I_WIN_NO_SHOWDOWN ||
        situation == POKER_YOU_WIN_NO_SHOWDOWN) {
        // The lowest computer seat in play with an empty bankroll takes over the line, and the
        // winner's own line is dropped.
        for (int s = 0; s < 8; ++s) {
            const PokerPlayer& p = *game.GetPlayer(s);
            if (p.GetPlayerStatus() != PokerPlayer::NOTPLAYING && !game.GetCharacter(s).IsHumanSlot() &&
                p.GetBankroll() == 0) {
                Request(cue, s, -1, BAD_RESULT_FOR_ME, 1.0, 1.0);
                return;
            }
        }
    }
    if (situation == I_WIN_HAND) {
        if (game.IsWellAhead(game.GetPlayer(nSeat)) && RandomInt(2) != 0) situation = I_AM_AHEAD;
        // The situation is tested again because the step above may have changed it to I_AM_AHEAD,
        // in which case no trailing opponent answers.
        if (situation == I_WIN_HAND && RandomInt(4) == 0) {
            for (int s = 0; s < 8; ++s) {
                const PokerPlayer& p = *game.GetPlayer(s);
                const int status = p.GetPlayerStatus();
                if ((status == PokerPlayer::ACTIVE || status == PokerPlayer::FOLDED) && s != nSeat &&
                    !game.GetCharacter(s).IsHumanSlot() && game.IsWellBehind(&p)) {
                    Request(cue, s, -1, I_AM_BEHIND, weight, 1.0);
                    return;
                }
            }
        }
    }
    if (situation == YOU_WIN_HAND) {
        const PokerPlayer* human = game.GetHumanPlayer();
        if (game.IsWellAhead(human) && RandomInt(2) != 0) situation = YOU_ARE_AHEAD;
        if (game.IsWellBehind(human) && RandomInt(2) != 0) situation = YOU_ARE_BEHIND;
    }
    // The general situation is a second, broader choice for the request: POKER_I_WIN_NO_SHOWDOWN
    // goes out with I_WIN_HAND beside it. Other situations leave it at -1.
    if (situation == POKER_I_WIN_NO_SHOWDOWN) general = I_WIN_HAND;
    if (situation == POKER_YOU_WIN_NO_SHOWDOWN) general = YOU_WIN_HAND;
    if (situation == BAD_RESULT_FOR_ME) general = BAD_RESULT_FOR_ME;
    if (situation == I_WIN_HAND && RandomInt(2) == 0) situation = GOOD_RESULT_FOR_ME;
    if (situation != -1) {
        // The caller's weight becomes the importance, while the general chance is fixed at 0.1: a
        // check passes 0.25 and a raise 1.
        Request(cue, nSeat, situation, general, 0.1, weight);
    } else if (cue) {
        cue->Cue();
    }
}
