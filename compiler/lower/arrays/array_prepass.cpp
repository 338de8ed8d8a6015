// The walks that run before a body's statements are lowered: the array-shape pre-pass over the
// whole program, and the implicit-array pass, which declares DIM name(10, ...) for every name
// that is used with subscripts but never declared.
//
// The shape pre-pass also decides which arrays keep their bounds at run time: those that some
// statement declares with bounds that are not constant, that REDIM resizes or ERASE frees, and
// those whose declaring statements disagree about their shape. Every other array is addressed
// with the constant bounds of its dimension list.
#include <algorithm>
#include <functional>

#include "ast/ast.h"
#include "lexer/builtin_functions.h"
#include "lexer/keywords.h"
#include "lower/arrays/array_state.h"
#include "lower/arrays/option_base_scope.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/stmt_lists.h"

using ts::lower::upper_ascii;

namespace {

// Which arrays may have another number of dimensions than a reference to them was compiled for:
// one whose declarations give it several counts (a REDIM in a loop, or in a procedure sharing
// it), and one given whole to a procedure that REDIMs that parameter, or gives it on to one that
// does, with another count. In a program of several modules any array given whole may be, and
// so may any array parameter.
class RankScan {
public:
    void declared(const std::string& key, size_t rank, bool redim) {
        all_[key].insert(rank);
        if (procedure_.empty()) module_[key].insert(rank);
        auto param = params_.find(key);
        if (redim && param != params_.end()) redims_[{procedure_, param->second}].insert(rank);
    }
    // The keys of its parameters in signature order.
    void enter_procedure(const std::string& name, const std::vector<std::string>& params) {
        procedure_ = name;
        for (size_t place = 0; place < params.size(); ++place) params_[params[place]] = place;
    }
    void leave_procedure() {
        procedure_.clear();
        params_.clear();
    }
    // A whole array, by key, as argument `place` of a call of `callee`. A parameter given on
    // passes its caller's array, which that caller's call names.
    void passed(const std::string& key, const std::string& callee, size_t place) {
        auto param = params_.find(key);
        if (param != params_.end()) forwards_[{procedure_, param->second}].push_back({callee, place});
        else passed_.push_back({key, {callee, place}});
    }
    void decide(ts::lower::ArrayState& state, bool modules) const {
        state.module_ranks = module_;
        for (const auto& [key, ranks] : all_)
            if (ranks.size() > 1) state.rank_keys.insert(key);
        state.param_ranks = modules;
        for (const auto& [key, place] : passed_) {
            std::set<size_t> ranks;
            std::set<Place> seen;
            reachable(place, ranks, seen);
            auto own = all_.find(key);
            const bool fixed = own != all_.end() && own->second.size() == 1;
            if (modules || (!ranks.empty() && (!fixed || ranks != own->second))) state.rank_keys.insert(key);
            if (state.rank_keys.count(key)) state.param_ranks = true;
        }
    }

private:
    using Place = std::pair<std::string, size_t>;  // a procedure and one of its parameters
    void reachable(const Place& place, std::set<size_t>& ranks, std::set<Place>& seen) const {
        if (!seen.insert(place).second) return;
        if (auto r = redims_.find(place); r != redims_.end()) ranks.insert(r->second.begin(), r->second.end());
        if (auto f = forwards_.find(place); f != forwards_.end())
            for (const Place& next : f->second) reachable(next, ranks, seen);
    }
    std::unordered_map<std::string, std::set<size_t>> all_, module_;
    std::map<Place, std::set<size_t>> redims_;
    std::map<Place, std::vector<Place>> forwards_;
    std::vector<std::pair<std::string, Place>> passed_;
    std::unordered_map<std::string, size_t> params_;
    std::string procedure_;
};

// The arrays an expression gives whole (A()) to a procedure or FUNCTION it calls.
void scan_whole_arrays(ts::ast::Expr& e,
                       const std::function<void(const std::string&, const std::string&, size_t)>& passed) {
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&e))
        for (size_t i = 0; i < call->arguments.size(); ++i)
            if (auto* whole = ts::ast::try_as<ts::ast::FunctionCallExpr>(call->arguments[i].get());
                whole && whole->arguments.empty())
                passed(whole->name, call->name, i);
    ts::ast::for_each_child(
        e, [&](ts::ast::Expr& child) { scan_whole_arrays(child, passed); }, [](ts::ast::StmtList&) {});
}

}  // namespace

