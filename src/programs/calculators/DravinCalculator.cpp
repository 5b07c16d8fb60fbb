/*
 * Runs a calculator whose numbers are kept as text between key presses. Digit keys build up
 * display_, and operator keys go through ProcessOperator, which applies the operator waiting in
 * PendingOperator to RunningTotal and the current operand. StartNewEntry says that the next digit
 * replaces the display; ResultOnDisplay says that LastResult, set by a function or memory key, is
 * the operand. Display text carries group signs, which RemoveCommas must take out before parsing.
 * Failures such as a division by zero set DisplayLocked, which btnCEClick clears.
 */
#include "programs/calculators/DravinCalculator.h"

namespace dravin {

namespace {

// Code points of UTF-8 text, read backwards one at a time.
std::size_t lastCodePointStart(std::string_view s) {
    // The text must not be empty. Continuation bytes have the form 10xxxxxx, so stepping back over
    // them finds the first byte of the last character.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

char32_t decodeAt(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four bytes. C3
    // 97 gives 3 x 64 + 23 = 0xD7, the multiplication sign.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// What a pasted text may carry after its number: tape words, operators, spaces.
bool pasteTrailer(char32_t c) {
    if (c == U' ' || c == 0xA0) return true;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    switch (c) {
    case U':': case U'(': case U')': case U'+': case U'-': case U'=': case U'%': case U'/':
    case 0xD7: case 0xF7: case 0xB1:  // multiplication, division and plus-minus signs
        return true;
    default: break;
    }
    return (c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFF);
}

// The text must contain the decimal sign, otherwise 100 would shrink to 1.
void trimTrailingZeros(std::string& s, const std::string& dec) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    while (s.ends_with(dec)) s.erase(s.size() - dec.size());
}

}  // namespace

std::string NegateText(std::string_view text) {
    // Works on the characters alone: 0 becomes -0, which DecimalFromText reads as plain zero.
    if (text.starts_with("-")) return std::string(text.substr(1));
    return "-" + std::string(text);
}

DravinCalculator::DravinCalculator() {
    DisplayDecimalSign = BcdDecimalSign();
    DisplayGroupSign = BcdThousandsSeparator();
    // An apostrophe would open a quoted literal in the mask. An empty sign would match in
    // RemoveCommas without advancing, and its loop would not end.
    if (DisplayGroupSign == "'" || DisplayGroupSign.empty()) DisplayGroupSign = " ";
    const std::string& g = DisplayGroupSign;
    // The single 0 keeps a digit before the decimal sign, so one half shows as 0.5. The 21
    // fraction places match the longest result SpecialFunctionKey is asked for, the reciprocal's.
    DisplayMask = "###" + g + "###" + g + "###" + g + "###" + g + "###" + g + "###" + g + "##0" + DisplayDecimalSign +
                  std::string(21, '#');
    memoryPanel_ = kStatusIdleText;
}

void DravinCalculator::show(Box box, const std::string& text) {
    if (release_) release_();
    if (message_) message_(box, text);
}

// Text that is no number counts as not zero, so AddCommas goes on to parse it and the error
// reaches its caller.
bool DravinCalculator::isZeroText(std::string_view text) const {
    try {
        return DecimalFromText(text).isZero();
    } catch (const EStBCDError&) {
        return false;
    }
}

std::string DravinCalculator::RemoveCommas(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(DisplayGroupSign)) {
            i += DisplayGroupSign.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Turns 1234567.50 into 1,234,567.5 where comma and period are the signs. Throws EStBCDError for
// text that is no number or is too large.
std::string DravinCalculator::AddCommas(std::string_view text) const {
    if (isZeroText(text)) return "0";
    std::string s = FormatBcd(DisplayMask, DecimalFromText(text));
    // Beyond 18 integer digits FormatBcd returns exponent form, where trimming would turn 1E+20
    // into 1E+2.
    if (s.find('E') == std::string::npos) trimTrailingZeros(s, DisplayDecimalSign);
    return s;
}

void DravinCalculator::press(CalcKey key) {
    switch (key) {
    case CalcKey::D0: case CalcKey::D1: case CalcKey::D2: case CalcKey::D3: case CalcKey::D4:
    case CalcKey::D5: case CalcKey::D6: case CalcKey::D7: case CalcKey::D8: case CalcKey::D9:
        // Needs D0 to D9 to be consecutive in CalcKey.
        ProcessNumber(std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(CalcKey::D0)))));
        break;
    case CalcKey::D00: ProcessNumber("00"); break;
    case CalcKey::D000: ProcessNumber("000"); break;
    case CalcKey::Decimal: btnDecimalClick(); break;
    case CalcKey::ChangeSign: btnChangeSignClick(); break;
    case CalcKey::Back: btnBackClick(); break;
    case CalcKey::ClearEntry: btnCEClick(); break;
    case CalcKey::Clear: btnCClick(); break;
    case CalcKey::Add: operatorKey("+"); break;
    case CalcKey::Subtract: operatorKey("-"); break;
    case CalcKey::Multiply: operatorKey("*"); break;
    case CalcKey::Divide: operatorKey("/"); break;
    case CalcKey::Equals: btnEqualsClick(); break;
    case CalcKey::SquareRoot: btnSquareRootClick(); break;
    case CalcKey::Percent: btnPercentClick(); break;
    case CalcKey::Reciprocal: btnReciprocalClick(); break;
    case CalcKey::MemoryClear: btnMCClick(); break;
    case CalcKey::MemoryRecall: btnMRClick(); break;
    case CalcKey::MemoryStore: btnMSClick(); break;
    case CalcKey::MemoryAdd: btnMAddClick(); break;
    case CalcKey::MemorySubtract: btnMSubtractClick(); break;
    }
}

