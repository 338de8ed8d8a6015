' A name declared AS a type is one variable (or array) written without a suffix or with that
' type's own, in every place it is declared: columns % & ! # @ $ %% ~%% ~% ~& && ~&& %& ~%& ## `
' `4 ~` ~`4 `40. OPTION _EXPLICIT refuses any spelling that would make a variable of its own.
OPTION _EXPLICIT
DIM a AS INTEGER, b AS LONG, c AS SINGLE, d AS DOUBLE, e AS CURRENCY, f AS STRING, g AS _BYTE, h AS _UNSIGNED _BYTE, i AS _UNSIGNED INTEGER, j AS _UNSIGNED LONG, k AS _INTEGER64, l AS _UNSIGNED _INTEGER64, m AS _OFFSET, n AS _UNSIGNED _OFFSET, o AS _FLOAT, p AS _BIT, q AS _BIT * 4, r AS _UNSIGNED _BIT, s AS _UNSIGNED _BIT * 4, t AS _BIT * 40
DIM SHARED sa AS INTEGER, sb AS LONG, sc AS SINGLE, sd AS DOUBLE, se AS CURRENCY, sf AS STRING, sg AS _BYTE, sh AS _UNSIGNED _BYTE, si AS _UNSIGNED INTEGER, sj AS _UNSIGNED LONG, sk AS _INTEGER64, sl AS _UNSIGNED _INTEGER64, sm AS _OFFSET, sn AS _UNSIGNED _OFFSET, so AS _FLOAT, sp AS _BIT, sq AS _BIT * 4, sr AS _UNSIGNED _BIT, ss AS _UNSIGNED _BIT * 4, st AS _BIT * 40
COMMON SHARED ca AS INTEGER, cb AS LONG, cc AS SINGLE, cd AS DOUBLE, ce AS CURRENCY, cf AS STRING, cg AS _BYTE, ch AS _UNSIGNED _BYTE, ci AS _UNSIGNED INTEGER, cj AS _UNSIGNED LONG, ck AS _INTEGER64, cl AS _UNSIGNED _INTEGER64, cm AS _OFFSET, cn AS _UNSIGNED _OFFSET, co AS _FLOAT, cp AS _BIT, cq AS _BIT * 4, cr AS _UNSIGNED _BIT, cs AS _UNSIGNED _BIT * 4, ct AS _BIT * 40
DIM ha AS INTEGER, hb AS LONG, hc AS SINGLE, hd AS DOUBLE, he AS CURRENCY, hf AS STRING, hg AS _BYTE, hh AS _UNSIGNED _BYTE, hi AS _UNSIGNED INTEGER, hj AS _UNSIGNED LONG, hk AS _INTEGER64, hl AS _UNSIGNED _INTEGER64, hm AS _OFFSET, hn AS _UNSIGNED _OFFSET, ho AS _FLOAT, hp AS _BIT, hq AS _BIT * 4, hr AS _UNSIGNED _BIT, hs AS _UNSIGNED _BIT * 4, ht AS _BIT * 40
DIM SHARED va(2) AS INTEGER, vb(2) AS LONG, vc(2) AS SINGLE, vd(2) AS DOUBLE, ve(2) AS CURRENCY, vf(2) AS STRING, vg(2) AS _BYTE, vh(2) AS _UNSIGNED _BYTE, vi(2) AS _UNSIGNED INTEGER, vj(2) AS _UNSIGNED LONG, vk(2) AS _INTEGER64, vl(2) AS _UNSIGNED _INTEGER64, vm(2) AS _OFFSET, vn(2) AS _UNSIGNED _OFFSET, vo(2) AS _FLOAT, vp(2) AS _BIT, vq(2) AS _BIT * 4, vr(2) AS _UNSIGNED _BIT, vs(2) AS _UNSIGNED _BIT * 4, vt(2) AS _BIT * 40

PRINT "DIM"
a% = -300: b& = 70000: c! = 1.5: d# = 2.25: e@ = 3.5: f$ = "f": g%% = -100: h~%% = 200: i~% = 60000: j~& = 4000000000
k&& = -5000000000: l~&& = 18000000000000000000: m%& = 9: n~%& = 10: o## = .125: p` = -1: q`4 = -5: r~` = 1: s~`4 = 13: t`40 = -100000000000
PRINT a; b; c; d; e; f; g; h; i; j; k; l; m; n; o; p; q; r; s; t
a = a + 1: b = b + 1: c = c + 1: d = d + 1: e = e + 1: f = f + "g": g = g + 1: h = h + 1: i = i + 1: j = j + 1
k = k + 1: l = l + 1: m = m + 1: n = n + 1: o = o + 1: p = p + 1: q = q + 1: r = r + 1: s = s + 1: t = t + 1
PRINT a%; b&; c!; d#; e@; f$; g%%; h~%%; i~%; j~&; k&&; l~&&; m%&; n~%&; o##; p`; q`4; r~`; s~`4; t`40

