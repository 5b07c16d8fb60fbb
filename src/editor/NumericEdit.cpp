/*
 * Holds the number format of a line edit, refusing a setting beyond its limit with a message and
 * leaving the old one in place.
 */
#include "editor/NumericEdit.h"

#include "foundation/JoxMessage.h"
#include "platform/ini/Utf8.h"
#include "platform/os/Regional.h"

#include <cstdlib>

namespace {
void Refuse(const QWidget* w, const char* text) {
    // The message is placed over the whole form, not over the small edit.
    const QWidget* top = w->window();
    JoxMessage::Show(1, 2, text, top->x(), top->y(), top->width(), top->height(), "TNumericEdit");
}
}  // namespace

TNumericEdit::TNumericEdit(QWidget* owner) : QLineEdit(owner), seperator_(os::processFormat().decimalSign) {}

bool TNumericEdit::Digits(int& target, int digits) {
    if (digits > 15) {
        Refuse(this, "Nicht mehr als 15 Stellen");
        return false;
    }
    target = std::abs(digits);
    return true;
}

void TNumericEdit::SetVorkomma(int digits) { Digits(vorkomma_, digits); }
void TNumericEdit::SetNachkomma(int digits) { Digits(nachkomma_, digits); }

void TNumericEdit::SetSeperator(const std::string& sign) {
    // Counts characters, not bytes, so a sign of several UTF-8 bytes still passes as one.
    if (utf8::length(sign) > 1) {
        Refuse(this, "Nicht mehr als 1 Zeichen");
        return;
    }
    seperator_ = sign;
}
