#pragma once
// The size of a picture put into a document text: its pixels at an assumed resolution give the
// millimetres proposed to the user, and the millimetres chosen give the pixels of the bitmap that
// goes into the text. Targets: 1 preface (150 pixels per inch), 2 closing text (300), 3 cover
// sheet (the screen's).
#include <string>

namespace textbilder {

// Millimetres of a pixel count: trunc(pixels / R x 25.4); with wholeInches the whole-number
// quotient pixels div R is taken first (the cover sheet).
int Millimeter(int pixels, int resolution, bool wholeInches);
// Pixels of a length: trunc(mm x R / 25.4).
int Pixel(int millimetres, int resolution);
// Whether the file is taken as a JPEG: preface and closing text by ".JPG" in the upper-cased
// name, the cover sheet by ".jpg" as written.
bool IstJpeg(const std::string& fileName, int target);
// The resolution of a target; screen for the cover sheet.
int Aufloesung(int target, int screen);

}  // namespace textbilder
