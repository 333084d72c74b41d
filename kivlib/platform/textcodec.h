// Engine text is Windows-1252; SDL and the file system speak UTF-8.
#pragma once

#include <string>

std::string Cp1252ToUtf8(const std::string& text);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(const std::string& text);
