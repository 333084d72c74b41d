// What a game hands the card tutorial panel: its title key and its topics.
#pragma once

#include <cstdint>
#include <vector>

// A topic; a table of them is written {caption key, text key, width, height}, without pictures.
struct CardTutorialTopic {
    char szCaption[256];  // caption key; empty: a topic without a caption
    char szText[256];     // text key
    int32_t nWidth;       // info box width
    int32_t nHeight;      // info box height; -1 fits the text and pictures
    int32_t nView1;       // first picture; 0 none
    int32_t nView2;       // second picture; 0 none
    int32_t nView2X;
    int32_t nView2Y;
};

// What a game hands the panel: a header kept as given, its title key and its topics.
struct CardTutorialContent {
    int32_t nReserved = 0;
    uint8_t bReserved = 0;
    char szTitle[259] = {};
    std::vector<CardTutorialTopic> topics;
};
