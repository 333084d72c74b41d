#include "kivlib/platform/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/timeddrawing.h"

namespace {

// The free list threads through unused nodes.
struct FreeNode {
    FreeNode* next;
};
static_assert(sizeof(VWindowRECT) >= sizeof(FreeNode));

FreeNode* g_pFreeNodes = nullptr;
constexpr int kNodesPerBlock = 32;

WindowRedrawFunction g_pfnRedraw = nullptr;
int g_nOutlineStep = 0;

// A rectangle asked for by work that asks for its own next step (stepwake::TimedDrawingScope);
// the same size as any other, so it comes from the same free list.
class TimedDirtyRect : public VWindowRECT {
public:
    explicit TimedDirtyRect(const Rect& rect) : VWindowRECT(rect) {}
};
static_assert(sizeof(TimedDirtyRect) == sizeof(VWindowRECT));

bool IsTimedDirtyRect(const Object* node) {
    return dynamic_cast<const TimedDirtyRect*>(node) != nullptr;
}

}  // namespace

void* VWindowRECT::operator new(size_t size) {
    if (size != sizeof(VWindowRECT)) return ::operator new(size);
    if (!g_pFreeNodes) {
        // Blocks are never returned; the first node is handed out, the rest go to the free list.
        auto* block = static_cast<uint8_t*>(::operator new(sizeof(VWindowRECT) * kNodesPerBlock));
        for (int i = kNodesPerBlock - 1; i >= 1; --i) {
            auto* node = reinterpret_cast<FreeNode*>(block + sizeof(VWindowRECT) * i);
            node->next = g_pFreeNodes;
            g_pFreeNodes = node;
        }
        return block;
    }
    FreeNode* node = g_pFreeNodes;
    g_pFreeNodes = node->next;
    return node;
}

void VWindowRECT::operator delete(void* node, size_t size) {
    if (!node) return;
    if (size != sizeof(VWindowRECT)) return ::operator delete(node);
    auto* free = static_cast<FreeNode*>(node);
    free->next = g_pFreeNodes;
    g_pFreeNodes = free;
}

void SetWindowRedrawFunction(WindowRedrawFunction function) {
    g_pfnRedraw = function;
}

VWindow::VWindow() = default;

VWindow::~VWindow() {
    ClearDirtyRects();
    delete m_pFrameBuffer;
    std::free(m_pszTitle);
}

void VWindow::Create(int32_t width, int32_t height) {
    if (m_rcClientArea.Width() == width && m_rcClientArea.Height() == height && m_pFrameBuffer) return;
    m_rcClientArea = Rect(0, 0, width, height);
    m_rcClient = m_rcClientArea;
    delete m_pFrameBuffer;
    // Top-down: the display can show its rows where they are.
    m_pFrameBuffer = new FrameBuffer(width, height, 4, true);
}

void VWindow::SetTitle(const char* text) {
    std::free(m_pszTitle);
    m_pszTitle = nullptr;
    if (text) {
        size_t size = std::strlen(text) + 1;
        m_pszTitle = static_cast<char*>(std::malloc(size));
        std::memcpy(m_pszTitle, text, size);
    }
}

static int64_t Area(const Rect& r) {
    return int64_t(r.Width()) * r.Height();
}

void VWindow::AddDirtyRect(const Rect& rect) {
    if (rect.IsEmpty() || !m_bVisible) return;
    // Only the frame is redrawn and presented: a rectangle reaching past it is cut to it.
    Rect cut = rect;
    if (m_pFrameBuffer && !IntersectRects(cut, rect, m_rcClientArea)) return;
    if (stepwake::InTimedDrawing())
        m_dirtyRects.Add(new TimedDirtyRect(cut));
    else
        m_dirtyRects.Add(new VWindowRECT(cut));
    // A pair merges when its union wastes less than an eighth of their area. No queued pair
    // merges before the add, so every merge takes in the rectangle that changed last: its first
    // partner by index merges into the earlier of the two, which is then tried again.
    int changed = m_dirtyRects.GetCount() - 1;
    for (;;) {
        const Rect c = static_cast<VWindowRECT*>(m_dirtyRects.At(changed))->GetRect();
        const int count = m_dirtyRects.GetCount();
        int partner = -1;
        Rect u;
        for (int i = 0; i < count && partner < 0; ++i) {
            if (i == changed) continue;
            const Rect r = static_cast<VWindowRECT*>(m_dirtyRects.At(i))->GetRect();
            const int64_t sum = Area(r) + Area(c);
            UnionRect(u, r, c);
            if (Area(u) < sum + (sum >> 3)) partner = i;
        }
        if (partner < 0) break;
        const int kept = std::min(partner, changed), dropped = std::max(partner, changed);
        auto* merged = static_cast<VWindowRECT*>(m_dirtyRects.At(kept));
        auto* gone = static_cast<VWindowRECT*>(m_dirtyRects.At(dropped));
        if (IsTimedDirtyRect(merged) && !IsTimedDirtyRect(gone)) {
            // The union holds drawing of no timed work: a plain rectangle takes its place.
            m_dirtyRects.RemoveAt(kept);
            delete merged;
            merged = new VWindowRECT(u);
            m_dirtyRects.InsertAt(merged, kept);
        }
        merged->SetRect(u);
        m_dirtyRects.RemoveAt(dropped);
        delete gone;
        changed = kept;
    }
    if (m_dirtyRects.GetCount() > 30) {
        m_dirtyRects.DeleteAll();
        m_dirtyRects.Add(new VWindowRECT(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight())));
    }
}

