// The POSIX host layer: children on a pipe, parameter splitting, private folders, safe replace.
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "host/host.h"
#include "ide_test.h"

namespace {

// The fixture adds nothing to IdeTest but a suite name. GoogleTest refuses a suite that mixes TEST
// and TEST_F, so the tests that need no scratch folder stand under other names.
class Host : public IdeTest {};

TEST(HostParams, SplitAtBlanksWithQuotesGrouping) {
    using V = std::vector<std::string>;
    EXPECT_EQ(host::split_params(""), V{});
    EXPECT_EQ(host::split_params("  a \t b  "), (V{"a", "b"}));
    EXPECT_EQ(host::split_params("-x \"two words\" c"), (V{"-x", "two words", "c"}));
    // Quotes group text but do not end a parameter: a, the quoted b c and d join to one value. A
    // quoted nothing still counts as a parameter, while the empty line above gives none.
    EXPECT_EQ(host::split_params("a\"b c\"d \"\""), (V{"ab cd", ""}));
    // No shell reads the line, so the semicolon and the dollar sign stay plain characters and HOME
    // is not expanded.
    EXPECT_EQ(host::split_params("; rm -rf $HOME"), (V{";", "rm", "-rf", "$HOME"}));
}

// Each character a Windows name cannot hold is found wherever it stands in the path, and named
// with the name that holds it; characters Windows takes are no fault.
TEST(HostNames, WindowsNameFaults) {
    const struct {
        const char* path;
        const char* fault;
    } cases[] = {
        {"/home/ada/games/say hi & bye (2) 50%, it's #1 [x]!.bas", ""},
        {"/home/ada/say \"hi\".exe", "Windows names cannot hold '\"' (in say \"hi\".exe)"},
        {"/home/a:b/x.bas", "Windows names cannot hold ':' (in a:b)"},
        {"/q<.bas", "Windows names cannot hold '<' (in q<.bas)"},
        {"/q>.bas", "Windows names cannot hold '>' (in q>.bas)"},
        {"/pi|pe/x.bas", "Windows names cannot hold '|' (in pi|pe)"},
        {"/what?.bas", "Windows names cannot hold '?' (in what?.bas)"},
        {"/st*r.bas", "Windows names cannot hold '*' (in st*r.bas)"},
        {"/back\\slash.bas", "Windows names cannot hold '\\' (in back\\slash.bas)"},
        {"/tab\tx.bas", "Windows names cannot hold control character 9 (in tab?x.bas)"},
        {"/dir/new\nline/x.bas", "Windows names cannot hold control character 10 (in new?line)"},
        {"relative/a:b", "Windows names cannot hold ':' (in a:b)"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::windows_name_fault(c.path), c.fault) << c.path;
}

TEST_F(Host, PipedChildCollectsOutputAndExitCode) {
    host::PipedChild child;
    // The command writes to both output streams, then reads a line. The exit with 42 comes only
    // after that read returns, so the child must not be left waiting for input.
    ASSERT_EQ(child.start({"sh", "-c", "printf 'out\\n'; printf 'err' >&2; read x; exit 42"}, dir.string()),
              host::PipedChild::Start::ok);
    std::string all;
    // The whole output is 7 bytes, just the size of the buffer. A read may still bring less, such
    // as 4 bytes and then 3, so the loop appends by the returned count and needs no terminator.
    char buf[7];
    long n;
    while ((n = child.read(buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
    EXPECT_EQ(all, "out\nerr");
    // The wait comes after the pipe is read to its end. In the other order a child with much
    // output could block on a full pipe and never exit.
    EXPECT_EQ(child.wait(), 42u);
}

TEST_F(Host, ChildRunsInItsWorkingFolder) {
    host::PipedChild child;
    ASSERT_EQ(child.start({"pwd"}, dir.string()), host::PipedChild::Start::ok);
    std::string all;
    char buf[256];
    long n;
    while ((n = child.read(buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
    // The temp path may pass through a symbolic link, and pwd can report the folder with links
    // resolved, so the expected path is resolved too.
    EXPECT_EQ(all, std::filesystem::canonical(dir).string() + "\n");
    EXPECT_EQ(child.wait(), 0u);
}

TEST_F(Host, MissingProgramCannotStart) {
    host::PipedChild child;
    EXPECT_EQ(child.start({file("nothing-here")}, ""), host::PipedChild::Start::start_failed);
    // An empty argument list is reported as pipe_failed, not start_failed, and the same object can
    // be asked again after a failed start.
    EXPECT_EQ(child.start({}, ""), host::PipedChild::Start::pipe_failed);
    std::string reason;
    EXPECT_FALSE(host::launch_detached(file("nothing-here"), "", "", &reason));
    EXPECT_EQ(reason, file("nothing-here") + ": No such file or directory");
    // Wine is never asked to start a program from a path that Windows cannot hold.
    EXPECT_FALSE(host::launch_detached(file("say \"hi\".exe"), "", "", &reason));
    // This file does not exist either, yet the reason is the name, so the name is checked before
    // the file is looked for. The new reason replaces the old text.
    EXPECT_EQ(reason, "Windows names cannot hold '\"' (in say \"hi\".exe)");
}

TEST_F(Host, PrivateTempFolderIsClosedToOthers) {
    std::string d = host::private_temp_dir();
    ASSERT_FALSE(d.empty());
    // The trailing slash lets a caller append a file name directly.
    EXPECT_EQ(d.back(), '/');
    struct stat st;
    ASSERT_EQ(lstat(d.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask 077 picks the group and other bits: mode 0700 leaves 0, while 0750 would leave 050
    // and fail.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(host::private_temp_dir(), d);
}

TEST_F(Host, PrivateTempFolderRefusesAForeignOrOpenFolder) {
    std::string tmp = (dir / "tmp").string();
    std::filesystem::create_directories(tmp);
    std::string old_tmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    std::string old_run = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    // With no runtime folder set, the result is built from TMPDIR, which the expected path below
    // relies on.
    unsetenv("XDG_RUNTIME_DIR");
    std::string expected = tmp + "/tsl6ide-" + std::to_string(geteuid());
    std::filesystem::create_directory_symlink(dir, expected);  // a link planted in its place
    EXPECT_EQ(host::private_temp_dir(), "");
    // This removes the link itself; the folder it leads to, the test's own, stays.
    std::filesystem::remove(expected);
    std::filesystem::create_directory(expected);
    // The mode given to a new folder is trimmed by the umask, so chmod sets the open rights
    // explicitly.
    chmod(expected.c_str(), 0777);
    EXPECT_EQ(host::private_temp_dir(), "");
    chmod(expected.c_str(), 0700);
    // The same path is accepted once only its owner has rights, so an earlier refusal is not
    // remembered.
    EXPECT_EQ(host::private_temp_dir(), expected + "/");
    setenv("TMPDIR", old_tmp.c_str(), 1);
    if (old_tmp.empty()) unsetenv("TMPDIR");
    if (!old_run.empty()) setenv("XDG_RUNTIME_DIR", old_run.c_str(), 1);
}

TEST_F(Host, ReplaceFileWritesThroughALinkToItsTarget) {
    std::string real = file("real.txt"), link = file("link.txt");
    spit(real, "old");
    std::filesystem::create_symlink(real, link);
    ASSERT_EQ(host::replace_file(link, "new"), host::WriteResult::ok);
    // Renaming a new file over the link would have turned the link into a plain file and left the
    // target old.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(slurp(real), "new");
    // A missing parent folder is not created; the write fails instead.
    EXPECT_EQ(host::replace_file(file("none/x.txt"), "y"), host::WriteResult::cannot_create);
}

TEST_F(Host, FileTimesAndExistence) {
    std::string p = file("t");
    int64_t t;
    EXPECT_FALSE(host::file_exists(p));
    EXPECT_FALSE(host::last_write_time(p, t));
    spit(p, "x");
    EXPECT_TRUE(host::file_exists(p));
    EXPECT_TRUE(host::last_write_time(p, t));
    EXPECT_FALSE(host::exe_path().empty());
    EXPECT_EQ(host::current_dir(), std::filesystem::current_path().string());
}

TEST_F(Host, SettingsLiveBesideTheProgramWhenItsFolderIsWritable) {
    std::string exe = host::exe_path();
    // The slash is kept: for /b/test the last slash is at 2, so the first 3 characters, /b/,
    // remain.
    std::string folder = exe.substr(0, exe.rfind('/') + 1);
    // This holds only while the test program lies in a folder that the user running it can write
    // to.
    EXPECT_EQ(host::settings_dir(), folder);
}

}  // namespace
