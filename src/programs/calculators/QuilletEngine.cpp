/*
 * Works as a stack calculator whose cells each hold a complex number and a 32-bit word; the radix
 * mode decides which of them counts. Input arrives through typeChar, keyDown and command, which
 * clear errorKind first, and a character is offered to number entry before it can mean an
 * operation. Operations go through apply, which ends the entry, takes an undo snapshot, calls a
 * member function and restores the cells if that fails. Failures are recorded in errorKind, which
 * the math routines test after each step. liftPending links the steps: it says whether the next
 * number pushes the old X up or replaces it.
 */
#include "programs/calculators/QuilletEngine.h"

#include "platform/os/NumberText.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace quillet {

namespace {

const char* const kOpNames[OpCodeCount] = {
    "(none)", "inkey", "enter", "add", "subtract", "multiply", "divide", "store", "recall", "clear memory",
    "paste", "sin", "cos", "tan", "arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "arsinh", "arcosh",
    "artanh", "fix", "scientific", "engineering", "fix/float", "degree", "radian", "decimal", "complex", "hex",
    "octal", "binary", "clear", "last X", "x<>y", "re<>im", "change sign", "percent", "remainder", "y+ix",
    "pi", "conjugate", "abs", "power", "root", "factorial", "square root", "square", "exponential", "ln",
    "10^x", "log", "reciprocal", "clear stack", "roll up", "roll down", "or", "and", "xor", "not",
    "shift left", "arith shift left", "rotate left", "shift right", "arith shift right", "rotate right",
    "cube root", "random", "(r,i)->(y,x)", "cartesian", "polar", "Frac", "Int", "convert", "D.ms", "D.dd",
    "round", "constant"};

constexpr long double kNoise = 1.0842021724855044e-19L;  // 2^-63
constexpr long double kDegToRad = 0.01745329251994329577L;
constexpr long double kRadToDeg = 57.29577951308232088L;
constexpr long double kLog10e = 0.43429448190325176L;

bool isReal(const StackCell& c) { return c.im == 0; }
bool isSmallInteger(const StackCell& c) {
    return isReal(c) && std::floor(c.re) == c.re && c.re >= -2147483648.0L && c.re <= 2147483647.0L;
}
bool isPositiveReal(const StackCell& c) { return isReal(c) && c.re > 0; }
StackCell real(long double v) { StackCell c; c.re = v; return c; }
StackCell cplx(long double a, long double b) { StackCell c; c.re = a; c.im = b; return c; }

// Clears a part that is only rounding noise beside the other: (1, 5e-20) becomes (1, 0), since
// 5e-20 is below 1.08e-19. The second test uses the re left by the first, so a nonzero cell is
// never cleared completely.
void noiseExpLn(StackCell& c) {
    if (std::fabs(c.re) <= kNoise * std::fabs(c.im)) c.re = 0;
    if (std::fabs(c.im) <= kNoise * std::fabs(c.re)) c.im = 0;
}

// Puts the last character of text at column lastPos, so 12 with lastPos 33 fills columns 32 and
// 33. Characters outside the 34 columns are dropped; line must already have that length.
void rightAlign(std::string& line, const std::string& text, int lastPos) {
    int start = lastPos + 1 - static_cast<int>(text.size());
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
        if (start + i >= 0 && start + i < 34) line[start + i] = text[i];
}

std::string unsignedInRadix(uint32_t v, int radix) {
    if (v == 0) return "0";
    std::string s;
    while (v) { s.insert(s.begin(), "0123456789ABCDEF"[v % radix]); v /= radix; }
    return s;
}

void insertThousands(std::string& s) {
    // Grouping counts leftwards from the point, else the exponent, else the end. In -123456 a
    // comma goes in before 456, then the minus sign stops the loop, giving -123,456.
    size_t anchor = s.find('.');
    if (anchor == std::string::npos) anchor = s.find('e');
    if (anchor == std::string::npos) anchor = s.size();
    long pos = static_cast<long>(anchor) - 3;
    while (pos > 0 && std::isdigit(static_cast<unsigned char>(s[pos - 1]))) {
        s.insert(static_cast<size_t>(pos), ",");
        pos -= 3;
    }
}

// Reads the leading number of a text, as "%Lg" does; false when there is none.
bool parseReal(const std::string& s, long double& v) {
    std::size_t used = 0;
    v = os::parseLongNumber(s, &used);
    return used != 0;
}

// "%Lg %Lg" of sscanf: the count of the numbers read.
int readReals(const std::string& s, long double& a, long double& b) {
    std::size_t used = 0;
    a = os::parseLongNumber(s, &used);
    if (used == 0) return 0;
    std::size_t second = 0;
    const long double v = os::parseLongNumber(std::string_view(s).substr(used), &second);
    if (second == 0) return 1;
    b = v;
    return 2;
}

// printf's field width: blanks before the text up to `width`.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

}  // namespace

const char* operationName(int code) { return code >= 0 && code < OpCodeCount ? kOpNames[code] : ""; }

// Kinds 7 and 8 come from undo, and 8 is no failure: it names the operation taken back. Any kind
// not listed, 0 among them, gives an empty text.
std::string errorText(int kind, int undoneCode) {
    switch (kind) {
    case 1: return "Division by zero";
    case 2: return "Out of range";
    case 3: return "Math domain error";
    case 4: return "Math singularity";
    case 5: return "No significant digits";
    case 6: return "General error";
    case 7: return "No more undo information";
    case 8: return std::string("Undone ") + operationName(undoneCode);
    default: return "";
    }
}

// Splits x into a mantissa m from 0.1 up to 1 and a decimal exponent e, prints m with p digits and
// sets the point into those digits. A negative fix means floating display: up to 14 decimals, with
// trailing zeros removed. With fix 2, 1234.5 has e = 3 and p = 6, prints as 0.123450 and becomes
// 1234.50; 0.001 is too small for two decimals and becomes 1.00e-003.
std::string formatReal(long double x, int width, int fix, int format, bool thousandSep) {
    // The engine holds no such value; should one come in, it is named, never taken apart as digits.
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
    const bool flt = fix < 0;
    const int d = flt ? 14 : fix;
    const int neg = x < 0 ? 1 : 0;
    const long double ax = std::fabs(x);
    int e = 0;
    long double m = 0;
    if (ax != 0) {
        e = static_cast<int>(std::floor(std::log10(ax)));
        // 1e-18 lifts a mantissa that rounding left just under a decimal digit. If log10 came out
        // slightly low for a power of ten, m reaches 1 and the next line corrects both values.
        m = ax * std::pow(10.0L, static_cast<long double>(-1 - e)) + 1e-18L;
        if (m >= 1) { m *= 0.1L; e += 1; }
    }
    int e3 = 0, shift = 0, p = 0;
    bool expForm = false;
    // Chooses plain or exponent form and the digit count p. Plain form is given up when the value
    // is too small for d decimals, too long for the width, or e exceeds 14. All of this depends on
    // e, so it must run again whenever e changes.
    auto layout = [&] {
        // Engineering form keeps the exponent a multiple of 3 and moves the point right by shift:
        // 12300 has e = 4, e3 = 3 and shift = 1, so two decimals give 12.30e+003.
        e3 = 3 * static_cast<int>(std::floor(e / 3.0));
        shift = format == FormatEng ? e - e3 : 0;
        expForm = d + e - neg < 0 || width < e + 2 + neg || e > 14 || format == FormatSci || format == FormatEng;
        const int p0 = std::min(d + shift + 1, 15);
        if (!expForm) {
            p = p0 + e - (flt ? neg : 0);
            p = std::min({p, width - 1 - neg, 15});
        } else {
            p = std::min(p0, width - neg - 6);
        }
        if (p < 1) p = 1;
    };
    auto print = [&] { return padded(os::numberText(m, 'f', p), static_cast<std::size_t>(p)); };
    layout();
    std::string printed = print();
    // Rounding can carry the mantissa to 1: 9.999 with two decimals prints as 1.000. Then e goes
    // up by one, the layout is redone and 0.1000 gives 10.00.
    if (printed[0] == '1') {
        e += 1;
        m *= 0.1L;
        layout();
        printed = print();
    }
    std::string t = printed.size() > 2 ? printed.substr(2) : std::string();
    std::string s = neg ? "-" : "";
    auto expText = [](int v) { char b[16]; std::snprintf(b, sizeof b, "%+3.3d", v); return std::string(b); };
    const bool sciForm = expForm && format != FormatEng;
    if (!expForm && e < 0) {
        s += "0." + std::string(static_cast<size_t>(-e - 1), '0') + t;
    } else if (!expForm) {
        size_t k = std::min(t.size(), static_cast<size_t>(e + 1));
        s += t.substr(0, k) + "." + t.substr(k);
    } else if (sciForm) {
        s += t.substr(0, 1) + "." + t.substr(std::min<size_t>(1, t.size())) + "e" + expText(e);
    } else {
        size_t k = std::min(t.size(), static_cast<size_t>(shift + 1));
        s += t.substr(0, k) + "." + t.substr(k) + "e" + expText(e3);
    }
    // The exponent is set aside so that only zeros of the mantissa go: 1.50000000000000e+020
    // becomes 1.5e+020.
    if (flt) {
        size_t ePos = s.find('e');
        std::string mant = ePos == std::string::npos ? s : s.substr(0, ePos);
        std::string ex = ePos == std::string::npos ? "" : s.substr(ePos);
        if (mant.find('.') != std::string::npos) {
            while (!mant.empty() && mant.back() == '0') mant.pop_back();
            if (!mant.empty() && mant.back() == '.') mant.pop_back();
        }
        s = mant + ex;
    }
    if (thousandSep) insertThousands(s);
    return s;
}

