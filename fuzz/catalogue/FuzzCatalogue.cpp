// The app catalogue file comes from the mobile app's side: its reader must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "programs/catalogue_app/CatalogueFile.h"

using namespace brisolt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& piece : ReadPieces(text)) {
        (void)RowCode(piece);
        for (const std::string& field : SplitFields(piece)) (void)NormalisePrice(field);
    }
    return 0;
}