// The suffixes that also name each array declared without one: its element type's character and
// its AS type's own suffix (arr&() of DIM arr(2) AS LONG), by the array's key.
std::unordered_map<std::string, std::vector<std::string>> BasicLowerer::plain_array_spellings(
    const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts) {
    std::unordered_map<std::string, std::vector<std::string>> out;
    auto declare = [&](const std::string& name, const ts::ast::Type* type) {
        if (name.empty() || !ts::lexer::spell_name(name).suffix.empty()) return;
        if (type && type->category == ts::ast::Type::Category::UserDefined) return;
        auto& spellings = out[array_key(name)];
        const auto element = type ? ir_type_from_ast(type) : default_type_for_name(name);
        if (const char c = ts::lower::suffix_of_kind(element->kind)) spellings.emplace_back(1, c);
        if (type && !type->own_suffix().empty()) spellings.push_back(type->own_suffix());
    };
    std::function<void(const std::vector<std::unique_ptr<ts::ast::Stmt>>&)> walk = [&](const auto& list) {
        for (const auto& owned : list) {
            ts::ast::Stmt* stmt = owned.get();
            if (auto* dim = ts::ast::try_as<ts::ast::DimStmt>(stmt)) {
                for (auto& v : dim->variables)
                    if (!v.bounds.empty()) declare(v.name, v.type.get());
            } else if (auto* redim = ts::ast::try_as<ts::ast::RedimStmt>(stmt)) {
                for (auto& v : redim->variables) declare(v.name, v.type.get());
            } else if (auto* common = ts::ast::try_as<ts::ast::CommonStmt>(stmt)) {
                for (auto& v : common->variables)
                    if (v.is_array) declare(v.name, v.type.get());
            } else if (auto* body = ts::lower::procedure_body(stmt)) {
                walk(*body);
            } else {
                ts::lower::for_each_block_list(stmt, walk);
            }
        }
    };
    walk(stmts);
    return out;
}

