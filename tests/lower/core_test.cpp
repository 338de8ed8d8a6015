// The lowering object's own services: the runtime table, fresh names, case-insensitive
// comparison, the constant factory and the diagnostics.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "lower_fixture.h"

using lower_test::Lowered;

TEST(RuntimeTable, DeclaresEverySlotAsAnExternalRoutine) {
    Lowered l("");
    for (ts::ir::Function* f : l.lowerer->rt_funcs) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->is_external && f->is_declaration) << f->name;
        EXPECT_EQ(f->name.rfind("rt_", 0), 0u) << f->name;
    }
}

TEST(RuntimeTable, PairsShareOneNameWithTheirOwnReturnTypes) {
    Lowered l("");
    auto slot = [&](RtSlot s) { return l.lowerer->rt(s); };
    EXPECT_EQ(slot(RtSlot::abs_int)->name, "rt_abs_int");
    EXPECT_EQ(slot(RtSlot::abs_int_i64)->name, "rt_abs_int");
    EXPECT_EQ(slot(RtSlot::abs_int_i64)->type->kind, ts::ir::IrTypeKind::Int64);
    EXPECT_EQ(slot(RtSlot::abs_dbl_f32)->type->kind, ts::ir::IrTypeKind::Float);
    EXPECT_EQ(slot(RtSlot::abs_dbl)->type->kind, ts::ir::IrTypeKind::Double);
    EXPECT_NE(slot(RtSlot::cint_dbl), slot(RtSlot::cint_dbl_2));
    EXPECT_EQ(slot(RtSlot::cint_dbl_2)->name, "rt_cint_dbl");
    EXPECT_EQ(slot(RtSlot::poke)->name, "rt_poke");
}

// A routine called by name takes its return type from the list; a name the list lacks (a typo)
// stops the lowering instead of reaching a program's link.
TEST(RuntimeTable, NamedRoutinesComeFromTheList) {
    Lowered l("");
    ts::ir::Function* hypot = l.lowerer->on_demand("rt_hypot");
    EXPECT_EQ(hypot->type->kind, ts::ir::IrTypeKind::Double);
    EXPECT_EQ(l.lowerer->on_demand("rt_hypot"), hypot);
    EXPECT_EQ(l.lowerer->on_demand("rt_cvc")->type->kind, ts::ir::IrTypeKind::Currency);
    EXPECT_EQ(l.lowerer->on_demand("rt_inkey")->type->kind, ts::ir::IrTypeKind::String);
    EXPECT_THROW(l.lowerer->on_demand("rt_hypotenuse"), std::logic_error);
    EXPECT_THROW(l.lowerer->on_demand("rt_abs_int_i64"), std::logic_error);
}

// Module order is declaration order: 173-174 come right after 168, 210-233 right after 181.
TEST(RuntimeTable, DeclaresInTheFixedOrder) {
    Lowered l("");
    std::vector<std::string> order;
    for (const auto& f : l.module.functions)
        if (f->is_external) order.push_back(f->name);
    auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_EQ(order.front(), "rt_init");
    EXPECT_EQ(at("rt_exp"), at("rt_sqr") + 1);
    EXPECT_EQ(at("rt_log"), at("rt_sqr") + 2);
    EXPECT_EQ(at("rt_sin"), at("rt_sqr") + 3);
    EXPECT_EQ(at("rt_update_line"), at("rt_far_alloc") + 26);
    EXPECT_EQ(at("rt_screen_safe"), at("rt_common_str_store") + 1);
    EXPECT_EQ(at("rt_far_alloc"), at("rt_gfx_cls") + 1);
    EXPECT_EQ(order[235], "rt_poke");
}

TEST(DeclareExtern, ReplacesTypeSuffixCharactersOnly) {
    Lowered l("");
    ts::ir::Function* f = l.lowerer->declare_extern("My!#$%&@Fn~x", ts::ir::IrType::get_int32());
    EXPECT_EQ(f->name, "My______Fn~x");
    EXPECT_TRUE(f->is_external && f->is_declaration && f->blocks.empty());
    EXPECT_NE(l.lowerer->declare_extern("rt_end", ts::ir::IrType::get_void()), l.lowerer->rt(RtSlot::end));
}

TEST(LowererCore, FreshLabelsCountUp) {
    ts::ir::Module m("m");
    BasicLowerer l(m, nullptr);
    EXPECT_EQ(l.fresh_label("after_return"), "after_return_0");
    EXPECT_EQ(l.fresh_label("after_return"), "after_return_1");
    EXPECT_EQ(l.fresh_label("x"), "x_2");
}

struct CiCase {
    std::string a, b;
    bool equal;
};

class EqCi : public testing::TestWithParam<CiCase> {};

TEST_P(EqCi, FoldsOnlyAToZ) { EXPECT_EQ(BasicLowerer::eq_ci_str(GetParam().a, GetParam().b), GetParam().equal); }

INSTANTIATE_TEST_SUITE_P(Cases, EqCi,
                         testing::Values(CiCase{"Loop", "LOOP", true}, CiCase{"A", "A ", false},
                                         CiCase{"\xe4x", "\xc4X", false}, CiCase{"", "", true},
                                         CiCase{"a_1", "A_1", true}));

