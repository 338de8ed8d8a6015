// The console and file extensions that take text: DIR$, _FILES$ and _READFILE$ as functions,
// _ECHO, _WRITEFILE and BSORTFILE as statements. A number where text belongs is turned into its text.
// The names DIR$ and _FILES$ give come from the runtime's ring of unreleased strings; the text
// _READFILE$ gives is the statement's temporary, held once however large. Their operands are
// released after the call when they are temporaries, so a loop over them holds no growing memory.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;

// The operand at `expr` as text; an absent one is the empty text.
BasicLowerer::LoweredExpr BasicLowerer::text_operand(ts::ast::Expr* expr) {
    if (!expr) return LoweredExpr{make_string_arg(""), IrType::get_string(), true, false};
    LoweredExpr v = lower_expression(expr);
    if (!v.value) return LoweredExpr{make_string_arg(""), IrType::get_string(), true, false};
    make_string(v, "num2str");
    return v;
}

// Calls `routine` with the operands' texts followed by `extra`, then lets go of the texts.
ts::ir::Value* BasicLowerer::call_with_texts(const char* routine, std::shared_ptr<ts::ir::IrType> ret,
                                             const std::vector<ts::ast::Expr*>& texts,
                                             const std::vector<ts::ir::Value*>& extra, const char* label) {
    std::vector<LoweredExpr> operands;
    std::vector<ts::ir::Value*> values;
    for (ts::ast::Expr* expr : texts) {
        operands.push_back(text_operand(expr));
        values.push_back(operands.back().value);
    }
    values.insert(values.end(), extra.begin(), extra.end());
    ts::ir::Value* result = call_builtin(on_demand(routine), values, label);
    for (const LoweredExpr& operand : operands) free_if_temp(operand);
    return result;
}

bool BasicLowerer::lower_qb64_files(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                                    LoweredExpr& out) {
    const size_t n = args ? args->size() : 0;
    auto first = [&]() { return n > 0 ? (*args)[0].get() : nullptr; };
    auto text_result = [&](ts::ir::Value* value, bool owned = false) {
        out = LoweredExpr{value, IrType::get_string(), true, owned};
        return true;
    };
    if (up == "DIR$" || up == "DIR")
        return text_result(call_with_texts("rt_dir", IrType::get_string(), {first()}, {}, "dir"));
    if ((up == "_FILES$" || up == "_FILES") && n <= 1)
        return text_result(
            call_with_texts("rt_files_fn", IrType::get_string(), {first()}, {make_int32(n == 1 ? 1 : 0)}, "files"));
    if ((up == "_READFILE$" || up == "_READFILE") && n == 1)
        return text_result(call_with_texts("rt_readfile", IrType::get_string(), {first()}, {}, "readfile"), true);
    return false;
}

bool BasicLowerer::lower_console_statement(const std::string& up, ts::ast::CallStmt* stmt) {
    auto arg = [&](size_t i) { return i < stmt->args.size() ? stmt->args[i].get() : nullptr; };
    if (up == "_ECHO") {
        call_with_texts("rt_echo", IrType::get_void(), {arg(0)}, {}, "");
        return true;
    }
    if (up == "_WRITEFILE") {
        call_with_texts("rt_writefile", IrType::get_void(), {arg(0), arg(1)}, {}, "");
        return true;
    }
    if (up == "BSORTFILE") {  // file, descending flag, output file
        if (stmt->args.empty()) {
            lowerer_error("BSORTFILE requires a filename argument");
            return true;
        }
        LoweredExpr file = text_operand(arg(0));
        ts::ir::Value* descending = numeric_operand(arg(1), ts::ir::IrTypeKind::Int32, 0);
        LoweredExpr out = text_operand(arg(2));
        builder.create_call(on_demand("rt_bsortfile"), {file.value, descending, out.value});
        free_if_temp(file);
        free_if_temp(out);
        return true;
    }
    return false;
}
