/*
 * Converts picture sizes between pixels and millimetres and applies the JPEG and resolution rules
 * of each target.
 */
#include "documents/TextBilder.h"
#include "platform/os/Numbers.h"

#include <cmath>

namespace textbilder {

// At resolution 150, 400 pixels give 67 mm; with wholeInches the division is cut to 2 first, which
// gives 50.
int Millimeter(int pixels, int resolution, bool wholeInches) {
    if (resolution <= 0) return 0;
    if (wholeInches) return os::toInteger<int>(static_cast<double>(pixels / resolution) * 25.4).value_or(0);
    return os::toInteger<int>(static_cast<double>(pixels) / resolution * 25.4).value_or(0);
}

int Pixel(int millimetres, int resolution) {
    // The factor is 1 / 25.4: 50 mm at 300 give 590.
    return os::toInteger<int>(millimetres * resolution * 0.03937007874015748).value_or(0);
}

bool IstJpeg(const std::string& fileName, int target) {
    if (target == 3) return fileName.find(".jpg") != std::string::npos;
    std::string upper = fileName;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper.find(".JPG") != std::string::npos;
}

int Aufloesung(int target, int screen) { return target == 1 ? 150 : target == 2 ? 300 : screen; }

}  // namespace textbilder