// A whole number is one constant per value and kind; a float is one per call, since each gets a
// data label of its own.
TEST(LowererCore, WholeNumberConstantsAreSharedFloatsAreNot) {
    ts::ir::Module m("m");
    BasicLowerer l(m, nullptr);
    ts::ir::Value* a = l.make_int32(0);
    EXPECT_EQ(l.make_int32(0), a);
    EXPECT_NE(l.make_int32(1), a);
    EXPECT_NE(l.make_int64(0), a);
    EXPECT_EQ(l.make_int64(0), l.make_int64(0));
    EXPECT_EQ(l.make_int64(0)->type->kind, ts::ir::IrTypeKind::Int64);
    EXPECT_EQ(a->to_string(), "0");
    EXPECT_NE(l.make_double(0.5), l.make_double(0.5));
    EXPECT_NE(l.make_single(0.5f), l.make_single(0.5f));
    EXPECT_EQ(l.make_double(0.5)->type->kind, ts::ir::IrTypeKind::Double);
    ts::ir::Value* s1 = l.make_string_arg("hi");
    ts::ir::Value* s2 = l.make_string_arg("hi");
    EXPECT_EQ(s1->name, "@.str.0");
    EXPECT_EQ(s2->name, "@.str.1");
    EXPECT_EQ(m.string_constants.size(), 2u);
}

TEST(LowererCore, DiagnosticsGoToStandardErrorInOrderAndErrorsCount) {
    ts::ir::Module m("m");
    BasicLowerer l(m, nullptr);
    testing::internal::CaptureStderr();
    l.warn("first");
    l.lowerer_error("second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), " Warning: first\n Error: second\n");
    EXPECT_EQ(l.error_count, 1);
}

struct UnsupportedCase {
    std::string source;
    std::string message;
};

class NotSupportedYet : public testing::TestWithParam<UnsupportedCase> {};

// Statements of later stages are reported, never lowered into wrong code.
TEST_P(NotSupportedYet, IsReportedAtItsPlace) {
    Lowered l(GetParam().source);
    EXPECT_GE(l.lowerer->error_count, 1);
    EXPECT_NE(l.errors.find(" Error: " + GetParam().message + "\n"), std::string::npos) << l.errors;
}

INSTANTIATE_TEST_SUITE_P(Statements, NotSupportedYet,
                         testing::Values(UnsupportedCase{"X = PLAY(0)\n", "PLAY( is not supported yet at 1:5"}));

// A value stored into an INTEGER or LONG place is checked only where it can lie outside the
// place's range: what an INTEGER or LONG place holds was checked when it was stored.
TEST(OverflowChecks, OnlyWhereTheValueCanExceedThePlace) {
    const std::pair<const char*, size_t> cases[] = {
        {"DIM a AS LONG, b AS LONG\na = b\n", 0},
        {"DIM a AS INTEGER, b AS INTEGER\na = b\n", 0},
        {"DIM a AS LONG, b AS INTEGER\na = b\n", 0},
        {"DIM a AS LONG, v(5) AS LONG\na = v(2)\n", 0},
        {"DIM a AS INTEGER, b AS LONG\na = b\n", 1},
        {"DIM a AS LONG, b AS LONG\na = b + 1\n", 1},
        {"DIM a AS LONG, b AS LONG\na = -b\n", 1},
        {"DIM a AS LONG, b AS _INTEGER64\na = b\n", 1},
        {"DIM a AS INTEGER, v(5) AS _INTEGER64\na = v(1)\n", 1},
        {"DIM a AS LONG, b AS DOUBLE\na = b\n", 1},
    };
    for (const auto& [source, checks] : cases) {
        const std::string listing = Lowered(source).listing();
        size_t found = 0;
        for (size_t at = listing.find("label %width_ovf"); at != std::string::npos;
             at = listing.find("label %width_ovf", at + 1))
            ++found;
        EXPECT_EQ(found, checks) << source;
    }
}

// A runtime routine called with a wrong count or kind of arguments is refused by name, however
// the call was made; a correct call passes.
TEST(RuntimeCalls, AreCheckedAgainstTheirRows) {
    lower_test::Lowered l("PRINT 1\n");
    ASSERT_NO_THROW(l.lowerer->check_runtime_calls());
    ts::ir::IrBuilder& b = l.lowerer->builder;
    b.set_current_function(l.lowerer->program_function);
    b.set_current_block(l.lowerer->program_function->blocks.back().get());
    b.create_call(l.lowerer->rt(RtSlot::kill), {});
    try {
        l.lowerer->check_runtime_calls();
        FAIL() << "a call without its argument passed";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "runtime routine rt_kill takes 1 arguments, given 0 (in main)");
    }
    l.lowerer->program_function->blocks.back()->instructions.pop_back();
    b.create_call(l.lowerer->rt(RtSlot::kill), {l.lowerer->make_string_arg("x")});
    b.create_call(l.lowerer->rt(RtSlot::init_mode), {l.lowerer->make_double(1.0)});
    EXPECT_THROW(l.lowerer->check_runtime_calls(), std::logic_error) << "a DOUBLE where an INTEGER belongs";
}
