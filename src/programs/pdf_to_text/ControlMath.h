#pragma once
// The arithmetic of the small controls, apart from their painting.
#include <cstdint>
#include <string>

// Each channel less fraction times itself, cut; a fraction outside (0, 1] leaves the colour.
std::uint32_t DarkenColour(std::uint32_t rgb, double fraction);
// 0.299 R + 0.587 G + 0.114 B, cut, as a grey.
std::uint32_t GreyColour(std::uint32_t rgb);
// Filled width of a progress bar; 0 for an empty range.
int ProgressFillWidth(int position, int lower, int upper, int clientWidth);
// "%d%%" of the position, or the bar's own text.
std::string ProgressText(int position, int lower, int upper, const std::string& ownText);
// "Unable to open hyperlink:\n\n" and the text of a shell error code.
std::string LaunchErrorText(int code);
// Where a browser command line is cut before the address is appended.
std::string BrowserCommandPrefix(const std::string& commandLine);
// Left and top of an image centred in a box (halves cut), shifted while pressed.
int CentredOffset(int box, int image);
