// The winnable-deal search driver: while its dialog counts, the variant's model plays fresh
// shuffles until one is won or the player cancels; the won deal goes into the deck.
#include <memory>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solsearchdialog.h"
#include "Card/solitaire/solsearchstate.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

namespace {

constexpr int kFoundPauseMs = 2000;
// The count is shown, and the messages pumped, once a frame: a present after every try cost far
// more than the try.
constexpr uint64_t kSearchFrameMs = 16;

uint64_t NowMs() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetClock().Milliseconds() : 0;
}

bool IsQuitting() {
    return KIVshell && KIVshell->IsQuitting();
}

// While the search runs, closing the window stops it as Cancel does; every other message goes
// on to the window as before.
class SearchCloseGuard : public plat::WindowMessageSink {
public:
    explicit SearchCloseGuard(bool& cancelled) : m_bCancelled(cancelled) {
        plat::Platform* platform = GetAppPlatform();
        m_pDisplay = platform ? &platform->GetDisplay() : nullptr;
        if (!m_pDisplay) return;
        m_pNext = m_pDisplay->GetMessageSink();
        m_pDisplay->SetMessageSink(this);
    }
    ~SearchCloseGuard() override {
        if (m_pDisplay && m_pDisplay->GetMessageSink() == this) m_pDisplay->SetMessageSink(m_pNext);
    }
    SearchCloseGuard(const SearchCloseGuard&) = delete;
    SearchCloseGuard& operator=(const SearchCloseGuard&) = delete;

    void OnWindowMessage(const plat::WindowMessage& message) override {
        if (message.kind == plat::WindowMessage::Close)
            m_bCancelled = true;
        else if (m_pNext)
            m_pNext->OnWindowMessage(message);
    }

private:
    bool& m_bCancelled;
    plat::Display* m_pDisplay = nullptr;
    plat::WindowMessageSink* m_pNext = nullptr;
};

// Lets input reach the dialog and shows what changed.
void PumpAndFlush() {
    if (!pApp) return;
    pApp->DoEvents();
    if (pApp->m_poWindow) pApp->m_poWindow->FlushDirtyRects();
}

// The found message stays up for the pause; events keep flowing so the window stays live.
void PauseOnFound() {
    if (pApp && pApp->m_poWindow) pApp->m_poWindow->UpdateAll();
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return;
    const uint64_t end = NowMs() + kFoundPauseMs;
    for (uint64_t now = NowMs(); now < end && !IsQuitting(); now = NowMs()) {
        PumpAndFlush();
        const uint64_t left = end - NowMs();
        if (NowMs() < end) platform->GetDisplay().WaitForEvent(static_cast<int>(left < 16 ? left : 16));
    }
}

}  // namespace

void Solitaire_Game::RunWinnableSearch() {
    if (!WantsWinnableDeal()) return;
    std::unique_ptr<SolSearchDialog> dialog(new SolSearchDialog(*this));
    dialog->Init();
    dialog->Show();
    dialog->SetHandsChecked(0);
    dialog->SetDifficulty(GetSearchDifficulty());

    m_bSearchCancelled = false;
    std::unique_ptr<SolitaireSearchState> state(NewSearchState());
    const uint64_t start = NowMs();
    HideTable();

    bool found = false;
    int n = 1;
    {
        SearchCloseGuard guard(m_bSearchCancelled);
        // Without a model there is nothing to search: the ordinary shuffle stands.
        if (!state) m_bSearchCancelled = true;
        uint64_t shown = start;
        while (!m_bSearchCancelled) {
            if (state->Run()) {
                found = true;
                break;
            }
            const uint64_t now = NowMs();
            if (now - shown >= kSearchFrameMs) {
                shown = now;
                dialog->SetHandsChecked(n);
                PumpAndFlush();
                if (IsQuitting()) m_bSearchCancelled = true;
            }
            ++n;
        }
    }
    dialog->SetHandsChecked(n);
    const uint64_t end = NowMs();
    DebugLog("iterations: %d, startTicks = %d, endTicks = %d\ntime = %d\n\n", n, static_cast<int>(start),
             static_cast<int>(end), static_cast<int>(end - start));

    if (found && !m_bSearchCancelled) {
        dialog->ShowFound();
        PauseOnFound();
        ApplySearchDeal(state.get());
    }
}
