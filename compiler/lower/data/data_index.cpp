// The DATA index: for every line number, label and procedure name of the module, the index of
// its first DATA item at or after that place, so that RESTORE's position is a constant. DATA
// counts wherever it stands, nested blocks included, as every item is pushed. A key at module
// level replaces an earlier one; a key inside a body is entered only when the module has not
// got it.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/stmt_lists.h"
#include "lower/data/data_state.h"

namespace {

using KeysAt = std::unordered_map<size_t, std::vector<std::string>>;

// Statement index to the line numbers (as decimal text) and labels that stand before it.
KeysAt keys_by_index(const ts::ast::LineMap& lines, const ts::ast::LabelMap& labels) {
    KeysAt keys;
    for (const auto& [line, index] : lines) keys[index].push_back(std::to_string(line));
    for (const auto& [label, index] : labels) keys[index].push_back(label);
    return keys;
}

// The DATA items a statement holds, its nested block lists included (not a procedure's body).
int32_t item_count(ts::ast::Stmt* stmt) {
    int32_t count = 0;
    ts::lower::for_each_data(stmt, [&](ts::ast::DataStmt* data) { count += static_cast<int32_t>(data->items.size()); });
    return count;
}

const std::string* procedure_name(const ts::ast::Stmt* stmt) {
    if (auto* s = ts::ast::try_as<ts::ast::SubStmt>(stmt)) return &s->name;
    if (auto* f = ts::ast::try_as<ts::ast::FunctionStmt>(stmt)) return &f->name;
    return nullptr;
}

void enter(std::unordered_map<std::string, int32_t>& index, const std::string& key, int32_t at, bool replace) {
    for (const std::string& k : {key, ts::lower::upper_ascii(key)}) {
        if (replace) index[k] = at;
        else index.emplace(k, at);
    }
}

void walk_body(std::unordered_map<std::string, int32_t>& index, ts::ast::Stmt* proc, int32_t& count) {
    auto* sub = ts::ast::try_as<ts::ast::SubStmt>(proc);
    auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(proc);
    const ts::lower::StmtList& body = sub ? sub->body : fn->body;
    KeysAt keys = sub ? keys_by_index(sub->line_map, sub->label_map) : keys_by_index(fn->line_map, fn->label_map);
    for (size_t i = 0; i <= body.size(); ++i) {
        for (const std::string& key : keys[i]) enter(index, key, count, false);
        if (i < body.size()) count += item_count(body[i].get());
    }
}

}  // namespace

void BasicLowerer::prescan_data_labels(ts::ast::Program* program) {
    data_state->data_index.clear();
    KeysAt keys = keys_by_index(program->line_map, program->label_map);
    const auto& stmts = program->statements;
    int32_t count = 0;
    for (size_t i = 0; i <= stmts.size(); ++i) {
        const std::string* proc = i < stmts.size() ? procedure_name(stmts[i].get()) : nullptr;
        if (proc) keys[i].push_back(*proc);
        for (const std::string& key : keys[i]) enter(data_state->data_index, key, count, true);
        if (i == stmts.size()) break;
        count += item_count(stmts[i].get());
        if (proc) walk_body(data_state->data_index, stmts[i].get(), count);
    }
}
