#pragma once
// The calculation state of the stack calculator: cells, stack, memory registers, modes, number entry,
// undo history and the operations. Plain C++; the window only feeds it characters, keys and commands
// and paints what it holds.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace quillet {

static_assert(std::numeric_limits<long double>::digits == 64, "cells need the 80-bit extended real");

// One value: re + i*im in the radix-10 modes, word in hex, octal and binary.
struct StackCell {
    long double re = 0;
    long double im = 0;
    int32_t word = 0;
    bool isZero() const { return re == 0 && im == 0 && word == 0; }
    bool operator==(const StackCell& o) const { return re == o.re && im == o.im && word == o.word; }
};

inline constexpr long double kRangeLimit = 9.5e999L;
inline constexpr long double kTinyLimit = 1e-999L;
inline constexpr long double kPi = 3.14159265358979323851L;

// The nibbles of the mode word.
inline constexpr int RadixDecimal = 1, RadixComplex = 2, RadixHex = 3, RadixOctal = 4, RadixBinary = 5;
inline constexpr int FormatFix = 0x10, FormatSci = 0x20, FormatEng = 0x30;
inline constexpr int AngleDegree = 0x100, AngleRadian = 0x200;

// Operation codes recorded with every undo entry.
enum OpCode : int {
    OpNone = 0, OpInkey, OpEnter, OpCodeAdd, OpCodeSubtract, OpCodeMultiply, OpCodeDivide, OpStore, OpRecall,
    OpClearMemory, OpPaste, OpCodeSin, OpCodeCos, OpCodeTan, OpCodeArcsin, OpCodeArccos, OpCodeArctan,
    OpCodeSinh, OpCodeCosh, OpCodeTanh, OpCodeArsinh, OpCodeArcosh, OpCodeArtanh, OpFixFormat, OpSciFormat,
    OpEngFormat, OpFixFloat, OpDegree, OpRadian, OpDecimal, OpComplex, OpHex, OpOctal, OpBinary, OpClear,
    OpLastX, OpSwapXY, OpSwapReIm, OpChangeSign, OpCodePercent, OpCodeRemainder, OpJoin, OpPiCode,
    OpCodeConjugate, OpCodeAbs, OpCodePower, OpCodeRoot, OpCodeFactorial, OpCodeSquareRoot, OpCodeSquare,
    OpCodeExponential, OpCodeLn, OpCodeTenToX, OpCodeLog, OpCodeReciprocal, OpClearStack, OpRollUp,
    OpRollDown, OpCodeOr, OpCodeAnd, OpCodeXor, OpCodeNot, OpCodeShiftLeft, OpCodeArithShiftLeft,
    OpCodeRotateLeft, OpCodeShiftRight, OpCodeArithShiftRight, OpCodeRotateRight, OpCodeCubeRoot,
    OpCodeRandom, OpSplit, OpCodeCartesian, OpCodePolar, OpCodeFrac, OpCodeInt, OpConvert, OpCodeDms,
    OpCodeDdd, OpCodeRound, OpConstant, OpCodeCount
};
const char* operationName(int code);

// The text of an error kind (kind 8 needs the name of the undone operation).
std::string errorText(int kind, int undoneCode);

// Formats one real for a display field of the given width (22 decimal, 16 each complex part).
std::string formatReal(long double x, int width, int fix, int format, bool thousandSep);
// The clipboard text of a display line (blanks trimmed, ',' dropped, the decimal sign by cUseComma).
std::string clipboardTextOfLine(const std::string& line, bool cUseComma);
// The binary file record of a cell (24 bytes: re and im as x87 extended reals, word little-endian).
void cellToBytes(const StackCell& c, unsigned char* out24);
StackCell cellFromBytes(const unsigned char* in24);

struct ConversionSelection {
    int16_t category = 410;
    int16_t fromUnit = 200;
    int16_t toUnit = 300;
    std::array<int16_t, 5> rememberedFrom{200, 200, 200, 200, 200};
    std::array<int16_t, 5> rememberedTo{300, 300, 300, 300, 300};
    bool operator==(const ConversionSelection&) const = default;
};

struct UndoSnapshot {
    int code = 0;
    std::array<StackCell, 10> memory{};
    std::array<StackCell, 9> stack{};
    int liftPending = 0;
    int fix = -1;
    int mode = 0;
    int dr = 512;
    ConversionSelection conversion;
    long double constantValue = 0;
};

// Keys the dispatcher knows beside characters.
enum class Key { Left, Right, Up, Down, Shift };

class Engine {
public:
    Engine();

    // --- state (public: the window paints it, the state file and tests read and write it) ---
    std::array<StackCell, 9> cells{};  // 0 = X, 1 = Y, ..., 8 = LastX
    std::array<StackCell, 10> memory{};
    int depth = 4;
    int visibleLines = 4;
    bool liftPending = true;
    int errorKind = 0;
    int undoneCode = 0;
    StackCell savedX;
    long double constantValue = 0;
    ConversionSelection conversion;
    int mode = 0x211;
    int fix = -1;
    int dr = AngleRadian;
    bool thousandSep = true;
    bool kUseComma = false;
    bool hyperbolic = false;
    bool shiftHeld = false;
    bool allLines = false;

    std::string entry;
    int entryState = 0;

    // The constants dialog: answers true and sets constantValue when a constant was chosen.
    std::function<bool(Engine&)> chooseConstant;
    // Unit conversion of X.re (dialog when `withDialog`): answers false when cancelled or refused.
    std::function<bool(Engine&, bool withDialog)> convert;

