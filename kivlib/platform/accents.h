// Accented Windows-1252 letters.
#pragma once

// The plain letter of an accented one (Á to A, ñ to n); any other character as it is.
unsigned char FoldAccentedLetter(unsigned char c);
