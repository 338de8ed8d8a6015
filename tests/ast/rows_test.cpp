// Every field of a node class that holds an expression or a statement list is named by a slot of
// the class's row, so that the child walk, and every pass that takes its children from it, sees it.
// The classes are read from the headers, the rows from the kind lists.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A row of the kind lists kept as source text: the class name and its slots exactly as spelled,
// later taken apart by slot_paths.
struct RowText {
    std::string cls;
    std::string slots;
};

// Each list is included with its row macros defined to turn arguments into strings, so the rows
// tested are the very ones the compiler is built from. Operands of # are not expanded, so EACH and
// the other slot words arrive unchanged. The number, parsing and lowering columns are dropped, and
// a row without slots gives an empty string.
const std::vector<RowText>& rows() {
    static const std::vector<RowText> list = {
#define STMT_KIND(kind, number, name, cls, parsing, lowering, ...) {#cls, #__VA_ARGS__},
#define STMT_CLASS(kind, cls, ...) {#cls, #__VA_ARGS__},
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
#define EXPR_KIND(kind, number, cls, ...) {#cls, #__VA_ARGS__},
#define EXPR_CLASS(kind, cls, ...) {#cls, #__VA_ARGS__},
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
    };
    return list;
}

// The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Text made of nothing but blanks gives an empty string; past that test a last non-blank character
// is sure to exist.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\n") - b + 1);
}

// "EACH(items, EXPR(expr, Value)) BODY(x)" gives items.expr and x.
void slot_paths(const std::string& text, std::size_t& at, const std::string& prefix, std::set<std::string>& out) {
    // The position is shared with the recursive call, which stops on the closing parenthesis
    // without taking it, so the caller steps over it. For EACH(items, EXPR(expr, Value)) the inner
    // call adds items.expr with the prefix "items.", and then the outer one adds items itself.
    while (at < text.size()) {
        while (at < text.size() && !is_word_char(text[at]) && text[at] != ')') ++at;
        if (at >= text.size() || text[at] == ')') return;
        std::size_t start = at;
        while (at < text.size() && is_word_char(text[at])) ++at;
        const std::string slot = text.substr(start, at - start);
        while (at < text.size() && text[at] == ' ') ++at;
        // A slot word without parentheses names no field and is passed over.
        if (at >= text.size() || text[at] != '(') continue;
        ++at;
        std::size_t field_start = at;
        while (at < text.size() && text[at] != ',' && text[at] != ')') ++at;
        const std::string field = prefix + trim(text.substr(field_start, at - field_start));
        // Only EACH opens a nested slot list; after any other slot the rest up to the next closing
        // parenthesis is skipped, so a role may not contain parentheses itself.
        if (slot == "EACH" && at < text.size() && text[at] == ',') {
            ++at;
            slot_paths(text, at, field + ".", out);
        } else {
            while (at < text.size() && text[at] != ')') ++at;  // the slot's role
        }
        out.insert(field);
        if (at < text.size() && text[at] == ')') ++at;
    }
}

// What the header reader keeps of a class or struct. Records live in a map under their name,
// nested ones under Outer::Inner, and types stay plain text that is searched for words later.
struct Record {
    std::string base;                                         // empty for a struct
    std::string outer;                                        // the enclosing class of a nested struct
    std::vector<std::pair<std::string, std::string>> fields;  // type, name
};

// The text with comments removed and access labels dropped.
std::string code_of(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
        }
        if (i < text.size()) out += text[i];
    }
    // A label becomes a blank, not nothing; left in place, "public:" would be read as part of the
    // type of the next field.
    for (const char* label : {"public:", "private:", "protected:"})
        for (std::size_t p; (p = out.find(label)) != std::string::npos;) out.replace(p, std::string(label).size(), " ");
    return out;
}

// Expects `open` to be the index of an opening brace and returns the index just past its partner:
// for "{a{b}c}" and 0 that is 7. Without a partner it returns the end of the text, so callers
// still move forward.
std::size_t skip_block(const std::string& code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{') ++depth;
        if (code[i] == '}' && --depth == 0) return i + 1;
    }
    return code.size();
}

// Splits at commas outside angle brackets.
std::vector<std::string> declarators(const std::string& decl) {
    // Starts with one empty part so that back() is valid from the first character. "std::pair<A,
    // B> p, q = 0" gives "std::pair<A, B> p" and "q": the comma inside the brackets stays, the
    // initializer goes, and the type remains on the first part alone.
    std::vector<std::string> parts(1);
    int angle = 0;
    for (char c : decl) {
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (c == ',' && angle == 0) parts.emplace_back();
        else parts.back() += c;
    }
    for (auto& part : parts) part = trim(part.substr(0, part.find('=')));
    return parts;
}

