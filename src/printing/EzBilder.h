#pragma once
// Places and sizes of the slip pictures: whole millimetres in the settings, pixels on the screen.
#include <string>

// Millimetres shown as pixels: mm x ppi / 25.4, truncated.
int EzPixel(int mm, double ppi);
// Pixels stored as millimetres: px x 25.4 / ppi, rounded to the nearest whole number.
int EzMillimeter(int px, double ppi);
// A picture's size proposed in millimetres: px x 25.4 / ppi, truncated.
int EzBildMass(int px, double ppi);
// A picture file is read as JPEG when its name holds "JPG" anywhere (any case), else as bitmap.
bool EzAlsJpeg(const std::string& fileName);