// Turns a display line into compact text: thousands commas go, the decimal point becomes a comma
// if wanted, and two numbers are joined by a sign. Columns holding 3 and 4i give 3+4i, while -4i
// needs no plus.
std::string clipboardTextOfLine(const std::string& line, bool cUseComma) {
    std::string out;
    size_t i = 0;
    auto copyNumber = [&] {
        for (; i < line.size() && line[i] != ' ' && line[i] != '\0'; ++i) {
            char c = line[i];
            if (c == ',') continue;
            out += c == '.' ? (cUseComma ? ',' : '.') : c;
        }
    };
    while (i < line.size() && line[i] == ' ') ++i;
    copyNumber();
    while (i < line.size() && line[i] == ' ') ++i;
    if (i < line.size() && line[i] != '\0') {
        if (line[i] != '-') out += '+';
        copyNumber();
    }
    return out;
}

// The 24-byte layout is re at 0, im at 10 and word at 20 with its low byte first. Ten bytes hold a
// whole value only where long double is the 80-bit extended format; cellFromBytes depends on the
// same.
void cellToBytes(const StackCell& c, unsigned char* out) {
    std::memset(out, 0, 24);
    std::memcpy(out, &c.re, 10);
    std::memcpy(out + 10, &c.im, 10);
    uint32_t w = static_cast<uint32_t>(c.word);
    for (int i = 0; i < 4; ++i) out[20 + i] = static_cast<unsigned char>(w >> (8 * i));
}

StackCell cellFromBytes(const unsigned char* in) {
    StackCell c;
    std::memcpy(&c.re, in, 10);
    std::memcpy(&c.im, in + 10, 10);
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= static_cast<uint32_t>(in[20 + i]) << (8 * i);
    c.word = static_cast<int32_t>(w);
    return c;
}

// ---------------------------------------------------------------------------------------------------------

Engine::Engine() = default;

int Engine::radix() const {
    switch (radixMode()) {
    case RadixHex: return 16;
    case RadixOctal: return 8;
    case RadixBinary: return 2;
    default: return 10;
    }
}

// 8, 11 and 32 are the digits a 32-bit word needs in the radix. In complex mode each part has only
// half of the display line.
int Engine::maxEntryLength() const {
    switch (radixMode()) {
    case RadixComplex: return 15;
    case RadixHex: return 8;
    case RadixOctal: return 11;
    case RadixBinary: return 32;
    default: return 18;
    }
}

void Engine::setVisibleLines(int n) {
    // At least four cells take part even if fewer lines are shown, so n = 2 gives a depth of 4.
    // Cells beyond the depth are cleared and do not come back when it grows.
    visibleLines = std::clamp(n, 1, 8);
    depth = std::max(4, visibleLines);
    for (int i = depth; i < 8; ++i) cells[i] = StackCell{};
}

void Engine::checkStartModes(int& m, int& r, int& f) {
    // The mode word carries radix, format and angle in its three low hex digits. One digit out of
    // range, or any higher bit, resets the whole word; r and f are corrected on their own.
    const int rx = m & 0xF, fm = (m >> 4) & 0xF, an = (m >> 8) & 0xF;
    if (rx == 0 || rx > 5 || fm == 0 || fm > 3 || an == 0 || an > 2 || (m & ~0xFFF)) m = 0x111;
    if (r != AngleDegree && r != AngleRadian) r = AngleRadian;
    if (f < -1 || f > 9) f = -1;
}

// --- stack -------------------------------------------------------------------------------------------------

void Engine::stackLift() {
    // Runs from the top down so that no cell is overwritten before it has moved. The top cell is
    // lost, and X stays as a copy of Y for the caller to overwrite.
    for (int n = depth - 1; n >= 1; --n) cells[n] = cells[n - 1];
    allLines = true;
}

void Engine::stackDrop() {
    // The top cell keeps its value, so 1, 2, 3, 4 from X upwards becomes 2, 3, 4, 4.
    for (int n = 0; n <= depth - 2; ++n) cells[n] = cells[n + 1];
    allLines = true;
}

void Engine::flushTiny(StackCell& c) {
    if (std::fabs(c.re) < kTinyLimit) c.re = 0;
    if (std::fabs(c.im) < kTinyLimit) c.im = 0;
}

bool Engine::stackToWords() {
    if (errorKind) return false;
    // Every cell a 32-bit word, or none is changed: a value beyond it (or no number) is out of range.
    for (int n = 0; n < depth; ++n)
        if (!os::toInteger<int32_t>(cells[n].re)) { errorKind = 2; return false; }
    for (int n = 0; n < depth; ++n) cells[n].word = *os::toInteger<int32_t>(cells[n].re);
    // LastX does not block the switch: a value that fits no word becomes 0.
    StackCell& l = cells[kLastX];
    l.word = os::toInteger<int32_t>(l.re).value_or(0);
    return true;
}

void Engine::stackToReals() {
    for (int n = 0; n < depth; ++n) { cells[n].re = cells[n].word; cells[n].im = 0; }
    cells[kLastX].re = cells[kLastX].word;
    cells[kLastX].im = 0;
}

void Engine::bringIntoX(const StackCell& v) {
    // A number still being typed is finished and moved up to Y instead of being overwritten.
    // liftPending is left set, so that a number entered next pushes this value up in turn.
    if (entryState != 0) { liftPending = true; endEntry(); }
    if (liftPending) stackLift();
    x() = v;
    liftPending = true;
}

// --- math library with its error reports routed into ErrorKind ---------------------------------------------

long double Engine::lib1(long double (*f)(long double), long double a) {
    // Floating-point flags stay set until cleared, so an older one would be taken for this call's.
    // The 0 returned after a failure means nothing by itself; callers have to test errorKind.
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r = f(a);
    const int ex = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
    if ((ex & FE_INVALID) || std::isnan(r)) { setError(3); return 0; }
    // ln(0) ends here with kind 4, while exp(20000) passes on to the overflow test and kind 2.
    if (ex & FE_DIVBYZERO) { setError(4); return 0; }
    if ((ex & FE_OVERFLOW) || std::isinf(r)) { setError(2); return 0; }
    // Underflow counts only when a nonzero argument gave exactly 0, as exp(-20000) does; a result
    // that merely lost precision is accepted.
    if ((ex & FE_UNDERFLOW) && r == 0 && a != 0) { setError(6); return 0; }
    return r;
}

long double Engine::lib2(long double (*f)(long double, long double), long double a, long double b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r = f(a, b);
    const int ex = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if ((ex & FE_INVALID) || std::isnan(r)) { setError(3); return 0; }
    if (ex & FE_DIVBYZERO) { setError(4); return 0; }
    if ((ex & FE_OVERFLOW) || std::isinf(r)) { setError(2); return 0; }
    return r;
}

namespace {
long double lexp(long double v) { return std::exp(v); }
long double llog(long double v) { return std::log(v); }
long double lsin(long double v) { return std::sin(v); }
long double lcos(long double v) { return std::cos(v); }
long double lhypot(long double a, long double b) { return std::hypot(a, b); }
long double latan2(long double a, long double b) { return std::atan2(a, b); }
long double lpow(long double a, long double b) { return std::pow(a, b); }
}  // namespace

int Engine::store(const StackCell& v, StackCell& out) {
    // The gate for results: out changes only when v is in range and holds no NaN. Callers build v
    // as a temporary, so out may be one of their own operands.
    if (isCellBeyondRange(v) || std::isnan(v.re) || std::isnan(v.im)) { setError(2); return 2; }
    out = v;
    flushTiny(out);
    return 0;
}

// --- complex routines --------------------------------------------------------------------------------------

int Engine::complexMultiply(const StackCell& p, const StackCell& q, StackCell& out) {
    return store(cplx(p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re), out);
}

