/*
 * Folds a Windows-1252 accented letter to its unaccented ASCII base, keeping case, one byte in and
 * one byte out.
 */
#include "kivlib/platform/accents.h"

unsigned char FoldAccentedLetter(unsigned char c) {
    if (c >= 192 && c <= 197) return 'A';
    if (c >= 224 && c <= 229) return 'a';
    if (c >= 200 && c <= 203) return 'E';
    if (c >= 232 && c <= 235) return 'e';
    if (c >= 204 && c <= 207) return 'I';
    if (c >= 236 && c <= 239) return 'i';
    if (c >= 210 && c <= 214) return 'O';
    if (c >= 242 && c <= 246) return 'o';
    if (c >= 217 && c <= 220) return 'U';
    if (c >= 249 && c <= 252) return 'u';
    // Case pairs here need not lie 32 apart as in the ranges above: 255 has its capital at 159.
    switch (c) {
        case 138:
            return 'S';
        case 154:
            return 's';
        case 142:
            return 'Z';
        case 158:
            return 'z';
        case 159:
        case 221:
            return 'Y';
        case 253:
        case 255:
            return 'y';
        case 199:
            return 'C';
        case 231:
            return 'c';
        case 209:
            return 'N';
        case 241:
            return 'n';
        // ASCII passes through unchanged, as do letters without a branch, such as 198 (AE
        // ligature) and 216 (O with stroke).
        default:
            return c;
    }
}
