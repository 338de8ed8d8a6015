// The runtime-function table: the 236 fixed runtime routines, declared first in every lowering.
//
// Routines are declared by name and return type only; each call site states its own arguments.
// Declaration order is slot order except for two moved runs (see declare_runtime), and it matters:
// the module keeps functions in creation order and the assembly declares them in that order.
#include "lower/basic_lowerer.h"

namespace {

using K = ts::ir::IrTypeKind;

struct SlotInfo {
    const char* name;
    K ret;
};

const SlotInfo kSlots[kRuntimeSlotCount] = {
    {"rt_init", K::Void}, // 0
    {"rt_init_mode", K::Void}, // 1
    {"rt_print", K::Void}, // 2
    {"rt_println", K::Void}, // 3
    {"rt_print_tab", K::Void}, // 4
    {"rt_kill", K::Void}, // 5
    {"rt_mkdir", K::Void}, // 6
    {"rt_rmdir", K::Void}, // 7
    {"rt_chdir", K::Void}, // 8
    {"rt_name", K::Void}, // 9
    {"rt_files", K::Void}, // 10
    {"rt_print_using_begin", K::Void}, // 11
    {"rt_print_using_dbl", K::Void}, // 12
    {"rt_print_using_str", K::Void}, // 13
    {"rt_print_using_end", K::Void}, // 14
    {"rt_print_using_file_begin", K::Void}, // 15
    {"rt_print_using_file_dbl", K::Void}, // 16
    {"rt_print_using_file_str", K::Void}, // 17
    {"rt_print_using_file_end", K::Void}, // 18
    {"rt_lprint_char", K::Void}, // 19
    {"rt_lprint_string", K::Void}, // 20
    {"rt_lprint_crlf", K::Void}, // 21
    {"rt_lprint_using_begin", K::Void}, // 22
    {"rt_lprint_using_dbl", K::Void}, // 23
    {"rt_lprint_using_str", K::Void}, // 24
    {"rt_lprint_using_end", K::Void}, // 25
    {"rt_lprint_set_width", K::Void}, // 26
    {"rt_pause", K::Void}, // 27
    {"rt_end", K::Void}, // 28
    {"rt_system", K::Void}, // 29
    {"rt_print_int", K::Void}, // 30
    {"rt_print_long", K::Void}, // 31
    {"rt_print_single", K::Void}, // 32
    {"rt_print_double", K::Void}, // 33
    {"rt_print_currency", K::Void}, // 34
    {"rt_float_to_currency", K::Currency}, // 35
    {"rt_file_open", K::Void}, // 36
    {"rt_file_close", K::Void}, // 37
    {"rt_file_print_string", K::Void}, // 38
    {"rt_file_print_int", K::Void}, // 39
    {"rt_file_print_long", K::Void}, // 40
    {"rt_file_print_single", K::Void}, // 41
    {"rt_file_print_double", K::Void}, // 42
    {"rt_file_print_currency", K::Void}, // 43
    {"rt_file_print_tab", K::Void}, // 44
    {"rt_file_println", K::Void}, // 45
    {"rt_file_write_string", K::Void}, // 46
    {"rt_file_write_numstr", K::Void}, // 47
    {"rt_file_write_int", K::Void}, // 48
    {"rt_file_write_long", K::Void}, // 49
    {"rt_file_write_single", K::Void}, // 50
    {"rt_file_write_double", K::Void}, // 51
    {"rt_file_write_currency", K::Void}, // 52
    {"rt_file_input_int", K::Void}, // 53
    {"rt_file_input_long", K::Void}, // 54
    {"rt_file_input_single", K::Void}, // 55
    {"rt_file_input_double", K::Void}, // 56
    {"rt_file_input_currency", K::Void}, // 57
    {"rt_file_input_string", K::Void}, // 58
    {"rt_file_line_input", K::String}, // 59
    {"rt_line_input_console", K::String}, // 60
    {"rt_data_push", K::Void}, // 61
    {"rt_read_str", K::String}, // 62
    {"rt_read_double", K::Double}, // 63
    {"rt_read_int", K::Int32}, // 64
    {"rt_restore", K::Void}, // 65
    {"rt_restore_to", K::Void}, // 66
    {"rt_eof", K::Int32}, // 67
    {"rt_lof", K::Int64}, // 68
    {"rt_loc", K::Int64}, // 69
    {"rt_seek", K::Void}, // 70
    {"rt_field_bind", K::Void}, // 71
    {"rt_field_lset", K::Void}, // 72
    {"rt_field_rset", K::Void}, // 73
    {"rt_field_read", K::String}, // 74
    {"rt_get_random", K::Void}, // 75
    {"rt_put_random", K::Void}, // 76
    {"rt_get_binary", K::Void}, // 77
    {"rt_put_binary", K::Void}, // 78
    {"rt_string_free", K::Void}, // 79
    {"rt_str_fixed_assign", K::Void}, // 80
    {"rt_input_prompt", K::Void}, // 81
    {"rt_input_int", K::Void}, // 82
    {"rt_input_long", K::Void}, // 83
    {"rt_input_single", K::Void}, // 84
    {"rt_input_double", K::Void}, // 85
    {"rt_input_currency", K::Void}, // 86
    {"rt_input_string", K::Void}, // 87
    {"rt_input_done", K::Void}, // 88
    {"rt_chr", K::String}, // 89
    {"rt_concat", K::String}, // 90
    {"rt_inkey", K::String}, // 91
    {"rt_time_str", K::String}, // 92
    {"rt_date_str", K::String}, // 93
    {"rt_timer", K::Float}, // 94
    {"rt_left", K::String}, // 95
    {"rt_right", K::String}, // 96
    {"rt_mid", K::String}, // 97
    {"rt_mid_assign", K::Void}, // 98
    {"rt_udt_put_begin", K::Void}, // 99
    {"rt_udt_put_str", K::Void}, // 100
    {"rt_udt_put_long", K::Void}, // 101
    {"rt_udt_put_int", K::Void}, // 102
    {"rt_udt_put_single", K::Void}, // 103
    {"rt_udt_put_double", K::Void}, // 104
    {"rt_udt_put_currency", K::Void}, // 105
    {"rt_udt_put_end", K::Void}, // 106
    {"rt_udt_get_begin", K::Void}, // 107
    {"rt_udt_get_str", K::String}, // 108
    {"rt_udt_get_long", K::Int64}, // 109
    {"rt_udt_get_int", K::Int32}, // 110
    {"rt_udt_get_single", K::Float}, // 111
    {"rt_udt_get_double", K::Double}, // 112
    {"rt_udt_get_currency", K::Currency}, // 113
    {"rt_udt_get_end", K::Void}, // 114
    {"rt_instr2", K::Int32}, // 115
    {"rt_instr3", K::Int32}, // 116
    {"rt_ucase", K::String}, // 117
    {"rt_lcase", K::String}, // 118
    {"rt_ltrim", K::String}, // 119
    {"rt_rtrim", K::String}, // 120
    {"rt_space", K::String}, // 121
    {"rt_string_n", K::String}, // 122
    {"rt_string_s", K::String}, // 123
    {"rt_asc", K::Int32}, // 124
    {"rt_asc2", K::Int32}, // 125
    {"rt_asc_set", K::Void}, // 126
    {"rt_str_val_fn", K::String}, // 127
    {"rt_val", K::Double}, // 128
    {"rt_hex", K::String}, // 129
    {"rt_oct", K::String}, // 130
    {"rt_environ_str", K::String}, // 131
    {"rt_mki", K::String}, // 132
    {"rt_mkl", K::String}, // 133
    {"rt_mks", K::String}, // 134
    {"rt_mkd", K::String}, // 135
    {"rt_cvi", K::Int32}, // 136
    {"rt_cvl", K::Int32}, // 137
    {"rt_cvs", K::Float}, // 138
    {"rt_cvd", K::Double}, // 139
    {"rt_len", K::Int32}, // 140
    {"rt_str_eq", K::Int32}, // 141
    {"rt_str_ne", K::Int32}, // 142
    {"rt_str_lt", K::Int32}, // 143
    {"rt_str_le", K::Int32}, // 144
    {"rt_str_gt", K::Int32}, // 145
    {"rt_str_ge", K::Int32}, // 146
    {"rt_abs_int", K::Int32}, // 147
    {"rt_abs_int", K::Int64}, // 148
    {"rt_abs_dbl", K::Float}, // 149
    {"rt_abs_dbl", K::Double}, // 150
    {"rt_sgn_int", K::Int32}, // 151
    {"rt_sgn_dbl", K::Int32}, // 152
    {"rt_abs_currency", K::Int64}, // 153
    {"rt_sgn_currency", K::Int32}, // 154
    {"rt_int_dbl", K::Double}, // 155
    {"rt_fix_dbl", K::Double}, // 156
    {"rt_cint_dbl", K::Int32}, // 157
    {"rt_cint_dbl", K::Int32}, // 158
    {"rt_csng", K::Float}, // 159
    {"rt_cdbl", K::Double}, // 160
    {"rt_rnd", K::Float}, // 161
    {"rt_rnd_arg", K::Float}, // 162
    {"rt_mul_overflow_i16", K::Int32}, // 163
    {"rt_mul_overflow_i32", K::Int32}, // 164
    {"rt_mul_overflow_i64", K::Int64}, // 165
    {"rt_randomize", K::Void}, // 166
    {"rt_randomize_timer", K::Void}, // 167
    {"rt_sqr", K::Double}, // 168
    {"rt_sin", K::Double}, // 169
    {"rt_cos", K::Double}, // 170
    {"rt_tan", K::Double}, // 171
    {"rt_atn", K::Double}, // 172
    {"rt_exp", K::Double}, // 173
    {"rt_log", K::Double}, // 174
    {"rt_cls", K::Void}, // 175
    {"rt_shell", K::Void}, // 176
    {"rt_shell_func", K::Int32}, // 177
    {"rt_chain", K::Void}, // 178
    {"rt_common_get_ptr", K::Int64}, // 179
    {"rt_common_str_load", K::String}, // 180
    {"rt_common_str_store", K::Void}, // 181
    {"rt_far_alloc", K::Int64}, // 182
    {"rt_far_free", K::Void}, // 183
    {"rt_far_realloc", K::Int64}, // 184
    {"rt_is_chain_merge", K::Int32}, // 185
    {"rt_gosub_push", K::Void}, // 186
    {"rt_gosub_pop", K::Int32}, // 187
    {"rt_locate", K::Void}, // 188
    {"rt_color", K::Void}, // 189
    {"rt_color_fg_only", K::Void}, // 190
    {"rt_color_bg_only", K::Void}, // 191
    {"rt_color_border", K::Void}, // 192
    {"rt_beep", K::Void}, // 193
    {"rt_play", K::Void}, // 194
    {"rt_on_error_resume_next", K::Void}, // 195
    {"rt_on_error_goto_0", K::Void}, // 196
    {"rt_on_error_goto", K::Void}, // 197
    {"rt_set_resume_cont", K::Void}, // 198
    {"rt_onerror_setjmp", K::Int32}, // 199
    {"rt_check_error", K::Int32}, // 200
    {"rt_is_error_trapping", K::Int32}, // 201
    {"rt_resume_push_cont", K::Void}, // 202
    {"rt_resume_push_cont_next", K::Void}, // 203
    {"rt_resume_next", K::Void}, // 204
    {"rt_raise_error", K::Void}, // 205
    {"rt_err", K::Int32}, // 206
    {"rt_erl", K::Int32}, // 207
    {"rt_update_line", K::Void}, // 208
    {"rt_clear_error", K::Void}, // 209
    {"rt_screen_safe", K::Void}, // 210
    {"rt_gfx_refresh", K::Void}, // 211
    {"rt_set_gfx_dirty", K::Void}, // 212
    {"rt_pset_gfx", K::Void}, // 213
    {"rt_preset_gfx", K::Void}, // 214
    {"rt_point_gfx", K::Int32}, // 215
    {"rt_line_gfx", K::Void}, // 216
    {"rt_circle_gfx", K::Void}, // 217
    {"rt_paint_gfx", K::Void}, // 218
    {"rt_draw_gfx", K::Void}, // 219
    {"rt_get_gfx", K::Void}, // 220
    {"rt_put_gfx", K::Void}, // 221
    {"rt_pcopy_gfx", K::Void}, // 222
    {"rt_set_active_page", K::Void}, // 223
    {"rt_set_visual_page", K::Void}, // 224
    {"rt_palette_set", K::Void}, // 225
    {"rt_palette_reset", K::Void}, // 226
    {"rt_palette_using", K::Void}, // 227
    {"rt_view_set", K::Void}, // 228
    {"rt_view_off", K::Void}, // 229
    {"rt_window_set", K::Void}, // 230
    {"rt_window_off", K::Void}, // 231
    {"rt_gfx_color", K::Void}, // 232
    {"rt_gfx_cls", K::Void}, // 233
    {"rt_peek", K::Int32}, // 234
    {"rt_poke", K::Void}, // 235
};

std::shared_ptr<ts::ir::IrType> type_of(K kind) {
    switch (kind) {
    case K::Int32: return ts::ir::IrType::get_int32();
    case K::Int64: return ts::ir::IrType::get_int64();
    case K::Float: return ts::ir::IrType::get_float();
    case K::Double: return ts::ir::IrType::get_double();
    case K::String: return ts::ir::IrType::get_string();
    case K::Currency: return ts::ir::IrType::get_currency();
    default: return ts::ir::IrType::get_void();
    }
}

// Slots in declaration order: 173-174 right after 168, and 210-233 right after 181.
std::vector<int> declaration_order() {
    std::vector<int> order;
    auto run = [&order](int first, int last) {
        for (int i = first; i <= last; ++i) order.push_back(i);
    };
    run(0, 168);
    run(173, 174);
    run(169, 172);
    run(175, 181);
    run(210, 233);
    run(182, 209);
    run(234, 235);
    return order;
}

}  // namespace

ts::ir::Function* BasicLowerer::declare_extern(const std::string& name,
                                               std::shared_ptr<ts::ir::IrType> ret) {
    std::string symbol = name;
    for (char& c : symbol)
        if (c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '@') c = '_';
    ts::ir::Function* fn = module.create_function(std::move(symbol), std::move(ret));
    fn->is_external = true;
    fn->is_declaration = true;
    return fn;
}

void BasicLowerer::declare_runtime() {
    for (int slot : declaration_order())
        rt_funcs[slot] = declare_extern(kSlots[slot].name, type_of(kSlots[slot].ret));
}

void BasicLowerer::call_rt(RtSlot slot, const std::vector<ts::ir::Value*>& args) {
    builder.create_call(rt(slot), args);
}

ts::ir::Function* BasicLowerer::on_demand(const char* user, const char* name,
                                          std::shared_ptr<ts::ir::IrType> ret) {
    ts::ir::Function*& fn = on_demand_routines[std::string(user) + "/" + name];
    if (!fn) fn = declare_extern(name, std::move(ret));
    return fn;
}
