' RUN takes a line number or a file name: a number worked out at run time, or a label, is neither.
n = 10
RUN n
there:
RUN there
