/*
 * Computes with 18-digit decimal numbers and reads them from text. The basic operations unpack
 * their operands into one-digit cells, calculate there with small integers, correct the exponent
 * and pack the result again. The cell helpers agree that a carry out of the top digit lands in
 * cell 19, which the caller must shift back down while raising its exponent. Results that are too
 * large throw EStBCDError, while those that are too small become zero. The square root is built
 * from the other operations.
 */
#include "programs/calculators/DravinBcd.h"

#include "platform/os/Regional.h"

namespace dravin {

namespace {

// An exponent of 64 means one digit before the decimal sign: 5 is stored as 0.5 x 10^1, so E = 63
// + 1. E from 1 to 127 covers magnitudes from 10^-63 to just under 10^64.
constexpr int kBias = 63;
constexpr int kMaxExponent = 127;

[[noreturn]] void fail(int code) {
    switch (code) {
    case BcdBadFormat: throw EStBCDError(code, "Bad BCD format");
    case BcdOverflow: throw EStBCDError(code, "BCD larger than 10**64");
    case BcdDivideByZero: throw EStBCDError(code, "BCD divide by zero");
    case BcdNegativeInput: throw EStBCDError(code, "BCD negative input to sqrt, ln, or power");
    default: throw EStBCDError(BcdFormatOverflow, "Buffer overflow in FormatBcd");
    }
}

// b := a + b over cells 0-18, a final carry into cell 19.
void addMantissas(const WorkingDigits& a, WorkingDigits& b) {
    int carry = 0;
    for (int i = 0; i <= 18; ++i) {
        int v = a.cell[i] + b.cell[i] + carry;
        carry = v / 10;
        b.cell[i] = v % 10;
    }
    if (carry) b.cell[19] += 1;
}

// b := b - a over cells 0-18; a final borrow marks |a| > |b| in cell 19.
void subtractMantissas(const WorkingDigits& a, WorkingDigits& b) {
    int borrow = 0;
    for (int i = 0; i <= 18; ++i) {
        int v = b.cell[i] - a.cell[i] - borrow;
        borrow = v < 0 ? 1 : 0;
        b.cell[i] = v + 10 * borrow;
    }
    if (borrow) b.cell[19] = 1;
}

// Turns a difference that went below zero into its magnitude by taking 0 - w over the same cells.
// With one digit, 3 - 5 leaves 8 and a borrow, and 0 - 8 gives 2.
void complementMantissa(WorkingDigits& w) {
    int borrow = 0;
    for (int i = 0; i <= 18; ++i) {
        int v = -w.cell[i] - borrow;
        borrow = v < 0 ? 1 : 0;
        w.cell[i] = v + 10 * borrow;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Collects significant digits into cells 18 down to 1, the 19th rounding through cell 0.
struct DigitCollector {
    WorkingDigits w;
    int count = 0;
    int places = 0;  // integer places I
    void collect(int digit) {
        if (count < 18) {
            w.cell[18 - count] = digit;
        } else if (count == 18) {
            // The 19th digit alone decides the rounding; later ones are only counted. Eighteen
            // nines and a 5 carry into cell 19, so the number becomes a 1 with zeros and gains an
            // integer place.
            w.cell[0] = digit;
            RoundMantissaAt(w, 0);
            if (w.cell[19] != 0) {
                ShiftMantissaRight(w, 1);
                ++places;
            }
        }
        ++count;
    }
    bool allZero() const {
        for (int i = 0; i <= 19; ++i)
            if (w.cell[i] != 0) return false;
        return true;
    }
};

}  // namespace

std::string BcdDecimalSign() {
    std::string s = os::processFormat().decimalSign;
    // An empty sign would match at every position of a text, so the period stands in for it. The
    // thousands separator has no such substitute, and callers must allow for an empty one.
    return s.empty() ? std::string(".") : s;
}

std::string BcdThousandsSeparator() { return os::processFormat().thousandsSeparator; }

void UnpackDecimal(const PackedDecimal& x, WorkingDigits& w, int& exponent, bool& negative) {
    w = WorkingDigits{};
    for (int k = 1; k <= 9; ++k) {
        w.cell[2 * k - 1] = x.bytes[k] & 0x0F;
        w.cell[2 * k] = x.bytes[k] >> 4;
    }
    exponent = x.exponent();
    negative = x.negative();
}

PackedDecimal PackDecimal(const WorkingDigits& w, int exponent, bool negative) {
    PackedDecimal p;
    // Underflow ends here as ten zero bytes, so such a zero has no sign and compares equal to
    // DecimalZero(). Cells 0 and 19 are not stored: rounding, shifting and the range check belong
    // before the call.
    if (exponent <= 0) return p;
    p.bytes[0] = static_cast<std::uint8_t>((negative ? 0x80 : 0) | (exponent & 0x7F));
    for (int k = 1; k <= 9; ++k)
        p.bytes[k] = static_cast<std::uint8_t>((w.cell[2 * k] << 4) | w.cell[2 * k - 1]);
    return p;
}

// Clears cells 1 to k and rounds the rest by the digit that was in cell k, a 5 going away from
// zero. With 4, 7, 3 in cells 3, 2, 1 and k = 2, the 7 raises the 4 to 5. k = 0 rounds by the
// guard digit, a negative k changes nothing, and 19 or more clears the mantissa.
void RoundMantissaAt(WorkingDigits& w, int k) {
    if (k < 0) return;
    if (k >= 19) {
        for (int i = 1; i <= 19; ++i) w.cell[i] = 0;
        return;
    }
    int digit = w.cell[k];
    for (int i = 1; i <= k; ++i) w.cell[i] = 0;
    if (digit < 5) return;
    int i = k + 1;
    while (i <= 18) {
        if (++w.cell[i] < 10) return;
        w.cell[i] = 0;
        ++i;
    }
    w.cell[19] += 1;
}

// For n = 1 the carry in cell 19 becomes the top digit and cell 1 the guard digit. Nothing is
// rounded, and the exponent is left to the caller.
void ShiftMantissaRight(WorkingDigits& w, int n) {
    if (n <= 0) return;
    if (n > 18) {
        w = WorkingDigits{};
        return;
    }
    for (int i = 0; i <= 19 - n; ++i) w.cell[i] = w.cell[i + n];
    for (int i = 20 - n; i <= 19; ++i) w.cell[i] = 0;
}

// Moves the highest non-zero digit up to cell 18 and lowers the exponent to match. 1 - 0.99 leaves
// its only digit in cell 16 with exponent 64; moving it two cells gives 62, that is 0.1 x 10^-1.
// An empty mantissa or an exhausted exponent gives exponent 0.
void NormalizeMantissa(WorkingDigits& w, int& exponent) {
    int top = -1;
    for (int i = 18; i >= 0; --i)
        if (w.cell[i] != 0) {
            top = i;
            break;
        }
    if (top < 0) {
        exponent = 0;
        return;
    }
    int s = 18 - top;
    if (s >= exponent) {
        exponent = 0;
        for (int i = 0; i <= 18; ++i) w.cell[i] = 0;
        return;
    }
    if (s > 0) {
        // Runs from the top down because source and target overlap; the other direction would
        // overwrite digits before they are moved.
        for (int i = 18 - s; i >= 0; --i) w.cell[i + s] = w.cell[i];
        for (int i = 0; i < s; ++i) w.cell[i] = 0;
        exponent -= s;
    }
}

bool IsZeroMantissa(const WorkingDigits& w) {
    for (int i = 0; i <= 18; ++i)
        if (w.cell[i] != 0) return false;
    return true;
}

PackedDecimal DecimalZero() { return PackedDecimal{}; }

PackedDecimal DecimalNegate(const PackedDecimal& x) {
    PackedDecimal r = x;
    if (!r.isZero()) r.bytes[0] ^= 0x80;
    return r;
}

PackedDecimal DecimalAdd(const PackedDecimal& a, const PackedDecimal& b) {
    // Zero has exponent 0 whatever the other operand's size, so it must not reach the alignment
    // below.
    if (a.isZero()) return b;
    if (b.isZero()) return a;
    WorkingDigits wa, wb;
    int ea, eb;
    bool sa, sb;
    UnpackDecimal(a, wa, ea, sa);
    UnpackDecimal(b, wb, eb, sb);
    int e = ea;
    if (ea != eb) {
        WorkingDigits& small = ea < eb ? wa : wb;
        int d = ea < eb ? eb - ea : ea - eb;
        // The digit in cell d is about to become the guard digit. Rounding the cells beneath it
        // first keeps their weight in it instead of cutting them off.
        RoundMantissaAt(small, d - 1);
        ShiftMantissaRight(small, d);
        e = ea < eb ? eb : ea;
    }
    bool negative;
    if (sa == sb) {
        addMantissas(wa, wb);
        // This rounding can itself carry into cell 19, so the next test is a second if and not an
        // else. 0.7 + 0.5 leaves 2 in cell 18 and 1 in cell 19; the shift makes that 12, and the
        // exponent goes from 63 to 64.
        if (wb.cell[19] == 0) RoundMantissaAt(wb, 0);
        if (wb.cell[19] != 0) {
            RoundMantissaAt(wb, 1);
            ShiftMantissaRight(wb, 1);
            ++e;
            if (e > kMaxExponent) fail(BcdOverflow);
        }
        negative = sa;
    } else {
        // Forms b - a in magnitude. A borrow left over means a was larger, so the digits are
        // complemented and a's sign wins. Equal operands normalize to exponent 0 and so to an
        // unsigned zero.
        subtractMantissas(wa, wb);
        if (wb.cell[19] != 0) {
            wb.cell[19] = 0;
            complementMantissa(wb);
            negative = sa;
        } else {
            negative = sb;
        }
        NormalizeMantissa(wb, e);
    }
    return PackDecimal(wb, e, negative);
}

PackedDecimal DecimalSubtract(const PackedDecimal& a, const PackedDecimal& b) {
    return DecimalAdd(a, DecimalNegate(b));
}

PackedDecimal DecimalMultiply(const PackedDecimal& a, const PackedDecimal& b) {
    if (a.isZero() || b.isZero()) return DecimalZero();
    WorkingDigits wa, wb;
    int ea, eb;
    bool sa, sb;
    UnpackDecimal(a, wa, ea, sa);
    UnpackDecimal(b, wb, eb, sb);
    std::array<int, 40> p{};
    for (int i = 1; i <= 18; ++i) {
        int ai = wa.cell[i];
        if (ai == 0) continue;
        int carry = 0;
        for (int j = 1; j <= 18; ++j) {
            // Cells i and j meet at place i + j - 1, which spreads the product over p[1] to p[36].
            // Place i + 18 is still untouched when the row ends, so the carry can simply be stored
            // there.
            int v = p[i + j - 1] + ai * wb.cell[j] + carry;
            p[i + j - 1] = v % 10;
            carry = v / 10;
        }
        p[i + 18] = carry;
    }
    // Both mantissas are at least 0.1 and below 1, so the top digit is in p[36] or p[35]. For 2 x
    // 3 the product is 0.06: the window starts one place lower and the exponent is 64 + 64 - 63 -
    // 1 = 64, giving 6. Cell 0 receives the first digit left out, for rounding.
    int base = p[36] != 0 ? 18 : 17;
    int adjust = p[36] != 0 ? 0 : -1;
    WorkingDigits w;
    for (int k = 0; k <= 19; ++k) w.cell[k] = p[base + k];
    RoundMantissaAt(w, 0);
    if (w.cell[19] != 0) {
        ShiftMantissaRight(w, 1);
        ++adjust;
    }
    int e = ea + eb - kBias + adjust;
    if (e > kMaxExponent) fail(BcdOverflow);
    if (e <= 0) return DecimalZero();
    return PackDecimal(w, e, sa != sb);
}

PackedDecimal DecimalDivide(const PackedDecimal& a, const PackedDecimal& b) {
    if (b.isZero()) fail(BcdDivideByZero);
    if (a.isZero()) return DecimalZero();
    WorkingDigits wa, wb;
    int ea, eb;
    bool sa, sb;
    UnpackDecimal(a, wa, ea, sa);
    UnpackDecimal(b, wb, eb, sb);
    std::array<int, 39> work{};
    for (int i = 1; i <= 19; ++i) work[19 + i] = wa.cell[i];
    int lowest = 1;
    while (wb.cell[lowest] == 0) ++lowest;
    const int len = 18 - lowest + 1;

    WorkingDigits q;
    // Long division: the divisor is subtracted at each place as often as it fits, and the count is
    // the quotient digit. The first place goes to cell 19: 6 / 3 finds 2 there, while 1 / 3 finds
    // 0 and starts with 3 in cell 18.
    for (int top = 37, qi = 19; top >= 19; --top, --qi) {
        const int low = top - len + 1;
        int count = 0;
        for (;;) {
            bool fits = work[top + 1] != 0;
            if (!fits) {
                fits = true;  // equal counts as fitting
                for (int k = len - 1; k >= 0; --k) {
                    int have = work[low + k], want = wb.cell[lowest + k];
                    if (have != want) {
                        fits = have > want;
                        break;
                    }
                }
            }
            if (!fits) break;
            int borrow = 0;
            for (int k = 0; k < len; ++k) {
                int v = work[low + k] - wb.cell[lowest + k] - borrow;
                borrow = v < 0 ? 1 : 0;
                work[low + k] = v + 10 * borrow;
            }
            work[top + 1] -= borrow;
            ++count;
        }
        q.cell[qi] = count;
    }
    int e = ea - eb + kBias;
    if (q.cell[19] != 0) {
        RoundMantissaAt(q, 1);
        ShiftMantissaRight(q, 1);
        ++e;
        if (q.cell[19] != 0) {  // a rounding that carried past the top digit
            RoundMantissaAt(q, 1);
            ShiftMantissaRight(q, 1);
            ++e;
        }
    }
    if (e > kMaxExponent) fail(BcdOverflow);
    if (e <= 0) return DecimalZero();
    return PackDecimal(q, e, sa != sb);
}

PackedDecimal DecimalSqrt(const PackedDecimal& x) {
    if (x.negative()) fail(BcdNegativeInput);
    if (x.isZero()) return DecimalZero();
    static const PackedDecimal half = DecimalFromLiteral("0.5");
    static const PackedDecimal slope = DecimalFromLiteral("0.894470");
    static const PackedDecimal offset = DecimalFromLiteral("0.223607");
    static const PackedDecimal rootTenth = DecimalFromLiteral("0.31622776601683793319988935444327185337");
    int e = x.exponent() - kBias;
    PackedDecimal m = x;
    m.bytes[0] = kBias;
    // A straight line gives the first estimate; each step then takes the mean of y and m / y. For
    // m = 0.25 the values run about 0.4472, 0.5031, 0.50001.
    PackedDecimal y = DecimalAdd(DecimalMultiply(slope, m), offset);
    for (int i = 0; i < 3; ++i) y = DecimalMultiply(DecimalAdd(DecimalDivide(m, y), y), half);
    // The last step adds half the difference instead, so rounding in the halving touches only a
    // small correction.
    y = DecimalAdd(y, DecimalMultiply(DecimalSubtract(DecimalDivide(m, y), y), half));
    // An odd power cannot be halved, so it is raised by one and the root multiplied by the root of
    // 0.1. For 4, m = 0.4 and e = 1: 0.632456 x 0.316228 = 0.2, and e / 2 = 1 makes it 0.2 x 10^1.
    if (e % 2 != 0) {
        y = DecimalMultiply(y, rootTenth);
        e += 1;
    }
    y.bytes[0] = static_cast<std::uint8_t>((y.bytes[0] & 0x80) | ((y.exponent() + e / 2) & 0x7F));
    return y;
}

PackedDecimal DecimalFromText(std::string_view text) {
    const std::string dec = BcdDecimalSign();
    std::size_t pos = 0;
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    auto decimalAt = [&](std::size_t i) { return text.substr(i < text.size() ? i : text.size()).starts_with(dec); };
    while (at(pos) == ' ') ++pos;
    bool negative = false;
    if (at(pos) == '+' || at(pos) == '-') negative = at(pos++) == '-';
    if (!isDigit(at(pos)) && !decimalAt(pos)) fail(BcdBadFormat);

    DigitCollector c;
    while (at(pos) == '0') ++pos;
    while (isDigit(at(pos))) {
        ++c.places;
        c.collect(at(pos++) - '0');
    }
    if (decimalAt(pos)) {
        pos += dec.size();
        // Zeros right after the sign only lower the exponent: 0.05 gives places -1 and exponent
        // 62. Once a digit has been collected, zeros are significant and go through collect.
        if (c.count == 0)
            while (at(pos) == '0') {
                --c.places;
                ++pos;
            }
        while (isDigit(at(pos))) c.collect(at(pos++) - '0');
    }
    int power = 0;
    if (at(pos) == 'E' || at(pos) == 'e') {
        ++pos;
        bool minus = false;
        if (at(pos) == '+' || at(pos) == '-') minus = at(pos++) == '-';
        if (!isDigit(at(pos))) fail(BcdBadFormat);
        while (isDigit(at(pos))) {
            // Growth stops at 100000, so a long run of digits cannot overflow the int; the
            // remaining digits are still consumed.
            if (power < 100000) power = power * 10 + (at(pos) - '0');
            ++pos;
        }
        if (minus) power = -power;
    }
    // Whatever is left over, a trailing space for instance, makes the whole text a bad format.
    if (pos < text.size()) fail(BcdBadFormat);
    // A zero is zero whatever exponent it was written with.
    if (c.allZero()) return DecimalZero();
    int e = kBias + c.places + power;
    if (e > kMaxExponent) fail(BcdOverflow);
    if (e <= 0) return DecimalZero();
    return PackDecimal(c.w, e, negative);
}

PackedDecimal DecimalFromLiteral(std::string_view text) {
    std::size_t pos = 0;
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    bool negative = false;
    if (at(pos) == '-') {
        negative = true;
        ++pos;
    }
    DigitCollector c;
    while (at(pos) == '0') ++pos;
    while (isDigit(at(pos))) {
        ++c.places;
        c.collect(at(pos++) - '0');
    }
    if (at(pos) == '.') {
        ++pos;
        if (c.count == 0)
            while (at(pos) == '0') {
                --c.places;
                ++pos;
            }
        while (isDigit(at(pos))) c.collect(at(pos++) - '0');
    }
    int e = kBias + c.places;
    if (e <= 0 || c.allZero()) return DecimalZero();
    return PackDecimal(c.w, e, negative);
}

}  // namespace dravin
