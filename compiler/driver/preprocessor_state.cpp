/*
 * Defines the two shared library lists, both empty until something appends to them.
 */
#include "driver/preprocessor_state.h"

std::vector<std::string> g_pp_libs;
std::vector<std::pair<std::string, std::string>> g_libs_not_here;