int Engine::complexDivide(const StackCell& p, const StackCell& q, StackCell& out) {
    // Divides through the squared modulus of q: (1+2i)/(3+4i) has n = 25 and gives 0.44+0.08i.
    const long double n = q.re * q.re + q.im * q.im;
    if (n == 0) { setError(1); return 1; }
    return store(cplx((p.re * q.re + p.im * q.im) / n, (p.im * q.re - p.re * q.im) / n), out);
}

int Engine::complexExp(const StackCell& z, StackCell& out) {
    // Uses e^re times cos and sin of im. The tests read the shared errorKind, so it must be 0 on
    // entry or a good result is thrown away.
    const long double m = lib1(lexp, z.re);
    if (errorKind) return errorKind;
    const long double c = lib1(lcos, z.im), s = lib1(lsin, z.im);
    if (errorKind) return errorKind;
    StackCell r = cplx(m * c, m * s);
    if (isCellBeyondRange(r)) { setError(2); return 2; }
    noiseExpLn(r);
    out = r;
    flushTiny(out);
    return 0;
}

int Engine::complexLn(const StackCell& z, StackCell& out) {
    // The result is ln of the modulus plus i times the angle, so ln(-1) is 3.14159i and makes
    // apply leave decimal mode for complex mode.
    const long double h = lib2(lhypot, z.re, z.im);
    if (errorKind) return errorKind;
    const long double l = lib1(llog, h);
    if (errorKind) return errorKind;
    if (h == 0) { setError(4); return 4; }
    const long double a = lib2(latan2, z.im, z.re);
    if (errorKind) return errorKind;
    StackCell r = cplx(l, a);
    noiseExpLn(r);
    out = r;
    flushTiny(out);
    return 0;
}

int Engine::complexSqrt(const StackCell& z, StackCell& out) {
    // The root is exp(ln(z)/2), and 0 has no logarithm, so it is answered first. For -4 the halved
    // angle is pi/2 and the result 2i.
    if (z.re == 0 && z.im == 0) { out = StackCell{}; return 0; }
    StackCell l;
    if (int r = complexLn(z, l)) return r;
    return complexExp(cplx(l.re / 2, l.im / 2), out);
}

