#include "driver/split_assembly.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace {

// '?' cannot appear in a C or BASIC name, so an alias never meets a symbol of a library.
constexpr std::string_view kAliasPrefix = "tsl6?part?";

struct NameChars {
    bool starts[256] = {};
    bool continues[256] = {};
    NameChars() {
        for (int c = 0; c < 256; ++c) {
            bool letter = std::isalpha(c) || c == '_' || c == '.' || c == '?' || c == '$' || c == '@';
            starts[c] = letter;
            continues[c] = letter || std::isdigit(c) || c == '#' || c == '~';
        }
    }
};
const NameChars kNameChars;

bool starts_name(char c) { return kNameChars.starts[static_cast<unsigned char>(c)]; }
bool continues_name(char c) { return kNameChars.continues[static_cast<unsigned char>(c)]; }

std::size_t line_end(std::string_view text, std::size_t at) {
    std::size_t eol = text.find('\n', at);
    return eol == std::string_view::npos ? text.size() : eol + 1;
}

// Calls `on_line(line, offset)` for each line of text[begin, end), its line feed included.
template <typename OnLine>
void for_each_line_in(std::string_view text, std::size_t begin, std::size_t end, OnLine on_line) {
    for (std::size_t at = begin; at < end;) {
        std::size_t stop = line_end(text, at);
        on_line(text.substr(at, stop - at), at);
        at = stop;
    }
}

// The name a directive line ("global X", "extern X") is about, else empty.
std::string_view directive_name(std::string_view line, std::string_view directive) {
    if (line.size() <= directive.size() + 1 || line.substr(0, directive.size()) != directive ||
        line[directive.size()] != ' ')
        return {};
    std::string_view name = line.substr(directive.size() + 1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    return name;
}

// The label a line defines ("name:" at its start), else empty; local labels (".x:") are not
// symbols.
std::string_view defined_label(std::string_view line) {
    if (line.empty() || !starts_name(line[0]) || line[0] == '.') return {};
    std::size_t j = 1;
    while (j < line.size() && continues_name(line[j])) ++j;
    return j < line.size() && line[j] == ':' ? line.substr(0, j) : std::string_view{};
}

// Calls `on_word(offset, size)` for every symbol-like word of a line outside quotes and
// comments, a label definition at the line's start included.
template <typename OnWord>
void for_each_word(std::string_view line, OnWord on_word) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ';' || c == '\n') return;
        if (c == '\'' || c == '"' || c == '`') {
            std::size_t close = line.find(c, i + 1);
            if (close == std::string_view::npos) return;
            i = close + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < line.size() && continues_name(line[i])) ++i;
        } else if (starts_name(c)) {
            std::size_t j = i + 1;
            while (j < line.size() && continues_name(line[j])) ++j;
            on_word(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
}

// Calls `on_name(name)` for every symbol-like word of a line but the label it defines.
template <typename OnName>
void scan_line_names(std::string_view line, OnName on_name) {
    const std::size_t label = defined_label(line).size();
    for_each_word(line, [&](std::size_t offset, std::size_t size) {
        if (offset >= label) on_name(line.substr(offset, size));
    });
}

std::string alias(std::string_view name) { return std::string(kAliasPrefix).append(name); }

struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class Splitter {
public:
    explicit Splitter(const std::string& text) : text_(text) {}

    std::size_t split(std::size_t parts, const PieceWriter& write) {
        if (parts < 2 || !find_code_section()) return 1;
        if (qualify_large_functions(parts)) {
            text_ = qualified_;
            find_code_section();
        }
        choose_cuts(parts);
        if (pieces_.size() < 2) return 1;
        collect_definitions();
        collect_uses();
        if (std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.unsplittable; })) return 1;
        plan_links();
        preamble_ = preamble();
        for (std::size_t p = 0; p < pieces_.size(); ++p) write_piece(p, write);
        return pieces_.size();
    }

