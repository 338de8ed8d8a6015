' RANDOMIZE keeps the low byte of the seed the draws so far have left.
PRINT RND; RND; RND
RANDOMIZE 42
PRINT RND; RND
