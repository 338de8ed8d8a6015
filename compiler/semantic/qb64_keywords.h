// QB64 keywords that the compiler recognises but does not implement. Semantic analysis stays
// silent about them; lowering reports them as not supported.
#pragma once

#include <string>

// True when the name, upper-cased and with trailing ! # $ % & ` ~ removed, is one of those keywords.
bool qb64_unsupported_keyword(const std::string& name);

namespace ts::semantic {
using ::qb64_unsupported_keyword;
}