// Reads one class or struct body from `at` (just past its brace); returns past its closing brace.
std::size_t read_record(const std::string& code, std::size_t at, const std::string& name,
                        std::map<std::string, Record>& records) {
    // Collects the characters of the declaration being read until a brace or semicolon shows what
    // it is; each completed declaration has to clear it, or its text would run into the next one.
    std::string pending;
    while (at < code.size()) {
        char c = code[at];
        if (c == '}') return at + 1;
        if (c == '{') {
            const std::string head = trim(pending);
            // A nested class or struct is read by recursion under its qualified name, and `outer`
            // remembers where it sits so that child_paths can resolve type names from there. The
            // semicolon after its brace then finds nothing pending and is ignored.
            if (head.rfind("struct ", 0) == 0 || head.rfind("class ", 0) == 0) {
                std::string inner = trim(head.substr(head.find(' ') + 1));
                inner = inner.substr(0, inner.find_first_of(" :"));
                const std::string qualified = name + "::" + inner;
                records[qualified].outer = name;
                at = read_record(code, at + 1, qualified, records);
                pending.clear();
                continue;
            }
            // For "int n{0};" the braces are jumped over while "int n" stays pending, and the
            // semicolon then records the field n.
            at = skip_block(code, at);
            // A function's body ends its declaration; a brace initializer does not.
            if (head.find('(') != std::string::npos || head.rfind("enum", 0) == 0) pending.clear();
            continue;
        }
        if (c == ';') {
            const std::string decl = trim(pending);
            pending.clear();
            ++at;
            // A parenthesis marks a function or constructor declaration, which holds no child.
            if (decl.empty() || decl.find('(') != std::string::npos) continue;
            bool no_field = false;
            for (const char* word : {"using ", "friend ", "static ", "enum ", "struct ", "class "})
                no_field = no_field || decl.rfind(word, 0) == 0;
            if (no_field) continue;
            auto parts = declarators(decl);
            // The name starts after the last blank, star or ampersand: "std::vector<Item> items"
            // splits into that type and "items". Any further names in the same declaration get the
            // same type.
            std::size_t split = parts[0].find_last_of(" *&");
            const std::string type = trim(parts[0].substr(0, split));
            parts[0] = parts[0].substr(split + 1);
            for (const auto& field : parts) records[name].fields.emplace_back(type, trim(field));
            continue;
        }
        pending += c;
        ++at;
    }
    return at;
}

// Gathers the classes of all headers directly in the directory into one map before anything is
// resolved, so a base class or element struct may stand in a different header from its user.
std::map<std::string, Record> read_headers() {
    std::map<std::string, Record> records;
    for (const auto& entry : std::filesystem::directory_iterator(AST_HEADERS)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = code_of(text.str());
        for (std::size_t at = 0; at < code.size();) {
            std::size_t cls = code.find("class ", at), st = code.find("struct ", at);
            // npos is the largest value, so when one of the two words is absent the minimum is the
            // other's position; the search is over when both are absent.
            std::size_t found = std::min(cls, st);
            if (found == std::string::npos) break;
            const bool an_enum = found >= 5 && code.compare(found - 5, 5, "enum ") == 0;
            // Skips "enum class", which holds no fields, and a match inside a longer word ending
            // in "class" or "struct". Moving one character on is enough to find the next match.
            if (an_enum || (found > 0 && is_word_char(code[found - 1]))) {
                at = found + 1;
                continue;
            }
            // A semicolon met before any brace means a forward declaration or a mere mention of
            // the type, with no body to read.
            std::size_t brace = code.find_first_of("{;", found);
            if (brace == std::string::npos || code[brace] == ';') {
                at = found + 1;
                continue;
            }
            std::string head = trim(code.substr(found, brace - found));
            std::string name = trim(head.substr(head.find(' ') + 1));
            std::string base;
            // "LetStmt : public Stmt" is split into the name LetStmt and the base Stmt, the form
            // that the lookups by name expect.
            if (auto colon = name.find(':'); colon != std::string::npos) {
                base = trim(name.substr(colon + 1));
                if (base.rfind("public ", 0) == 0) base = trim(base.substr(7));
                name = trim(name.substr(0, colon));
            }
            // In "template <class T> struct X {" the first match is the parameter, whose name
            // would read "T> struct X". The blank gives it away, and the scan goes on to find
            // struct X itself.
            if (name.find(' ') != std::string::npos || name.find('<') != std::string::npos) {
                at = found + 1;
                continue;
            }
            records[name].base = base;
            at = read_record(code, brace + 1, name, records);
        }
    }
    return records;
}

// Looks for the owning types anywhere in the text, so a vector or pair of ExprPtr counts too. A
// plain Expr* does not match: it refers to a node without owning it.
bool holds_a_node(const std::string& type) {
    for (const char* word : {"ExprPtr", "OptExpr", "ExprList", "StmtList", "unique_ptr"})
        if (type.find(word) != std::string::npos) return true;
    return false;
}

