// What a game's room does alike as it opens: the room's time counted in the analytics while it
// lives, and the Getting Started text.
#pragma once

#include <span>

class GettingStartedDialog;

// Begins and times the room's feature for as long as it lives; a room holds one as a member.
class CardFeatureTimer {
public:
    explicit CardFeatureTimer(const char* feature);
    ~CardFeatureTimer();
    CardFeatureTimer(const CardFeatureTimer&) = delete;
    CardFeatureTimer& operator=(const CardFeatureTimer&) = delete;

private:
    const char* m_feature;
};

// One paragraph of Getting Started: its string key and how many lines it takes.
struct CardGettingStartedParagraph {
    const char* key;
    int lines;
};

// Getting Started under the title every game shares, its paragraphs numbered in order.
void BuildCardGettingStarted(GettingStartedDialog* dialog,
                             std::span<const CardGettingStartedParagraph> paragraphs);