int Engine::complexIntPower(const StackCell& z, long n, StackCell& out) {
    // Repeated squaring: r gathers the result while p runs through z, z^2, z^4; for n = 5, r takes
    // z and then z^4. A negative n is computed as the positive power and inverted at the end.
    StackCell r = real(1), p = z;
    unsigned long k = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
    bool overflow = false;
    auto mul = [&](const StackCell& a, const StackCell& b, StackCell& o) {
        StackCell t = cplx(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
        if (isCellBeyondRange(t) || std::isinf(t.re) || std::isinf(t.im)) { overflow = true; return; }
        o = t;
    };
    while (k != 0 && !overflow) {
        if (k & 1) {
            mul(r, p, r);
            k -= 1;
            // Leaves before one more squaring of p, which is no longer needed and could overflow
            // on its own.
            if (k == 0 || overflow) break;
        }
        k /= 2;
        mul(p, p, p);
    }
    // For a negative n an overflow means a reciprocal too small to tell from 0, so 0 is the result
    // and not an error.
    if (overflow) {
        if (n >= 0) { setError(2); return 2; }
        out = StackCell{};
        return 0;
    }
    flushTiny(r);
    if (n < 0) {
        if (r.re == 0 && r.im == 0) { setError(4); return 4; }
        return complexDivide(real(1), r, out);
    }
    return store(r, out);
}

int Engine::complexPower(const StackCell& y, const StackCell& x, StackCell& out) {
    const bool yZero = y.re == 0 && y.im == 0;
    // Whole exponents avoid the logarithm, so (-2)^3 is -8 without an imaginary rest. A zero base
    // gives 0 for a positive exponent, 1 for exponent 0 and a singularity for a negative one.
    if (isSmallInteger(x)) {
        if (!yZero) return complexIntPower(y, static_cast<long>(x.re), out);
        if (x.re > 0) { out = StackCell{}; return 0; }
        if (x.re == 0) { out = real(1); return 0; }
        setError(4);
        return 4;
    }
    if (!yZero) {
        StackCell l, w;
        if (int r = complexLn(y, l)) return r;
        if (int r = complexMultiply(x, l, w)) return r;
        return complexExp(w, out);
    }
    if (isPositiveReal(x)) { out = StackCell{}; return 0; }
    setError(4);
    return 4;
}

int Engine::complexRoot(const StackCell& y, const StackCell& x, StackCell& out) {
    // Takes the x-th root of y. Index 0 and a zero radicand are settled first, because the code
    // below divides by x and may need the logarithm of y.
    if (x.re == 0 && x.im == 0) { setError(4); return 4; }
    if (y.re == 0 && y.im == 0) {
        if (isPositiveReal(x)) { out = StackCell{}; return 0; }
        setError(4);
        return 4;
    }
    if (isSmallInteger(x) && isReal(y)) {
        const long double h = lib2(lhypot, y.re, y.im);
        const long double r = lib2(lpow, h, 1.0L / x.re);
        const long double th = lib2(latan2, y.im, y.re);
        if (errorKind) return errorKind;
        const long n = static_cast<long>(x.re);
        // An odd index gives the real root with the radicand's sign, exactly real (cos/sin of pi would
        // leave a 1e-19 imaginary part and switch the mode).
        if (n % 2 != 0) return store(real(y.re < 0 ? -r : r), out);
        // An even index divides the angle: the 4th root of -16 has r = 2 and a = pi/4, giving
        // 1.414+1.414i.
        const long double a = th / x.re;
        return store(cplx(r * std::cos(a), r * std::sin(a)), out);
    }
    StackCell l;
    if (int r = complexLn(y, l)) return r;
    const long double den = x.re * x.re + x.im * x.im;
    StackCell w = cplx((x.im * l.im + x.re * l.re) / den, (x.re * l.im - x.im * l.re) / den);
    StackCell r;
    if (int e = complexExp(w, r)) return e;
    return store(r, out);
}

// which: 0 sin, 1 cos
int Engine::trig(int which, StackCell& out, const StackCell& z0) {
    // Copied because the callers may pass the same cell for input and output. For a+bi the sine is
    // sin a cosh b + i cos a sinh b and the cosine cos a cosh b - i sin a sinh b; eb and enb
    // supply the hyperbolic factors.
    StackCell z = z0;
    if (degrees()) { z.re *= kDegToRad; z.im *= kDegToRad; }
    const long double sa = lib1(lsin, z.re), ca = lib1(lcos, z.re);
    const long double eb = lib1(lexp, z.im), enb = lib1(lexp, -z.im);
    if (errorKind) return errorKind;
    const long double ch = (eb + enb) / 2, sh = (eb - enb) / 2;
    StackCell r = which == 0 ? cplx(sa * ch, ca * sh) : cplx(ca * ch, -(sa * sh));
    // Here noise is measured against the argument. For 180 degrees that is about 3.14 and the
    // limit about 3.4e-19, so a rest below it becomes an exact 0.
    if (std::fabs(r.re) <= kNoise * std::fabs(z.re)) r.re = 0;
    if (std::fabs(r.im) <= kNoise * std::fabs(z.im)) r.im = 0;
    return store(r, out);
}

// which: 0 arcsin, 1 arccos, 2 arctan
int Engine::inverseTrig(int which, const StackCell& z, StackCell& out) {
    const long double a = z.re, b = z.im;
    StackCell r;
    if (which == 0 || which == 1) {
        const StackCell sq = cplx(a * a - b * b, 2 * a * b);
        const StackCell w = which == 0 ? cplx(1 - sq.re, -sq.im) : cplx(sq.re - 1, sq.im);
        StackCell s, l;
        if (int e = complexSqrt(w, s)) return e;
        const StackCell v = which == 0 ? cplx(b + s.re, s.im - a) : cplx(a - s.re, b - s.im);
        if (int e = complexLn(v, l)) return e;
        r = cplx(-l.im, -l.re);
    } else {
        StackCell q, l;
        // arctan z is i/2 times ln((i+z)/(i-z)). For z = 1 the quotient is -i, its logarithm -i
        // pi/2, and r becomes pi/4. z = i makes the divisor 0 and z = -i the numerator, so both
        // fail.
        if (int e = complexDivide(cplx(a, b + 1), cplx(-a, 1 - b), q)) return e;
        if (int e = complexLn(q, l)) return e;
        r = cplx(-l.im / 2, l.re / 2);
    }
    if (isCellBeyondRange(r)) { setError(2); return 2; }
    // Only a real result is turned into degrees. The factor of about 57.3 can lift a value past
    // the limit, hence the second check.
    if (isReal(r) && degrees()) {
        r.re *= kRadToDeg;
        if (isCellBeyondRange(r)) { setError(2); return 2; }
    }
    out = r;
    flushTiny(out);
    return 0;
}

// which: 0 sinh, 1 cosh, 2 tanh, 3 arsinh, 4 arcosh, 5 artanh
int Engine::hyper(int which, const StackCell& z, StackCell& out) {
    if (which <= 2) {
        // sinh and cosh are half the difference and half the sum of e^z and e^-z; tanh divides the
        // two.
        StackCell ep, en;
        if (int e = complexExp(z, ep)) return e;
        if (int e = complexExp(cplx(-z.re, -z.im), en)) return e;
        const StackCell sh = cplx((ep.re - en.re) / 2, (ep.im - en.im) / 2);
        const StackCell ch = cplx((ep.re + en.re) / 2, (ep.im + en.im) / 2);
        if (which == 0) return store(sh, out);
        if (which == 1) return store(ch, out);
        return complexDivide(sh, ch, out);
    }
    if (which == 5) {
        // artanh is ln of the square root of (1+z)/(1-z): 0.5 gives 3, then 1.732, then 0.549. z =
        // 1 fails as a division by zero, z = -1 as the logarithm of 0.
        StackCell q, s;
        if (int e = complexDivide(cplx(1 + z.re, z.im), cplx(1 - z.re, -z.im), q)) return e;
        if (int e = complexSqrt(q, s)) return e;
        return complexLn(s, out);
    }
    const StackCell sq = cplx(z.re * z.re - z.im * z.im, 2 * z.re * z.im);
    const StackCell w = which == 3 ? cplx(sq.re + 1, sq.im) : cplx(sq.re - 1, sq.im);
    StackCell s;
    if (int e = complexSqrt(w, s)) return e;
    return complexLn(cplx(z.re + s.re, z.im + s.im), out);
}

void Engine::complexSwitch() {
    if (radixMode() == RadixDecimal) setMode(RadixComplex);
}

// --- operations --------------------------------------------------------------------------------------------

int Engine::opAdd() {
    // Binary operations leave their result in Y, and apply then drops the stack so that it lands
    // in X. Words are added unsigned, where overflow wraps instead of being undefined: 7FFFFFFF +
    // 1 is 80000000.
    if (integerRadix()) { y().word = static_cast<int32_t>(static_cast<uint32_t>(y().word) + static_cast<uint32_t>(x().word)); return 0; }
    return store(cplx(y().re + x().re, y().im + x().im), y());
}
int Engine::opSubtract() {
    if (integerRadix()) { y().word = static_cast<int32_t>(static_cast<uint32_t>(y().word) - static_cast<uint32_t>(x().word)); return 0; }
    return store(cplx(y().re - x().re, y().im - x().im), y());
}
int Engine::opMultiply() {
    if (integerRadix()) { y().word = static_cast<int32_t>(static_cast<uint32_t>(y().word) * static_cast<uint32_t>(x().word)); return 0; }
    return complexMultiply(y(), x(), y());
}
int Engine::opDivide() {
    if (integerRadix()) {
        if (x().word == 0) { setError(1); return 1; }
        // The lowest word divided by -1 does not fit 32 bits and would be undefined; the unsigned
        // negation wraps it back to itself. Other quotients are cut towards zero, so -7 / 2 is -3.
        if (x().word == -1) { y().word = static_cast<int32_t>(0u - static_cast<uint32_t>(y().word)); return 0; }
        y().word = y().word / x().word;
        return 0;
    }
    return complexDivide(y(), x(), y());
}
int Engine::opRemainder() {
    if (x().word == 0) { setError(1); return 1; }
    // The sign follows Y, so -7 and 3 give -1. Divisor -1 is kept from %, which is undefined for
    // the lowest word.
    y().word = x().word == -1 ? 0 : y().word % x().word;
    return 0;
}
int Engine::opPercent() {
    // X percent of Y replaces X while Y stays: 200 and 15 give 200 and 30.
    return store(cplx(y().re * x().re * 0.01L, y().im * x().re * 0.01L), x());
}
int Engine::opPower() { StackCell r; if (int e = complexPower(y(), x(), r)) return e; y() = r; return 0; }
int Engine::opRoot() { StackCell r; if (int e = complexRoot(y(), x(), r)) return e; y() = r; return 0; }
int Engine::opSquare() { return complexMultiply(x(), x(), x()); }
int Engine::opSquareRoot() { return complexSqrt(x(), x()); }
int Engine::opCubeRoot() { StackCell r; if (int e = complexRoot(x(), real(3), r)) return e; x() = r; return 0; }
int Engine::opReciprocal() { return complexDivide(real(1), x(), x()); }
int Engine::opAbs() {
    const long double h = lib2(lhypot, x().re, x().im);
    if (errorKind) return errorKind;
    return store(real(h), x());
}
int Engine::opConjugate() { x().im = -x().im; return 0; }
int Engine::opExponential() { return complexExp(x(), x()); }
int Engine::opLn() { return complexLn(x(), x()); }
int Engine::opLog() {
    StackCell l;
    if (int e = complexLn(x(), l)) return e;
    return store(cplx(l.re * kLog10e, l.im * kLog10e), x());
}
int Engine::opTenToX() { StackCell r; if (int e = complexPower(real(10), x(), r)) return e; x() = r; return 0; }
int Engine::opSin() { return trig(0, x(), x()); }
int Engine::opCos() { return trig(1, x(), x()); }
int Engine::opTan() {
    // X must stay untouched until both parts are known. A cosine cleaned to 0 by trig ends as kind
    // 1.
    StackCell s, c;
    if (int e = trig(0, s, x())) return e;
    if (int e = trig(1, c, x())) return e;
    return complexDivide(s, c, x());
}
int Engine::opArcsin() { return inverseTrig(0, x(), x()); }
int Engine::opArccos() { return inverseTrig(1, x(), x()); }
int Engine::opArctan() { return inverseTrig(2, x(), x()); }
int Engine::opSinh() { return hyper(0, x(), x()); }
int Engine::opCosh() { return hyper(1, x(), x()); }
int Engine::opTanh() { return hyper(2, x(), x()); }
int Engine::opArsinh() { return hyper(3, x(), x()); }
int Engine::opArcosh() { return hyper(4, x(), x()); }
int Engine::opArtanh() { return hyper(5, x(), x()); }

int Engine::opCartesian() {
    // In complex mode X holds both radius and angle; otherwise the radius is in X and the angle in
    // Y. angle refers to that cell itself, so th and r are copied before anything is written back.
    // Radius 2 and 30 degrees give 1.732 and 1.
    long double& angle = radixMode() == RadixComplex ? x().im : y().re;
    long double th = angle;
    if (degrees()) th *= kDegToRad;
    const long double r = x().re;
    const long double c = lib1(lcos, th), s = lib1(lsin, th);
    if (errorKind) return errorKind;
    x().re = r * c;
    angle = r * s;
    return 0;
}

int Engine::opPolar() {
    // Uses the same two cells as opCartesian: 3 and 4 become radius 5 and 53.13 degrees.
    long double& angle = radixMode() == RadixComplex ? x().im : y().re;
    const long double r = lib2(lhypot, x().re, angle);
    long double th = lib2(latan2, angle, x().re);
    if (errorKind) return errorKind;
    if (isBeyondRange(r)) { setError(2); return 2; }
    if (degrees()) th *= kRadToDeg;
    x().re = r;
    angle = th;
    return 0;
}

int Engine::opDms() {
    // Writes minutes and seconds as decimal places after the whole part: 1.51 has f = 30.6, so 30
    // minutes and 36 seconds, giving 1.3036. The sign is taken off first, so floor cuts towards
    // zero.
    const long double a = x().re, v = std::fabs(a);
    const long double t = std::floor(v * 1e15L + 0.5L) * 1e-15L;
    // Minutes are snapped to 10 decimals so that binary noise (0.3 * 100 = 29.999...) cannot lose a minute.
    const long double d = std::floor(t), f = std::round((t - d) * 60 * 1e10L) / 1e10L, m = std::floor(f);
    const long double r = d + m * 0.01L + (f - m) * 60 * 0.0001L;
    x() = real(a < 0 ? -r : r);
    return 0;
}

int Engine::opDdd() {
    // The inverse of opDms: 1.3036 splits into 1, 30 and 36, and 1 + 30/60 + 36/3600 is 1.51.
    const long double a = x().re, v = std::fabs(a);
    const long double t = std::floor(v * 1e15L + 0.5L) * 1e-15L;
    const long double d = std::floor(t), f = std::round((t - d) * 100 * 1e10L) / 1e10L, m = std::floor(f);
    const long double r = d + m * 0.016666666666666666L + (f - m) * 100 * 0.0002777777777777778L;
    x() = real(a < 0 ? -r : r);
    return 0;
}

int Engine::opFrac() {
    auto frac = [](long double v) { long double a = std::fabs(v); a -= std::floor(a); return v < 0 ? -a : a; };
    x().re = frac(x().re);
    x().im = frac(x().im);
    return 0;
}

int Engine::opInt() {
    x().re = std::trunc(x().re);
    x().im = std::trunc(x().im);
    return 0;
}

int Engine::opRound() {
    // Rounds to what the display shows by reading the formatted line back: with two decimals
    // 3.14159 becomes 3.14. Thousands commas have to go first, or they would break up the number.
    std::string line = formatStackLine(0);
    std::string s;
    for (char c : line) if (c != ',') s += c;
    long double a = 0, b = 0;
    if (radixMode() == RadixComplex) {
        if (readReals(s, a, b) < 1) { setError(6); return 6; }
    } else if (!parseReal(s, a)) {
        setError(6);
        return 6;
    }
    x() = cplx(a, b);
    return 0;
}

int Engine::opFactorial() {
    // A fraction is cut off, so 5.7 gives 5! = 120. The negated test makes NaN fail too.
    const long double n = std::floor(x().re);
    if (!(n >= 0 && n <= 449)) { setError(2); return 2; }
    long double r = 1;
    for (long k = static_cast<long>(n); k > 1; --k) r *= k;
    x() = real(r);
    return 0;
}

int Engine::opRandom() {
    if (!randomSeeded_) { rng_.seed(static_cast<unsigned>(std::time(nullptr))); randomSeeded_ = true; }
    const long double f = 0.00003051850947599719L;
    // Four draws of 15 bits act as digits, each worth 1/32767 of the one before.
    long double v = 0, scale = f;
    for (int i = 0; i < 4; ++i) { v += static_cast<long double>(rng_() % 32768) * scale; scale *= f; }
    if (typingBeforeOp_) liftPending = false;  // a number being typed is replaced
    if (liftPending) stackLift();
    x() = real(v);
    return 0;
}

int Engine::opAnd() { y().word &= x().word; return 0; }
int Engine::opOr() { y().word |= x().word; return 0; }
int Engine::opXor() { y().word ^= x().word; return 0; }
int Engine::opNot() { x().word = ~x().word; return 0; }
int Engine::opShiftLeft() { x().word = static_cast<int32_t>(static_cast<uint32_t>(x().word) << 1); return 0; }
int Engine::opShiftRight() { x().word = static_cast<int32_t>(static_cast<uint32_t>(x().word) >> 1); return 0; }
int Engine::opArithShiftRight() { x().word = x().word >> 1; return 0; }
int Engine::opRotateLeft() {
    const uint32_t w = static_cast<uint32_t>(x().word);
    x().word = static_cast<int32_t>((w << 1) | (w >> 31));
    return 0;
}
int Engine::opRotateRight() {
    const uint32_t w = static_cast<uint32_t>(x().word);
    x().word = static_cast<int32_t>((w >> 1) | (w << 31));
    return 0;
}

// X is now doubled in Y, and with liftPending off the next typed number replaces the copy in X.
int Engine::opEnter() { stackLift(); liftPending = false; return 0; }
int Engine::opClear() { x() = StackCell{}; liftPending = false; return 0; }
int Engine::opClearStack() {
    for (int n = 0; n < depth; ++n) cells[n] = StackCell{};
    liftPending = false;
    allLines = true;
    return 0;
}
int Engine::opSwapXY() { std::swap(cells[0], cells[1]); allLines = true; return 0; }
// The top cell is saved because stackLift drops it: 1, 2, 3, 4 from X upwards becomes 4, 1, 2, 3.
int Engine::opRollUp() { StackCell top = cells[depth - 1]; stackLift(); x() = top; return 0; }
int Engine::opRollDown() { StackCell t = x(); stackDrop(); cells[depth - 1] = t; return 0; }
int Engine::opSwapReIm() { std::swap(x().re, x().im); return 0; }
int Engine::opLastX() { bringIntoX(cells[kLastX]); return 0; }
int Engine::opPi() { bringIntoX(real(kPi)); return 0; }
int Engine::opConstant() { bringIntoX(real(constantValue)); return 0; }
int Engine::opChangeSign() {
    x().re = -x().re;
    x().im = -x().im;
    x().word = static_cast<int32_t>(0u - static_cast<uint32_t>(x().word));
    liftPending = true;
    return 0;
}
int Engine::opSplit() {
    const StackCell v = x();
    stackLift();
    y() = real(v.re);
    x() = real(v.im);
    liftPending = true;
    return 0;
}
int Engine::opJoin() {
    // Y = 3 and X = 4 become 3+4i in Y, which the drop moves into X.
    y().im = x().re;
    if (radixMode() != RadixComplex) setMode(RadixComplex);
    stackDrop();
    liftPending = true;
    return 0;
}
// A cancelled dialog or an unset hook gives -1: apply counts it as a failure and restores the
// cells, but errorKind stays 0 and there is no message.
int Engine::opConvert() { return convert && convert(*this, true) ? 0 : (errorKind ? errorKind : -1); }
int Engine::opQuickConvert() { return convert && convert(*this, false) ? 0 : (errorKind ? errorKind : -1); }

// Runs one operation the way every command does: snapshot, entry ended, LastX and drop on success.
bool Engine::apply(int code, Kind kind, OpFn fn) {
    // Read before endEntry closes the entry; opRandom needs to know that X was still being typed.
    typingBeforeOp_ = entryState != 0;
    endEntry();
    savedX = x();
    // These kinds record their undo step at once. The others can fail and push it only after
    // success, so a failed operation leaves no step to undo.
    const bool pushFirst = kind == Kind::Stack || kind == Kind::NewValue;
    takeSnapshot(code, pushFirst);
    // Set before the call, because opEnter and opClear turn it off again and that must last.
    liftPending = true;
    const auto before = cells;
    const int beforeMode = mode, beforeDr = dr;
    if ((this->*fn)() != 0) {
        // A failing operation may already have changed cells or the mode. Both go back, so the
        // operands are still there after an error.
        cells = before;
        mode = beforeMode;
        dr = beforeDr;
        if (pushFirst) --undoCount_;  // cannot happen for these kinds; keeps the history consistent
        return false;
    }
    if (kind == Kind::Binary) {
        // LastX gets X as it was before the operation. The drop then brings the result from Y into
        // X.
        cells[kLastX] = savedX;
        stackDrop();
    } else if (kind == Kind::Unary || kind == Kind::Percent) {
        cells[kLastX] = savedX;
    }
    if (!pushFirst) pushSnapshot();
    // The square root of -4 in decimal mode ends here: a decimal line shows no imaginary part, so
    // the mode becomes complex.
    if (!integerRadix() && x().im != 0) complexSwitch();
    return true;
}

// --- modes -------------------------------------------------------------------------------------------------

int Engine::setMode(int w) {
    // w combines radix, format and angle; a part that is 0 is left as it is. Returns 1 if a part
    // was refused, and command then leaves out the undo step. liftPending is set even in that
    // case.
    int refused = 0;
    liftPending = true;
    std::vector<int> posted;
    const int oldRadix = radixMode();
    const int r = w & 0xF;
    if (r) {
        const bool wasInt = integerRadix();
        const bool toInt = r >= RadixHex;
        bool ok = true;
        if (!wasInt && toInt) {
            // dr keeps the decimal mode's angle unit, because complex mode forces radian; coming
            // back to decimal restores it.
            if (oldRadix == RadixDecimal) dr = mode & 0xF00;
            if (!stackToWords()) { ok = false; refused = 1; }
        }
        if (ok) {
            if (wasInt && !toInt) stackToReals();
            if (r == RadixDecimal) {
                posted.push_back(dr);
                for (int n = 0; n < depth; ++n) cells[n].im = 0;
                cells[kLastX].im = 0;
            } else if (r == RadixComplex) {
                if (oldRadix == RadixDecimal) dr = mode & 0xF00;
                posted.push_back(AngleRadian);
            }
            mode = (mode & ~0xF) | r;
            endEntry();
            allLines = true;
        }
    }
    const int f = w & 0xF0;
    if (f) {
        if (integerRadix()) refused = 1;
        else { mode = (mode & ~0xF0) | f; allLines = true; }
    }
    const int a = w & 0xF00;
    if (a) {
        if (integerRadix()) refused = 1;
        else {
            if (oldRadix == RadixDecimal) dr = a;
            if (radixMode() == RadixComplex && a == AngleDegree) refused = 1;
            else mode = (mode & ~0xF00) | a;
        }
    }
    // Done last, once the new radix is in force: an angle word is refused while the mode is
    // integer. A posted word has only an angle part, so these calls post nothing further.
    for (int p : posted) setMode(p);
    return refused;
}

int Engine::setFix(int n) {
    if (integerRadix()) return 1;
    fix = std::clamp(n, -1, 9);
    allLines = true;
    endEntry();
    return 0;
}

std::string Engine::formatStackLine(int n) const {
    // A complex line ends the real part at column 15 and the imaginary part at 32, with i behind
    // it. Column 16 stays blank, and clipboardTextOfLine splits the two numbers at such blanks.
    std::string line(34, ' ');
    const StackCell& c = cells[static_cast<size_t>(n)];
    const int fmt = mode & 0xF0;
    switch (radixMode()) {
    case RadixDecimal: rightAlign(line, formatReal(c.re, 22, fix, fmt, thousandSep), 33); break;
    case RadixComplex:
        rightAlign(line, formatReal(c.re, 16, fix, fmt, false), 15);
        rightAlign(line, formatReal(c.im, 16, fix, fmt, false), 32);
        line[33] = 'i';
        break;
    default: rightAlign(line, unsignedInRadix(static_cast<uint32_t>(c.word), radix()), 33); break;
    }
    return line;
}

std::string Engine::displayLine(int n) const {
    // X while it is being typed is shown as raw entry text, so that a trailing point or a
    // half-written exponent is visible.
    if (n != 0 || entryState == 0) return formatStackLine(n);
    std::string line(34, ' ');
    if (radixMode() == RadixComplex) {
        if (entryState > 0) {
            rightAlign(line, entry, 15);
        } else {
            line = formatStackLine(0);
            for (int i = 17; i < 34; ++i) line[i] = ' ';
            rightAlign(line, entry, 32);
        }
        return line;
    }
    std::string t = entry;
    if (thousandSep && radixMode() == RadixDecimal) insertThousands(t);
    rightAlign(line, t, 33);
    return line;
}

// --- number entry ------------------------------------------------------------------------------------------

bool Engine::isRadixDigit(char c) const {
    // Only lower case counts as a hex digit; upper case stays free for operations. In decimal mode
    // c is 12, not below 10, so it goes on to mean the cosine.
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    return v >= 0 && v < radix();
}

int Engine::entryParse() {
    // Takes back the last character, so entry again holds the text read before it. The 1 tells
    // callers not to move on to the next entryState.
    auto refuse = [&] { if (!entry.empty()) entry.pop_back(); return 1; };
    const int rm = radixMode();
    if (rm == RadixDecimal || rm == RadixComplex) {
        long double v = 0;
        if (entry != "." && entry != "-." && !parseReal(entry, v)) return refuse();
        // The sign of entryState selects the part: negative writes the imaginary part and leaves
        // the real one alone.
        if (entryState < 0) x().im = v;
        else { x().re = v; x().im = 0; }
        return 0;
    }
    const size_t maxLen = rm == RadixHex ? 8 : rm == RadixOctal ? 11 : 32;
    if (entry.size() > maxLen || entry.empty()) return refuse();
    uint32_t w = 0;
    const uint32_t base = static_cast<uint32_t>(radix());
    for (char c : entry) {
        uint32_t d = c >= 'A' ? static_cast<uint32_t>(c - 'A' + 10) : static_cast<uint32_t>(c - '0');
        if (d >= base) return refuse();
        w = w * base + d;  // an 11-digit octal text beyond 32 bits keeps its low bits
    }
    x().word = static_cast<int32_t>(w);
    return 0;
}

void Engine::entryStartNumber() {
    // The snapshot comes before the lift and covers the whole number, so a later undo removes it
    // in one step, not digit by digit.
    takeSnapshot(OpInkey, true);
    if (liftPending) { liftPending = false; stackLift(); }
}

void Engine::beginImaginary() {
    // The state must be negative before entryParse, or the 0 would go into the real part and wipe
    // the number just typed.
    entryState = -4;
    entry = "0";
    entryParse();
}

void Engine::entryBackspaceToZero(int s) {
    entry = "0";
    if (s > 0) {
        entryParse();
        entryState = 0;
    } else {
        entryState = -1;  // read into the imaginary part, then back to "just begun"
        entryParse();
        entryState = -4;
    }
}

// Feeds one character to the number being typed. entryState is 0 for none, 1 for digits, 2 after
// the point and 3 in the exponent; negative values mean the imaginary part, with -4 for one just
// begun. Typing 1 . 5 e 3 builds 1, 1., 1.5, 1.5e+ and 1.5e+3 through states 1, 2, 2, 3, 3. True
// means the character is used up, even if it changed nothing; on false typeChar looks for an
// operation.
bool Engine::entryChar(char c) {
    const bool flt = !integerRadix();
    const bool complex = radixMode() == RadixComplex;
    const char kd = decimalKey(), ks = separatorKey();
    const int maxLen = maxEntryLength();
    const int len = static_cast<int>(entry.size());
    const bool digit = isRadixDigit(c);
    auto toUpper = [](char ch) { return ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 'a' + 'A') : ch; };

    if (entryState == 0) {
        if (digit) {
            entryStartNumber();
            entry = std::string(1, toUpper(c));
            if (entryParse() == 0) entryState = 1;
            return true;
        }
        if (flt && c == kd) {
            entryStartNumber();
            entry = ".";
            if (entryParse() == 0) entryState = 2;
            return true;
        }
        if (flt && c == 'e') {
            entryStartNumber();
            entry = "1e+";
            entryParse();
            entryState = 3;
            return true;
        }
        if (complex && c == ks) {
            entryStartNumber();
            entry = "0";
            entryParse();
            beginImaginary();
            return true;
        }
        return false;
    }

    const int s = entryState < 0 ? -1 : 1;
    const int phase = entryState < 0 ? -entryState : entryState;
    auto part = [&]() -> long double { return s > 0 ? x().re : x().im; };

    if (!flt) {  // integer radix: digits and Backspace only
        if (c == '\b') {
            if (len <= 1) { entry = "0"; entryParse(); entryState = 0; }
            else { entry.pop_back(); entryParse(); }
            return true;
        }
        if (digit) {
            if (len >= maxLen) return true;
            if (x().word != 0) entry += toUpper(c);
            else entry = std::string(1, toUpper(c));
            entryParse();
            return true;
        }
        return false;
    }

    if (phase == 4) {
        if (c == '\b') {
            // Backspace on an imaginary part just begun discards the whole number, the real part
            // too.
            x() = StackCell{};
            entryState = 0;
            liftPending = false;
            return true;
        }
        if (digit) { entry = std::string(1, c); if (entryParse() == 0) entryState = -1; return true; }
        if (c == kd) { entry = "."; if (entryParse() == 0) entryState = -2; return true; }
        if (c == 'e') { entry = "1e+"; entryParse(); entryState = -3; return true; }
        return c == ks;
    }

    auto flipMantissaSign = [&] {
        if (!entry.empty() && entry[0] == '-') entry.erase(0, 1);
        else entry.insert(entry.begin(), '-');
        entryParse();
    };
    auto separator = [&] {
        if (entryParse() == 0) beginImaginary();
    };

    if (phase == 1) {
        if (c == '\b') {
            if (len == 1 || (len == 2 && entry[0] == '-')) entryBackspaceToZero(s);
            else { entry.pop_back(); entryParse(); }
            return true;
        }
        if (digit) {
            if (len >= maxLen) return true;
            // A part that is still 0 is replaced, not extended: 0 followed by 5 reads 5.
            if (part() != 0) entry += c;
            else entry = std::string(1, c);
            entryParse();
            return true;
        }
        if (c == kd) {
            if (len >= maxLen) return true;
            if (part() != 0) entry += '.';
            else entry = ".";
            if (entryParse() == 0) entryState = 2 * s;
            return true;
        }
        if (c == 'e') {
            // Four free places are needed, for e, the sign and two exponent digits; in decimal
            // mode the mantissa may have up to 14 characters.
            if (len <= maxLen - 4) { entry += "e+"; if (entryParse() == 0) entryState = 3 * s; }
            return true;
        }
        if (c == 'm') { flipMantissaSign(); return true; }
        if (complex && c == ks) { separator(); return true; }
        return false;
    }

    if (phase == 2) {
        if (c == '\b') {
            // A lone point empties the part. If the point is the last character, removing it
            // returns to state 1, where a point can be typed again.
            if (entry == "." || entry == "-.") entryBackspaceToZero(s);
            else if (entry.back() == '.') { entry.pop_back(); if (entryParse() == 0) entryState = s; }
            else { entry.pop_back(); entryParse(); }
            return true;
        }
        if (digit) {
            if (len < maxLen) { entry += c; entryParse(); }
            return true;
        }
        if (c == 'e') {
            if (len <= maxLen - 4) { entry += "e+"; if (entryParse() == 0) entryState = 3 * s; }
            return true;
        }
        if (c == 'm') { flipMantissaSign(); return true; }
        if (complex && c == ks) { separator(); return true; }
        return c == kd;
    }

    // phase 3: exponent
    const size_t ePos = entry.find('e');
    if (c == '\b') {
        // The sign goes together with the e: 1.5e+ becomes 1.5, and the point left in the text
        // says that this is state 2.
        if (entry.back() == '+' || entry.back() == '-') {
            entry.erase(ePos);
            entryState = (entry.find('.') != std::string::npos ? 2 : 1) * s;
            entryParse();
        } else {
            entry.pop_back();
            entryParse();
        }
        return true;
    }
    if (digit) {
        if (len >= maxLen) return true;
        // The digit is added on trial. If the exponent reaches 1000 or the value leaves the range,
        // it is removed again before X sees it.
        entry += c;
        const int ex = std::atoi(entry.c_str() + ePos + 1);
        long double v = 0;
        const bool readable = parseReal(entry, v);
        const long double av = std::fabs(v);
        if (std::abs(ex) >= 1000 || !readable || av < kTinyLimit || av > kRangeLimit) {
            entry.pop_back();
            return true;
        }
        entryParse();
        return true;
    }
    if (c == 'm') {
        char& sign = entry[ePos + 1];
        sign = sign == '+' ? '-' : '+';
        entryParse();
        return true;
    }
    if (complex && c == ks) { separator(); return true; }
    return c == 'e' || c == kd;
}

