// The scripted tutorial of a table room: the game gives its lesson table, the string keys of its
// topics and the seat whose character narrates; each step's set-up, pointers and actions go to
// the table's display, which answers
//   void SetUpTutorialItem(int lesson, int step);      the table as the step shows it
//   void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers);
//   void RunTutorialAction(int lesson, int nextStep);  the step's scripted action
//   void SetTutorialExpectedStep(int lesson, int step);  the move the human is to make next
//   void OnTutorialMoveMade();                          the human made it
#pragma once

#include <cstddef>
#include <span>

#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/shell.h"

template <class Room>
class CardTutorialRoom : public Room {
public:
    using Room::Room;

    bool HasTutorial() override { return true; }
    const char* GetTutorialTopics(int topic) override {
        const std::span<const char* const> keys = GetTutorialTopicKeys();
        if (topic < 1 || static_cast<size_t>(topic) > keys.size()) {
            Assert("topic out of range", "cardtutorialroom", __LINE__);
            return nullptr;
        }
        return GetString(keys[topic - 1]);
    }
    void SetUpTutorialItem(int lesson, int step) override {
        if (!this->GetTable()) return;
        this->GetTable()->GetDisplay().SetUpTutorialItem(lesson, step);
        // Whatever ends the step's speech or animation shows the next item.
        if (kivScript* script = this->GetScript()) script->SetNextState(Room::kTableScriptState);
    }
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) override {
        if (this->GetTable())
            this->GetTable()->GetDisplay().GetTutorialPointers(lesson, step, nextStep, pointers);
    }
    Character* GetTutorialCharacter() override {
        Shell* shell = GetShell();
        return shell ? shell->GetPlayerCharacter(GetTutorialNarrator()) : nullptr;
    }
    void DoTutorialAction(int lesson, int nextStep) override {
        if (this->GetTable()) this->GetTable()->GetDisplay().RunTutorialAction(lesson, nextStep);
    }
    void PrepareTutorialAction(int lesson, int nextStep) override {
        if (this->GetTable()) this->GetTable()->GetDisplay().SetTutorialExpectedStep(lesson, nextStep);
    }
    // The human made the step's move: the row that waited for it is passed, and the tutorial
    // goes on (at once, with restartScript).
    void OnTutorialMoveMade(bool restartScript) {
        if (!this->GetTutorial()) return;
        if (this->GetTable()) this->GetTable()->GetDisplay().OnTutorialMoveMade();
        this->AdvanceTutorialAfterMove(restartScript);
    }

protected:
    // The string keys of the topics, in the order of the lessons.
    virtual std::span<const char* const> GetTutorialTopicKeys() const = 0;
    virtual int GetTutorialNarrator() const = 0;
};
