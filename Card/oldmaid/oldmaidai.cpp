#include "Card/oldmaid/oldmaidai.h"

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define AI_ASSERT(text) Assert(text, "oldmaidai", __LINE__)

namespace {

struct RemarkSide {
    int situation;
    int general;
    float chance;
};

// Situations by event, for a human's event (a computer comments) and a computer's own.
struct RemarkRow {
    RemarkSide human;
    RemarkSide computer;
    float importance;
};

// clang-format off
const RemarkRow kRemarks[] = {
    {{4099, 1064, 0.5f},  {4095, 1063, 0.5f},  0.5f},   // found a pair
    {{4097, 1061, 0.25f}, {4093, 1060, 0.25f}, 0.75f},  // out of cards
    {{-1, -1, 0.0f},      {-1, -1, 0.0f},      0.5f},   // few cards: chosen in code
    {{4098, -1, 0.0f},    {4094, 1046, 0.5f},  1.0f},   // holds the troll at the end
};
// clang-format on

}  // namespace

OldMaidAI::OldMaidAI(OldMaidRoomHooks* hooks) : m_hooks(*hooks) {}

bool OldMaidAI::StartTakeCard(const OldMaidSeatView& view) {
    const int count = view.CountCards(view.GetGiver());
    if (count <= 0) return false;
    const int slot = RandomInt(count);
    m_hooks.StartPickCardAnimation(slot, slot);
    return true;
}

int OldMaidAI::ChooseResponder(const OldMaidSeatView& view) {
    int seats[OLDMAID_NUM_PLAYERS];
    int count = 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
        if (view.IsPlayerComputer(seat)) seats[count++] = seat;
    if (count == 0) return -1;
    return seats[RandomInt(count)];
}

bool OldMaidAI::ChooseLine(const OldMaidSeatView& view, int event, LineRequest* request) {
    if (!request) return false;
    const int seat = view.GetSeat();
    *request = LineRequest();
    request->m_dImportance = 0.25;
    request->m_nSpeaker = seat;
    const bool human = !view.IsPlayerComputer(seat);
    if (event == OLDMAID_REMARK_FEWCARDS) {
        request->m_dImportance = 0.5f;
        if (view.HasPickedThisTurn()) return false;
        const int giver = view.GetGiver();
        const int left = view.CountCards(giver);
        // Callers ask only while the giver holds fewer than four cards.
        if (left >= 4) AI_ASSERT("false");
        if (left != 1) return false;
        if (human) {
            // The giver's character speaks; it must be a computer's.
            if (!view.IsPlayerComputer(giver)) return false;
            request->m_nSpeaker = giver;
            request->m_nSituation = 4100;
        } else {
            request->m_nSituation = 4096;
        }
        return true;
    }
    if (event < OLDMAID_REMARK_FOUNDPAIR || event > OLDMAID_REMARK_HOLDSTROLL) {
        AI_ASSERT("false");
        return false;
    }
    const RemarkRow& row = kRemarks[event];
    if (human) {
        // A human's event is commented on by a random computer character; with no computer at
        // the table nobody speaks.
        request->m_nSpeaker = ChooseResponder(view);
        if (request->m_nSpeaker < 0) return false;
    }
    const RemarkSide& side = human ? row.human : row.computer;
    request->m_nSituation = side.situation;
    request->m_nGeneralSituation = side.general;
    request->m_dGeneralChance = side.chance;
    request->m_dImportance = row.importance;
    return request->m_nSituation != -1 || request->m_nGeneralSituation != -1;
}

#undef AI_ASSERT
