// A token's text in 16 bytes instead of a std::string's 32: up to 15 bytes stay inside the
// object, longer texts (string literals, comments, long names) go to the heap. It reads as a
// std::string_view and converts to a std::string where one is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ts::lexer {

// The last of the 16 bytes tells two layouts apart: 0 to 15 is the length of text held inline,
// while 0x80 marks a heap block whose pointer and 32-bit length sit at the front. data() and
// size() branch on that byte and the other readers build on them. Each object owns its block: a
// copy allocates its own, a move takes the block over. No terminating zero is stored, so data() is
// only meaningful together with size().
class TokenText {
public:
    TokenText() { set_inline_size(0); }
    TokenText(std::string_view text) { assign(text); }
    TokenText(const std::string& text) : TokenText(std::string_view(text)) {}
    TokenText(const char* text) : TokenText(std::string_view(text)) {}
    TokenText(const TokenText& other) : TokenText(other.view()) {}
    TokenText(TokenText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        // Gives up ownership; otherwise both destructors would delete the same block.
        other.set_inline_size(0);
    }
    TokenText& operator=(const TokenText& other) {
        // The copy is complete before the old text is released, so a failed allocation leaves this
        // object unchanged.
        if (this != &other) *this = TokenText(other);
        return *this;
    }
    TokenText& operator=(TokenText&& other) noexcept {
        if (this != &other) {
            release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.set_inline_size(0);
        }
        return *this;
    }
    ~TokenText() { release(); }

    // Inline text lies in the object itself, so a view ends with the object, and moving or
    // assigning it invalidates the view too.
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    const char* data() const { return on_heap() ? heap_pointer() : bytes_; }
    std::size_t size() const { return on_heap() ? heap_size() : static_cast<unsigned char>(bytes_[kLast]); }
    bool empty() const { return size() == 0; }
    char operator[](std::size_t i) const { return data()[i]; }
    char front() const { return data()[0]; }
    // Needs non-empty text: at size 0 the index wraps around.
    char back() const { return data()[size() - 1]; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }

    std::size_t find(std::string_view s, std::size_t from = 0) const { return view().find(s, from); }

    friend bool operator==(const TokenText& a, std::string_view b) { return a.view() == b; }
    friend std::string operator+(std::string a, const TokenText& b) { return a.append(b.view()); }
    friend std::string operator+(const TokenText& a, std::string_view b) { return std::string(a.view()).append(b); }

private:
    static constexpr std::size_t kLast = 15;
    static constexpr char kHeapMark = static_cast<char>(0x80);

    bool on_heap() const { return bytes_[kLast] == kHeapMark; }
    // Copied out bytewise because bytes_ has no pointer alignment.
    const char* heap_pointer() const {
        const char* p = nullptr;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    std::size_t heap_size() const {
        std::uint32_t n = 0;
        std::memcpy(&n, bytes_ + sizeof(char*), sizeof n);
        return n;
    }
    void set_inline_size(std::size_t n) { bytes_[kLast] = static_cast<char>(n); }

    // Overwrites bytes_ without releasing, so it may run only on an object that owns no block, as
    // in the constructors.
    void assign(std::string_view text) {
        // A 5-character name stores 5 in byte 15; 16 characters go to the heap.
        if (text.size() <= kLast) {
            std::memcpy(bytes_, text.data(), text.size());
            set_inline_size(text.size());
            return;
        }
        char* p = new char[text.size()];
        std::memcpy(p, text.data(), text.size());
        auto n = static_cast<std::uint32_t>(text.size());
        std::memcpy(bytes_, &p, sizeof p);
        std::memcpy(bytes_ + sizeof p, &n, sizeof n);
        bytes_[kLast] = kHeapMark;
    }
    void release() {
        if (on_heap()) delete[] heap_pointer();
        set_inline_size(0);
    }

    char bytes_[16];
};

}  // namespace ts::lexer
