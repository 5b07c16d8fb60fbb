// zint opened on first use (platform/os/SharedLibrary.h): most starts print no barcode.
#include <zint.h>

#include "platform/os/SharedLibrary.h"

#define ZINT_FORWARD(ret, name, params, args) TESSARO_FORWARD("libzint.so.2.11", ret, name, params, args)

extern "C" {
ZINT_FORWARD(zint_symbol*, ZBarcode_Create, (void), ())
ZINT_FORWARD(void, ZBarcode_Delete, (zint_symbol* s), (s))
ZINT_FORWARD(int, ZBarcode_Encode, (zint_symbol* s, const unsigned char* data, int n), (s, data, n))
ZINT_FORWARD(int, ZBarcode_Buffer_Vector, (zint_symbol* s, int angle), (s, angle))
}
