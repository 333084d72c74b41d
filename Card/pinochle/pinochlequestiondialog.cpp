/*
 * Builds one box holding the controls for all its questions and turns it into a given one by
 * changing texts and showing or hiding buttons. Init lays the controls out, Ask fills them in, and
 * a click hides the box and passes the button's id to the target as the answer. Init has to run
 * before Ask, which finds the controls by id.
 */
#include "Card/pinochle/pinochlequestiondialog.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_question {

constexpr int kEnterKey = 13;
constexpr int kTitleId = 8;
constexpr int kButtonFont = 72;
constexpr int kAnswerY = 215;
constexpr int kSuitY = 160;
const char* const kSuitKeys[] = {"SID_GENERIC_CLUBS_CAP", "SID_GENERIC_DIAMONDS_CAP",
                                 "SID_GENERIC_HEARTS_CAP", "SID_GENERIC_SPADES_CAP"};

void ShowButton(kivButton* button, bool shown) {
    if (!button) return;
    button->SetEnabled(shown);
    if (shown)
        button->Show();
    else
        button->Hide();
}

}  // namespace pinochle_question

PinochleQuestionDialog::PinochleQuestionDialog(PinochleAnswerTarget& target)
    : kivDialogBox(false, nullptr), m_target(target) {}

void PinochleQuestionDialog::Init() {
    using namespace pinochle_question;
    SetPicture(pictures::kFaceDialogFrame, 0);
    // Above South's hand.
    Center(0, -70);
    dialoglook::AddTitle(*this, kTitleId, "", 1);
    AddText(nullptr, PINOCHLE_ANSWER_PROMPT, "", 31, 300, 110, 17, 40, 4, ALIGN_LEFT | ALIGN_TOP, -1);
    // The ids run with the loop: suit 2 gets id 1 + 2 = 3 and x = 7 + 81 * 2 = 169.
    for (int suit = 0; suit < 4; ++suit)
        AddButton(nullptr, PINOCHLE_ANSWER_CLUBS + suit, pictures::kPushButton, 7 + 81 * suit, kSuitY, 3,
                  GetString(kSuitKeys[suit]), kButtonFont, 75, 74, -1, 0);
    AddButton(nullptr, PINOCHLE_ANSWER_MAIN, pictures::kOkButton, 60, kAnswerY, 3, "", kButtonFont, 75, 74,
              -1, kEnterKey);
    AddButton(nullptr, PINOCHLE_ANSWER_SECOND, pictures::kPushButton, 190, kAnswerY, 3, "", kButtonFont, 75,
              74, -1, 0);
}

void PinochleQuestionDialog::Ask(const char* title, const char* prompt, const char* main, const char* second,
                                 bool suits) {
    using namespace pinochle_question;
    SetTextString(kTitleId, title);
    SetTextString(PINOCHLE_ANSWER_PROMPT, prompt);
    for (int32_t id = PINOCHLE_ANSWER_CLUBS; id <= PINOCHLE_ANSWER_SPADES; ++id)
        ShowButton(GetButton(id), suits);
    kivButton* first = GetButton(PINOCHLE_ANSWER_MAIN);
    ShowButton(first, main != nullptr);
    // A null label leaves the old text on a button that was just hidden.
    if (first && main) first->SetLabelText(main);
    kivButton* other = GetButton(PINOCHLE_ANSWER_SECOND);
    ShowButton(other, second != nullptr);
    if (other && second) other->SetLabelText(second);
    Show();
}

void PinochleQuestionDialog::OnButtonClicked(int32_t id) {
    // Ids outside 1 to 6 are no answers. The box hides before the target hears of the click, so a
    // target that asks again at once keeps its new question on screen.
    if (id < PINOCHLE_ANSWER_CLUBS || id > PINOCHLE_ANSWER_SECOND) return;
    Hide();
    m_target.OnAnswer(id);
}
