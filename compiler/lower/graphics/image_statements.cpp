// _SETALPHA alpha [, colour] [, image] and _CLEARCOLOR colour | _NONE [, image]. A position left
// out is passed as 0 with a flag saying so; the parser's -999999 for an empty position reaches
// the runtime, which reads it as "not given" too.
#include "lower/core/name_text.h"
#include "lower/graphics/image_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

struct ImageCall {
    BasicLowerer& low;
    ts::ast::CallStmt* call;

    ts::ast::Expr* arg(size_t i) const { return i < call->args.size() ? call->args[i].get() : nullptr; }
    ts::ir::Value* given(size_t i) const { return low.make_int32(arg(i) ? 1 : 0); }
    ts::ir::Value* i64(size_t i) { return low.gfx_operand(arg(i), IrTypeKind::Int64, 0); }
};

bool names_none(ts::ast::Expr* expr) {
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr);
    if (!id) return false;
    const std::string name = upper_ascii(id->name);
    return name == "_NONE" || name == "NONE";
}

void lower_setalpha(ImageCall c) {
    ts::ir::Value* alpha = c.low.gfx_operand(c.arg(0), IrTypeKind::Int32, 255);
    ts::ir::Value* colour_given = c.given(1);
    ts::ir::Value* colour = c.i64(1);
    ts::ir::Value* image = c.i64(2);
    c.low.builder.create_call(c.low.on_demand("rt_setalpha_ex"), {alpha, colour_given, colour, image, c.given(2)});
}

// _CLEARCOLOR _NONE takes the clear colour away again.
void lower_clearcolor(ImageCall c) {
    if (!c.arg(0)) return;
    if (names_none(c.arg(0))) {
        ts::ir::Value* image = c.i64(1);
        c.low.builder.create_call(c.low.on_demand("rt_clearcolor_none"), {image, c.given(1)});
        return;
    }
    ts::ir::Value* colour = c.i64(0);
    ts::ir::Value* image = c.i64(1);
    c.low.builder.create_call(c.low.on_demand("rt_clearcolor"), {colour, image, c.given(1)});
}

}  // namespace

bool lower_image_alpha_call(BasicLowerer& low, ts::ast::CallStmt* call) {
    const std::string name = upper_ascii(call->name);
    if (name == "_SETALPHA") lower_setalpha(ImageCall{low, call});
    else if (name == "_CLEARCOLOR") lower_clearcolor(ImageCall{low, call});
    else return false;
    return true;
}

}  // namespace ts::lower