void BasicLowerer::collect_array_shapes(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts) {
    // REDIM arr&(7), ERASE arr&, a whole arr&() given to a procedure: one array with arr().
    // A parameter's name is its own.
    const auto spellings = plain_array_spellings(stmts);
    std::unordered_set<std::string> params_here;
    auto key_of = [&](const std::string& name) {
        const std::string key = array_key(name);
        const ts::lexer::NameSpelling spelled = ts::lexer::spell_name(key);
        if (spelled.suffix.empty() || params_here.count(key)) return key;
        auto plain = spellings.find(std::string(spelled.stem));
        if (plain == spellings.end()) return key;
        for (const std::string& own : plain->second)
            if (own == spelled.suffix || ts::lexer::is_own_suffix(spelled.suffix, own)) return plain->first;
        return key;
    };
    std::unordered_map<std::string, std::vector<ArrayDim>> first_shape;
    // What may change an array's number of dimensions: its own declarations of several counts
    // anywhere, and for an array given whole to a procedure, a REDIM of an array parameter.
    RankScan ranks;
    auto shape_of = [&](const std::vector<ts::ast::Expr*>& lowers, const std::vector<ts::ast::Expr*>& uppers,
                        bool& constant) {
        std::vector<ArrayDim> dims;
        constant = true;
        for (size_t i = 0; i < uppers.size(); ++i) {
            ArrayDim d{current_option_base, kRuntimeExtent};
            int32_t lower = 0, upper = 0;
            if (lowers[i] && !const_bound(lowers[i], lower)) constant = false;
            else if (lowers[i]) d.lower = lower;
            if (const_bound(uppers[i], upper) && int64_t{upper} - d.lower < INT32_MAX)
                d.count = static_cast<int32_t>(std::max<int64_t>(1, int64_t{upper} - d.lower + 1));
            else constant = false;
            dims.push_back(d);
        }
        return dims;
    };
    auto note = [&](const std::string& key, const std::vector<ArrayDim>& dims, bool constant, bool resized) {
        for (size_t d = 1; d < dims.size(); ++d) {
            const std::string s = key + "#" + std::to_string(d);
            if (dims[d].count == kRuntimeExtent) array_state->runtime_extents.insert(s);
        }
        auto first = first_shape.find(key);
        bool differs = first != first_shape.end() && (first->second.size() != dims.size() ||
                                                      !std::equal(dims.begin(), dims.end(), first->second.begin(),
                                                                  [](const ArrayDim& a, const ArrayDim& b) {
                                                                      return a.lower == b.lower && a.count == b.count;
                                                                  }));
        if (differs)
            for (size_t d = 1; d < dims.size(); ++d) array_state->runtime_extents.insert(key + "#" + std::to_string(d));
        if (!constant || resized || differs) array_state->runtime_bound_keys.insert(key);
        ranks.declared(key, dims.size(), resized);
        if (first == first_shape.end()) first_shape[key] = dims;
        if (!array_state->array_shapes.count(key)) array_state->array_shapes[key] = dims;
    };
    auto passed = [&](const std::string& name, const std::string& callee, size_t place) {
        ranks.passed(key_of(name), sub_fn_key(callee), place);
    };
    std::function<void(ts::ast::Stmt*)> walk = [&](ts::ast::Stmt* stmt) {
        if (!stmt) return;
        ts::lower::OptionBaseScope base(*this, stmt);
        ts::ast::for_each_child(
            *stmt, [&](ts::ast::Expr& e) { scan_whole_arrays(e, passed); }, [](ts::ast::StmtList&) {}, true);
        bool constant = true;
        if (auto* dim = ts::ast::try_as<ts::ast::DimStmt>(stmt)) {
            for (auto& v : dim->variables) {
                if (v.is_array && (v.string_length > 0 || (v.type && v.type->is_fixed_string)))
                    array_state->fixed_string_arrays = true;
                if (v.bounds.empty()) continue;
                std::vector<ts::ast::Expr*> lowers, uppers;
                for (auto& [lo, up] : v.bounds) {
                    lowers.push_back(lo.get());
                    uppers.push_back(up.get());
                }
                auto dims = shape_of(lowers, uppers, constant);
                note(key_of(v.name), dims, constant, false);
            }
        } else if (auto* redim = ts::ast::try_as<ts::ast::RedimStmt>(stmt)) {
            for (auto& v : redim->variables) {
                if (v.type && v.type->is_fixed_string) array_state->fixed_string_arrays = true;
                if (v.upper_bounds.empty()) continue;
                std::vector<ts::ast::Expr*> lowers, uppers;
                for (size_t i = 0; i < v.upper_bounds.size(); ++i) {
                    lowers.push_back(i < v.lower_bounds.size() ? v.lower_bounds[i].get() : nullptr);
                    uppers.push_back(v.upper_bounds[i].get());
                }
                auto dims = shape_of(lowers, uppers, constant);
                note(key_of(v.name), dims, constant, true);
            }
        } else if (auto* st = ts::ast::try_as<ts::ast::StaticStmt>(stmt)) {
            for (auto& v : st->variables) {
                if (v.is_array && v.type && v.type->is_fixed_string) array_state->fixed_string_arrays = true;
                if (v.dimensions.empty()) continue;
                for (auto& e : v.dimensions)
                    if (!ts::ast::try_as<ts::ast::LiteralExpr>(e.get()))
                        array_state->runtime_bound_keys.insert(array_key(v.name));
            }
        } else if (auto* call = ts::ast::try_as<ts::ast::CallStmt>(stmt)) {
            // A whole array given to a procedure may come back resized.
            for (size_t i = 0; i < call->args.size(); ++i)
                if (auto* whole = ts::ast::try_as<ts::ast::FunctionCallExpr>(call->args[i].get());
                    whole && whole->arguments.empty()) {
                    array_state->runtime_bound_keys.insert(key_of(whole->name));
                    passed(whole->name, call->name, i);
                }
        } else if (auto* common = ts::ast::try_as<ts::ast::CommonStmt>(stmt)) {
            for (auto& v : common->variables)
                if (v.is_array && v.type && v.type->is_fixed_string) array_state->fixed_string_arrays = true;
        } else if (auto* erase = ts::ast::try_as<ts::ast::EraseStmt>(stmt)) {
            for (const auto& name : erase->names) array_state->runtime_bound_keys.insert(key_of(name));
        } else if (auto* body = ts::lower::procedure_body(stmt)) {
            auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt);
            auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(stmt);
            const std::string name = sub_fn_key(sub ? sub->name : fn->name);
            array_state->procedure_names.insert(name);
            std::vector<std::string> params;  // a SHARED one takes no place in the signature
            auto add = [&](const auto& list) {
                for (const auto& p : list)
                    if (!p.is_shared) params.push_back(array_key(p.name));
            };
            if (sub) add(sub->params);
            else add(fn->params);
            ranks.enter_procedure(name, params);
            params_here.insert(params.begin(), params.end());
            for (auto& inner : *body) walk(inner.get());
            params_here.clear();
            ranks.leave_procedure();
        } else if (auto* decl = ts::ast::try_as<ts::ast::DeclareStmt>(stmt)) {
            array_state->procedure_names.insert(sub_fn_key(decl->name));
        } else if (auto* lib = ts::ast::try_as<ts::ast::DeclareLibraryBlock>(stmt)) {
            for (auto& d : lib->declarations) array_state->procedure_names.insert(sub_fn_key(d->name));
        } else {
            ts::lower::for_each_block_list(stmt, [&](ts::lower::StmtList& list) {
                for (auto& inner : list) walk(inner.get());
            });
        }
    };
    for (auto& stmt : stmts) walk(stmt.get());
    ranks.decide(*array_state, module_mode || !other_module_inits.empty());
}

