/*
 * Ties an analytics feature and its timer to a room's lifetime, and fills the Getting Started
 * dialog from a list of string keys.
 */
#include "Card/cardroomsetup.h"

#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"

// Only the pointer is kept, so the name must outlive the timer.
CardFeatureTimer::CardFeatureTimer(const char* feature) : m_feature(feature) {
    Analytics::BeginFeature(feature);
    Analytics::StartFeatureTimer(feature);
}

CardFeatureTimer::~CardFeatureTimer() {
    Analytics::EndFeature(m_feature);
}

void BuildCardGettingStarted(GettingStartedDialog* dialog,
                             std::span<const CardGettingStartedParagraph> paragraphs) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    int n = 0;
    for (const CardGettingStartedParagraph& paragraph : paragraphs)
        dialog->AddParagraph(GetPlatformString(paragraph.key), n++, paragraph.lines);
}
