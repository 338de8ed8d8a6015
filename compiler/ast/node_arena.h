// Syntax-tree nodes come from 2 MiB chunks filled front to back. A large program makes a
// million small nodes; one malloc each, and a page fault every few dozen, cost more than the
// parsing. A chunk counts the nodes still alive in it and goes back to the system when its
// last node is freed, so a tree's memory is returned when the tree is destroyed, whichever
// thread does it.
#pragma once

#include <cstddef>

namespace ts::ast {

void* allocate_node(std::size_t bytes);
void free_node(void* node, std::size_t bytes);

}  // namespace ts::ast