// --- memory ------------------------------------------------------------------------------------------------

void Engine::memStore(int n) {
    if (n < 0 || n > 9) return;
    errorKind = 0;
    takeSnapshot(OpStore, true);
    liftPending = true;
    endEntry();
    StackCell& m = memory[static_cast<size_t>(n)];
    m = x();
    // Only the part in use is kept. memRecall relies on this: nonzero re or im means a number,
    // otherwise word holds the value.
    if (integerRadix()) { m.re = 0; m.im = 0; }
    else m.word = 0;
}

int Engine::memRecall(int n) {
    if (n < 0 || n > 9) return 1;
    errorKind = 0;
    // Prepared now and pushed at the end, so a recall that fails leaves no undo step.
    takeSnapshot(OpRecall, false);
    if (entryState != 0) { endEntry(); liftPending = true; }
    const StackCell reg = memory[static_cast<size_t>(n)];
    // The register may have been stored in another mode and is converted: word 255 recalled in
    // decimal mode gives 255, and 3.7 recalled in hex gives 3.
    const bool used = reg.re != 0 || reg.im != 0;
    if (!integerRadix()) {
        if (liftPending) stackLift();
        if (used) {
            x() = reg;
            if (radixMode() == RadixDecimal && x().im != 0) setMode(RadixComplex);
        } else {
            x() = real(reg.word);
        }
    } else if (used) {
        if (!(reg.re >= -2147483648.0L && reg.re <= 2147483647.0L)) { errorKind = 2; return 2; }  // NaN too
        if (liftPending) stackLift();
        x().word = static_cast<int32_t>(std::trunc(reg.re));
    } else {
        if (liftPending) stackLift();
        x() = reg;
    }
    pushSnapshot();
    liftPending = true;
    allLines = true;
    return 0;
}

