// Control properties read and set with the record-field syntax (Text1.TEXT, Form1.CAPTION = T$).
// A member of anything that is not a declared control is left to the record lowering.
#include "ast/ast.h"
#include "ast/gui_tables.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/gui/gui_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// The property a member names: case and trailing type-suffix characters do not matter.
const ts::ast::gui::PropertyInfo* property_of(const std::string& member) {
    return ts::ast::gui::find_property(ts::lexer::stem_key(member));
}

}  // namespace

const BasicLowerer::GuiCtl* BasicLowerer::gui_control_of(ts::ast::MemberAccessExpr* member) const {
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(member->object.get());
    return id ? gui_find(id->name) : nullptr;
}

// The runtime keeps a string it gives out; the reader never releases it.
bool BasicLowerer::gui_lower_property_get(ts::ast::MemberAccessExpr* member, LoweredExpr& out) {
    const GuiCtl* control = gui_control_of(member);
    if (!control) return false;
    const ts::ast::gui::PropertyInfo* property = property_of(member->member);
    std::vector<ts::ir::Value*> args{make_int32(control->id), make_int32(property ? property->id : 0)};
    if (property && property->is_string) {
        ts::ir::Value* text = builder.create_call(on_demand("rt_gui_get_str"), args, "gui_str");
        out = LoweredExpr{text, IrType::get_string(), true, false};
    } else {
        ts::ir::Value* number = builder.create_call(on_demand("rt_gui_get_num"), args, "gui_num");
        out = LoweredExpr{number, IrType::get_int32(), false, false};
    }
    return true;
}

bool BasicLowerer::gui_lower_property_set(ts::ast::MemberAccessExpr* member, ts::ast::Expr* value) {
    const GuiCtl* control = gui_control_of(member);
    if (!control) return false;
    const ts::ast::gui::PropertyInfo* property = property_of(member->member);
    if (!property) {
        warn("unknown control property " + member->member);
        return true;
    }
    LoweredExpr v = lower_expression(value);
    if (!v.value) return true;
    if (property->is_string) {
        make_string(v, "gui_text");
        builder.create_call(on_demand("rt_gui_set_str"), {make_int32(control->id), make_int32(property->id), v.value});
        free_if_temp(v);
        return true;
    }
    make_numeric(v);
    builder.create_call(on_demand("rt_gui_set_num"),
                        {make_int32(control->id), make_int32(property->id), coerce_to(v, IrTypeKind::Int32)});
    return true;
}
