#pragma once
// The adding-machine state of the desktop calculator: entry, operators, function keys, memory and the
// paper tape, without a window. Numbers travel between keys as texts without thousands separators,
// written with the regional decimal sign; every computation goes through the packed decimal engine.
// The window passes key presses in and shows display(), memoryPanel() and tape().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/calculators/DravinBcd.h"

namespace dravin {

enum class CalcKey {
    D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, D00, D000, Decimal, ChangeSign,
    Back, ClearEntry, Clear,
    Add, Subtract, Multiply, Divide, Equals,
    SquareRoot, Percent, Reciprocal,
    MemoryClear, MemoryRecall, MemoryStore, MemoryAdd, MemorySubtract,
};

// Shown in the first status panel while the memory is zero and at the end of saved tapes.
inline constexpr const char* kStatusIdleText = "www.orvel-rudud.ch";  // the address of the suite that ships it
inline constexpr const char* kProductName = "Pennick Corvina";
inline constexpr const char* kTapeRule = "--------------------------";

inline constexpr const char* kDivisionByZero = "Division by zero error";
inline constexpr const char* kInvalidInput = "Invalid input for function";
inline constexpr const char* kTooLarge = "Result greater than 1E+64";

class DravinCalculator {
public:
    enum class Box { Information, Error };
    // A message box; the texts use "\r" for their line breaks, as written.
    using MessageHook = std::function<void(Box, const std::string&)>;
    // Asked before a message box so that no on-screen key stays drawn pressed.
    using ReleaseHook = std::function<void()>;

    // Reads the regional signs and builds the display mask.
    DravinCalculator();

    void setMessageHook(MessageHook hook) { message_ = std::move(hook); }
    void setReleaseHook(ReleaseHook hook) { release_ = std::move(hook); }

    void press(CalcKey key);

    // Handlers by name, as the keys call them.
    void ProcessNumber(std::string_view digits);
    void ProcessOperator();
    void btnDecimalClick();
    void btnChangeSignClick();
    void btnBackClick();
    void btnCEClick();
    void btnCClick();
    void btnEqualsClick();
    void btnSquareRootClick();
    void btnPercentClick();
    void btnReciprocalClick();
    void btnMCClick();
    void btnMRClick();
    void btnMSClick();
    void btnMAddClick();
    void btnMSubtractClick();
    void SpecialFunctionKey(int places);

    // CT after the user confirmed: C, then the tape is emptied.
    void clearTape();
    // A word taken from the tape by double-click; false (and nothing changed) when it is no number.
    bool takeFromTape(std::string_view word);
    // Edit > Paste; false when the clipboard text is no number (the caller shows its message).
    bool paste(std::string_view clipboardText);

    std::string AddCommas(std::string_view text) const;
    std::string RemoveCommas(std::string_view text) const;

    // The tape file: heading, the tape lines right-aligned at column 26 + margin, date, time, address.
    std::vector<std::string> tapeFileLines(int margin, const std::string& date, const std::string& time) const;
    static std::string CenterLine(std::string_view text, int margin);

    const std::string& display() const { return display_; }
    const std::vector<std::string>& tape() const { return tape_; }
    std::string memoryPanel() const;

    // State, readable for the window and the tests.
    std::string PendingOperator = " ";
    std::string LastEntry = "0";
    std::string RunningTotal = "0";
    std::string LastResult = "0";
    std::string MemoryValue = "0";
    PackedDecimal FunctionResult;
    bool StartNewEntry = true;
    bool DisplayLocked = false;
    bool DecimalPending = false;
    bool ResultOnDisplay = false;
    std::string DisplayDecimalSign;
    std::string DisplayGroupSign;
    std::string DisplayMask;

private:
    void appendTape(std::string line) { tape_.push_back(std::move(line)); }
    void show(Box box, const std::string& text);
    void operatorKey(const char* op);
    void memorySum(bool add);
    bool isZeroText(std::string_view text) const;
    bool displayHasDecimal() const { return display_.find(DisplayDecimalSign) != std::string::npos; }
    void setMemoryPanel(const std::string& shown);

    std::string display_ = "0";
    std::vector<std::string> tape_;
    std::string memoryPanel_;
    MessageHook message_;
    ReleaseHook release_;
};

// Changes the sign of a number text: a leading "-" removed or put in front.
std::string NegateText(std::string_view text);

}  // namespace dravin