void DravinCalculator::ProcessNumber(std::string_view digits) {
    if (DisplayLocked) return;
    if (StartNewEntry) display_.clear();
    try {
        // Digits added to a text in exponent form would lengthen its power, so the entry is
        // refused.
        if (display_.find('E') != std::string::npos) {
            show(Box::Information, "Pennick Corvina only supports\rentering numbers up to 18 digits long.");
            return;
        }
        const std::string t = RemoveCommas(display_ + std::string(digits));
        if (!displayHasDecimal() && !DecimalPending) {
            // Whole numbers are parsed and regrouped at each key: 1,234 and a 5 give 12,345, and a
            // leading zero disappears.
            display_ = isZeroText(t) ? "0" : AddCommas(t);
            ResultOnDisplay = false;
            StartNewEntry = false;
        } else {
            // Length in characters, the sign and the decimal sign included.
            std::size_t chars = 0;
            for (unsigned char c : t) chars += (c & 0xC0) != 0x80;
            if (chars <= 19) {
                // Fractions are appended untouched, because AddCommas would strip the 0 of 1.0
                // before the 5 of 1.05 is typed. The limit of 19 characters is 18 digits and the
                // decimal sign; a minus uses up one of them.
                display_ += digits;
            } else {
                show(Box::Information, "Pennick Corvina only supports\ra maximum of 18 digits.");
            }
            DecimalPending = false;
            ResultOnDisplay = false;
            StartNewEntry = false;
        }
    } catch (const std::exception&) {
        show(Box::Information, "Pennick Corvina only supports\rnumbers up to 18 digits long.");
    }
}

void DravinCalculator::btnDecimalClick() {
    if (StartNewEntry || !displayHasDecimal()) {
        // Sends the sign down the appending branch of ProcessNumber, since the entry does not
        // contain one yet.
        DecimalPending = true;
        ProcessNumber(DisplayDecimalSign);
    }
}

void DravinCalculator::btnChangeSignClick() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    if (t == "0") return;
    try {
        // Computed before any member changes, so text that does not parse leaves the total and the
        // last result as they were.
        const std::string shown = AddCommas(NegateText(t));
        if (StartNewEntry) RunningTotal = NegateText(RunningTotal);
        // A function or memory result is the next operand, so it changes sign with the display.
        if (ResultOnDisplay) LastResult = NegateText(LastResult);
        display_ = shown;
    } catch (const std::exception&) {
        // not a number (a lone sign left by Back): nothing to change
    }
}

