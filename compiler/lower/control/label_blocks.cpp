// Line-number and label blocks. Every line number and label gets its block before any statement
// of its function is lowered, so that forward jumps find their target. Top-level ones come from
// the owner's maps; those inside compound statements stand in the lists as label statements.
#include <algorithm>
#include <functional>
#include <iterator>

#include "ast/children.h"
#include "lower/control/label_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/stmt_lists.h"

using ts::lower::StmtList;

namespace {

// (index, key) pairs of a line or label map, in index order.
template <typename Map>
std::vector<std::pair<size_t, typename Map::key_type>> by_index(const Map& map) {
    std::vector<std::pair<size_t, typename Map::key_type>> out;
    for (const auto& [key, index] : map) out.emplace_back(index, key);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Several line numbers and labels may stand on one statement (empty lines before it), and some
// on no statement at all (at the end of the program); every one gets a block, and the statement
// loop enters them in order, so that no block is left without code.
void BasicLowerer::create_top_level_label_blocks(ts::ast::Program* program) {
    const size_t count = program->statements.size();
    label_state->statement_blocks.assign(count + 1, {});
    label_state->statement_lines.assign(count + 1, -1);
    for (const auto& [index, line] : by_index(program->line_map)) {
        if (index > count) continue;
        ts::ir::BasicBlock* block = program_function->create_block("L" + std::to_string(line));
        body.line_blocks[line] = block;
        record_line(line, block);
        label_state->statement_blocks[index].push_back(block);
        label_state->statement_lines[index] = line;
    }
    for (const auto& [index, label] : by_index(program->label_map)) {
        if (index > count) continue;
        ts::ir::BasicBlock* block = program_function->create_block("L_" + label);
        body.label_blocks[label] = block;
        label_state->statement_blocks[index].push_back(block);
    }
    create_nested_label_blocks(program->statements, program_function);
}

void BasicLowerer::create_nested_label_blocks(const StmtList& stmts, ts::ir::Function* fn) {
    std::function<void(const StmtList&, bool)> walk = [&](const StmtList& list, bool nested) {
        for (const auto& owned : list) {
            ts::ast::Stmt* stmt = owned.get();
            if (auto* label = ts::ast::try_as<ts::ast::LabelStmt>(stmt)) {
                if (!nested) continue;
                if (label->line_number >= 0) {
                    int32_t line = label->line_number;
                    if (body.line_blocks.count(line) != 0) continue;
                    ts::ir::BasicBlock* block = fn->create_block("L" + std::to_string(line));
                    body.line_blocks[line] = block;
                    record_line(line, block);
                } else if (!label->name.empty() && body.label_blocks.count(label->name) == 0) {
                    body.label_blocks[label->name] = fn->create_block("L_" + label->name);
                }
                continue;
            }
            ts::lower::for_each_block_list(stmt, [&](StmtList& inner) { walk(inner, true); });
        }
    };
    walk(stmts, false);
}

// A line number stands where its statement does; one after a procedure's last statement at the
// procedure's end. Nested ones stand in the lists as label statements.
void BasicLowerer::collect_numbered_lines(ts::ast::Program* program) {
    auto& at = label_state->numbered_lines;
    auto enter = [&](uint32_t raw, int32_t line) {
        auto [it, fresh] = at.emplace(raw, line);
        if (!fresh) it->second = std::max(it->second, line);
    };
    auto owned = [&](const ts::ast::LineMap& lines, const StmtList& list, uint32_t end) {
        for (const auto& [line, index] : lines)
            if (index < list.size() && list[index]) enter(list[index]->span.start.line, line);
            else if (end > 0) enter(end, line);
    };
    owned(program->line_map, program->statements, 0);
    std::function<void(StmtList&)> nested = [&](StmtList& list) {
        for (auto& stmt : list) {
            if (!stmt) continue;
            auto* label = ts::ast::try_as<ts::ast::LabelStmt>(stmt.get());
            if (label && label->line_number >= 0) enter(label->span.start.line, label->line_number);
            if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get()))
                owned(sub->line_map, sub->body, sub->span.end.line);
            if (auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(stmt.get()))
                owned(fn->line_map, fn->body, fn->span.end.line);
            ts::ast::for_each_child(
                *stmt, [](ts::ast::Expr&) {}, nested);
        }
    };
    nested(program->statements);
}

int32_t BasicLowerer::numbered_line_before(uint32_t raw_line) const {
    const auto& at = label_state->numbered_lines;
    auto after = at.upper_bound(raw_line);
    return after == at.begin() ? 0 : std::prev(after)->second;
}

bool BasicLowerer::has_line_numbers() const { return !label_state->numbered_lines.empty(); }

void BasicLowerer::record_line(int32_t line, ts::ir::BasicBlock* block) {
    auto old = label_state->line_records.find(line);
    if (old != label_state->line_records.end()) label_state->record_line_of.erase(old->second.block);
    label_state->line_records[line] = LabelLineInfo{block, line};
    label_state->record_line_of[block] = line;
}

int32_t BasicLowerer::recorded_line(const ts::ir::BasicBlock* block) const {
    auto it = label_state->record_line_of.find(block);
    return it == label_state->record_line_of.end() ? -1 : it->second;
}

ts::ir::BasicBlock* BasicLowerer::resolve_target_block(int32_t line) {
    auto it = body.line_blocks.find(line);
    return it == body.line_blocks.end() ? nullptr : it->second;
}

ts::ir::BasicBlock* BasicLowerer::resolve_target_block(const std::string& label) {
    auto it = body.label_blocks.find(label);
    return it == body.label_blocks.end() ? nullptr : it->second;
}

// A target written as text: the digits of a line number, else a label.
ts::ir::BasicBlock* BasicLowerer::resolve_target_text(const std::string& text) {
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return resolve_target_block(text);
    return text.size() <= 9 ? resolve_target_block(std::stoi(text)) : nullptr;
}
