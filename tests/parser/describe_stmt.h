// A one-line description of a statement's fields, for the tables of the statement-family tests.
// Most statement renderings are the keyword alone, so the tests compare these descriptions
// instead: "KEY field=value ...", where an expression shows its rendering, a null expression
// "null", an absent optional "-", and lists are joined by "|".
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast.h"

namespace parser_test {

// Turns a parsed statement into one comparable line of text, and checks tables of source programs
// against such lines or against parser messages. A builder takes the keyword and appends key=value
// pieces in call order, so the order of the field calls is part of the expected text. The
// description code offers the statement to five family functions in turn; an empty result means
// "not mine" and passes it on, finally to the statement's own rendering. The table checks at the
// end parse a source, join the descriptions of its top-level statements with line breaks and
// compare.
class Describe {
public:
    // The keyword goes in without a space; put writes the space before a field, so there is no
    // trailing separator to trim.
    explicit Describe(const char* word) { out_ << word; }

    Describe& e(const char* key, const ts::ast::ExprPtr& x) { return put(key, x ? x->to_string() : "null"); }
    // A present optional that holds a null pointer goes on to the overload above and reads "null",
    // so absent ("-") and present but null stay apart in the tables.
    Describe& e(const char* key, const ts::ast::OptExpr& x) {
        if (!x) return put(key, "-");
        return e(key, *x);
    }
    // An empty list still writes its key with nothing after the equals sign, as in "args=". A list
    // of the literal 1 and a null entry reads "1%|null".
    Describe& list(const char* key, const ts::ast::ExprList& xs) {
        std::string joined;
        for (std::size_t i = 0; i < xs.size(); ++i) joined += (i ? "|" : "") + (xs[i] ? xs[i]->to_string() : "null");
        return put(key, joined);
    }
    // Uses operator<<, so the value's type must be streamable; a scoped enum has to be cast by the
    // caller first. Unlike b, it would print a false bool, as 0.
    template <typename T>
    Describe& n(const char* key, const T& v) {
        std::ostringstream s;
        s << v;
        return put(key, s.str());
    }
    // Overload resolution prefers this more specialised template for an optional. Without it the
    // optional itself would reach operator<<, which it doesn't have.
    template <typename T>
    Describe& n(const char* key, const std::optional<T>& v) {
        if (!v) return put(key, "-");
        return n(key, *v);
    }
    // A false flag leaves no trace in the line: "step=0" is not something a table can contain, and
    // an expected line states that a flag is clear by leaving it out.
    Describe& b(const char* key, bool v) { return v ? put(key, "1") : *this; }
    Describe& s(const char* key, const std::string& v) { return put(key, v); }
    std::string str() const { return out_.str(); }

private:
    // The field methods append through here. Returning the object lets calls chain on a temporary
    // Describe, which lives until the end of the full expression, long enough for str() to copy
    // the text out.
    Describe& put(const char* key, const std::string& v) {
        out_ << ' ' << key << '=' << v;
        return *this;
    }
    std::ostringstream out_;
};

namespace describe_detail {

namespace ast = ts::ast;

// Gives null when the statement is of another type, which is what the if chains below test. A
// class derived from T matches too, so if one statement type ever derives from another, the
// derived one has to be tested first.
template <typename T>
const T* as(const ast::Stmt* s) {
    return dynamic_cast<const T*>(s);
}

// OPEN, WRITE and LINE INPUT keep a plain file number and a number expression in separate fields.
// Both are printed, so a table shows which of the two the parser filled.
inline std::string data_and_files(const ast::Stmt* st) {
    if (auto* x = as<ast::DataStmt>(st)) {
        std::string items;
        // The separator depends on the index, not on whether the text so far is empty, because a
        // DATA item can be empty: an empty item followed by "a" gives "|a", where a test on the
        // joined text would drop the bar and lose the first item. The value is shown, not the
        // literal's rendering.
        for (std::size_t i = 0; i < x->items.size(); ++i)
            items += (i ? "|" : "") + static_cast<const ast::StringLiteralExpr&>(*x->items[i]).value;
        return Describe("DATA").s("items", items).str();
    }
    if (auto* x = as<ast::RestoreStmt>(st))
        return Describe("RESTORE").n("line", x->line_number).n("label", x->label).str();
    if (auto* x = as<ast::DefTypeStmt>(st)) {
        std::string ranges;
        // Starting from a std::string makes the whole chain string concatenation. The pairs A, C
        // and X, X come out as "A-C|X-X".
        for (const auto& r : x->ranges) ranges += std::string(ranges.empty() ? "" : "|") + r.first + "-" + r.last;
        // The type appears as its enumerator's number, so reordering that enum changes the
        // expected strings.
        return Describe("DEFTYPE").n("type", static_cast<int>(x->type)).s("ranges", ranges).str();
    }
    if (auto* x = as<ast::OptionBaseStmt>(st)) return Describe("OPTION BASE").n("base", x->base).str();
    if (auto* x = as<ast::OpenStmt>(st))
        return Describe("OPEN")
            .s("name", x->file_name)
            .e("name_expr", x->file_name_expr)
            .n("number", x->file_number)
            .e("number_expr", x->file_number_expr)
            .n("mode", x->mode)
            .e("len", x->record_length)
            .n("access", x->access)
            .n("lock", x->lock)
            .str();
    if (auto* x = as<ast::CloseStmt>(st)) {
        std::string numbers;
        // Testing the joined text is enough here, since std::to_string never returns an empty
        // string. Numbers and expressions are listed under separate keys, so their relative order
        // in the source doesn't show.
        for (int v : x->file_numbers) numbers += (numbers.empty() ? "" : "|") + std::to_string(v);
        return Describe("CLOSE").s("numbers", numbers).list("exprs", x->file_number_exprs).str();
    }
    if (auto* x = as<ast::WriteStmt>(st))
        return Describe("WRITE")
            .n("number", x->file_number)
            .e("number_expr", x->file_number_expr)
            .list("items", x->items)
            .str();
    if (auto* x = as<ast::LineInputStmt>(st))
        return Describe("LINE INPUT")
            .n("number", x->file_number)
            .e("number_expr", x->file_number_expr)
            .e("prompt", x->prompt)
            .b("same_line", x->same_line)
            .s("name", x->variable_name)
            .e("var", x->variable)
            .str();
    if (auto* x = as<ast::GetStmt>(st))
        return Describe("GET").e("file", x->file_number).e("record", x->record).e("var", x->variable).str();
    if (auto* x = as<ast::PutStmt>(st))
        return Describe("PUT").e("file", x->file_number).e("record", x->record).e("var", x->variable).str();
    // The graphics forms of GET and PUT have node types of their own. The words GFXGET and GFXPUT
    // keep their descriptions distinct from those of the file statements above.
    if (auto* x = as<ast::GfxGetStmt>(st))
        return Describe("GFXGET")
            .b("step1", x->step1)
            .e("x1", x->x1)
            .e("y1", x->y1)
            .b("step2", x->step2)
            .e("x2", x->x2)
            .e("y2", x->y2)
            .e("array", x->array)
            .str();
    if (auto* x = as<ast::GfxPutStmt>(st))
        return Describe("GFXPUT")
            .b("step", x->step)
            .e("x", x->x)
            .e("y", x->y)
            .e("array", x->array)
            .n("action", x->action)
            .e("omit", x->omit_color)
            .str();
    return {};
}

// How a missing operand reads depends on the field's declared type: "-" when the tree stores it as
// OptExpr, "null" when it is a plain ExprPtr. Changing a field from one to the other therefore
// changes the tables.
inline std::string devices_and_commands(const ast::Stmt* st) {
    if (auto* x = as<ast::WidthStmt>(st))
        return Describe("WIDTH").e("file", x->file_number).e("columns", x->columns).e("lines", x->lines).str();
    if (auto* x = as<ast::SeekStmt>(st)) return Describe("SEEK").e("file", x->file_number).e("pos", x->position).str();
    // One node type serves both statements, and is_lock picks the word. The flag has no key of its
    // own.
    if (auto* x = as<ast::LockStmt>(st))
        return Describe(x->is_lock ? "LOCK" : "UNLOCK")
            .e("file", x->file_number)
            .e("from", x->range_start)
            .e("to", x->range_end)
            .str();
    if (auto* x = as<ast::NameStmt>(st)) return Describe("NAME").e("old", x->old_name).e("new", x->new_name).str();
    if (auto* x = as<ast::KillStmt>(st)) return Describe("KILL").e("spec", x->file_spec).str();
    if (auto* x = as<ast::MkdirStmt>(st)) return Describe("MKDIR").e("path", x->path).str();
    if (auto* x = as<ast::RmdirStmt>(st)) return Describe("RMDIR").e("path", x->path).str();
    if (auto* x = as<ast::ChdirStmt>(st)) return Describe("CHDIR").e("path", x->path).str();
    if (auto* x = as<ast::FilesStmt>(st)) return Describe("FILES").e("pattern", x->pattern).str();
    if (auto* x = as<ast::IoctlStmt>(st))
        return Describe("IOCTL").e("file", x->file_number).e("control", x->control).str();
    if (auto* x = as<ast::BLoadStmt>(st))
        return Describe("BLOAD").e("file", x->file_name).e("offset", x->offset).e("length", x->length).str();
    if (auto* x = as<ast::BSaveStmt>(st))
        return Describe("BSAVE").e("file", x->file_name).e("offset", x->offset).e("length", x->length).str();
    if (auto* x = as<ast::KillTimerStmt>(st)) return Describe("KILL TIMER").n("id", x->timer_id).str();
    return {};
}

inline std::string screen(const ast::Stmt* st) {
    if (auto* x = as<ast::ClsStmt>(st)) return Describe("CLS").e("mode", x->mode).e("color", x->color).str();
    if (auto* x = as<ast::ColorStmt>(st))
        return Describe("COLOR")
            .e("fg", x->foreground)
            .e("bg", x->background)
            .e("border", x->border)
            .e("dest", x->dest)
            .str();
    if (auto* x = as<ast::ScreenStmt>(st))
        return Describe("SCREEN")
            .e("mode", x->mode)
            .e("switch", x->color_switch)
            .e("active", x->active_page)
            .e("visual", x->visual_page)
            .str();
    if (auto* x = as<ast::LocateStmt>(st))
        return Describe("LOCATE")
            .e("row", x->row)
            .e("col", x->column)
            .e("cursor", x->cursor)
            .e("start", x->start)
            .e("stop", x->stop)
            .str();
    // The flag precedes the coordinates and vanishes when clear, so a line begins "WINDOW screen=1
    // x1=" or directly "WINDOW x1=". VIEW below follows the same pattern.
    if (auto* x = as<ast::WindowStmt>(st))
        return Describe("WINDOW")
            .b("screen", x->screen)
            .e("x1", x->x1)
            .e("y1", x->y1)
            .e("x2", x->x2)
            .e("y2", x->y2)
            .str();
    if (auto* x = as<ast::ViewStmt>(st))
        return Describe("VIEW")
            .b("screen", x->screen)
            .e("x1", x->x1)
            .e("y1", x->y1)
            .e("x2", x->x2)
            .e("y2", x->y2)
            .e("color", x->color)
            .e("border", x->border)
            .str();
    if (auto* x = as<ast::PcopyStmt>(st))
        return Describe("PCOPY").e("from", x->source_page).e("to", x->dest_page).str();
    // The fields of the plain form and of the array form are both printed, so a test of one form
    // also checks that the parser left the other's fields unset.
    if (auto* x = as<ast::PaletteStmt>(st))
        return Describe("PALETTE")
            .e("attr", x->attribute)
            .e("color", x->color)
            .e("array", x->using_array)
            .e("start", x->using_start)
            .e("count", x->using_count)
            .str();
    if (auto* x = as<ast::PlayStmt>(st)) return Describe("PLAY").e("commands", x->commands).str();
    if (auto* x = as<ast::SoundStmt>(st)) return Describe("SOUND").e("freq", x->frequency).e("dur", x->duration).str();
    // No field is read, so the cast serves as a plain type test and the keyword is the whole
    // description.
    if (as<ast::BeepStmt>(st)) return "BEEP";
    return {};
}

inline std::string graphics(const ast::Stmt* st) {
    if (auto* x = as<ast::CircleStmt>(st))
        return Describe("CIRCLE")
            .b("step", x->step)
            .e("x", x->x)
            .e("y", x->y)
            .e("r", x->radius)
            .e("color", x->color)
            .e("start", x->start)
            .e("end", x->end)
            .e("aspect", x->aspect)
            .str();
    if (auto* x = as<ast::PaintStmt>(st))
        return Describe("PAINT")
            .b("step", x->step)
            .e("x", x->x)
            .e("y", x->y)
            .e("paint", x->paint_color)
            .e("border", x->border_color)
            .str();
    // PSET and PRESET share a node type; is_preset shows up as the word alone.
    if (auto* x = as<ast::PsetStmt>(st))
        return Describe(x->is_preset ? "PRESET" : "PSET")
            .b("step", x->step)
            .e("x", x->x)
            .e("y", x->y)
            .e("color", x->color)
            .str();
    // "start=1" tells that a first point was given. The x1 and y1 fields are printed in either
    // case, so a LINE without a first point also shows what the parser left in them.
    if (auto* x = as<ast::GraphicsLineStmt>(st))
        return Describe("LINE")
            .b("start", x->has_start)
            .b("step1", x->step1)
            .e("x1", x->x1)
            .e("y1", x->y1)
            .b("step2", x->step2)
            .e("x2", x->x2)
            .e("y2", x->y2)
            .e("color", x->color)
            .n("box", x->box_mode)
            .e("style", x->style)
            .str();
    if (auto* x = as<ast::DrawStmt>(st)) return Describe("DRAW").e("commands", x->commands).str();
    return {};
}

template <typename Trap>
Describe& handler(Describe& d, const Trap& x) {
    d.b("gosub", x.is_gosub);
    // The flags decide, not the values, so an unset target is left out entirely instead of reading
    // "-" as an absent optional would.
    if (x.has_target_line) d.n("line", x.target_line);
    if (x.has_target_label) d.s("label", x.target_label);
    return d;
}

inline std::string system(const ast::Stmt* st) {
    if (auto* x = as<ast::KeyStmt>(st)) {
        Describe d("KEY");
        d.e("key", x->key).e("text", x->text).n("action", x->action);
        // The key is added only for a non-empty word, so descriptions of the other KEY forms don't
        // end in a bare "word=".
        if (!x->word.empty()) d.s("word", x->word);
        return d.str();
    }
    if (auto* x = as<ast::KeyEventStmt>(st)) {
        Describe d("ON KEY");
        d.n("key", x->key_number).e("key_expr", x->key_expr);
        return handler(d, *x).str();
    }
    if (auto* x = as<ast::TimerEventStmt>(st)) {
        Describe d("ON TIMER");
        d.n("interval", x->interval).e("interval_expr", x->interval_expr);
        return handler(d, *x).str();
    }
    if (auto* x = as<ast::OnEventStmt>(st))
        return Describe("ON EVENT").n("line", x->line_number).n("label", x->label).str();
    if (auto* x = as<ast::TimerOnStmt>(st)) return Describe("TIMER ON").n("id", x->timer_id).str();
    if (auto* x = as<ast::TimerStopStmt>(st)) return Describe("TIMER STOP").n("id", x->timer_id).str();
    if (as<ast::TimerOffStmt>(st)) return "TIMER OFF";
    if (auto* x = as<ast::SleepStmt>(st)) return Describe("SLEEP").e("seconds", x->seconds).str();
    if (auto* x = as<ast::DelayStmt>(st)) return Describe("DELAY").e("seconds", x->seconds).str();
    if (auto* x = as<ast::ShellStmt>(st))
        return Describe("SHELL").b("hide", x->hide).b("dont_wait", x->dont_wait).e("command", x->command).str();
    if (auto* x = as<ast::EnvironStmt>(st)) return Describe("ENVIRON").e("setting", x->setting).str();
    if (auto* x = as<ast::DateStmt>(st)) return Describe("DATE$").e("value", x->value).str();
    if (auto* x = as<ast::TimeStmt>(st)) return Describe("TIME$").e("value", x->value).str();
    if (auto* x = as<ast::OutStmt>(st)) return Describe("OUT").e("port", x->port).e("value", x->value).str();
    if (auto* x = as<ast::WaitStmt>(st))
        return Describe("WAIT").e("port", x->port).e("and", x->and_mask).e("xor", x->xor_mask).str();
    if (auto* x = as<ast::PokeStmt>(st)) return Describe("POKE").e("address", x->address).e("value", x->value).str();
    if (auto* x = as<ast::GuiControlStmt>(st)) {
        std::string decls;
        // An entry is the control kind's number, a colon and the name: kind 2 named ok reads
        // "2:ok", and further entries follow after a bar. The numbers come from the enum's order.
        for (const auto& d : x->decls)
            decls += (decls.empty() ? "" : "|") + std::to_string(static_cast<int>(d.control)) + ":" + d.name;
        return Describe("CONTROL").s("decls", decls).str();
    }
    if (auto* x = as<ast::GuiMethodStmt>(st))
        return Describe("METHOD").s("object", x->object).s("method", x->method).list("args", x->args).str();
    if (auto* x = as<ast::CallStmt>(st)) return Describe("CALL").s("name", x->name).list("args", x->args).str();
    return {};
}

}  // namespace describe_detail

// The description of a statement of the families above; its rendering for any other statement.
inline std::string describe(const ts::ast::Stmt* stmt) {
    using namespace describe_detail;
    // Must come first: the family functions would pass a null along, since a dynamic cast of null
    // is null, and the last line would then call a method on it.
    if (stmt == nullptr) return "<null>";
    // The list needs functions of one signature, or the type of f can't be deduced. The using
    // directive makes their names visible as if declared in parser_test, so "system" is found
    // there before the C library's global function. A non-empty result ends the search.
    for (auto f : {data_and_files, devices_and_commands, screen, graphics, system}) {
        std::string d = f(stmt);
        if (!d.empty()) return d;
    }
    return stmt->to_string();
}

// Lets a test pass a statement it already holds by reference.
inline std::string describe(const ts::ast::Stmt& stmt) { return describe(&stmt); }

}  // namespace parser_test

