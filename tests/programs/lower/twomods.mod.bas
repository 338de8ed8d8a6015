' a module without statements: only its initialiser runs
