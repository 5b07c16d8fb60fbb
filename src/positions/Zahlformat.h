#pragma once
// Number pictures of the positions grid ("#,###,##0.00", "(##,###,##0.00)", "##,###,##0.##",
// "######0") with the regional decimal sign and thousands separator; half away from zero.
#include <string>
#include <string_view>

namespace posi {

std::string Format(std::string_view picture, double value);

// The quantity format of the layout values: "##,###,##0.00", with [Voreinst] "NK3" three decimals,
// with "NK0" the decimals shown only where they are not 0.
std::string Mengenformat();

// A number text read as JoxStrings::ToNumber reads it (brackets kept, so "(5.00)" is 0).
double Zahl(const std::string& text);

// While one lives on this thread, the regional signs are read once and each number text is read
// once: an operation over every row of a document then costs no file look-up per cell.
class Zahlenstand {
public:
    Zahlenstand();
    ~Zahlenstand();
    Zahlenstand(const Zahlenstand&) = delete;
    Zahlenstand& operator=(const Zahlenstand&) = delete;
};

}  // namespace posi