#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace parser_test {

// A program and the description of its statements, one line each.
struct DescribeCase {
    const char* source;
    // Lines are separated by a line break with none after the last, matching how describe_program
    // joins them.
    const char* want;
};

// A program and every message the parser reports for it, in order: what recovery reports after
// the first error is part of the behaviour too. Recovery after a failed expect still runs on into
// the next line, and the later messages of several cases record that cascade, so that a better
// recovery shows in these tables.
struct MessageCase {
    const char* source;
    std::vector<std::string> messages;
};

// Walks the top-level statements only. A block statement outside the families is shown by its own
// rendering, and a null entry as "<null>".
inline std::string describe_program(const Parsed& p) {
    std::string out;
    for (const auto& s : p.program->statements) out += (out.empty() ? "" : "\n") + describe(s.get());
    return out;
}

// A source must parse without any message as well as match its description. EXPECT rather than
// ASSERT lets the remaining rows run after a mismatch, and the streamed source tells which row
// failed.
inline void expect_descriptions(const std::vector<DescribeCase>& cases) {
    for (const auto& c : cases) {
        auto p = parse(c.source);
        EXPECT_EQ(p.messages, std::vector<std::string>{}) << c.source;
        EXPECT_EQ(describe_program(p), c.want) << c.source;
    }
}

// Compares the whole list, so a missing, extra or reordered message fails the row. The tree that
// recovery leaves behind is not looked at.
inline void expect_messages(const std::vector<MessageCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.source).messages, c.messages) << c.source;
    }
}

}  // namespace parser_test
