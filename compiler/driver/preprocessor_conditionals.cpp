// The conditional pass: $IF / $ELSE IF / $ELSE / $END IF select lines, $LET sets symbols, $ERROR and
// $WARNING report. Every line keeps its place; dropped and meta-command lines become empty.
#include <iostream>

#include "driver/preprocessor.h"

namespace {

constexpr int kDropped = -1;
constexpr int kOpen = 1;  // the level belongs to an $IF block
constexpr int kElseSeen = 2;
constexpr int kBranchTaken = 4;               // a branch was selected while the enclosing level was kept
constexpr std::size_t kPredefinedCount = 10;  // $LET never changes these

struct Level {
    int state = 0;
    int flags = 0;
};

class ConditionalPass {
public:
    std::string run(const std::string& text);

private:
    void line(std::string_view raw);
    void meta_line(const std::string& raw);
    void if_rule(const std::string& u);
    void else_rule();
    void else_if_rule(const std::string& rest);
    void end_if_rule();
    void error_rule(const std::string& raw);
    void warning_rule(const std::string& raw);
    void let_rule(const std::string& u);
    void take_branch(const std::string& condition);
    void report(const std::string& message);
    int enclosing_state() const { return levels_.size() > 1 ? levels_[levels_.size() - 2].state : 0; }

    std::vector<Level> levels_{Level{}};
    int line_number_ = 0;
    std::string out_;
};

bool starts_with(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool ends_with(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// "<x> THEN" with the keyword skipped: the condition between.
std::string condition_of(const std::string& s, std::size_t skip) {
    std::string c = pp_trim(s.substr(skip));
    return pp_rtrim(c.substr(0, c.size() - 4));
}

std::string ConditionalPass::run(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        line(std::string_view(text).substr(begin, end - begin));
        begin = end + 1;
    }
    if (levels_.size() > 1) g_pp_errors.push_back("$IF without $END IF");
    if (!text.empty() && text.back() == '\n') out_ += '\n';
    return std::move(out_);
}

// Every meta-command of this pass begins with a dollar sign after the blanks.
bool may_be_meta(std::string_view raw) {
    std::size_t first = raw.find_first_not_of(" \t\r");
    return first != std::string_view::npos && raw[first] == '$';
}

void ConditionalPass::line(std::string_view raw) {
    if (++line_number_ > 1) out_ += '\n';
    if (!may_be_meta(raw)) {
        if (levels_.back().state == 0) out_ += raw;
        return;
    }
    meta_line(std::string(raw));
}

// The meta-command word that a line begins with: up to the first blank.
std::string first_word(const std::string& u) { return u.substr(0, u.find_first_of(" \t")); }

// "IF" alone or followed by a blank: the rest of an $ELSE IF line.
bool begins_with_if(const std::string& rest) {
    return starts_with(rest, "IF") && (rest.size() == 2 || rest[2] == ' ' || rest[2] == '\t');
}

// A line that begins with one of this pass's words is this pass's, whatever follows: one that
// does not have its form is reported, never handed on to be dropped as an unknown comment.
void ConditionalPass::meta_line(const std::string& raw) {
    std::string u = upper(pp_trim(raw));
    const std::string word = first_word(u);
    if (word == "$IF") return if_rule(u);
    if (u == "$ELSE") return else_rule();
    if (starts_with(u, "$ELSE")) {
        std::string rest = pp_ltrim(u.substr(5));
        if (begins_with_if(rest)) return else_if_rule(rest);
    }
    if (u == "$END IF" || u == "$ENDIF") return end_if_rule();
    if (word == "$ELSE" || word == "$ELSEIF") return report("$ELSE must stand on a line of its own");
    if (word == "$END" || word == "$ENDIF") return report("$END IF must stand on a line of its own");
    if (levels_.back().state != 0) return;
    if (word == "$ERROR") return u == word ? report("$ERROR without a message") : error_rule(raw);
    if (word == "$WARNING") return u == word ? report("$WARNING without a message") : warning_rule(raw);
    if (word == "$LET") return let_rule(u);
    out_ += raw;
}

void ConditionalPass::report(const std::string& message) {
    g_pp_errors.push_back(message + " in line " + std::to_string(line_number_));
}

// Gives the current level the enclosing state when the condition holds.
void ConditionalPass::take_branch(const std::string& condition) {
    std::string error;
    int value = pp_eval(condition, error);
    if (!error.empty()) return report(error);
    if (value == 0) return;
    levels_.back().state = enclosing_state();
    if (enclosing_state() == 0) levels_.back().flags |= kBranchTaken;
}

// $IF condition THEN
void ConditionalPass::if_rule(const std::string& u) {
    if (!ends_with(u, " THEN")) return report("$IF without THEN");
    levels_.push_back(Level{kDropped, kOpen});
    take_branch(condition_of(u, 3));
}

// $ELSE
void ConditionalPass::else_rule() {
    Level& level = levels_.back();
    if (level.flags == 0) return report("$ELSE without $IF");
    if (level.flags & kElseSeen) return report("$IF block already has $ELSE statement in it");
    level.flags |= kElseSeen;
    level.state = (level.flags & kBranchTaken) ? kDropped : enclosing_state();
}

// $ELSE IF condition THEN   (also $ELSEIF)
void ConditionalPass::else_if_rule(const std::string& rest) {
    Level& level = levels_.back();
    if (level.flags == 0) return report("$ELSE IF without $IF");
    if (level.flags & kElseSeen) return report("$ELSE IF cannot follow $ELSE");
    if (rest.size() < 5 || !ends_with(rest, " THEN")) return report("$ELSE IF without THEN");
    level.state = kDropped;
    if (level.flags & kBranchTaken) return;
    take_branch(condition_of(rest, 2));
}

// $END IF
void ConditionalPass::end_if_rule() {
    if (levels_.size() == 1 || levels_.back().flags == 0) return report("$END IF without $IF");
    levels_.pop_back();
}

// $ERROR message
void ConditionalPass::error_rule(const std::string& raw) {
    std::string message = pp_trim(pp_trim(raw).substr(7));
    if (message.size() > 1 && message.front() == '"' && message.back() == '"')
        message = message.substr(1, message.size() - 2);
    report("Compilation check failed: " + message);
}

// $WARNING message
void ConditionalPass::warning_rule(const std::string& raw) {
    std::cerr << " Warning: " << pp_trim(pp_trim(raw).substr(9)) << " (line " << line_number_ << ")" << std::endl;
}

// $LET name = value
void ConditionalPass::let_rule(const std::string& u) {
    std::string body = pp_ltrim(u.substr(4));
    std::size_t eq = body.find('=');
    if (eq == std::string::npos) return report("Invalid Syntax.  $LET <flag> = <value>");
    std::string name = pp_rtrim(body.substr(0, eq));
    std::string text = pp_ltrim(body.substr(eq + 1));
    if (name.empty()) return report("Invalid flag name");
    if (!text.empty() && text.front() == '"') text = pp_ltrim(text.substr(1));
    if (!text.empty() && text.back() == '"') text = pp_rtrim(text.substr(0, text.size() - 1));
    std::string value;
    if (!text.empty() && text.front() == '-') {
        value = "-";
        text = pp_ltrim(text.substr(1));
    }
    for (char c : text) {
        if (c == ' ') continue;
        if (c != '.' && (c < '0' || c > 'Z')) return report("Invalid value");
        value += c;
    }
    g_pp_defs.set(name, value, kPredefinedCount);
}

}  // namespace

std::string preprocess_conditionals(const std::string& text) {
    if (text.find('$') == std::string::npos) return text;
    return ConditionalPass().run(text);
}