// Its switch lists every statement kind, so that a new kind stops the build until it is placed.
// (Not the whole file: the lowering's headers hold switches with a default.)
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch-enum"
void BasicLowerer::dim_implicit_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts,
                                       const std::vector<std::string>& params) {
    std::unordered_set<std::string> declared, seen;
    struct Candidate {
        std::string name;
        size_t subscripts;
        ts::lexer::TypeSuffix deftype;  // of its first letter where it is first used
    };
    std::vector<Candidate> candidates;
    const auto deftype_before = body.deftype;
    if (!main_body_implicit_arrays) premake_static_arrays(stmts);
    // A parameter's name covers every suffixed use of it.
    std::unordered_set<std::string> param_names;
    for (const auto& p : params) param_names.insert(upper_ascii(p));
    // An array declared without a suffix is also named with the suffix of its element type (the
    // AS type, else the DEFtype default): DIM a(5) AS STRING makes a$() that array, while a$() of
    // DIM a(5) is an array of its own, as a$ beside a is a variable of its own.
    // One declared AS a type is also named with that type's own suffix (arr%%() of AS _BYTE).
    std::unordered_map<std::string, std::string> own_suffixes;
    auto declare = [&](const std::string& name, const ts::ast::Type* type) {
        const std::string u = upper_ascii(name);
        declared.insert(u);
        if (u.empty() || !ts::lexer::spell_name(u).suffix.empty()) return;
        if (type && type->category == ts::ast::Type::Category::UserDefined &&
            udt_layouts.count(upper_ascii(type->name)))
            return;
        const auto element = type ? ir_type_from_ast(type) : default_type_for_name(u);
        if (const char c = ts::lower::suffix_of_kind(element->kind)) declared.insert(u + c);
        if (type) own_suffixes[u] = type->own_suffix();
    };
    auto declared_as = [&](const std::string& u, const std::string& stem) {
        auto own = own_suffixes.find(stem);
        return own != own_suffixes.end() && ts::lexer::is_own_suffix(ts::lexer::spell_name(u).suffix, own->second);
    };
    auto note = [&](const std::string& name, size_t n) {
        if (n == 0) return;
        int32_t& count = array_state->implicit_subscripts[array_key(name)];
        count = std::max(count, static_cast<int32_t>(n));
        if (main_body_implicit_arrays || name.empty() || name[0] == '_') return;
        const std::string u = upper_ascii(name);
        const std::string w = ts::lexer::stem_key(u);
        if (declared.count(u) || declared_as(u, w) || param_names.count(u) || param_names.count(w)) return;
        if (u.size() > 2 && u.compare(0, 2, "FN") == 0) return;
        if (ts::lexer::get_keyword_from_string(u) || ts::lexer::get_keyword_from_string(w) ||
            ts::lexer::is_keyword_with_suffix(w))
            return;
        if (ts::lexer::find_builtin_function(u) || ts::lexer::find_builtin_function(w)) return;
        if (array_state->procedure_names.count(w) || find_array(name) || !array_record(name).empty()) return;
        if (seen.insert(u).second) candidates.push_back({name, n, deftype_of(u)});
    };
    // The array fields of a record variable ("P.A") are its own, not implicit arrays.
    auto declare_array_fields = [&](const ts::ast::DimStmt::Variable& v) {
        if (!v.type || v.type->category != ts::ast::Type::Category::UserDefined) return;
        auto layout = udt_layouts.find(upper_ascii(v.type->name));
        if (layout == udt_layouts.end()) return;
        for (const UdtArrayField& a : layout->second.array_fields)
            declared.insert(upper_ascii(v.name) + "." + a.element.name);
    };
    // Every expression of every statement: a name with subscripts anywhere may be an array.
    std::function<void(ts::ast::Expr*)> expr_walk = [&](ts::ast::Expr* e) {
        if (!e) return;
        if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e)) note(call->name, call->arguments.size());
        else if (auto* access = ts::ast::try_as<ts::ast::ArrayAccessExpr>(e))
            note(access->name, access->indices.size());
        ts::ast::for_each_child(
            *e, [&](ts::ast::Expr& child) { expr_walk(&child); }, [](ts::ast::StmtList&) {});
    };
    std::function<void(const ts::lower::StmtList&)> walk;
    auto children = [&](ts::ast::Stmt& s) {
        ts::ast::for_each_child(
            s, [&](ts::ast::Expr& e) { expr_walk(&e); }, [&](ts::lower::StmtList& list) { walk(list); }, true);
    };
    // The declaring statements name their arrays before their bounds are looked into.
    walk = [&](const ts::lower::StmtList& list) {
        for (auto& owned : list) {
            ts::ast::Stmt* s = owned.get();
            if (!s) continue;
            switch (s->kind) {
            case ts::ast::StmtKind::Sub:
            case ts::ast::StmtKind::Function: continue;
            case ts::ast::StmtKind::DefType: apply_def_type(ts::ast::as<ts::ast::DefTypeStmt>(s)); break;
            case ts::ast::StmtKind::Field:
                for (auto& fv : ts::ast::as<ts::ast::FieldStmt>(s)->fields)
                    if (ts::ast::field_element(fv)) array_state->field_array_keys.insert(array_key(fv.name));
                break;
            case ts::ast::StmtKind::Dim:
                for (auto& v : ts::ast::as<ts::ast::DimStmt>(s)->variables) {
                    declare(v.name, v.type.get());
                    declare_array_fields(v);
                }
                break;
            case ts::ast::StmtKind::Redim:
                for (auto& v : ts::ast::as<ts::ast::RedimStmt>(s)->variables) declare(v.name, v.type.get());
                break;
            case ts::ast::StmtKind::Common:
                for (auto& v : ts::ast::as<ts::ast::CommonStmt>(s)->variables)
                    if (v.is_array) declare(v.name, v.type.get());
                break;
            case ts::ast::StmtKind::Static:
                for (auto& v : ts::ast::as<ts::ast::StaticStmt>(s)->variables) declare(v.name, v.type.get());
                break;
            case ts::ast::StmtKind::Let:
            case ts::ast::StmtKind::If:
            case ts::ast::StmtKind::SelectCase:
            case ts::ast::StmtKind::For:
            case ts::ast::StmtKind::While:
            case ts::ast::StmtKind::Do:
            case ts::ast::StmtKind::Goto:
            case ts::ast::StmtKind::Gosub:
            case ts::ast::StmtKind::Return:
            case ts::ast::StmtKind::Exit:
            case ts::ast::StmtKind::End:
            case ts::ast::StmtKind::Stop:
            case ts::ast::StmtKind::Print:
            case ts::ast::StmtKind::Input:
            case ts::ast::StmtKind::Read:
            case ts::ast::StmtKind::Data:
            case ts::ast::StmtKind::Restore:
            case ts::ast::StmtKind::Open:
            case ts::ast::StmtKind::Close:
            case ts::ast::StmtKind::Write:
            case ts::ast::StmtKind::Put:
            case ts::ast::StmtKind::Get:
            case ts::ast::StmtKind::Shared:
            case ts::ast::StmtKind::Const:
            case ts::ast::StmtKind::TypeDecl:
            case ts::ast::StmtKind::Declare:
            case ts::ast::StmtKind::Call:
            case ts::ast::StmtKind::Rem:
            case ts::ast::StmtKind::Error:
            case ts::ast::StmtKind::Resume:
            case ts::ast::StmtKind::OnError:
            case ts::ast::StmtKind::OnEvent:
            case ts::ast::StmtKind::KeyEvent:
            case ts::ast::StmtKind::TimerEvent:
            case ts::ast::StmtKind::OptionBase:
            case ts::ast::StmtKind::Chain:
            case ts::ast::StmtKind::Shell:
            case ts::ast::StmtKind::System:
            case ts::ast::StmtKind::Swap:
            case ts::ast::StmtKind::Erase:
            case ts::ast::StmtKind::Clear:
            case ts::ast::StmtKind::Lock:
            case ts::ast::StmtKind::Mid:
            case ts::ast::StmtKind::TimerStop:
            case ts::ast::StmtKind::TimerOn:
            case ts::ast::StmtKind::TimerOff:
            case ts::ast::StmtKind::KillTimer:
            case ts::ast::StmtKind::Cls:
            case ts::ast::StmtKind::Color:
            case ts::ast::StmtKind::Locate:
            case ts::ast::StmtKind::Circle:
            case ts::ast::StmtKind::Paint:
            case ts::ast::StmtKind::Pset:
            case ts::ast::StmtKind::Draw:
            case ts::ast::StmtKind::GraphicsLine:
            case ts::ast::StmtKind::Screen:
            case ts::ast::StmtKind::View:
            case ts::ast::StmtKind::Window:
            case ts::ast::StmtKind::Pcopy:
            case ts::ast::StmtKind::Palette:
            case ts::ast::StmtKind::Sound:
            case ts::ast::StmtKind::Play:
            case ts::ast::StmtKind::Beep:
            case ts::ast::StmtKind::Seek:
            case ts::ast::StmtKind::Name:
            case ts::ast::StmtKind::Kill:
            case ts::ast::StmtKind::Reset:
            case ts::ast::StmtKind::Mkdir:
            case ts::ast::StmtKind::Rmdir:
            case ts::ast::StmtKind::Chdir:
            case ts::ast::StmtKind::Files:
            case ts::ast::StmtKind::GfxGet:
            case ts::ast::StmtKind::GfxPut:
            case ts::ast::StmtKind::DefSeg:
            case ts::ast::StmtKind::LPrint:
            case ts::ast::StmtKind::BLoad:
            case ts::ast::StmtKind::BSave:
            case ts::ast::StmtKind::Key:
            case ts::ast::StmtKind::Environ:
            case ts::ast::StmtKind::Date:
            case ts::ast::StmtKind::Time:
            case ts::ast::StmtKind::Out:
            case ts::ast::StmtKind::Wait:
            case ts::ast::StmtKind::Ioctl:
            case ts::ast::StmtKind::LSet:
            case ts::ast::StmtKind::Peek:
            case ts::ast::StmtKind::Poke:
            case ts::ast::StmtKind::Run:
            case ts::ast::StmtKind::Randomize:
            case ts::ast::StmtKind::OnGosub:
            case ts::ast::StmtKind::OnGoto:
            case ts::ast::StmtKind::LineInput:
            case ts::ast::StmtKind::Width:
            case ts::ast::StmtKind::Sleep:
            case ts::ast::StmtKind::Delay:
            case ts::ast::StmtKind::Label:
            case ts::ast::StmtKind::GuiControl:
            case ts::ast::StmtKind::GuiMethod: break;
            }
            children(*s);
        }
    };
    walk(stmts);
    body.deftype = deftype_before;
    if (main_body_implicit_arrays) return;
    for (const auto& [name, n, letter_type] : candidates) {
        ts::ast::DimStmt dim;
        ts::ast::DimStmt::Variable v;
        v.name = name;
        if (ts::lower::trailing_suffix(name) == ts::lexer::TypeSuffix::None &&
            letter_type != ts::lexer::TypeSuffix::None)
            v.type = ts::ast::Type::from_suffix(letter_type);
        for (size_t i = 0; i < n; ++i) {
            auto ten = std::make_unique<ts::ast::LiteralExpr>();
            ten->value.kind = ts::lexer::NumericValue::Integer;
            ten->value.int_value = 10;
            v.bounds.emplace_back(nullptr, std::move(ten));
        }
        dim.variables.push_back(std::move(v));
        lower_dim(&dim);
    }
}
#pragma GCC diagnostic pop

