#include "platform/report/Barcode.h"

#include <zint.h>

#include <memory>

namespace report {

bool makeBarcode(DrawItem::Kind kind, const std::string& payload, BarcodeShape& out, std::string& error) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym) { error = "zint: no memory"; return false; }
    std::string data = payload;
    if (kind == DrawItem::Kind::Qr) {
        sym->symbology = BARCODE_QRCODE;
        sym->option_1 = 2;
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
    if (rc >= ZINT_ERROR) { error = sym->errtxt; return false; }
    if (ZBarcode_Buffer_Vector(sym.get(), 0) >= ZINT_ERROR || !sym->vector) { error = sym->errtxt; return false; }
    out = BarcodeShape{};
    out.width = sym->vector->width;
    out.height = sym->vector->height;
    for (auto* r = sym->vector->rectangles; r; r = r->next) out.bars.push_back({r->x, r->y, r->width, r->height});
    for (auto* s = sym->vector->strings; s; s = s->next)
        out.labels.push_back({s->x, s->y, s->fsize, s->halign, reinterpret_cast<const char*>(s->text)});
    return true;
}

}  // namespace report
