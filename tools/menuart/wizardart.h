// The setup wizard's page pictures: an illustrated panel down the left of each page.
#pragma once

#include "tools/look/picture.h"

// Page 0 the characters' talk, 1 animations and music, 2 the finish; the panel lies below
// the title band, the rest of the page is transparent.
Picture DrawWizardPagePicture(int page);

// The pictures of Getting Started's three sections, inside their frames: 0 the players, 1 the
// game's settings, 2 the rules.
Picture DrawGettingStartedPicture(int section);
