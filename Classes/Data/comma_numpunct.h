#pragma once
// comma_numpunct: number punctuation that groups every three digits with a comma, for
// cfg::formatTo3digitsValue. Everything else (the decimal point, true/false names) is the classic
// locale's.

#include <locale>
#include <string>

class comma_numpunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // One group size for every group: the last size repeats to the left.
    std::string do_grouping() const override { return "\3"; }
};
