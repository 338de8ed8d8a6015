' A lowering error under --emit-ir still fails the run, after the listing is written.
_SCREENPRINT "x"
