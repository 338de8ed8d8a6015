// Fuzz target for the preprocessor's $LET, $IF and $INCLUDE forms at scale. A slow path shows
// only on large inputs, which mutation alone rarely builds, so each input is a small recipe for a
// large text. Sections separated by the byte 0x01:
//
//   byte 0      the repeat count, 2 to the power (byte mod 17)
//   section 0   head: the start of the main text
//   section 1   body: repeated after the head, each # replaced by the repetition's number
//   section 2   tail: the end of the main text
//   sections 3, 4   the files inc1.bi and inc2.bi, which the text may $INCLUDE
//
// "$LET N# = #\n" as the body makes 65,536 distinct symbols; " AND N# = 1" one long $IF line; a
// body that includes inc1.bi, which includes inc2.bi many times, an include bomb. The main text is
// capped at two megabytes (the compiler's own bound holds what includes add), so a linear pass
// ends within a couple of seconds even with the sanitizers, while a quadratic one runs for minutes
// and the per-input time limit of the fuzz test turns it into a failure.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/preprocessor.h"
#include "preprocessor_fuzz_state.h"

namespace {

constexpr std::size_t kMaxText = 2u << 20;

std::vector<std::string_view> sections(std::string_view recipe) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; parts.size() < 5;) {
        std::size_t end = recipe.find('\x01', at);
        parts.push_back(recipe.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    parts.resize(5);
    return parts;
}

// body with every # replaced by n.
void append_numbered(std::string& text, std::string_view body, std::size_t n) {
    const std::string number = std::to_string(n);
    for (char c : body) {
        if (c == '#') text += number;
        else text += c;
    }
}

std::string main_text(const std::vector<std::string_view>& parts, std::size_t repeats) {
    std::string text(parts[0]);
    for (std::size_t i = 0; i < repeats && text.size() < kMaxText; ++i) append_numbered(text, parts[1], i);
    text += parts[2];
    return text;
}

void write_file(const char* name, std::string_view text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    keep_initial_preprocessor_state();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t repeats = std::size_t{1} << (data[0] % 17);
    auto parts = sections(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    write_file("inc1.bi", parts[3]);
    write_file("inc2.bi", parts[4]);
    reset_preprocessor_state();
    preprocess_includes(main_text(parts, repeats), ".", 0, {});
    return 0;
}
