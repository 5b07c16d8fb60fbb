#pragma once
// Numbers as files, databases and the program's own texts hold them: "." as the decimal sign, no
// thousands separator, whatever the process locale says (Qt sets the C locale from the environment,
// so printf and strtod would write and read "," on a German or French host). Only what a person
// sees follows the regional settings (Regional.h), and it is made from these texts.
#include <string>
#include <string_view>

namespace os {

// As printf does in the C locale: conversion 'f', 'e' or 'g' with the given precision ("%.2f" is
// numberText(v, 'f', 2)); a negative precision gives the shortest text that reads back the same.
std::string numberText(double value, char conversion = 'g', int precision = -1);
std::string numberText(long double value, char conversion, int precision);

// The general number format of the Windows number functions: up to 15 significant digits without
// trailing zeros, plain decimals from 0.00001 up to 15 digits before the point, else the exponent
// form with "E" ("1.5E-7", "1E20"); "." as the decimal sign.
std::string generalNumberText(double value);

// As strtod does in the C locale: leading blanks, a sign, digits with "." as the decimal sign, an
// exponent, "inf", "nan" and hexadecimal numbers; out of range gives +-HUGE_VAL or 0. `used`
// (when given) receives the characters read, 0 when the text holds no number (the result is 0 then).
double parseNumber(std::string_view text, std::size_t* used = nullptr);
long double parseLongNumber(std::string_view text, std::size_t* used = nullptr);
// The same with strtod's end pointer, for callers that walk a C string.
double parseNumber(const char* text, char** end);

// For a C library that writes numbers with printf (libxlsxwriter): numbers in the C locale's form on
// this thread while the scope lives; the process locale and the other threads keep theirs.
class CNumbersOnThisThread {
public:
    CNumbersOnThisThread();
    ~CNumbersOnThisThread();
    CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
    CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

private:
    void* own_ = nullptr;
    void* previous_ = nullptr;
};

}  // namespace os
