// The catalogue page of the rewards dialog: a book of item cells, four on each facing page,
// one section per item kind. The page arithmetic of the book.
#pragma once

constexpr int REWCAT_NUMPAGES = 2;
constexpr int kEmptyCatalogCell = -10;

class RewardsCatalogDisplay {
public:
    // 2 x ceil(items / 8) pages per kind, so every section starts on an odd page.
    static int GetPagesOfKind(int kind);
    static int GetFirstPageOfKind(int kind);
    static int GetKindOfPage(int page);
    static int GetLastCatalogPage();
    // The catalogue id in cell slot (0 to 7) of the spread that starts at page; -10 when empty.
    static int GetItemAt(int page, int slot);
};
