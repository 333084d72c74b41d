// The dialog controls' pictures, drawn with Cairo in the project's look: check boxes, radio
// buttons, scroll arrows and thumbs, list backgrounds and their selection bar, the drop-list
// button, the slider's ruler and thumb, and the name field.
#pragma once

#include <string>

#include "tools/look/picture.h"

// Names are "<picture>" or "<picture>.<cel>"; false when no control picture has that name.
bool DrawControlPicture(const std::string& name, Picture& out);
