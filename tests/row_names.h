// Names for the rows of parameterised tests, as gtest takes them (letters, digits and _), so that each
// row reads as what it checks and runs on its own.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testnames {

// The words run together, each with a capital: "born March 2000, in May" gives "BornMarch2000InMay".
inline std::string words(std::string_view text)
{
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// A number as its shortest text, with "_" for the point: 59.49 gives "59_49".
inline std::string number(double x)
{
    std::ostringstream text;
    text << x;
    std::string name = text.str();
    for (char& c : name)
        if (c == '.')
            c = '_';
    return name;
}

// The rows of a walk by seed: Seed1, Seed2, ...
inline std::string seed(const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); }

}  // namespace testnames
