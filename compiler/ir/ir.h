// The whole IR in one include: types, values, instructions, blocks, functions, the module and the
// builder.
#pragma once

#include "ir/basic_block.h"
#include "ir/function.h"
#include "ir/instruction.h"
#include "ir/ir_builder.h"
#include "ir/ir_type.h"
#include "ir/module.h"
#include "ir/value.h"
