// String helpers of the help viewer and the case-insensitive functors of its name maps.
#pragma once

#include <cstdint>
#include <string>

std::string to_upper(const std::string& s);
// Without leading and trailing spaces, tabs, carriage returns and line feeds.
std::string trim(const std::string& s);

struct CIHashHelp {
    uint64_t operator()(const std::string& s) const;
};

struct CIEqualHelp {
    bool operator()(const std::string& a, const std::string& b) const;
};
