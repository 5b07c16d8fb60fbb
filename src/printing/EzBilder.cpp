/*
 * Converts between millimetres and screen pixels at 25.4 mm to the inch, and tells JPEG from
 * bitmap by the file name.
 */
#include "printing/EzBilder.h"

#include <cmath>

#include "platform/ini/Cp1252.h"

int EzPixel(int mm, double ppi) { return static_cast<int>(mm * ppi / 25.4); }
// Rounding undoes EzPixel's truncation: at 96 ppi 10 mm become 37 pixels, and 37 pixels (9.79 mm)
// become 10 mm again.
int EzMillimeter(int px, double ppi) { return static_cast<int>(std::lround(px * 25.4 / ppi)); }
int EzBildMass(int px, double ppi) { return static_cast<int>(px * 25.4 / ppi); }
bool EzAlsJpeg(const std::string& fileName) { return cp1252::upper(fileName).find("JPG") != std::string::npos; }