void DravinCalculator::btnBackClick() {
    if (DisplayLocked || StartNewEntry) return;
    // A fraction is cut as text, which keeps typed zeros that regrouping would strip. Whole
    // numbers are regrouped because their group signs move: 1,234 becomes 123.
    if (displayHasDecimal()) {
        display_ = display_.substr(0, lastCodePointStart(display_));
        return;
    }
    std::string t = RemoveCommas(display_);
    if (!t.empty()) t.pop_back();
    // A lone minus sign left of a one-digit negative entry counts as empty.
    if (t.empty() || t == "-") {
        display_ = "0";
        StartNewEntry = true;
        return;
    }
    try {
        display_ = AddCommas(t);
    } catch (const std::exception&) {
        display_ = "0";
        StartNewEntry = true;
    }
}

// Unlocks the display and drops only the current entry. RunningTotal and PendingOperator survive,
// so 5 + 3, clear entry, 4 = gives 9.
void DravinCalculator::btnCEClick() {
    display_ = "0";
    DisplayLocked = false;
    StartNewEntry = true;
    LastEntry = "0";
}

void DravinCalculator::btnCClick() {
    btnCEClick();
    RunningTotal = "0";
    LastResult = "0";
    // A single space means that no operator is waiting.
    PendingOperator = " ";
    appendTape("Clear");
}

// Handles 5 + 3 = in two calls: the first finds no operator waiting and stores 5 as the total, the
// second adds 3 and shows 8. The key just pressed plays no part here; callers set PendingOperator
// afterwards.
void DravinCalculator::ProcessOperator() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    if (!ResultOnDisplay) LastEntry = t;
    const std::string operand = ResultOnDisplay ? LastResult : LastEntry;
    // False when one operator key follows another with nothing entered between them. The total
    // then keeps its value, and only the waiting operator changes.
    const bool entered = !StartNewEntry || ResultOnDisplay;
    try {
        bool divisionByZero = false;
        if (PendingOperator == " " && entered) {
            appendTape(display_ + "  ");
            RunningTotal = operand;
            ResultOnDisplay = false;
        } else if (PendingOperator != " " && entered) {
            const PackedDecimal b = DecimalFromText(operand);
            if (PendingOperator == "/" && b.isZero()) {
                display_ = kDivisionByZero;
                DisplayLocked = true;
                divisionByZero = true;
            } else {
                appendTape(display_ + " " + PendingOperator);
                const PackedDecimal a = DecimalFromText(RunningTotal);
                PackedDecimal r;
                if (PendingOperator == "+")
                    r = DecimalAdd(a, b);
                else if (PendingOperator == "-")
                    r = DecimalSubtract(a, b);
                else if (PendingOperator == "*")
                    r = DecimalMultiply(a, b);
                else
                    r = DecimalDivide(a, b);
                ResultOnDisplay = false;
                RunningTotal = DecimalToFixed(r, 0, 15);
                display_ = AddCommas(RunningTotal);
            }
        }
        // StartNewEntry is still set when the operand came from a function or memory key. Without
        // the flag, the formatted total would then replace the division message.
        if (!divisionByZero && StartNewEntry) {
            RunningTotal = DecimalToFixed(DecimalFromText(RunningTotal), 0, 15);
            display_ = AddCommas(RunningTotal);
        }
    } catch (const EStBCDError&) {
        display_ = kTooLarge;
        DisplayLocked = true;
        return;
    } catch (const std::exception& e) {
        show(Box::Error, std::string("Pennick Corvina encountered an error:\r") + e.what());
        return;
    }
    StartNewEntry = true;
}

void DravinCalculator::operatorKey(const char* op) {
    // The waiting operator must be applied before it is replaced. Evaluation therefore runs from
    // left to right: 2 + 3 * 4 = gives 20.
    ProcessOperator();
    PendingOperator = op;
}

