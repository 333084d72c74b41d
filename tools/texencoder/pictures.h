// Pictures drawn by the project's own code, by name, as red, green, blue, alpha pixels.
#pragma once

#include <string>

#include "tools/look/picture.h"

// False when no picture has that name.
bool DrawPicture(const std::string& name, Picture& out);