void Engine::memClear(int n) {
    if (n < 0 || n > 9) return;
    errorKind = 0;
    takeSnapshot(OpClearMemory, true);
    memory[static_cast<size_t>(n)] = StackCell{};
}

std::string Engine::memoryLineText(int n) const {
    // n must be 0 to 9. A stored word follows the current radix: 255 reads FF Hex in hex mode and
    // 255 in decimal mode.
    const StackCell& m = memory[static_cast<size_t>(n)];
    if (m.word != 0) {
        if (radix() == 10) return std::to_string(m.word);
        std::string s = unsignedInRadix(static_cast<uint32_t>(m.word), radix());
        return s + (radix() == 2 ? " B" : radix() == 8 ? " Octal" : " Hex");
    }
    if (m.im != 0)
        return padded(os::numberText(m.re, 'g', 10), 10) + (std::signbit(m.im) ? "" : "+") +
               os::numberText(m.im, 'g', 10) + "i";
    return padded(os::numberText(m.re, 'g', 14), 14);
}

// --- clipboard ---------------------------------------------------------------------------------------------

std::string Engine::copyText(int line, bool cUseComma) {
    // A number being typed is finished first, so the copy has the display format and not the raw
    // entry text.
    if (line == 0) { endEntry(); liftPending = true; }
    return clipboardTextOfLine(formatStackLine(line), cUseComma);
}