void DravinCalculator::btnEqualsClick() {
    ProcessOperator();
    // With no operator waiting, a number typed next starts a fresh total, while an operator
    // pressed at once carries on from the total shown.
    PendingOperator = " ";
    StartNewEntry = true;
    appendTape(kTapeRule);
    appendTape(display_ + " =");
    appendTape(" ");
}

void DravinCalculator::SpecialFunctionKey(int places) {
    // Callers fill FunctionResult first. LastResult becomes the next operand, and ResultOnDisplay
    // makes ProcessOperator accept it although nothing was typed.
    LastResult = DecimalToFixed(FunctionResult, 0, places);
    display_ = AddCommas(LastResult);
    appendTape(display_ + " =");
    ResultOnDisplay = true;
    StartNewEntry = true;
}

void DravinCalculator::btnSquareRootClick() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    try {
        PackedDecimal x;
        bool valid = true;
        // Separates unreadable text, reported as invalid input just like a negative number, from
        // failures in the calculation, which the outer handler reports as too large.
        try {
            x = DecimalFromText(t);
        } catch (const EStBCDError&) {
            valid = false;
        }
        if (valid && !x.negative()) {
            appendTape("sqrt(" + display_ + ") ");
            appendTape(kTapeRule);
            FunctionResult = DecimalSqrt(x);
            SpecialFunctionKey(15);
            appendTape(" ");
        } else {
            display_ = kInvalidInput;
            appendTape(kInvalidInput);
            DisplayLocked = true;
        }
    } catch (const EStBCDError&) {
        display_ = kTooLarge;
        DisplayLocked = true;
    }
}

void DravinCalculator::btnPercentClick() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    if (RunningTotal == "0") {
        display_ = "0";
        return;
    }
    try {
        appendTape(display_ + " %");
        // The percentage is taken of the running total: 200 + 10 % gives 20, and = then makes 220.
        FunctionResult = DecimalMultiply(DecimalFromText(RunningTotal),
                                         DecimalDivide(DecimalFromText(t), DecimalFromLiteral("100.0")));
        SpecialFunctionKey(15);
    } catch (const EStBCDError&) {
        display_ = kTooLarge;
        DisplayLocked = true;
    }
}

void DravinCalculator::btnReciprocalClick() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    try {
        const PackedDecimal x = DecimalFromText(t);
        if (x.isZero()) {
            display_ = kDivisionByZero;
            DisplayLocked = true;
            return;
        }
        appendTape(display_ + " 1/x");
        FunctionResult = DecimalDivide(DecimalFromLiteral("1.0"), x);
        // Small reciprocals need more places. 1/7000 has three zeros behind the decimal sign, so
        // 21 places hold all 18 digits where 15 would hold 12.
        SpecialFunctionKey(21);
    } catch (const EStBCDError&) {
        display_ = kTooLarge;
        DisplayLocked = true;
    }
}

void DravinCalculator::setMemoryPanel(const std::string& shown) {
    // Memory counts as empty only when its text is exactly 0, so MemoryValue has to be set before
    // the call.
    memoryPanel_ = MemoryValue == "0" ? std::string(kStatusIdleText) : "Memory = " + shown;
}

std::string DravinCalculator::memoryPanel() const { return memoryPanel_; }

void DravinCalculator::btnMCClick() {
    MemoryValue = "0";
    memoryPanel_ = kStatusIdleText;
    appendTape("Memory Clear");
}

void DravinCalculator::btnMRClick() {
    try {
        display_ = MemoryValue == "0" ? std::string("0") : AddCommas(MemoryValue);
    } catch (const std::exception&) {
        display_ = "0";
    }
    // A recalled value behaves like a function result: the next operator takes it as its operand,
    // and a digit key replaces it.
    LastResult = MemoryValue;
    ResultOnDisplay = true;
    StartNewEntry = true;
}

void DravinCalculator::btnMSClick() {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    LastResult = t;
    MemoryValue = t;
    appendTape(display_ + " MS");
    setMemoryPanel(display_);
    ResultOnDisplay = true;
    StartNewEntry = true;
}

