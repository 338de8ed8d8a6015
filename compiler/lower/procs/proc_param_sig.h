// One parameter of a procedure signature as the lowering records it and the DLL export files
// read it. The lowerer names it BasicLowerer::ParamSig (an alias of this record), so that the
// driver's DLL records do not depend on the whole lowering object.
#pragma once

#include <string>

struct ProcParamSig {
    std::string name;    // as written, suffix character included
    std::string type;    // storage type text: i32, i64, f32, f64, str, cur, udt:T, array:...
    std::string native;  // native width text of a scalar, empty for an array or record
    // The kind in BASIC words as the procedure has it ("_UNSIGNED _BYTE", "STRING * 40",
    // "_BIT * 3"; an array parameter's is its elements'); empty for a record.
    std::string words = {};
};
