#include "platform/report/Barcode.h"

#include <zint.h>

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace report {

namespace {

using Symbol = std::unique_ptr<zint_symbol, void (*)(zint_symbol*)>;

Symbol encode(DrawItem::Kind kind, const std::string& payload, int qrVersion, std::string& error) {
    Symbol sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym) { error = "zint: no memory"; return sym; }
    std::string data = payload;
    if (kind == DrawItem::Kind::Qr) {
        sym->symbology = BARCODE_QRCODE;
        sym->option_1 = 2;
        sym->option_2 = qrVersion;
        sym->input_mode = UNICODE_MODE;
        sym->eci = 26;
        sym->show_hrt = 0;
    } else {
        sym->symbology = BARCODE_EANX;
        const size_t full = kind == DrawItem::Kind::Ean13 ? 13 : 8;
        if (data.size() == full) data.pop_back();   // zint computes the check digit itself
        sym->show_hrt = 1;
    }
    sym->scale = 1;
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR) { error = sym->errtxt; sym.reset(); }
    return sym;
}

// Encoding a QR-bill's symbol costs more than drawing it, and a print draws each symbol twice at
// least (the preview, then the PDF or the printer): the last symbols made are kept.
class ShapeCache {
public:
    bool find(DrawItem::Kind kind, const std::string& payload, BarcodeShape& out) {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.kind == kind && e.payload == payload) {
                out = e.shape;
                return true;
            }
        return false;
    }
    void keep(DrawItem::Kind kind, const std::string& payload, const BarcodeShape& shape) {
        std::lock_guard lock(mutex_);
        if (entries_.size() == kSize) entries_.pop_back();
        entries_.push_front(Entry{kind, payload, shape});
    }

private:
    static constexpr size_t kSize = 8;
    struct Entry {
        DrawItem::Kind kind;
        std::string payload;
        BarcodeShape shape;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

ShapeCache& shapes() {
    static ShapeCache cache;
    return cache;
}

}  // namespace

bool makeBarcode(DrawItem::Kind kind, const std::string& payload, BarcodeShape& out, std::string& error) {
    if (shapes().find(kind, payload, out)) return true;
    Symbol sym(nullptr, ZBarcode_Delete);
    if (kind == DrawItem::Kind::Qr) {
        // The QR-bill's Swiss cross covers the middle of the symbol. Versions 14 to 20 have no
        // alignment pattern there, so the cross hides data modules only, which error correction
        // M restores; scanners that locate the middle pattern lose the grid in the others.
        for (int version = 14; version <= 20 && !sym; ++version) {
            std::string ignored;
            Symbol s = encode(kind, payload, version, ignored);
            if (s && s->rows == 17 + 4 * version) sym = std::move(s);
        }
    }
    if (!sym) sym = encode(kind, payload, 0, error);
    if (!sym) return false;
    if (ZBarcode_Buffer_Vector(sym.get(), 0) >= ZINT_ERROR || !sym->vector) { error = sym->errtxt; return false; }
    out = BarcodeShape{};
    out.width = sym->vector->width;
    out.height = sym->vector->height;
    for (auto* r = sym->vector->rectangles; r; r = r->next) out.bars.push_back({r->x, r->y, r->width, r->height});
    for (auto* s = sym->vector->strings; s; s = s->next)
        out.labels.push_back({s->x, s->y, s->fsize, s->halign, reinterpret_cast<const char*>(s->text)});
    shapes().keep(kind, payload, out);
    return true;
}

}  // namespace report
