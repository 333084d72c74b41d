// The setup wizard's page pictures: an illustrated panel down the left of each page.
#pragma once

#include "tools/look/picture.h"

// Page 0 the characters' talk, 1 animations and music, 2 the finish; the panel lies below
// the title band, the rest of the page is transparent.
Picture DrawWizardPagePicture(int page);