int Engine::paste(int line, const std::string& text, bool cUseComma, bool fromCommand) {
    if (line < 0 || line >= visibleLines) return 1;
    takeSnapshot(OpPaste, false);
    size_t i = 0;
    while (i < text.size() && (text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == ' ')) ++i;
    std::string t = text.substr(i, 33);
    if (cUseComma) for (char& c : t) if (c == ',') c = '.';
    StackCell v;
    const int rm = radixMode();
    if (rm == RadixDecimal) {
        if (!parseReal(t, v.re)) return 1;
    } else if (rm == RadixComplex) {
        if (readReals(t, v.re, v.im) < 1) return 1;
    } else if (rm == RadixHex || rm == RadixOctal) {
        unsigned long w = 0;
        if (std::sscanf(t.c_str(), rm == RadixHex ? "%lx" : "%lo", &w) != 1) return 1;
        v.word = static_cast<int32_t>(static_cast<uint32_t>(w));
    } else {
        size_t k = 0;
        uint32_t w = 0;
        while (k < t.size() && (t[k] == '0' || t[k] == '1')) { w = (w << 1) | static_cast<uint32_t>(t[k] - '0'); ++k; }
        if (k == 0) return 1;
        v.word = static_cast<int32_t>(w);
    }
    // "inf", "nan" and numbers beyond the range limit are not values of the calculator.
    if (!std::isfinite(v.re) || !std::isfinite(v.im) || isCellBeyondRange(v)) return 1;
    flushTiny(v);
    // Pushed only now that the text is known to be usable; the snapshot itself dates from before
    // any change.
    pushSnapshot();
    if (line == 0) {
        // Pasting by command pushes the old X up like a typed number. Otherwise X is overwritten
        // in place.
        if (fromCommand) {
            if (entryState != 0) liftPending = true;
            if (liftPending) stackLift();
        }
        entryState = 0;
        liftPending = true;
    }
    if (!integerRadix()) v.word = 0;
    cells[static_cast<size_t>(line)] = v;
    if (rm == RadixDecimal && v.im != 0) complexSwitch();
    return 0;
}

// --- undo --------------------------------------------------------------------------------------------------

void Engine::takeSnapshot(int code, bool push) {
    // Fills pending_ with the state before a change; undo sees it only after pushSnapshot. Steps
    // that may fail push later and have nothing to remove on failure.
    pending_.code = code;
    pending_.memory = memory;
    pending_.stack = cells;
    pending_.liftPending = liftPending ? 1 : 0;
    pending_.fix = fix;
    pending_.mode = mode;
    pending_.dr = dr;
    pending_.conversion = conversion;
    pending_.constantValue = constantValue;
    if (push) pushSnapshot();
}

void Engine::pushSnapshot() {
    // The history holds 16 steps. When it is full, the oldest is moved out and undoCount_ stays at
    // 16.
    if (undoCount_ == 16) {
        for (int i = 1; i < 16; ++i) history_[i - 1] = history_[i];
        history_[15] = pending_;
    } else {
        history_[undoCount_++] = pending_;
    }
}

bool Engine::undoLast(int& code) {
    if (undoCount_ == 0) return false;
    const UndoSnapshot s = history_[--undoCount_];
    // Put back as recorded: a mode change through setMode would convert the restored cells again.
    cells = s.stack;
    fix = s.fix;
    mode = s.mode;
    dr = s.dr;
    memory = s.memory;
    conversion = s.conversion;
    constantValue = s.constantValue;
    liftPending = s.liftPending != 0;
    endEntry();
    allLines = true;
    code = s.code;
    return true;
}

void Engine::undo() {
    errorKind = 0;
    // While a number is being typed, undo takes back one character and the history stays as it is.
    if (entryState != 0) { typeChar('\b'); return; }
    int code = 0;
    if (undoLast(code)) { errorKind = 8; undoneCode = code; }
    else errorKind = 7;
}

// --- dispatch ----------------------------------------------------------------------------------------------

