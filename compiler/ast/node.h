// The syntax tree's foundation: spans, the two node families and their kind numbers.
//
// There is no visitor. Consumers switch on a node's kind number or try down-casts in a fixed order, so
// the kind numbers and the class names are a contract between phases and never change. Nodes have
// public fields and default constructors; the parser fills them field by field. A parent owns its
// children through unique_ptr and moves them in; nodes are never copied. Types are shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ast/node_arena.h"
#include "lexer/token.h"

namespace ts::ast {

class Type;
class Stmt;
class Expr;

struct SourceSpan {
    ts::lexer::SourceLocation start;
    // The location of the token at which the parser finished the node.
    ts::lexer::SourceLocation end;
};

// Numbers 50, 62, 95 and 102 belong to no class.
enum class StmtKind : std::uint32_t {
    Let = 0, If = 1, SelectCase = 2, For = 3, While = 4, Do = 5, Goto = 6, Gosub = 7, Return = 8,
    Exit = 9, End = 10, Stop = 11, Print = 12, Input = 13, Read = 14, Data = 15, Restore = 16,
    Open = 17, Close = 18, Write = 19, Put = 20, Get = 21, Field = 22, Dim = 23, Redim = 24,
    Static = 25, Shared = 26, Common = 27, Const = 28, DefType = 29, TypeDecl = 30, Sub = 31,
    Function = 32, Declare = 33, Call = 34, Rem = 35, Error = 36, Resume = 37, OnError = 38,
    OnEvent = 39, KeyEvent = 40, TimerEvent = 41, OptionBase = 42, Chain = 43, Shell = 44,
    System = 45, Swap = 46, Erase = 47, Clear = 48, Lock = 49, Mid = 51, TimerStop = 52,
    TimerOn = 53, TimerOff = 54, KillTimer = 55, Cls = 56, Color = 57, Locate = 58, Circle = 59,
    Paint = 60, Pset = 61, Draw = 63, GraphicsLine = 64, Screen = 65, View = 66, Window = 67,
    Pcopy = 68, Palette = 69, Sound = 70, Play = 71, Beep = 72, Seek = 73, Name = 74, Kill = 75,
    Reset = 76, Mkdir = 77, Rmdir = 78, Chdir = 79, Files = 80, GfxGet = 81, GfxPut = 82,
    DefSeg = 83, LPrint = 84, BLoad = 85, BSave = 86, Key = 87, Environ = 88, Date = 89, Time = 90,
    Out = 91, Wait = 92, Ioctl = 93, LSet = 94, Peek = 96, Poke = 97, Run = 98, Randomize = 99,
    OnGosub = 100, OnGoto = 101, LineInput = 103, Width = 104, Sleep = 105, Delay = 106,
    Label = 107, GuiControl = 108, GuiMethod = 109,
};

enum class ExprKind : std::uint32_t {
    Literal = 0,  // LiteralExpr and StringLiteralExpr, told apart by class
    Identifier = 1,
    Unary = 2,
    Binary = 3,
    FunctionCall = 4,  // function calls and array elements alike
    ArrayAccess = 5,
    MemberAccess = 6,
    Lbound = 7,
    Ubound = 8,
};

class AstNode {
public:
    AstNode() = default;
    virtual ~AstNode() = default;
    // BASIC-like text of the node; never fails and never changes the node.
    virtual std::string to_string() const = 0;

    static void* operator new(std::size_t bytes) { return allocate_node(bytes); }
    static void operator delete(void* node, std::size_t bytes) { free_node(node, bytes); }

    SourceSpan span;

protected:
    AstNode(const AstNode&) = default;
    AstNode(AstNode&&) = default;
    AstNode& operator=(const AstNode&) = default;
    AstNode& operator=(AstNode&&) = default;
};

class Stmt : public AstNode {
public:
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt(Stmt&&) = default;
    Stmt& operator=(Stmt&&) = default;

    StmtKind kind;

protected:
    explicit Stmt(StmtKind k) : kind(k) {}
};

class Expr : public AstNode {
public:
    Expr(const Expr&) = delete;
    Expr& operator=(const Expr&) = delete;
    Expr(Expr&&) = default;
    Expr& operator=(Expr&&) = default;

    ExprKind kind;
    // Semantic analysis's record of this node (1-based; 0 for none), kept here so that finding
    // it needs no table look-up. It fills padding, so nodes grow no larger.
    mutable std::uint32_t record_slot = 0;
    // Left empty by the parser; semantic analysis keeps expression types in its own table.
    std::shared_ptr<Type> type;
    // The expression was the whole content of a pair of parentheses (passed by value to procedures).
    bool parenthesized = false;

protected:
    explicit Expr(ExprKind k) : kind(k) {}
};

using ExprPtr = std::unique_ptr<Expr>;
// An optional argument where an absent one and a written one must be told apart.
using OptExpr = std::optional<std::unique_ptr<Expr>>;
using ExprList = std::vector<std::unique_ptr<Expr>>;
using StmtList = std::vector<std::unique_ptr<Stmt>>;
// A jump target: a line number or a label's text.
using JumpTarget = std::variant<int, std::string>;

}  // namespace ts::ast
