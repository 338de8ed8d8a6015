// IR values and constants.
//
// Everything an instruction can use as an operand is a Value: constants, instruction results, module
// globals, function parameters, blocks (branch targets) and functions (call targets). Globals and
// parameters are plain Values. Every value gets a number at construction; the numbering restarts when
// a module is constructed, so the ids that the text form shows for unnamed values depend only on the
// module being built, not on what the process built before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "ir/ir_type.h"

namespace ts::ir {

class Value {
public:
    enum class Kind : uint8_t {
        Constant = 0,
        Instruction = 2,
        Global = 3,
        Parameter = 4,
        BasicBlock = 5,
        Function = 6,
    };

    // The small fields last, so that a derived class's own small fields fill the gap after them.
    std::shared_ptr<IrType> type;
    std::string name;  // without sigil; may be empty
    uint32_t id;
    // The number the code generator gives the value in the function it is writing: an
    // instruction's home slot, a block's place in its function; -1 for none. Kept here because a
    // table beside the IR would cost a large program as much memory as the instructions.
    int32_t codegen_number = -1;
    Kind kind;
    bool holds_address = false;  // a parameter whose slot holds the address of the caller's data

    Value(Kind kind, std::shared_ptr<IrType> type, std::string name);
    virtual ~Value() = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    // "%name", or "%id" for an unnamed value.
    virtual std::string to_string() const;
    // The same text as to_string: this IR's own text form, never LLVM's (every class alike).
    virtual std::string to_llvm() const;

    // Starts the numbering again at 1 (called by the Module constructor).
    static void restart_numbering();
};

class Constant : public Value {
public:
    std::variant<int32_t, int64_t, float, double, std::string, bool> value;

    explicit Constant(std::shared_ptr<IrType> type);
    ~Constant() override = default;

    static std::unique_ptr<Constant> int32(int v);
    static std::unique_ptr<Constant> int64(long long v);
    static std::unique_ptr<Constant> float32(float v);
    static std::unique_ptr<Constant> float64(double v);
    static std::unique_ptr<Constant> boolean(bool v);
    static std::unique_ptr<Constant> currency(long long ten_thousandths);
    static std::unique_ptr<Constant> string_val(const std::string& text);
    static std::unique_ptr<Constant> null(std::shared_ptr<IrType> type);

    bool is_zero() const;
    bool is_one() const;
    int64_t as_int64() const;
    double as_double() const;

    // The value alone, without type: 42, 0.5, "text", true.
    std::string to_string() const override;
    std::string to_llvm() const override;
};

}  // namespace ts::ir
