#pragma once
// The values the report engine's callers pass: kinds of declared names, their types, the
// notifications of a job and the engine's result codes. Qt-free.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace report {

// print(), printFields(), printFieldsEnd(): the page is full, call again (after print() for a row).
inline constexpr int kPageFull = -998;
// Errors of a job; lastError() says more.
inline constexpr int kErrNoJob = -1;
inline constexpr int kErrLayoutMissing = -2;
inline constexpr int kErrLayoutBroken = -3;
inline constexpr int kErrExportPath = -4;
inline constexpr int kErrMedium = -5;
inline constexpr int kErrOutput = -6;

enum class ValueType { Text, Number, Bool, Rtf, Picture, Qr, Ean13, Ean8 };

// The type numbers the print code passes with a declaration.
inline constexpr std::uint32_t kTypeText = 0x10000000;
inline constexpr std::uint32_t kTypeNumber = 0x08000000;
inline constexpr std::uint32_t kTypeBool = 0x02000000;
inline constexpr std::uint32_t kTypeRtf = 0x01000000;
inline constexpr std::uint32_t kTypePicture = 0x20000000;
inline constexpr std::uint32_t kTypeBarcode = 0x40000000;   // | the symbology below
inline constexpr std::uint32_t kTypeQr = kTypeBarcode | 0x46;
inline constexpr std::uint32_t kTypeEan13 = kTypeBarcode | 0x02;
inline constexpr std::uint32_t kTypeEan8 = kTypeBarcode | 0x03;

ValueType typeFromNumber(std::uint32_t typeNumber);
std::uint32_t typeNumber(ValueType t);
std::string_view typeName(ValueType t);   // "text", "number", ... (the recording log, the designer)

// True for "true" and "1" (any case), false otherwise.
bool boolValue(std::string_view content);
// A number as the callers pass it: "12", "-3.5", "1'234.50", "3,25"; 0 when unreadable.
double numberValue(std::string_view content);
// A number as text in the general format: no trailing zeros ("1234.5", "12", "-0.25").
std::string numberText(double v);
// numberText appended to `out` (the preview file writes many of them).
void appendNumberText(std::string& out, double v);

enum class DeclKind { Variable, Field, Sum, User };
std::string_view kindName(DeclKind k);

// Table line kinds a table-field notification reports.
inline constexpr int kLineData = 0;
inline constexpr int kLineHeader = 1;
inline constexpr int kLineFooter = 2;   // carry-over at the page bottom and the table's end lines

// Preview buttons reported while the user works in the preview.
inline constexpr int kButtonPrint = 112;
inline constexpr int kButtonPrintAll = 113;
inline constexpr int kButtonExport = 116;

struct Notification {
    enum class Kind { ObjectPrinted, TableField, PreviewButton, TableLine };
    Kind kind = Kind::ObjectPrinted;
    // ObjectPrinted: the object's name and its rectangle on the page in 1/10 mm.
    std::string name;
    int left = 0, top = 0, right = 0, bottom = 0;
    int page = 0;
    // TableField: line kind, column from 0 and the printed content.
    // TableLine (before the line's fields): line kind and the line's number among the table's
    // lines on its page, from 0, whatever their kind.
    int lineType = kLineData;
    int line = 0;
    int column = 0;
    std::string content;
    // PreviewButton: kButtonPrint, kButtonPrintAll or kButtonExport.
    int button = 0;

    static Notification object(std::string name, int left, int top, int right, int bottom, int page) {
        Notification n;
        n.name = std::move(name);
        n.left = left; n.top = top; n.right = right; n.bottom = bottom; n.page = page;
        return n;
    }
    static Notification field(int lineType, int column, std::string content, int page) {
        Notification n;
        n.kind = Kind::TableField;
        n.lineType = lineType; n.column = column; n.content = std::move(content); n.page = page;
        return n;
    }
    static Notification tableLine(int lineType, int line, int page) {
        Notification n;
        n.kind = Kind::TableLine;
        n.lineType = lineType; n.line = line; n.page = page;
        return n;
    }
    static Notification previewButton(int code) {
        Notification n;
        n.kind = Kind::PreviewButton;
        n.button = code;
        return n;
    }
};
using Callback = std::function<int(const Notification&)>;

}  // namespace report
