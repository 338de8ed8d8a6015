// What a procedure's body names, stores into and calls, gathered in one walk over it: which
// BYREF parameters other names reach and which copies the body need not take (param_aliases.cpp)
// and what a call of the procedure can change (proc_effects.cpp) are worked out from it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "ast/children.h"
#include "lexer/name_spelling.h"

namespace ts::lower {

// The part of a name or map key that tells variables apart across spellings: upper case, up to
// the first period, without suffix characters ("x%", "X", "x_" and "X.N" all give "X").
inline std::string name_base(const std::string& name) {
    std::string base = ts::lexer::stem_key(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == '_') base.pop_back();
    return base;
}

// The variable an argument names as a place a procedure may store into (a variable, an element,
// a field, a whole array), as its base; "" for a value.
inline std::string place_base(const ts::ast::Expr* e) {
    while (e && !e->parenthesized) {
        if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e)) return name_base(id->name);
        if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e)) return name_base(call->name);
        if (auto* element = ts::ast::try_as<ts::ast::ArrayAccessExpr>(e)) return name_base(element->name);
        auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(e);
        e = member ? member->object.get() : nullptr;
    }
    return "";
}

// A call the body makes (a CALL statement, a FUNCTION call, an element): the name and, per
// argument, the place it names.
struct CallSite {
    std::string name;
    bool statement = false;
    std::vector<std::string> places;
};

// Every name the body writes or reads, in expressions and in the statements that hold names as
// text; the names it may call (a bare name calls a FUNCTION without parameters) and the calls
// with their arguments' places; its SHARED statements; whether it declares STATIC items, or
// module storage of its own (DIM SHARED). Also the names that stand in a place a statement
// stores into (the target of an assignment, INPUT, READ, SWAP, MID$, LSET, GET and the names
// FIELD binds; a subscript's names too) or that DIM, REDIM, ERASE or STATIC make anew; whether it
// may drop every variable at once (CLEAR, RUN, CHAIN), whether the runtime rewrites the strings
// FIELD bound while it runs (GET, PUT, LSET and RSET refresh them from a record buffer), and
// whether it writes memory by address (POKE, BLOAD).
class NameWalk : public ts::ast::ChildWalk {
public:
    std::set<std::string> names;
    std::set<std::string> called, bare;
    std::set<std::string> written;
    std::vector<CallSite> calls;
    std::vector<const ts::ast::SharedStmt*> shared;
    bool static_storage = false;
    bool module_storage = false;
    bool drops_all = false;
    bool rewrites_fields = false;
    bool writes_memory = false;

    void statements(ts::ast::StmtList& list) override {
        for (auto& s : list)
            if (s) statement(*s);
    }
    void target(ts::ast::Expr& e) override {
        const bool outer = in_target;
        in_target = true;
        expression(e);
        in_target = outer;
    }
    void expression(ts::ast::Expr& e) override {
        if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(&e)) {
            add(id->name);
            bare.insert(id->name);
        }
        if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&e)) {
            add(call->name);
            called.insert(call->name);
            note_call(call->name, call->arguments, false);
        }
        if (auto* element = ts::ast::try_as<ts::ast::ArrayAccessExpr>(&e)) add(element->name);
        ts::ast::for_each_child(e, *this);
    }

private:
    bool in_target = false;  // every name of a target counts as written, its subscripts' too

    void add(const std::string& name) {
        names.insert(name_base(name));
        if (in_target) written.insert(name_base(name));
    }
    void renew(const std::string& name) {
        add(name);
        written.insert(name_base(name));
    }
    void note_call(const std::string& name, const ts::ast::ExprList& args, bool statement) {
        CallSite site{name, statement, {}};
        for (const auto& a : args) site.places.push_back(place_base(a.get()));
        calls.push_back(std::move(site));
    }
    void statement(ts::ast::Stmt& s) {
        using ts::ast::StmtKind;
        if (auto* f = ts::ast::try_as<ts::ast::ForStmt>(&s)) add(f->variable);
        if (auto* c = ts::ast::try_as<ts::ast::CallStmt>(&s)) {
            called.insert(c->name);
            note_call(c->name, c->args, true);
        }
        drops_all = drops_all || s.kind == StmtKind::Clear || s.kind == StmtKind::Run || s.kind == StmtKind::Chain;
        rewrites_fields =
            rewrites_fields || s.kind == StmtKind::Get || s.kind == StmtKind::Put || s.kind == StmtKind::LSet;
        writes_memory = writes_memory || s.kind == StmtKind::Poke || s.kind == StmtKind::BLoad;
        if (auto* d = ts::ast::try_as<ts::ast::DimStmt>(&s))
            for (auto& v : d->variables) {
                renew(v.name);
                module_storage = module_storage || v.is_shared;
            }
        if (auto* r = ts::ast::try_as<ts::ast::RedimStmt>(&s))
            for (auto& v : r->variables) renew(v.name);
        if (auto* e = ts::ast::try_as<ts::ast::EraseStmt>(&s))
            for (auto& n : e->names) renew(n);
        if (auto* f = ts::ast::try_as<ts::ast::FieldStmt>(&s))
            for (auto& v : f->fields) renew(v.name);
        if (auto* sh = ts::ast::try_as<ts::ast::SharedStmt>(&s)) shared.push_back(sh);
        if (auto* st = ts::ast::try_as<ts::ast::StaticStmt>(&s)) {
            static_storage = true;
            for (auto& v : st->variables) renew(v.name);
        }
        ts::ast::for_each_child(s, *this);
    }
};

}  // namespace ts::lower
