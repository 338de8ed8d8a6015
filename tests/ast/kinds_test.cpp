// Kind numbers are a contract between phases: semantic analysis switches on them.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "builders.h"

namespace ast_test {
namespace {

// One row per class, not per kind number: DeclareStmt and DeclareLibraryBlock both have 33,
// RemStmt and IncludeStmt both 35.
struct StmtRow {
    const char* class_name;
    // Written as a plain number rather than a StmtKind name, so that renumbering the enum is
    // noticed instead of being followed silently.
    unsigned kind;
    // Creates a fresh node for each use, as nodes cannot be copied out of a table.
    std::function<std::unique_ptr<Stmt>()> make;
    const char* default_text;  // rendering of a fresh node; null where it depends on children
};

// Takes the class name once and uses it both as text, through #C, and as the type to create, so
// the two cannot differ. The lambda captures nothing and hands the new node straight to its owner.
#define ROW(C, N, TEXT)                                            \
    StmtRow {                                                      \
#C, N, [] { return std::unique_ptr<Stmt>(new C()); }, TEXT \
    }

// The table is a local static, built on the first call, so it is ready whenever the test generator
// asks for it, whatever the order in which globals are set up. DefFnStmt has no row; a test of its
// own covers it.
const std::vector<StmtRow>& stmt_rows() {
    static const std::vector<StmtRow> rows = {
        ROW(LetStmt, 0, " = "),
        ROW(IfStmt, 1, "END IF"),
        ROW(SelectCaseStmt, 2, nullptr),
        ROW(ForStmt, 3, nullptr),
        ROW(WhileStmt, 4, "WHILE \nWEND"),
        ROW(DoStmt, 5, "DO \nLOOP"),
        ROW(GotoStmt, 6, "GOTO 0"),
        ROW(GosubStmt, 7, "GOSUB 0"),
        ROW(ReturnStmt, 8, "RETURN"),
        ROW(ExitStmt, 9, "EXIT"),
        ROW(EndStmt, 10, "END"),
        ROW(StopStmt, 11, "STOP"),
        ROW(PrintStmt, 12, "PRINT "),
        ROW(InputStmt, 13, "INPUT"),
        ROW(ReadStmt, 14, "READ "),
        ROW(DataStmt, 15, "DATA "),
        ROW(RestoreStmt, 16, "RESTORE"),
        ROW(OpenStmt, 17, "OPEN \"\" FOR RANDOM AS #0"),
        ROW(CloseStmt, 18, "CLOSE"),
        ROW(WriteStmt, 19, "WRITE"),
        ROW(PutStmt, 20, "PUT"),
        ROW(GetStmt, 21, "GET"),
        ROW(FieldStmt, 22, "FIELD"),
        ROW(DimStmt, 23, "DIM "),
        ROW(RedimStmt, 24, "REDIM"),
        ROW(StaticStmt, 25, "STATIC"),
        ROW(SharedStmt, 26, "SHARED"),
        ROW(CommonStmt, 27, "COMMON"),
        ROW(ConstStmt, 28, "CONST"),
        ROW(DefTypeStmt, 29, "DEFtype"),
        ROW(TypeDeclStmt, 30, "TYPE \nEND TYPE"),
        ROW(SubStmt, 31, "SUB  ()\nEND SUB"),
        ROW(FunctionStmt, 32, "FUNCTION  ()\nEND FUNCTION"),
        ROW(DeclareStmt, 33, "DECLARE"),
        ROW(DeclareLibraryBlock, 33, "DECLARE LIBRARY"),
        ROW(CallStmt, 34, "CALL"),
        ROW(RemStmt, 35, "REM"),
        ROW(IncludeStmt, 35, "$INCLUDE"),
        ROW(ErrorStmt, 36, "ERROR"),
        ROW(ResumeStmt, 37, "RESUME NEXT"),
        ROW(OnErrorStmt, 38, "ON ERROR"),
        ROW(OnEventStmt, 39, "ON EVENT"),
        ROW(KeyEventStmt, 40, "ON KEY"),
        ROW(TimerEventStmt, 41, "ON TIMER"),
        ROW(OptionBaseStmt, 42, "OPTION BASE 0"),
        ROW(ChainStmt, 43, "CHAIN"),
        ROW(ShellStmt, 44, "SHELL"),
        ROW(SystemStmt, 45, "SYSTEM"),
        ROW(SwapStmt, 46, "SWAP"),
        ROW(EraseStmt, 47, "ERASE"),
        ROW(ClearStmt, 48, "CLEAR"),
        ROW(LockStmt, 49, "LOCK"),
        ROW(MidStmt, 51, "MID$"),
        ROW(TimerStopStmt, 52, "TIMER STOP"),
        ROW(TimerOnStmt, 53, "TIMER ON"),
        ROW(TimerOffStmt, 54, "TIMER OFF"),
        ROW(KillTimerStmt, 55, "KILL TIMER"),
        ROW(ClsStmt, 56, "CLS"),
        ROW(ColorStmt, 57, "COLOR"),
        ROW(LocateStmt, 58, "LOCATE"),
        ROW(CircleStmt, 59, "CIRCLE"),
        ROW(PaintStmt, 60, "PAINT"),
        ROW(PsetStmt, 61, "PSET"),
        ROW(DrawStmt, 63, "DRAW"),
        ROW(GraphicsLineStmt, 64, "LINE"),
        ROW(ScreenStmt, 65, "SCREEN"),
        ROW(ViewStmt, 66, "VIEW"),
        ROW(WindowStmt, 67, "WINDOW"),
        ROW(PcopyStmt, 68, "PCOPY"),
        ROW(PaletteStmt, 69, "PALETTE"),
        ROW(SoundStmt, 70, "SOUND"),
        ROW(PlayStmt, 71, "PLAY"),
        ROW(BeepStmt, 72, "BEEP"),
        ROW(SeekStmt, 73, "SEEK"),
        ROW(NameStmt, 74, "NAME"),
        ROW(KillStmt, 75, "KILL"),
        ROW(ResetStmt, 76, "RESET"),
        ROW(MkdirStmt, 77, "MKDIR"),
        ROW(RmdirStmt, 78, "RMDIR"),
        ROW(ChdirStmt, 79, "CHDIR"),
        ROW(FilesStmt, 80, "FILES"),
        ROW(GfxGetStmt, 81, "GET (graphics)"),
        ROW(GfxPutStmt, 82, "PUT (graphics)"),
        ROW(DefSegStmt, 83, "DEF SEG"),
        ROW(LPrintStmt, 84, "LPRINT"),
        ROW(BLoadStmt, 85, "BLOAD"),
        ROW(BSaveStmt, 86, "BSAVE"),
        ROW(KeyStmt, 87, "KEY"),
        ROW(EnvironStmt, 88, "ENVIRON"),
        ROW(DateStmt, 89, "DATE$"),
        ROW(TimeStmt, 90, "TIME$"),
        ROW(OutStmt, 91, "OUT"),
        ROW(WaitStmt, 92, "WAIT"),
        ROW(IoctlStmt, 93, "IOCTL"),
        ROW(LSetStmt, 94, "LSET"),
        ROW(PeekStmt, 96, "PEEK"),
        ROW(PokeStmt, 97, "POKE"),
        ROW(RunStmt, 98, "RUN"),
        ROW(RandomizeStmt, 99, "RANDOMIZE"),
        ROW(OnGosubStmt, 100, "ON x GOSUB ..."),
        ROW(OnGotoStmt, 101, "ON x GOTO ..."),
        ROW(LineInputStmt, 103, "LINE INPUT"),
        ROW(WidthStmt, 104, "WIDTH"),
        ROW(SleepStmt, 105, "SLEEP"),
        ROW(DelayStmt, 106, "DELAY"),
        ROW(LabelStmt, 107, "LABEL"),
        ROW(GuiControlStmt, 108, "CONTROL"),
        ROW(GuiMethodStmt, 109, "."),
    };
    return rows;
}

#undef ROW

class StmtKindTest : public testing::TestWithParam<StmtRow> {};

// Runs once for each row. Rendering is called even where no text is expected, because a fresh node
// has null children and empty lists that to_string() must cope with: a new LetStmt gives " = "
// with nothing on either side.
TEST_P(StmtKindTest, FreshNodeCarriesItsNumberAndRendersWithoutFault) {
    const StmtRow& row = GetParam();
    std::unique_ptr<Stmt> s = row.make();
    EXPECT_EQ(static_cast<unsigned>(s->kind), row.kind);
    const std::string text = s->to_string();
    if (row.default_text) {
        EXPECT_EQ(text, row.default_text);
    }
    // The default position counts lines and columns from 1 but offsets from 0, and names no source
    // file.
    EXPECT_EQ(s->span.start.line, 1u);
    EXPECT_EQ(s->span.start.column, 1u);
    EXPECT_EQ(s->span.end.offset, 0u);
    EXPECT_TRUE(s->span.start.file().empty());
}

// The third argument names each test after its class. Test names must be unique and made of
// letters, digits and underscores, which class names satisfy; kind numbers would clash at 33 and
// 35.
INSTANTIATE_TEST_SUITE_P(AllClasses, StmtKindTest, testing::ValuesIn(stmt_rows()),
                         [](const testing::TestParamInfo<StmtRow>& info) {
                             return std::string(info.param.class_name);
                         });

// The set folds shared numbers together, so this proves coverage and not uniqueness. The loop ends
// at 109, the highest kind in the table, so a new kind above it needs a new limit here besides its
// row.
TEST(StmtKind, EveryNumberButTheFourGapsHasAClass) {
    std::set<unsigned> covered;
    for (const StmtRow& row : stmt_rows()) covered.insert(row.kind);
    for (unsigned n = 0; n <= 109; ++n) {
        // These numbers belong to no class, and the check works both ways: a gap that gains a
        // class fails just as a used number that loses one.
        const bool gap = n == 50 || n == 62 || n == 95 || n == 102;
        EXPECT_EQ(covered.count(n), gap ? 0u : 1u) << "kind " << n;
    }
    // 0 to 109 are 110 numbers; less 4 gaps that is 106, plus the second classes at 33 and 35
    // makes 108. Adding a class changes this total.
    EXPECT_EQ(stmt_rows().size(), 108u);  // 106 numbers, two of them shared by two classes
}

// UNLOCK, PRESET and RSET have no class or kind of their own: a flag on the node selects them and
// changes the rendered word. Code that switches on the kind must also look at the flag to tell the
// two statements apart.
TEST(StmtKind, FlaggedFormsKeepTheirClassNumber) {
    LockStmt unlock;
    unlock.is_lock = false;
    PsetStmt preset;
    preset.is_preset = true;
    LSetStmt rset;
    rset.is_lset = false;
    EXPECT_EQ(unlock.kind, StmtKind::Lock);
    EXPECT_EQ(unlock.to_string(), "UNLOCK");
    EXPECT_EQ(preset.kind, StmtKind::Pset);
    EXPECT_EQ(preset.to_string(), "PRESET");
    EXPECT_EQ(rset.kind, StmtKind::LSet);
    EXPECT_EQ(rset.to_string(), "RSET");
}

// Code that handles FunctionStmt also receives DEF FN nodes and can tell them by is_def_fn. The
// product x * x is held in expression and does not show in the text, which reads like a function
// with an empty body.
TEST(StmtKind, DefFnIsAFunctionStatement) {
    DefFnStmt fn;
    fn.name = "FNsq";
    fn.expression = bin(BinaryExpr::Op::Mul, id("x"), id("x"));
    EXPECT_EQ(fn.kind, StmtKind::Function);
    EXPECT_TRUE(fn.is_def_fn);
    Stmt* base = &fn;
    EXPECT_NE(dynamic_cast<FunctionStmt*>(base), nullptr);
    EXPECT_EQ(fn.to_string(), "FUNCTION FNsq ()\nEND FUNCTION");
}

TEST(ExprKind, EachClassCarriesItsNumber) {
    // The vector is filled inside a lambda called on the spot, because a braced list would have to
    // copy the unique_ptrs; this way the result can still be const.
    const std::vector<std::pair<std::unique_ptr<Expr>, unsigned>> rows = [] {
        std::vector<std::pair<std::unique_ptr<Expr>, unsigned>> r;
        r.emplace_back(std::make_unique<LiteralExpr>(), 0);
        r.emplace_back(std::make_unique<StringLiteralExpr>(), 0);
        r.emplace_back(std::make_unique<IdentifierExpr>(), 1);
        r.emplace_back(std::make_unique<UnaryExpr>(), 2);
        r.emplace_back(std::make_unique<BinaryExpr>(), 3);
        r.emplace_back(std::make_unique<FunctionCallExpr>(), 4);
        r.emplace_back(std::make_unique<ArrayAccessExpr>(), 5);
        r.emplace_back(std::make_unique<MemberAccessExpr>(), 6);
        r.emplace_back(std::make_unique<LboundExpr>(), 7);
        r.emplace_back(std::make_unique<UboundExpr>(), 8);
        return r;
    }();
    // The type is null on a fresh node, so code reading it before anything has set it must allow
    // for null.
    for (const auto& [e, kind] : rows) {
        EXPECT_EQ(static_cast<unsigned>(e->kind), kind) << e->to_string();
        EXPECT_FALSE(e->parenthesized);
        EXPECT_EQ(e->type, nullptr);
    }
}

// Nodes are moved into their parents, never copied.
static_assert(!std::is_copy_constructible_v<LetStmt>);
// Copying is refused at compile time, also for classes without child nodes such as GotoStmt.
static_assert(!std::is_copy_constructible_v<GotoStmt>);
static_assert(!std::is_copy_constructible_v<IdentifierExpr>);
static_assert(std::is_move_constructible_v<IfStmt>);
// The nested structs must be movable because they are stored in vectors, which relocate their
// elements when they grow.
static_assert(std::is_move_constructible_v<IfStmt::Branch>);
static_assert(std::is_move_constructible_v<DimStmt::Variable>);
// The two Parameter structs are distinct types although they share a name, so a function written
// for one does not accept the other.
static_assert(!std::is_same_v<SubStmt::Parameter, FunctionStmt::Parameter>);
// Fixes the size of each enum at four bytes; choosing a smaller underlying type stops the build
// here.
static_assert(sizeof(StmtKind) == 4 && sizeof(ExprKind) == 4 && sizeof(BuiltinType) == 4);

}  // namespace
}  // namespace ast_test
