// The IR text form (the --emit-ir listing), written piece by piece into one growing string so that
// printing a module costs time in proportion to its size. Every class's to_string calls one of these.
#pragma once

#include <string>

namespace ts::ir {
class IrType;
class Value;
class Constant;
class Instruction;
class BasicBlock;
class Function;
class Module;
}  // namespace ts::ir

namespace ts::ir::text {

void append_type(std::string& out, const IrType* type);
// "%name", or "%id" without a name.
void append_value_ref(std::string& out, const Value& value);
void append_constant(std::string& out, const Constant& constant);
// An operand as an instruction shows it: "<null>", "label %b", "@f", a constant's value or "%v".
void append_operand(std::string& out, const Value* operand);
void append_instruction(std::string& out, const Instruction& inst);
void append_block(std::string& out, const BasicBlock& block);
void append_function(std::string& out, const Function& function);
void append_module(std::string& out, const Module& module);

// C's %g with six significant digits, independent of the locale and the C library.
std::string format_double(double value);

}  // namespace ts::ir::text