PRINT "DIM SHARED"
sa = -300: sb = 70000: sc = 1.5: sd = 2.25: se = 3.5: sf = "f": sg = -100: sh = 200: si = 60000: sj = 4000000000
sk = -5000000000: sl = 18000000000000000000: sm = 9: sn = 10: so = .125: sp = -1: sq = -5: sr = 1: ss = 13: st = -100000000000
ShowShared
PRINT sa; sb; sc; sd; se; sf; sg; sh; si; sj; sk; sl; sm; sn; so; sp; sq; sr; ss; st

PRINT "COMMON SHARED"
ca% = -300: cb& = 70000: cc! = 1.5: cd# = 2.25: ce@ = 3.5: cf$ = "f": cg%% = -100: ch~%% = 200: ci~% = 60000: cj~& = 4000000000
ck&& = -5000000000: cl~&& = 18000000000000000000: cm%& = 9: cn~%& = 10: co## = .125: cp` = -1: cq`4 = -5: cr~` = 1: cs~`4 = 13: ct`40 = -100000000000
ShowCommon
PRINT ca; cb; cc; cd; ce; cf; cg; ch; ci; cj; ck; cl; cm; cn; co; cp; cq; cr; cs; ct

PRINT "SHARED"
ha = -300: hb = 70000: hc = 1.5: hd = 2.25: he = 3.5: hf = "f": hg = -100: hh = 200: hi = 60000: hj = 4000000000
hk = -5000000000: hl = 18000000000000000000: hm = 9: hn = 10: ho = .125: hp = -1: hq = -5: hr = 1: hs = 13: ht = -100000000000
ShowHere
PRINT ha%; hb&; hc!; hd#; he@; hf$; hg%%; hh~%%; hi~%; hj~&; hk&&; hl~&&; hm%&; hn~%&; ho##; hp`; hq`4; hr~`; hs~`4; ht`40

PRINT "BYREF"
Bump a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t
PRINT a; b; c; d; e; f; g; h; i; j; k; l; m; n; o; p; q; r; s; t
PRINT "BYVAL"
Look a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t
PRINT a; b; c; d; e; f; g; h; i; j; k; l; m; n; o; p; q; r; s; t

PRINT "STATIC"
Counts
Counts

PRINT "DIM SHARED arrays"
va%(1) = -300: vb&(1) = 70000: vc!(1) = 1.5: vd#(1) = 2.25: ve@(1) = 3.5: vf$(1) = "f": vg%%(1) = -100: vh~%%(1) = 200: vi~%(1) = 60000: vj~&(1) = 4000000000
vk&&(1) = -5000000000: vl~&&(1) = 18000000000000000000: vm%&(1) = 9: vn~%&(1) = 10: vo##(1) = .125: vp`(1) = -1: vq`4(1) = -5: vr~`(1) = 1: vs~`4(1) = 13: vt`40(1) = -100000000000
ShowArrays
PRINT va(1); vb(1); vc(1); vd(1); ve(1); vf(1); vg(1); vh(1); vi(1); vj(1); vk(1); vl(1); vm(1); vn(1); vo(1); vp(1); vq(1); vr(1); vs(1); vt(1)

PRINT "REDIM"
Resized

PRINT "FUNCTION"
PRINT wa%; wb&; wc!; wd#; we@; wf$; wg%%; wh~%%; wi~%; wj~&; wk&&; wl~&&; wm%&; wn~%&; wo##; wp`; wq`4; wr~`; ws~`4; wt`40

