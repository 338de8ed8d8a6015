' MK$ and CV round trips for every kind, the MBF forms, and the packed lengths.
PRINT CVI(MKI$(-32768)); CVI(MKI$(32767)); CVL(MKL$(-2147483648&)); CVL(MKL$(2147483647))
PRINT CVS(MKS$(1.5E+30)); CVD(MKD$(-1D-300)); CVC(MKC$(-123456.7891@)); CVC(MKC$(5))
PRINT CVSMBF(MKSMBF$(-1234.5)); CVDMBF(MKDMBF$(.1#)); CVS(MKS$(x!)); CVC(MKC$(2.5#))
PRINT LEN(MKI$(1)); LEN(MKL$(1)); LEN(MKS$(1)); LEN(MKD$(1)); LEN(MKC$(1)); LEN(MKSMBF$(1)); LEN(MKDMBF$(1))
m$ = MKSMBF$(10): PRINT ASC(m$, 1); ASC(m$, 2); ASC(m$, 3); ASC(m$, 4)
i$ = MKI$(258): PRINT ASC(i$); ASC(i$, 2); CVI(i$ + "ignored")
