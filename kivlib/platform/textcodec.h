// Engine text is Windows-1252; SDL and the file system speak UTF-8.
#pragma once

#include <cstdint>
#include <string>

// The code point of a Windows-1252 character code (0..255); 0xFFFE for the five codes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D). Other values are returned unchanged.
uint32_t Cp1252ToUnicode(uint32_t code);

std::string Cp1252ToUtf8(const std::string& text);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(const std::string& text);