Rect VWindow::GetDirtyRect(int index) const {
    auto* node = static_cast<VWindowRECT*>(m_dirtyRects.At(index));
    return node ? node->GetRect() : Rect();
}

void VWindow::InvalidateAll() {
    AddDirtyRect(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight()));
}

void VWindow::ClearDirtyRects() {
    m_dirtyRects.DeleteAll();
}

void VWindow::FlushDirtyRects() {
    // The redraw may queue further rectangles; they are flushed in the same loop.
    while (m_dirtyRects.GetCount() > 0) {
        auto* node = static_cast<VWindowRECT*>(m_dirtyRects.At(0));
        Rect rect = node->GetRect();
        const bool timed = IsTimedDirtyRect(node);
        m_dirtyRects.RemoveAt(0);
        delete node;
        if (timed) stepwake::NoteTimedDrawing(static_cast<uint32_t>(rect.Width() * rect.Height()));
        DrawDirtyRectOutline(rect);
        if (m_bHeldUntilDrawn) {
            if (!m_bDrawnSinceHold) continue;
            // The first drawing: the whole frame goes, the rectangles held back with it.
            m_bHeldUntilDrawn = false;
            InvalidateAll();
            continue;
        }
        if (m_bPresent) PresentRect(rect);
    }
}

void VWindow::DrawDirtyRectOutline(const Rect& rect) {
    g_nPresentedArea += static_cast<uint32_t>(rect.Width() * rect.Height());
    if (g_pfnRedraw) g_pfnRedraw(*this, rect);
    if (!g_bShowDirtyRects || !m_pFrameBuffer) return;
    g_nOutlineStep = (g_nOutlineStep + 1) % 15;
    if (g_nOutlineStep < 2) g_nOutlineStep = 2;
    Rect grown(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
    Rect cut;
    if (!IntersectRects(cut, grown, m_pFrameBuffer->GetBounds())) return;
    for (int32_t y = cut.top; y < cut.bottom; y += g_nOutlineStep) {
        m_pFrameBuffer->DrawHLine(cut.left, cut.right - 1, y, 0xFF0000FF, BLEND_OPAQUE);
    }
}

void VWindow::UpdateRect(const Rect& rect) {
    FlushDirtyRects();
    if (m_bPresent && !m_bHeldUntilDrawn) PresentRect(rect);
}

void VWindow::UpdateAll() {
    UpdateRect(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight()));
}

bool SaveFrameBufferScreenshot(const FrameBuffer& frameBuffer, const char* folder) {
    std::string path = folder ? folder : "screenshots";
    CreateFolders(path.c_str());
    AddTrailingBackslash(path);
    FILE* file = nullptr;
    for (int n = 0; n < 1000 && !file; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot%03d.tga", n);
        std::string candidate = path + name;
        FILE* existing = OpenStream(candidate.c_str(), "rb");
        if (existing) {
            CloseStream(existing);
            continue;
        }
        file = OpenStream(candidate.c_str(), "wb");
    }
    if (!file) return false;
    const int32_t width = frameBuffer.GetWidth(), height = frameBuffer.GetHeight();
    const int32_t bpp = frameBuffer.GetBytesPerPixel();
    uint8_t header[18] = {};
    header[2] = 2;
    StoreLE(header + 12, uint16_t(width));
    StoreLE(header + 14, uint16_t(height));
    header[16] = uint8_t(8 * bpp);
    header[17] = 0x20;
    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    const size_t rowBytes = size_t(width) * size_t(bpp);
    for (int32_t y = 0; y < height && ok; ++y)
        ok = std::fwrite(frameBuffer.GetRow(y), 1, rowBytes, file) == rowBytes;
    ok = CloseStream(file) == 0 && ok;
    return ok;
}

bool SaveScreenshot(const char* folder) {
    if (!pApp || !pApp->m_poWindow || !pApp->m_poWindow->GetFrameBuffer()) return false;
    return SaveFrameBufferScreenshot(*pApp->m_poWindow->GetFrameBuffer(), folder);
}
