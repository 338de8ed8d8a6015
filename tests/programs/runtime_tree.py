"""The installed compiler paired with one of the tests' runtimes (the one that poisons what it
frees, the one that counts the strings alive)."""
import os
import shutil


def compiler_with_runtime(dist, runtime, work):
    """The compiler finds its runtime below its own folder, so it is linked (not copied: it is
    large) into a tree of its own in WORK, beside RUNTIME's library. Returns its path."""
    tree = os.path.join(work, "compiler")
    shutil.rmtree(tree, ignore_errors=True)
    os.makedirs(os.path.join(tree, "runtime"))
    os.link(os.path.join(dist, "tsl6"), os.path.join(tree, "tsl6"))
    os.symlink(os.path.join(runtime, "lib"), os.path.join(tree, "runtime", "lib"))
    os.symlink(os.path.join(dist, "SDL2"), os.path.join(tree, "SDL2"))
    return os.path.join(tree, "tsl6")
