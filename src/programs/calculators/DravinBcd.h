#pragma once
// The desktop calculator's own decimal number: 18 significant digits and a decimal exponent packed
// into ten bytes, with its arithmetic and its text forms. No platform floating point is involved, so
// 0.1 + 0.2 is exactly 0.3. Number texts use the decimal sign (and FormatBcd the thousands separator)
// of the process's regional format at the moment of the call.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravin {

// Byte 0: bit 7 sign, bits 0-6 biased exponent E (0 = the value zero); bytes 1-9 the digit pairs,
// byte 9 holding the most significant digit in its high nibble. Value = +-0.d1..d18 x 10^(E-63).
struct PackedDecimal {
    std::array<std::uint8_t, 10> bytes{};
    bool operator==(const PackedDecimal&) const = default;
    int exponent() const { return bytes[0] & 0x7F; }
    bool negative() const { return (bytes[0] & 0x80) != 0; }
    bool isZero() const { return exponent() == 0; }
};

// The unpacked working form: cell 0 guard digit, cells 1-18 the mantissa (cell 18 the most
// significant digit), cell 19 the carry above it.
struct WorkingDigits {
    std::array<int, 20> cell{};
};

// Failures of the engine, with the code of its error table (81 bad format, 82 overflow, 83 division
// by zero, 84 negative root, 85 format result too long).
class EStBCDError : public std::runtime_error {
public:
    EStBCDError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

enum BcdErrorCode { BcdBadFormat = 81, BcdOverflow = 82, BcdDivideByZero = 83, BcdNegativeInput = 84,
                    BcdFormatOverflow = 85 };

// Cell operations, exposed for the tests and the text forms.
void UnpackDecimal(const PackedDecimal& x, WorkingDigits& w, int& exponent, bool& negative);
PackedDecimal PackDecimal(const WorkingDigits& w, int exponent, bool negative);
void RoundMantissaAt(WorkingDigits& w, int k);
void ShiftMantissaRight(WorkingDigits& w, int n);
void NormalizeMantissa(WorkingDigits& w, int& exponent);
bool IsZeroMantissa(const WorkingDigits& w);

PackedDecimal DecimalZero();
PackedDecimal DecimalNegate(const PackedDecimal& x);
PackedDecimal DecimalAdd(const PackedDecimal& a, const PackedDecimal& b);
PackedDecimal DecimalSubtract(const PackedDecimal& a, const PackedDecimal& b);
PackedDecimal DecimalMultiply(const PackedDecimal& a, const PackedDecimal& b);
PackedDecimal DecimalDivide(const PackedDecimal& a, const PackedDecimal& b);
PackedDecimal DecimalSqrt(const PackedDecimal& x);
// A number written with the regional decimal sign, an optional sign and exponent.
PackedDecimal DecimalFromText(std::string_view text);
// An engine constant written with a period; no checks.
PackedDecimal DecimalFromLiteral(std::string_view text);

// Text forms.
std::string DecimalToFixed(const PackedDecimal& x, int width, int places);
std::string DecimalToExponent(const PackedDecimal& x, int width);
std::string DecimalToGeneral(const PackedDecimal& x);
std::string FormatBcd(std::string_view mask, const PackedDecimal& x);

// The regional signs the text forms use (first character of each, as UTF-8).
std::string BcdDecimalSign();
std::string BcdThousandsSeparator();

}  // namespace dravin