void Engine::typeChar(char c) {
    errorKind = 0;
    const bool flt = !integerRadix();
    const bool cpx = radixMode() == RadixComplex;
    const bool trigChar = c == 's' || c == 'c' || c == 't' || c == 'S' || c == 'C' || c == 'T';
    const bool hyp = hyperbolic;
    if (flt && !trigChar) hyperbolic = false;

    // Entry is asked first, because characters can have two meanings: m flips the sign of the text
    // while typing and is an operation otherwise, and in hex a to f are digits.
    if (entryChar(c)) { hyperbolic = false; return; }

    using K = Kind;
    auto U = [&](int code, OpFn f) { apply(code, K::Unary, f); };
    auto B = [&](int code, OpFn f) { apply(code, K::Binary, f); };
    auto S = [&](int code, OpFn f) { apply(code, K::Stack, f); };
    auto N = [&](int code, OpFn f) { apply(code, K::NewValue, f); };
    switch (c) {
    case 6: if (flt) U(OpCodeFrac, &Engine::opFrac); break;
    case '\b': S(OpClear, &Engine::opClear); break;
    case '\t': if (flt) U(OpCodeInt, &Engine::opInt); break;
    case '\r': S(OpEnter, &Engine::opEnter); break;
    case '!': if (flt) U(OpCodeFactorial, &Engine::opFactorial); break;
    case '"': if (cpx) S(OpSwapReIm, &Engine::opSwapReIm); break;
    case '$': if (flt) U(OpCodeRound, &Engine::opRound); break;
    case '%':
        if (flt) apply(OpCodePercent, K::Percent, &Engine::opPercent);
        else B(OpCodeRemainder, &Engine::opRemainder);
        break;
    case '&': if (flt) B(OpCodeRoot, &Engine::opRoot); else B(OpCodeAnd, &Engine::opAnd); break;
    case '\'': if (cpx) U(OpCodeConjugate, &Engine::opConjugate); break;
    case '*': B(OpCodeMultiply, &Engine::opMultiply); break;
    case '+': B(OpCodeAdd, &Engine::opAdd); break;
    case '-': B(OpCodeSubtract, &Engine::opSubtract); break;
    case '/': B(OpCodeDivide, &Engine::opDivide); break;
    // In decimal mode the angle half of the pair is in Y, so the change is not limited to the X
    // line.
    case ':': if (flt) { U(OpCodeCartesian, &Engine::opCartesian); allLines = true; } break;
    case ';': if (flt) { U(OpCodePolar, &Engine::opPolar); allLines = true; } break;
    case '<': case '>': S(OpSwapXY, &Engine::opSwapXY); break;
    case '?': if (flt) N(OpCodeRandom, &Engine::opRandom); break;
    case 'A': if (!flt) B(OpCodeAnd, &Engine::opAnd); break;
    case 'C': if (flt) { if (hyp) U(OpCodeArcosh, &Engine::opArcosh); else U(OpCodeArccos, &Engine::opArccos); } break;
    case 'D': if (flt) U(OpCodeDdd, &Engine::opDdd); break;
    case 'E': if (flt) U(OpCodeExponential, &Engine::opExponential); break;
    case 'G': if (flt) U(OpCodeLog, &Engine::opLog); break;
    case 'I': case 'J': if (cpx) S(OpSplit, &Engine::opSplit); break;
    case 'K': if (flt) N(OpConstant, &Engine::opConstant); break;
    case 'L': if (flt) U(OpCodeLn, &Engine::opLn); break;
    case 'M': if (flt) U(OpCodeDms, &Engine::opDms); break;
    case 'N': if (flt) U(OpCodeTenToX, &Engine::opTenToX); break;
    case 'Q': if (flt) U(OpCodeSquare, &Engine::opSquare); break;
    case 'S': if (flt) { if (hyp) U(OpCodeArsinh, &Engine::opArsinh); else U(OpCodeArcsin, &Engine::opArcsin); } break;
    case 'T': if (flt) { if (hyp) U(OpCodeArtanh, &Engine::opArtanh); else U(OpCodeArctan, &Engine::opArctan); } break;
    case 'V': if (flt) U(OpConvert, &Engine::opQuickConvert); break;
    case 'v': if (flt) U(OpConvert, &Engine::opConvert); break;
    case 'X': case 'Z': S(OpClearStack, &Engine::opClearStack); break;
    case '\\': if (flt) U(OpCodeReciprocal, &Engine::opReciprocal); break;
    case '^': if (flt) B(OpCodePower, &Engine::opPower); else B(OpCodeXor, &Engine::opXor); break;
    case 'c': if (flt) { if (hyp) U(OpCodeCosh, &Engine::opCosh); else U(OpCodeCos, &Engine::opCos); } break;
    // Returns past the reset at the end, or the prefix would be gone before the next character.
    case 'h': if (flt) { hyperbolic = true; return; } break;
    case 'i': case 'j': if (flt) S(OpJoin, &Engine::opJoin); break;
    case 'k':
        if (flt) {
            endEntry();
            // Taken before the chooser, which may set constantValue, so undo brings the old
            // constant back. opConstant is called directly, since apply would record a second
            // step.
            takeSnapshot(OpConstant, false);
            if (chooseConstant && chooseConstant(*this)) {
                pushSnapshot();
                liftPending = true;
                opConstant();
            }
        }
        break;
    case 'l': N(OpLastX, &Engine::opLastX); break;
    case 'm': S(OpChangeSign, &Engine::opChangeSign); break;
    case 'n': case '~': if (!flt) U(OpCodeNot, &Engine::opNot); break;
    case 'o': if (flt) B(OpCodePower, &Engine::opPower); else B(OpCodeOr, &Engine::opOr); break;
    case 'p': if (flt) N(OpPiCode, &Engine::opPi); break;
    case 'q': if (flt) U(OpCodeSquareRoot, &Engine::opSquareRoot); break;
    case 'r': if (flt) B(OpCodeRoot, &Engine::opRoot); break;
    case 's': if (flt) { if (hyp) U(OpCodeSinh, &Engine::opSinh); else U(OpCodeSin, &Engine::opSin); } break;
    case 't': if (flt) { if (hyp) U(OpCodeTanh, &Engine::opTanh); else U(OpCodeTan, &Engine::opTan); } break;
    case 'u': if (flt) U(OpCodeCubeRoot, &Engine::opCubeRoot); break;
    case 'x': if (!flt) B(OpCodeXor, &Engine::opXor); break;
    case '|': if (flt) U(OpCodeAbs, &Engine::opAbs); else B(OpCodeOr, &Engine::opOr); break;
    default: break;
    }
    hyperbolic = false;
}

void Engine::keyDown(Key k) {
    errorKind = 0;
    const bool flt = !integerRadix();
    switch (k) {
    case Key::Shift: shiftHeld = true; break;
    case Key::Left:
    case Key::Right:
        if (flt) {
            // Left shows one more decimal, Right one less; below 0 comes -1, floating display. At
            // either end the key does nothing and records no step.
            const int next = k == Key::Left ? fix + 1 : fix - 1;
            if (next > 9 || next < -1) break;
            takeSnapshot(OpFixFloat, false);
            if (setFix(next) == 0) pushSnapshot();
        } else if (k == Key::Left) {
            apply(shiftHeld ? OpCodeArithShiftLeft : OpCodeShiftLeft, Kind::Stack, &Engine::opShiftLeft);
        } else {
            apply(shiftHeld ? OpCodeArithShiftRight : OpCodeShiftRight, Kind::Stack,
                  shiftHeld ? &Engine::opArithShiftRight : &Engine::opShiftRight);
        }
        break;
    case Key::Up: apply(OpRollUp, Kind::Stack, &Engine::opRollUp); break;
    case Key::Down: apply(OpRollDown, Kind::Stack, &Engine::opRollDown); break;
    }
}

void Engine::keyUp(Key k) {
    if (errorKind == 0 && k == Key::Shift) shiftHeld = false;
}

void Engine::command(int id) {
    errorKind = 0;
    hyperbolic = false;
    // Ids 99 to 109 stand for -1 to 9 decimals, -1 being floating display.
    if (id >= 99 && id <= 109) {
        takeSnapshot(OpFixFloat, false);
        if (setFix(id - 100) == 0) pushSnapshot();
        return;
    }
    static const int modeCodes[] = {OpDecimal, OpComplex, OpHex, OpOctal, OpBinary,
                                    OpFixFormat, OpSciFormat, OpEngFormat, OpDegree, OpRadian};
    static const int modeWords[] = {RadixDecimal, RadixComplex, RadixHex, RadixOctal, RadixBinary,
                                    FormatFix, FormatSci, FormatEng, AngleDegree, AngleRadian};
    if (id >= 111 && id <= 120) {
        const int k = id - 111;
        // Decimal and complex mode are never refused, so their step is pushed at once; the rest
        // may be refused and push only on success.
        if (k <= 1) {
            takeSnapshot(modeCodes[k], true);
            setMode(modeWords[k]);
        } else {
            takeSnapshot(modeCodes[k], false);
            if (setMode(modeWords[k]) == 0) pushSnapshot();
        }
        return;
    }
    if (id == 128) { undo(); return; }
    if (id == 131 || id == 132) {
        if (integerRadix())
            apply(id == 131 ? OpCodeRotateLeft : OpCodeRotateRight, Kind::Stack,
                  id == 131 ? &Engine::opRotateLeft : &Engine::opRotateRight);
        return;
    }
    // The last digit of the id is the register, so 153 recalls register 3.
    if (id >= 140 && id <= 149) memStore(id - 140);
    else if (id >= 150 && id <= 159) memRecall(id - 150);
    else if (id >= 160 && id <= 169) memClear(id - 160);
}

}  // namespace quillet