PRINT "DEF FN"
DEF FNall$ = STR$(a%) + STR$(b&) + STR$(c!) + STR$(d#) + STR$(e@) + f$ + STR$(g%%) + STR$(h~%%) + STR$(i~%) + STR$(j~&) + STR$(k&&) + STR$(l~&&) + STR$(m%&) + STR$(n~%&) + STR$(o##) + STR$(p`) + STR$(q`4) + STR$(r~`) + STR$(s~`4) + STR$(t`40)
PRINT FNall$

SUB ShowShared
    PRINT sa%; sb&; sc!; sd#; se@; sf$; sg%%; sh~%%; si~%; sj~&; sk&&; sl~&&; sm%&; sn~%&; so##; sp`; sq`4; sr~`; ss~`4; st`40
    sa% = sa% + 1: sb& = sb& + 1: sc! = sc! + 1: sd# = sd# + 1: se@ = se@ + 1: sf$ = sf$ + "g": sg%% = sg%% + 1: sh~%% = sh~%% + 1: si~% = si~% + 1: sj~& = sj~& + 1
    sk&& = sk&& + 1: sl~&& = sl~&& + 1: sm%& = sm%& + 1: sn~%& = sn~%& + 1: so## = so## + 1: sp` = sp` + 1: sq`4 = sq`4 + 1: sr~` = sr~` + 1: ss~`4 = ss~`4 + 1: st`40 = st`40 + 1
END SUB

SUB ShowCommon
    PRINT ca%; cb&; cc!; cd#; ce@; cf$; cg%%; ch~%%; ci~%; cj~&; ck&&; cl~&&; cm%&; cn~%&; co##; cp`; cq`4; cr~`; cs~`4; ct`40
    ca% = ca% + 1: cb& = cb& + 1: cc! = cc! + 1: cd# = cd# + 1: ce@ = ce@ + 1: cf$ = cf$ + "g": cg%% = cg%% + 1: ch~%% = ch~%% + 1: ci~% = ci~% + 1: cj~& = cj~& + 1
    ck&& = ck&& + 1: cl~&& = cl~&& + 1: cm%& = cm%& + 1: cn~%& = cn~%& + 1: co## = co## + 1: cp` = cp` + 1: cq`4 = cq`4 + 1: cr~` = cr~` + 1: cs~`4 = cs~`4 + 1: ct`40 = ct`40 + 1
END SUB

SUB ShowHere
    SHARED ha AS INTEGER, hb AS LONG, hc AS SINGLE, hd AS DOUBLE, he AS CURRENCY, hf AS STRING, hg AS _BYTE, hh AS _UNSIGNED _BYTE, hi AS _UNSIGNED INTEGER, hj AS _UNSIGNED LONG, hk AS _INTEGER64, hl AS _UNSIGNED _INTEGER64, hm AS _OFFSET, hn AS _UNSIGNED _OFFSET, ho AS _FLOAT, hp AS _BIT, hq AS _BIT * 4, hr AS _UNSIGNED _BIT, hs AS _UNSIGNED _BIT * 4, ht AS _BIT * 40
    PRINT ha%; hb&; hc!; hd#; he@; hf$; hg%%; hh~%%; hi~%; hj~&; hk&&; hl~&&; hm%&; hn~%&; ho##; hp`; hq`4; hr~`; hs~`4; ht`40
    ha% = ha% + 1: hb& = hb& + 1: hc! = hc! + 1: hd# = hd# + 1: he@ = he@ + 1: hf$ = hf$ + "g": hg%% = hg%% + 1: hh~%% = hh~%% + 1: hi~% = hi~% + 1: hj~& = hj~& + 1
    hk&& = hk&& + 1: hl~&& = hl~&& + 1: hm%& = hm%& + 1: hn~%& = hn~%& + 1: ho## = ho## + 1: hp` = hp` + 1: hq`4 = hq`4 + 1: hr~` = hr~` + 1: hs~`4 = hs~`4 + 1: ht`40 = ht`40 + 1
END SUB

SUB Bump (a AS INTEGER, b AS LONG, c AS SINGLE, d AS DOUBLE, e AS CURRENCY, f AS STRING, g AS _BYTE, h AS _UNSIGNED _BYTE, i AS _UNSIGNED INTEGER, j AS _UNSIGNED LONG, k AS _INTEGER64, l AS _UNSIGNED _INTEGER64, m AS _OFFSET, n AS _UNSIGNED _OFFSET, o AS _FLOAT, p AS _BIT, q AS _BIT * 4, r AS _UNSIGNED _BIT, s AS _UNSIGNED _BIT * 4, t AS _BIT * 40)
    PRINT a%; b&; c!; d#; e@; f$; g%%; h~%%; i~%; j~&; k&&; l~&&; m%&; n~%&; o##; p`; q`4; r~`; s~`4; t`40
    a% = a% + 1: b& = b& + 1: c! = c! + 1: d# = d# + 1: e@ = e@ + 1: f$ = f$ + "g": g%% = g%% + 1: h~%% = h~%% + 1: i~% = i~% + 1: j~& = j~& + 1
    k&& = k&& + 1: l~&& = l~&& + 1: m%& = m%& + 1: n~%& = n~%& + 1: o## = o## + 1: p` = p` + 1: q`4 = q`4 + 1: r~` = r~` + 1: s~`4 = s~`4 + 1: t`40 = t`40 + 1
END SUB

SUB Look (BYVAL a AS INTEGER, BYVAL b AS LONG, BYVAL c AS SINGLE, BYVAL d AS DOUBLE, BYVAL e AS CURRENCY, BYVAL f AS STRING, BYVAL g AS _BYTE, BYVAL h AS _UNSIGNED _BYTE, BYVAL i AS _UNSIGNED INTEGER, BYVAL j AS _UNSIGNED LONG, BYVAL k AS _INTEGER64, BYVAL l AS _UNSIGNED _INTEGER64, BYVAL m AS _OFFSET, BYVAL n AS _UNSIGNED _OFFSET, BYVAL o AS _FLOAT, BYVAL p AS _BIT, BYVAL q AS _BIT * 4, BYVAL r AS _UNSIGNED _BIT, BYVAL s AS _UNSIGNED _BIT * 4, BYVAL t AS _BIT * 40)
    PRINT a%; b&; c!; d#; e@; f$; g%%; h~%%; i~%; j~&; k&&; l~&&; m%&; n~%&; o##; p`; q`4; r~`; s~`4; t`40
    a% = a% + 1: b& = b& + 1: c! = c! + 1: d# = d# + 1: e@ = e@ + 1: f$ = f$ + "g": g%% = g%% + 1: h~%% = h~%% + 1: i~% = i~% + 1: j~& = j~& + 1
    k&& = k&& + 1: l~&& = l~&& + 1: m%& = m%& + 1: n~%& = n~%& + 1: o## = o## + 1: p` = p` + 1: q`4 = q`4 + 1: r~` = r~` + 1: s~`4 = s~`4 + 1: t`40 = t`40 + 1
END SUB

SUB Counts
    STATIC a AS INTEGER, b AS LONG, c AS SINGLE, d AS DOUBLE, e AS CURRENCY, f AS STRING, g AS _BYTE, h AS _UNSIGNED _BYTE, i AS _UNSIGNED INTEGER, j AS _UNSIGNED LONG, k AS _INTEGER64, l AS _UNSIGNED _INTEGER64, m AS _OFFSET, n AS _UNSIGNED _OFFSET, o AS _FLOAT, p AS _BIT, q AS _BIT * 4, r AS _UNSIGNED _BIT, s AS _UNSIGNED _BIT * 4, t AS _BIT * 40
    a% = a% + 1: b& = b& + 1: c! = c! + 1: d# = d# + 1: e@ = e@ + 1: f$ = f$ + "g": g%% = g%% + 1: h~%% = h~%% + 1: i~% = i~% + 1: j~& = j~& + 1
    k&& = k&& + 1: l~&& = l~&& + 1: m%& = m%& + 1: n~%& = n~%& + 1: o## = o## + 1: p` = p` + 1: q`4 = q`4 + 1: r~` = r~` + 1: s~`4 = s~`4 + 1: t`40 = t`40 + 1
    PRINT a; b; c; d; e; f; g; h; i; j; k; l; m; n; o; p; q; r; s; t
END SUB

SUB ShowArrays
    PRINT va%(1); vb&(1); vc!(1); vd#(1); ve@(1); vf$(1); vg%%(1); vh~%%(1); vi~%(1); vj~&(1); vk&&(1); vl~&&(1); vm%&(1); vn~%&(1); vo##(1); vp`(1); vq`4(1); vr~`(1); vs~`4(1); vt`40(1)
    va%(1) = va%(1) + 1: vb&(1) = vb&(1) + 1: vc!(1) = vc!(1) + 1: vd#(1) = vd#(1) + 1: ve@(1) = ve@(1) + 1: vf$(1) = vf$(1) + "g": vg%%(1) = vg%%(1) + 1: vh~%%(1) = vh~%%(1) + 1: vi~%(1) = vi~%(1) + 1: vj~&(1) = vj~&(1) + 1
    vk&&(1) = vk&&(1) + 1: vl~&&(1) = vl~&&(1) + 1: vm%&(1) = vm%&(1) + 1: vn~%&(1) = vn~%&(1) + 1: vo##(1) = vo##(1) + 1: vp`(1) = vp`(1) + 1: vq`4(1) = vq`4(1) + 1: vr~`(1) = vr~`(1) + 1: vs~`4(1) = vs~`4(1) + 1: vt`40(1) = vt`40(1) + 1
END SUB

SUB Resized
    REDIM a(1) AS INTEGER, b(1) AS LONG, c(1) AS SINGLE, d(1) AS DOUBLE, e(1) AS CURRENCY, f(1) AS STRING, g(1) AS _BYTE, h(1) AS _UNSIGNED _BYTE, i(1) AS _UNSIGNED INTEGER, j(1) AS _UNSIGNED LONG, k(1) AS _INTEGER64, l(1) AS _UNSIGNED _INTEGER64, m(1) AS _OFFSET, n(1) AS _UNSIGNED _OFFSET, o(1) AS _FLOAT, p(1) AS _BIT, q(1) AS _BIT * 4, r(1) AS _UNSIGNED _BIT, s(1) AS _UNSIGNED _BIT * 4, t(1) AS _BIT * 40
    a%(1) = -300: b&(1) = 70000: c!(1) = 1.5: d#(1) = 2.25: e@(1) = 3.5: f$(1) = "f": g%%(1) = -100: h~%%(1) = 200: i~%(1) = 60000: j~&(1) = 4000000000
    k&&(1) = -5000000000: l~&&(1) = 18000000000000000000: m%&(1) = 9: n~%&(1) = 10: o##(1) = .125: p`(1) = -1: q`4(1) = -5: r~`(1) = 1: s~`4(1) = 13: t`40(1) = -100000000000
    REDIM PRESERVE a%(2), b&(2), c!(2), d#(2), e@(2), f$(2), g%%(2), h~%%(2), i~%(2), j~&(2), k&&(2), l~&&(2), m%&(2), n~%&(2), o##(2), p`(2), q`4(2), r~`(2), s~`4(2), t`40(2)
    PRINT a(1); b(1); c(1); d(1); e(1); f(1); g(1); h(1); i(1); j(1); k(1); l(1); m(1); n(1); o(1); p(1); q(1); r(1); s(1); t(1)
    PRINT UBOUND(a%); UBOUND(b&); UBOUND(c!); UBOUND(d#); UBOUND(e@); UBOUND(f$); UBOUND(g%%); UBOUND(h~%%); UBOUND(i~%); UBOUND(j~&); UBOUND(k&&); UBOUND(l~&&); UBOUND(m%&); UBOUND(n~%&); UBOUND(o##); UBOUND(p`); UBOUND(q`4); UBOUND(r~`); UBOUND(s~`4); UBOUND(t`40)
END SUB

FUNCTION wa AS INTEGER: wa% = -300: END FUNCTION
FUNCTION wb AS LONG: wb& = 70000: END FUNCTION
FUNCTION wc AS SINGLE: wc! = 1.5: END FUNCTION
FUNCTION wd AS DOUBLE: wd# = 2.25: END FUNCTION
FUNCTION we AS CURRENCY: we@ = 3.5: END FUNCTION
FUNCTION wf AS STRING: wf$ = "f": END FUNCTION
FUNCTION wg AS _BYTE: wg%% = -100: END FUNCTION
FUNCTION wh AS _UNSIGNED _BYTE: wh~%% = 200: END FUNCTION
FUNCTION wi AS _UNSIGNED INTEGER: wi~% = 60000: END FUNCTION
FUNCTION wj AS _UNSIGNED LONG: wj~& = 4000000000: END FUNCTION
FUNCTION wk AS _INTEGER64: wk&& = -5000000000: END FUNCTION
FUNCTION wl AS _UNSIGNED _INTEGER64: wl~&& = 18000000000000000000: END FUNCTION
FUNCTION wm AS _OFFSET: wm%& = 9: END FUNCTION
FUNCTION wn AS _UNSIGNED _OFFSET: wn~%& = 10: END FUNCTION
FUNCTION wo AS _FLOAT: wo## = .125: END FUNCTION
FUNCTION wp AS _BIT: wp` = -1: END FUNCTION
FUNCTION wq AS _BIT * 4: wq`4 = -5: END FUNCTION
FUNCTION wr AS _UNSIGNED _BIT: wr~` = 1: END FUNCTION
FUNCTION ws AS _UNSIGNED _BIT * 4: ws~`4 = 13: END FUNCTION
FUNCTION wt AS _BIT * 40: wt`40 = -100000000000: END FUNCTION