// The record a type names, as written inside `scope`: Item, PrintStmt::Item.
const Record* named_record(const std::string& type, const std::string& scope,
                           const std::map<std::string, Record>& records, std::string& qualified) {
    // Tries each word of the type, first inside the scope and then on its own. For
    // std::vector<Item> within PrintStmt, "std::vector" finds no record and "Item" finds
    // PrintStmt::Item. Records with a base class are passed over, since this search is for plain
    // element structs; `qualified` is set only on a hit.
    for (std::size_t i = 0; i < type.size();) {
        if (!is_word_char(type[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < type.size() && (is_word_char(type[i]) || type[i] == ':')) ++i;
        std::string word = type.substr(start, i - start);
        for (const std::string& candidate : {scope + "::" + word, word})
            if (auto it = records.find(candidate); it != records.end() && it->second.base.empty()) {
                qualified = candidate;
                return &it->second;
            }
    }
    return nullptr;
}

// Every path to a field that holds a node: "items.expr" for an element's field.
void child_paths(const std::string& name, const std::string& prefix, const std::map<std::string, Record>& records,
                 std::set<std::string>& out) {
    // Walks the base class first, so inherited fields are held against the derived class's row
    // too. An unknown name adds nothing. A field that owns nodes directly ends the path; otherwise
    // its struct is entered with the field's name and a dot added to the prefix.
    auto it = records.find(name);
    if (it == records.end()) return;
    const Record& record = it->second;
    if (!record.base.empty()) child_paths(record.base, prefix, records, out);
    // For a nested struct, type names are tried inside it first and then in its enclosing class,
    // so that it can refer to a sibling struct.
    const std::string scope = record.outer.empty() ? name : record.outer;
    for (const auto& [type, field] : record.fields) {
        std::string qualified;
        if (holds_a_node(type)) out.insert(prefix + field);
        else if (named_record(type, name, records, qualified) || named_record(type, scope, records, qualified))
            child_paths(qualified, prefix + field + ".", records, out);
    }
}

// Follows the chain of bases, so a class derived from another node class counts as well. Just the
// bases are compared, which leaves Stmt and Expr themselves out.
bool is_node_class(const std::string& name, const std::map<std::string, Record>& records) {
    for (std::string at = name; !at.empty();) {
        auto it = records.find(at);
        if (it == records.end()) return false;
        if (it->second.base == "Stmt" || it->second.base == "Expr") return true;
        at = it->second.base;
    }
    return false;
}

// Works from the headers to the rows: each owning field must be named by a slot, and each node
// class must have a row. A slot naming a field that owns no node is not reported. A class absent
// from the headers ends the test at once, as there would be nothing to compare.
TEST(KindRows, EveryChildFieldOfEveryClassIsNamedByItsRow) {
    const auto records = read_headers();
    std::set<std::string> with_rows;
    for (const RowText& row : rows()) {
        with_rows.insert(row.cls);
        ASSERT_TRUE(records.count(row.cls)) << row.cls << " was not found in the headers";
        std::set<std::string> named;
        std::size_t at = 0;
        slot_paths(row.slots, at, "", named);
        std::set<std::string> held;
        child_paths(row.cls, "", records, held);
        for (const std::string& field : held) {
            // A pair's or element's members may be named one by one.
            bool found = named.count(field) > 0;
            // A slot such as bounds.first also accounts for the field bounds. The added dot keeps
            // a slot called bounds2 from passing for it.
            for (const std::string& slot : named) found = found || slot.rfind(field + ".", 0) == 0;
            EXPECT_TRUE(found) << row.cls << "::" << field << " holds a node that its row does not name";
        }
    }
    std::size_t classes = 0;
    for (const auto& [name, record] : records) {
        if (!is_node_class(name, records)) continue;
        ++classes;
        EXPECT_TRUE(with_rows.count(name)) << name << " has no row";
    }
    // Every node class having a row, equal counts also rule out two rows for one class and a row
    // for something that is no node class.
    EXPECT_EQ(classes, rows().size());
}

// Outside the tree's own checked casts, a node's class is asked with is, try_as or as, which look at
// its kind first and name the classes in an internal error.
TEST(KindRows, NoPassCastsANodeUnchecked) {
    const std::filesystem::path compiler = std::filesystem::path(AST_HEADERS).parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(compiler)) {
        const auto ext = entry.path().extension();
        // Searches .cpp and .h files in all subdirectories, leaving out those whose own directory
        // is called ast, where the checked casts are defined.
        if ((ext != ".cpp" && ext != ".h") || entry.path().parent_path().filename() == "ast") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto cast = line.find("dynamic_cast<");
            if (cast == std::string::npos) continue;
            // The test works on the text of single lines: "ast::" anywhere after the first
            // dynamic_cast< is reported, with path and line number in the message. A cast to a
            // type spelled without that prefix is not matched.
            EXPECT_EQ(line.find("ast::", cast), std::string::npos)
                << entry.path().string() << ":" << number << ": " << trim(line);
        }
    }
}

}  // namespace