private:
    struct Piece {
        std::vector<Range> ranges;
        std::vector<std::string_view> uses;  // symbols defined in other pieces
        bool unsplittable = false;
        std::string declarations;
        std::vector<std::size_t> alias_at;       // offsets of own label lines that get an alias before them
        std::vector<std::size_t> moved_globals;  // offsets of global lines that go to another piece
    };

    bool find_code_section() {
        const std::string_view t = text_;
        header_end_ = t.find("\nsection ");
        code_begin_ = t.find("\nsection .text\n");
        if (header_end_ == std::string_view::npos || code_begin_ == std::string_view::npos) return false;
        ++header_end_;
        code_begin_ = line_end(t, code_begin_ + 1);
        code_end_ = t.find("\nsection ", code_begin_ - 1);
        code_end_ = code_end_ == std::string_view::npos ? t.size() : code_end_ + 1;
        return true;
    }

    // A byte of data costs NASM about four times a byte of code.
    std::size_t weight_outside_code() const { return 4 * (text_.size() - (code_end_ - code_begin_)); }
    std::size_t share(std::size_t parts) const { return (weight_outside_code() + code_end_ - code_begin_) / parts; }

    // Where a piece may start: a function's marker line, or a label that code can only reach by
    // a jump (the line before it jumps away or returns), so nothing falls through the cut.
    std::vector<std::size_t> cut_candidates() const {
        std::vector<std::size_t> candidates;
        std::string_view previous;
        for_each_line_in(text_, code_begin_, code_end_, [&](std::string_view line, std::size_t at) {
            if (line.starts_with("; Function:") || (!defined_label(line).empty() && ends_flow(previous)))
                candidates.push_back(at);
            previous = line;
        });
        return candidates;
    }

    static bool ends_flow(std::string_view line) {
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) return false;
        line.remove_prefix(first);
        return line.starts_with("ret") ? line.size() == 3 || std::isspace(static_cast<unsigned char>(line[3]))
                                       : line.starts_with("jmp ");
    }

    // Equal shares of NASM's work.
    void choose_cuts(std::size_t parts) {
        const std::size_t target = share(parts);
        const std::vector<std::size_t> candidates = cut_candidates();
        if (candidates.empty()) return;
        std::size_t piece_weight = weight_outside_code() + candidates[0] - code_begin_;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            std::size_t start = candidates[i];
            std::size_t stop = i + 1 < candidates.size() ? candidates[i + 1] : code_end_;
            if (piece_weight + (stop - start) / 2 >= target && cuts_.size() + 1 < parts) {
                cuts_.push_back(start);
                piece_weight = 0;
            }
            piece_weight += stop - start;
        }
        if (cuts_.empty()) return;
        pieces_.resize(cuts_.size() + 1);
        pieces_[0].ranges = {{0, cuts_[0]}, {code_end_, text_.size()}};
        for (std::size_t i = 0; i < cuts_.size(); ++i)
            pieces_[i + 1].ranges = {{cuts_[i], i + 1 < cuts_.size() ? cuts_[i + 1] : code_end_}};
    }

    // A function larger than a piece can only be cut at its blocks' labels, and those are local
    // labels (".L_x"), which belong to the nearest label above them. Spelled out in full
    // ("main.L_x", the same symbol to NASM), they no longer depend on what stands above them.
    bool qualify_large_functions(std::size_t parts) {
        const std::string_view t = text_;
        const std::size_t largest = share(parts) / 2;
        std::vector<Range> functions;
        const std::string_view marker = "\n; Function:";
        for (std::size_t at = t.find(marker, code_begin_ - 1); at != std::string_view::npos && at + 1 < code_end_;) {
            std::size_t next = t.find(marker, at + 1);
            std::size_t stop = next == std::string_view::npos || next + 1 > code_end_ ? code_end_ : next + 1;
            if (stop - (at + 1) > largest) functions.push_back({at + 1, stop});
            at = next;
        }
        if (functions.empty()) return false;
        qualified_.reserve(t.size() + t.size() / 4);
        std::size_t copied = 0;
        for (const Range& f : functions) {
            qualified_.append(t.substr(copied, f.begin - copied));
            append_qualified(t.substr(f.begin, f.end - f.begin));
            copied = f.end;
        }
        qualified_.append(t.substr(copied));
        return true;
    }

    void append_qualified(std::string_view function) {
        std::string_view scope;
        for_each_line_in(function, 0, function.size(), [&](std::string_view line, std::size_t) {
            if (std::string_view label = defined_label(line); !label.empty()) scope = label;
            std::size_t copied = 0;
            for_each_word(line, [&](std::size_t offset, std::size_t size) {
                const char next = size > 1 ? line[offset + 1] : '\0';
                const bool local_label =
                    line[offset] == '.' && (std::isalpha(static_cast<unsigned char>(next)) || next == '_');
                if (!local_label || scope.empty()) return;
                qualified_.append(line.substr(copied, offset - copied)).append(scope);
                copied = offset;
            });
            qualified_.append(line.substr(copied));
        });
    }

    std::size_t piece_of(std::size_t offset) const {
        if (offset >= code_end_) return 0;
        return static_cast<std::size_t>(std::upper_bound(cuts_.begin(), cuts_.end(), offset) - cuts_.begin());
    }

    template <typename OnLine>
    void for_each_line(const Piece& piece, OnLine on_line) const {
        for (const Range& r : piece.ranges) for_each_line_in(text_, r.begin, r.end, on_line);
    }

    void collect_definitions() {
        for_each_line_in(text_, 0, text_.size(), [&](std::string_view line, std::size_t at) {
            if (std::string_view name = defined_label(line); !name.empty()) definitions_[name] = {piece_of(at), at};
            if (std::string_view name = directive_name(line, "global"); !name.empty()) exported_.insert(name);
        });
    }

    // Each piece's scan reads only shared tables, so the pieces are scanned side by side.
    void collect_uses() {
        std::vector<std::thread> workers;
        for (std::size_t p = 1; p < pieces_.size(); ++p) workers.emplace_back([this, p] { collect_uses_of(p); });
        collect_uses_of(0);
        for (auto& w : workers) w.join();
    }

    void collect_uses_of(std::size_t p) {
        Piece& piece = pieces_[p];
        std::unordered_set<std::string_view> seen;
        for_each_line(piece, [&](std::string_view line, std::size_t) {
            if (!directive_name(line, "extern").empty() || !directive_name(line, "global").empty() ||
                line.starts_with("section "))
                return;
            scan_line_names(line, [&](std::string_view name) {
                auto found = definitions_.find(name);
                if (found != definitions_.end()) {
                    if (found->second.piece != p && seen.insert(name).second) piece.uses.push_back(name);
                    return;
                }
                // A local label named through its owner must stay beside that owner.
                for (std::size_t dot = name.find('.', 1); dot != std::string_view::npos;
                     dot = name.find('.', dot + 1)) {
                    auto scope = definitions_.find(name.substr(0, dot));
                    if (scope != definitions_.end() && scope->second.piece != p) piece.unsplittable = true;
                }
            });
        });
    }

    // Exported symbols are declared extern where they are used; private ones are reached through
    // an alias that a %define puts in place of the name, so the code text stays as it is.
    void plan_links() {
        for (Piece& piece : pieces_)
            for (std::string_view name : piece.uses) {
                if (exported_.count(name)) {
                    piece.declarations.append("extern ").append(name).append("\n");
                    continue;
                }
                const std::string a = alias(name);
                piece.declarations.append("%define ").append(name).append(" ").append(a).append("\n");
                piece.declarations.append("extern ").append(a).append("\n");
                Definition& d = definitions_.at(name);
                if (!d.aliased) {
                    d.aliased = true;
                    pieces_[d.piece].alias_at.push_back(d.offset);
                    pieces_[d.piece].declarations.append("global ").append(a).append("\n");
                }
            }
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            std::sort(pieces_[p].alias_at.begin(), pieces_[p].alias_at.end());
            // A "global X" line that landed away from X's definition moves to X's piece.
            for_each_line(pieces_[p], [&](std::string_view line, std::size_t at) {
                auto found = definitions_.find(directive_name(line, "global"));
                if (found == definitions_.end() || found->second.piece == p) return;
                pieces_[found->second.piece].declarations.append(line);
                pieces_[p].moved_globals.push_back(at);
            });
        }
    }

    void write_piece(std::size_t p, const PieceWriter& write) const {
        const Piece& piece = pieces_[p];
        // Offsets where an alias goes in (false) or a moved global line drops out (true).
        std::vector<std::pair<std::size_t, bool>> edits;
        for (std::size_t at : piece.alias_at) edits.emplace_back(at, false);
        for (std::size_t at : piece.moved_globals) edits.emplace_back(at, true);
        std::sort(edits.begin(), edits.end());
        write(p, piece.declarations);
        if (p > 0) write(p, preamble_);
        const std::string_view t = text_;
        auto edit = edits.begin();
        for (const Range& r : piece.ranges) {
            std::size_t copied = r.begin;
            for (; edit != edits.end() && edit->first < r.end; ++edit) {
                write(p, t.substr(copied, edit->first - copied));
                copied = edit->first;
                if (edit->second) copied = line_end(t, copied);
                else write(p, alias(defined_label(t.substr(copied))) + ":\n");
            }
            write(p, t.substr(copied, r.end - copied));
        }
    }

    // The header without its global lines, every other extern line of the module, then the code
    // section.
    std::string preamble() const {
        std::string out;
        auto copy_lines = [&](std::size_t begin, std::size_t end, bool header) {
            for_each_line_in(text_, begin, end, [&](std::string_view line, std::size_t) {
                bool keep = header ? directive_name(line, "global").empty() : !directive_name(line, "extern").empty();
                if (keep) out += line;
            });
        };
        copy_lines(0, header_end_, true);
        copy_lines(header_end_, code_begin_, false);
        copy_lines(code_end_, text_.size(), false);
        return out + "section .text\n";
    }

    struct Definition {
        std::size_t piece = 0;
        std::size_t offset = 0;
        bool aliased = false;  // its piece defines the alias other pieces reach it by
    };

    std::string_view text_;
    std::string qualified_;
    std::size_t header_end_ = 0;
    std::size_t code_begin_ = 0;
    std::size_t code_end_ = 0;
    std::vector<std::size_t> cuts_;
    std::vector<Piece> pieces_;
    std::unordered_map<std::string_view, Definition> definitions_;
    std::unordered_set<std::string_view> exported_;
    std::string preamble_;
};

}  // namespace

std::size_t split_assembly(const std::string& text, std::size_t parts, const PieceWriter& write) {
    return Splitter(text).split(parts, write);
}