// A DIM whose bounds are all constant declares a static array, which exists for the whole run of
// its body: it is made before the body's first statement, so that running the DIM again, or
// reaching it after a use, keeps the elements. An array that another statement also declares
// (a second DIM, REDIM, STATIC, COMMON) is made where its DIM stands.
void BasicLowerer::premake_static_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts) {
    if (body.static_procedure) return;
    std::vector<std::pair<ts::ast::DimStmt*, size_t>> entries;
    std::unordered_map<std::string, int> declarations;
    // Made at the start only while its block cannot fail for its size: a larger one reports Out of
    // memory at its DIM, where ON ERROR can trap it.
    constexpr int64_t kMaxPremade = int64_t{1} << 24;
    auto constant = [&](const ts::ast::DimStmt::Variable& v) {
        int64_t total = 1;
        for (const auto& [lo, up] : v.bounds) {
            int32_t lower = 0, upper = 0;
            if ((lo && !const_bound(lo.get(), lower)) || !const_bound(up.get(), upper)) return false;
            if (int64_t{upper} < lower) return false;  // reported where the DIM stands
            total *= int64_t{upper} - lower + 1;
            if (total > kMaxPremade) return false;
        }
        return !v.bounds.empty() && !v.is_dynamic;
    };
    std::function<void(ts::ast::Stmt*)> walk = [&](ts::ast::Stmt* s) {
        if (!s || ts::lower::procedure_body(s)) return;
        if (auto* d = ts::ast::try_as<ts::ast::DimStmt>(s)) {
            for (size_t i = 0; i < d->variables.size(); ++i) {
                const auto& v = d->variables[i];
                if (v.bounds.empty() && !v.is_array) continue;
                ++declarations[array_key(v.name)];
                if (constant(v)) entries.emplace_back(d, i);
            }
        } else if (auto* r = ts::ast::try_as<ts::ast::RedimStmt>(s)) {
            for (const auto& v : r->variables) declarations[array_key(v.name)] += 2;
        } else if (auto* st = ts::ast::try_as<ts::ast::StaticStmt>(s)) {
            for (const auto& v : st->variables) declarations[array_key(v.name)] += 2;
        } else if (auto* c = ts::ast::try_as<ts::ast::CommonStmt>(s)) {
            for (const auto& v : c->variables) declarations[array_key(v.name)] += 2;
        } else {
            ts::lower::for_each_block_list(s, [&](ts::lower::StmtList& list) {
                for (auto& inner : list) walk(inner.get());
            });
        }
    };
    for (const auto& s : stmts) walk(s.get());
    for (const auto& [dim, i] : entries) {
        if (declarations[array_key(dim->variables[i].name)] != 1) continue;
        ts::lower::OptionBaseScope base(*this, dim);
        dim_entry(dim, i);
        array_state->premade_arrays.insert({dim, i});
    }
}

// The DEFtype entry of a name's first letter; none for a name that does not begin with a letter.
ts::lexer::TypeSuffix BasicLowerer::deftype_of(const std::string& upper_name) const {
    if (upper_name.empty() || upper_name[0] < 'A' || upper_name[0] > 'Z') return ts::lexer::TypeSuffix::None;
    return body.deftype[static_cast<size_t>(upper_name[0] - 'A')];
}

// The blocks of a procedure's local dynamic arrays go back to the runtime when it returns, and
// the strings of its arrays of strings with them.
void BasicLowerer::release_local_arrays() {
    for (const auto& [fn, slot] : array_state->local_array_slots)
        if (fn == builder.current_function && open_block()) builder.create_call(on_demand("rt_erase_dynamic"), {slot});
    for (const auto& a : array_state->local_slot_strings)
        if (a.function == builder.current_function && open_block())
            builder.create_call(on_demand("rt_erase_array"),
                                {slot_elements_low(a.first, a.count), make_int64(8 * a.count), make_int32(1)});
}
