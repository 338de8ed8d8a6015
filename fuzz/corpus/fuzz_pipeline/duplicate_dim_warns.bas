' A second DIM of the same name is only a warning: analysis does not stop the build.
DIM a AS INTEGER
DIM a AS INTEGER
END