void DravinCalculator::memorySum(bool add) {
    if (DisplayLocked) return;
    const std::string t = RemoveCommas(display_);
    LastResult = t;
    std::string value;
    try {
        const PackedDecimal m = DecimalFromText(MemoryValue), x = DecimalFromText(t);
        value = DecimalToFixed(add ? DecimalAdd(m, x) : DecimalSubtract(m, x), 0, 15);
    } catch (const EStBCDError& e) {
        show(Box::Error, e.what());
        return;
    }
    // Shortens the 15 fixed places: 2.500000000000000 becomes 2.5, and an exact zero becomes 0,
    // the text that marks an empty memory.
    trimTrailingZeros(value, DisplayDecimalSign);
    // A sum that rounds to zero is zero, whatever its sign.
    if (value.empty() || value == "-0" || value == "-") value = "0";
    // Assigned only after the sum has succeeded, so an overflow leaves the memory as it was.
    MemoryValue = value;
    appendTape(display_ + (add ? " M+" : " M-"));
    setMemoryPanel(MemoryValue == "0" ? std::string() : AddCommas(MemoryValue));
    ResultOnDisplay = true;
    StartNewEntry = true;
}

void DravinCalculator::btnMAddClick() { memorySum(true); }
void DravinCalculator::btnMSubtractClick() { memorySum(false); }

void DravinCalculator::clearTape() {
    btnCClick();
    // Emptied after btnCClick, because that call puts a line of its own on the tape.
    tape_.clear();
}

bool DravinCalculator::takeFromTape(std::string_view word) {
    // The parser skips spaces before a number but rejects those after it, and ProcessOperator ends
    // the tape line of a first operand with two.
    std::string w(word);
    while (!w.empty() && w.back() == ' ') w.pop_back();
    try {
        display_ = AddCommas(RemoveCommas(w));
    } catch (const std::exception&) {
        return false;
    }
    StartNewEntry = false;
    ResultOnDisplay = false;
    return true;
}

bool DravinCalculator::paste(std::string_view clipboardText) {
    std::string t = RemoveCommas(clipboardText);
    // Peels characters off the end until one that is no trailer, such as a digit, stops it: 12.5
    // kg = becomes 12.5. Words before the number stay and make the paste fail.
    while (!t.empty()) {
        std::size_t start = lastCodePointStart(t);
        if (!pasteTrailer(decodeAt(t, start))) break;
        t.erase(start);
    }
    try {
        display_ = AddCommas(t);
    } catch (const std::exception&) {
        return false;
    }
    StartNewEntry = false;
    ResultOnDisplay = false;
    return true;
}

std::string DravinCalculator::CenterLine(std::string_view text, int margin) {
    const int length = static_cast<int>(text.size());
    // Centres within 26 columns, counted in bytes: Tape gets 11 spaces on top of the margin.
    const int spaces = margin + (26 - length) / 2;
    return std::string(spaces > 0 ? static_cast<std::size_t>(spaces) : 0, ' ') + std::string(text);
}

std::vector<std::string> DravinCalculator::tapeFileLines(int margin, const std::string& date,
                                                         const std::string& time) const {
    std::vector<std::string> lines;
    lines.push_back(CenterLine(kProductName, margin));
    lines.push_back(CenterLine("Tape", margin));
    lines.push_back(CenterLine(" ", margin));
    lines.push_back(CenterLine(" ", margin));
    for (const std::string& line : tape_) {
        // Right-aligns tape lines at the same 26 columns plus the margin; longer ones go out whole
        // and unpadded.
        const int pad = 26 + margin - static_cast<int>(line.size());
        lines.push_back(std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, ' ') + line);
    }
    lines.push_back(CenterLine(" ", margin));
    // The margin must not be negative: converted to size_t it would ask for an enormous string.
    lines.push_back(std::string(static_cast<std::size_t>(margin), ' ') + "Date: " + date);
    lines.push_back(std::string(static_cast<std::size_t>(margin), ' ') + "Time: " + time);
    lines.push_back(CenterLine(" ", margin));
    lines.push_back(CenterLine(kStatusIdleText, margin));
    return lines;
}

}  // namespace dravin
