// The whole syntax tree: every node family, the program root and the GUI extension's tables.
#pragma once

#include "ast/expr.h"
#include "ast/children.h"
#include "ast/gui_tables.h"
#include "ast/node.h"
#include "ast/program.h"
#include "ast/stmt_control.h"
#include "ast/stmt_decl.h"
#include "ast/stmt_io.h"
#include "ast/stmt_proc.h"
#include "ast/stmt_screen.h"
#include "ast/stmt_system.h"
#include "ast/type.h"
