/*
 * Swaps the program-wide decimal sign and thousands separator for as long as an object lives; old_
 * is filled before the constructor changes anything, and the destructor writes it back.
 */
#pragma once
// Regional number settings for one test, put back afterwards.
#include <string>

#include "platform/os/Regional.h"

class RegionalScope {
public:
    RegionalScope(const std::string& decimal, const std::string& thousands) : old_(os::regional()) {
        os::setDecimalSign(decimal);
        os::setThousandsSeparator(thousands);
    }
    ~RegionalScope() {
        os::setDecimalSign(old_.decimalSign);
        os::setThousandsSeparator(old_.thousandsSeparator);
    }
    RegionalScope(const RegionalScope&) = delete;
    RegionalScope& operator=(const RegionalScope&) = delete;

private:
    os::RegionalSettings old_;
};
