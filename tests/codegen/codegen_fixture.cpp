/*
 * Turns IR built by a test into a running Windows program and collects what it prints. IrFixture
 * supplies types, constants and functions, generate() produces the assembly, and build_and_run
 * takes it through nasm, the mingw linker and the runner. Each stage leaves its files in one work
 * directory under the test's name, so tests that may run at the same time need different names.
 * The first stage that fails ends the run with its log as the failure text.
 */
#include "codegen_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace codegen_test {

namespace fs = std::filesystem;

std::shared_ptr<IrType> i32() { return IrType::get_int32(); }
std::shared_ptr<IrType> i64() { return IrType::get_int64(); }
std::shared_ptr<IrType> f32() { return IrType::get_float(); }
std::shared_ptr<IrType> f64() { return IrType::get_double(); }
std::shared_ptr<IrType> str() { return IrType::get_string(); }
std::shared_ptr<IrType> void_type() { return IrType::get_void(); }
std::shared_ptr<IrType> pointer_to(std::shared_ptr<IrType> element) {
    return ts::ir::make_type(ts::ir::IrTypeKind::Pointer, std::move(element));
}

// The pool owns the constant and the caller gets a plain pointer, valid as long as the pool keeps
// it. Growing the pool moves only the owning pointers, not the constants.
Value* IrFixture::c32(int v) { return pool.emplace_back(Constant::int32(v)).get(); }
Value* IrFixture::c64(long long v) { return pool.emplace_back(Constant::int64(v)).get(); }
Value* IrFixture::cf32(float v) { return pool.emplace_back(Constant::float32(v)).get(); }
Value* IrFixture::cf64(double v) { return pool.emplace_back(Constant::float64(v)).get(); }
Value* IrFixture::cbool(bool v) { return pool.emplace_back(Constant::boolean(v)).get(); }

// String constants belong to the module, not the pool. The name returned by the module is also its
// lookup key, and it is copied into the constant itself.
Value* IrFixture::cstr(const std::string& text) {
    std::string name = module.add_string_constant(text);
    Constant* c = module.string_constants.at(name).get();
    c->name = name;
    return c;
}

// Names the parameters p0, p1 and so on, and leaves the builder at the end of a new entry block.
// Defining a second function therefore redirects later instructions to it.
Function* IrFixture::define(const std::string& name, std::shared_ptr<IrType> ret,
                            const std::vector<std::shared_ptr<IrType>>& params) {
    Function* f = module.create_function(name, std::move(ret));
    for (std::size_t k = 0; k < params.size(); ++k)
        f->add_parameter(std::make_unique<Value>(Value::Kind::Parameter, params[k], "p" + std::to_string(k)));
    b.set_current_function(f);
    b.set_current_block(f->create_block("entry"));
    return f;
}

// Adds no block and leaves the builder where it was, so it can be called while another function is
// being filled.
Function* IrFixture::declare(const std::string& name, std::shared_ptr<IrType> ret) {
    Function* f = module.create_function(name, std::move(ret));
    f->is_external = true;
    f->is_declaration = true;
    return f;
}

BasicBlock* IrFixture::block(Function* f, const std::string& name) { return f->create_block(name); }

Value* IrFixture::call(Function* callee, const std::vector<Value*>& args) { return b.create_call(callee, args); }

// In a fresh thread, so that the cycle of temporary registers starts at rax.
std::string IrFixture::generate() {
    std::string text;
    std::thread worker([&] {
        ts::codegen::CodeGenerator generator(module);
        text = generator.generate();
    });
    // The worker writes to text by reference, so it must finish before text is returned.
    worker.join();
    return text;
}

namespace {

fs::path work_dir() {
    fs::path dir = CODEGEN_WORK_DIR;
    fs::create_directories(dir);
    return dir;
}

std::string read_file(const fs::path& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Quoted for the shell, so spaces are fine, but the path must not contain a single quote.
std::string quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs a command of the test's own making; its output goes to log. Returns the exit status.
int run(const std::string& command, const fs::path& log) {
    int status = std::system((command + " >" + quote(log) + " 2>&1").c_str());
    // A command that did not exit normally, for instance one ended by a signal, counts as -1 and
    // so as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The support object, compiled once and shared by concurrent test processes (atomic rename).
std::string support_object(std::string& failure) {
    fs::path object = work_dir() / "print_support.o";
    fs::path source = CODEGEN_SUPPORT_C;
    // Reused while it is at least as new as its source.
    if (fs::exists(object) && fs::last_write_time(object) >= fs::last_write_time(source)) return object.string();
    // The process id keeps concurrent compilers from writing to the same file.
    fs::path temp = work_dir() / ("print_support." + std::to_string(getpid()) + ".o");
    fs::path log = work_dir() / "print_support.log";
    if (run("x86_64-w64-mingw32-gcc -O2 -D__USE_MINGW_ANSI_STDIO=0 -c " + quote(source) + " -o " + quote(temp), log) !=
        0) {
        failure = "support compile failed:\n" + read_file(log);
        return "";
    }
    fs::rename(temp, object);
    return object.string();
}

}  // namespace

// Returns an empty string on success and the assembler's log otherwise; the object file stays
// behind for build_and_run.
std::string assemble_only(const std::string& name, const std::string& assembly) {
    fs::path dir = work_dir();
    write_file(dir / (name + ".asm"), assembly);
    fs::path log = dir / (name + ".nasm.log");
    if (run("nasm -O1 -f win64 " + quote(dir / (name + ".asm")) + " -o " + quote(dir / (name + ".obj")), log) != 0)
        return "nasm failed:\n" + read_file(log);
    return "";
}

RunResult build_and_run(const std::string& name, const std::string& assembly) {
    RunResult result;
    fs::path dir = work_dir();
    result.failure = assemble_only(name, assembly);
    if (!result.failure.empty()) return result;
    std::string support = support_object(result.failure);
    if (support.empty()) return result;
    fs::path exe = dir / (name + ".exe");
    fs::path log = dir / (name + ".link.log");
    // There is no C startup code: the program begins at _start, which the linked objects must
    // provide.
    if (run("x86_64-w64-mingw32-gcc -nostartfiles -e _start -Wl,--subsystem,windows " + quote(dir / (name + ".obj")) +
                " " + quote(support) + " -o " + quote(exe) + " -lkernel32",
            log) != 0) {
        result.failure = "link failed:\n" + read_file(log);
        return result;
    }
    fs::path out = dir / (name + ".out");
    // Does not go through run(), which would merge the two streams: output must hold standard
    // output alone. Input comes from /dev/null, so a program that reads gets end of file instead
    // of waiting.
    std::string command = std::string("'") + TSL6_WINE_RUN + "' " + quote(exe) + " </dev/null >" + quote(out) + " 2>" +
                          quote(dir / (name + ".err"));
    int status = std::system(command.c_str());
    // A nonzero exit code is not a failure here; the caller has to compare exit_code itself.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = read_file(out);
    return result;
}

// Shows the exact bit pattern, so values that compare equal can still differ: 0.0 gives sixteen
// zeros, -0.0 gives 8000000000000000. The buffer holds 16 digits and the terminator.
std::string f64_bits(double v) {
    unsigned long long bits;
    std::memcpy(&bits, &v, 8);
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", bits);
    return buf;
}

// The same for 32 bits, with 8 digits: 1.0f gives 3f800000.
std::string f32_bits(float v) {
    unsigned bits;
    std::memcpy(&bits, &v, 4);
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", bits);
    return buf;
}

}  // namespace codegen_test