    static constexpr int kLastX = 8;
    StackCell& x() { return cells[0]; }
    StackCell& y() { return cells[1]; }
    int radixMode() const { return mode & 0xF; }
    int radix() const;
    bool integerRadix() const { return radix() != 10; }
    int maxEntryLength() const;
    char decimalKey() const { return kUseComma ? ',' : '.'; }
    char separatorKey() const { return kUseComma ? '.' : ','; }

    // Sets the number of visible lines; the working depth follows and cells above it are cleared.
    void setVisibleLines(int n);
    // Brings a start-up mode word, DR and Fix into their legal ranges.
    static void checkStartModes(int& mode, int& dr, int& fix);

    // --- input ---
    void typeChar(char c);
    void keyDown(Key k);
    void keyUp(Key k);
    // Accelerator commands: 99..109 fix, 111..120 modes, 128 undo, 131/132 rotate, 140..169 memory.
    void command(int id);

    // --- stack ---
    void stackLift();
    void stackDrop();
    static void flushTiny(StackCell& c);
    // Not a number is beyond every range.
    static bool isBeyondRange(long double v) { return !(v <= kRangeLimit && v >= -kRangeLimit); }
    static bool isCellBeyondRange(const StackCell& c) { return isBeyondRange(c.re) || isBeyondRange(c.im); }
    bool stackToWords();
    void stackToReals();
    void bringIntoX(const StackCell& v);

    // --- modes ---
    int setMode(int w);  // 1 when any requested part was refused
    int setFix(int n);   // 1 when refused (integer radix)
    std::string formatStackLine(int n) const;
    std::string displayLine(int n) const;  // line n as painted (entry text on line 0 while typing)

    // --- memory ---
    void memStore(int n);
    int memRecall(int n);
    void memClear(int n);
    std::string memoryLineText(int n) const;

    // --- clipboard ---
    std::string copyText(int line, bool cUseComma);
    // Paste into display line `line`; fromCommand = the paste command on line 0. Answers 1 when nothing was read.
    int paste(int line, const std::string& text, bool cUseComma, bool fromCommand);

    // --- undo ---
    void takeSnapshot(int code, bool push);
    void pushSnapshot();
    bool undoLast(int& code);
    void undo();
    int undoCount() const { return undoCount_; }

    // --- number entry ---
    int entryParse();

    // A digit of the current radix: "0".."9" and, in hex, the lower-case "a".."f".
    bool isRadixDigit(char c) const;

    // Complex routines; each answers 0 or the error kind it set.
    int complexMultiply(const StackCell& p, const StackCell& q, StackCell& out);
    int complexDivide(const StackCell& p, const StackCell& q, StackCell& out);
    int complexExp(const StackCell& z, StackCell& out);
    int complexLn(const StackCell& z, StackCell& out);
    int complexSqrt(const StackCell& z, StackCell& out);
    int complexIntPower(const StackCell& z, long n, StackCell& out);
    int complexPower(const StackCell& y, const StackCell& x, StackCell& out);
    int complexRoot(const StackCell& y, const StackCell& x, StackCell& out);

private:
    enum class Kind { Binary, Unary, Percent, Stack, NewValue };
    using OpFn = int (Engine::*)();
    bool apply(int code, Kind kind, OpFn fn);
    bool entryChar(char c);  // true when number entry took the character
    void endEntry() { entryState = 0; }
    void entryStartNumber();
    void beginImaginary();
    void entryBackspaceToZero(int s);
    bool degrees() const { return (mode & 0xF00) == AngleDegree && radixMode() == RadixDecimal; }
    void complexSwitch();
    void setError(int k) { if (errorKind == 0) errorKind = k; }
    long double lib1(long double (*f)(long double), long double a);
    long double lib2(long double (*f)(long double, long double), long double a, long double b);
    int store(const StackCell& v, StackCell& out);

    int trig(int which, StackCell& out, const StackCell& z);
    int inverseTrig(int which, const StackCell& z, StackCell& out);
    int hyper(int which, const StackCell& z, StackCell& out);

    // operations (Y = cells[1], X = cells[0])
    int opAdd(); int opSubtract(); int opMultiply(); int opDivide(); int opPercent(); int opRemainder();
    int opPower(); int opRoot(); int opSquare(); int opSquareRoot(); int opCubeRoot(); int opReciprocal();
    int opAbs(); int opConjugate(); int opExponential(); int opLn(); int opLog(); int opTenToX();
    int opSin(); int opCos(); int opTan(); int opArcsin(); int opArccos(); int opArctan();
    int opSinh(); int opCosh(); int opTanh(); int opArsinh(); int opArcosh(); int opArtanh();
    int opCartesian(); int opPolar(); int opDms(); int opDdd(); int opFrac(); int opInt(); int opRound();
    int opFactorial(); int opRandom(); int opAnd(); int opOr(); int opXor(); int opNot();
    int opShiftLeft(); int opShiftRight(); int opArithShiftRight(); int opRotateLeft(); int opRotateRight();
    int opEnter(); int opClear(); int opClearStack(); int opSwapXY(); int opRollUp(); int opRollDown();
    int opSwapReIm(); int opLastX(); int opPi(); int opConstant(); int opChangeSign(); int opSplit(); int opJoin();
    int opConvert(); int opQuickConvert();

    UndoSnapshot pending_;
    std::array<UndoSnapshot, 16> history_{};
    int undoCount_ = 0;
    bool typingBeforeOp_ = false;
    bool randomSeeded_ = false;
    std::minstd_rand rng_;
};

}  // namespace quillet
