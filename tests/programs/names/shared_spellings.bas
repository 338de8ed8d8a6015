' A SUB's SHARED names the module's variable or array whether it spells the name with the own
' suffix of the module's AS type or declares it AS the type of the module's suffixed name; REDIM
' through that suffix, in the SUB or of a parameter the array is passed to with it, resizes the
' module's array: columns % & ! # @ $ %% ~%% ~% ~& && ~&& %& ~%& ## ` `4 ~` ~`4 `40.
DIM ma AS INTEGER, mb AS LONG, mc AS SINGLE, md AS DOUBLE, me AS CURRENCY, mf AS STRING, mg AS _BYTE, mh AS _UNSIGNED _BYTE, mi AS _UNSIGNED INTEGER, mj AS _UNSIGNED LONG, mk AS _INTEGER64, ml AS _UNSIGNED _INTEGER64, mm AS _OFFSET, mn AS _UNSIGNED _OFFSET, mo AS _FLOAT, mp AS _BIT, mq AS _BIT * 4, mr AS _UNSIGNED _BIT, ms AS _UNSIGNED _BIT * 4, mt AS _BIT * 40
DIM wa%(1 TO 3), wb&(1 TO 3), wc!(1 TO 3), wd#(1 TO 3), we@(1 TO 3), wf$(1 TO 3), wg%%(1 TO 3), wh~%%(1 TO 3), wi~%(1 TO 3), wj~&(1 TO 3), wk&&(1 TO 3), wl~&&(1 TO 3), wm%&(1 TO 3), wn~%&(1 TO 3), wo##(1 TO 3), wp`(1 TO 3), wq`4(1 TO 3), wr~`(1 TO 3), ws~`4(1 TO 3), wt`40(1 TO 3)
DIM va(2) AS INTEGER, vb(2) AS LONG, vc(2) AS SINGLE, vd(2) AS DOUBLE, ve(2) AS CURRENCY, vf(2) AS STRING, vg(2) AS _BYTE, vh(2) AS _UNSIGNED _BYTE, vi(2) AS _UNSIGNED INTEGER, vj(2) AS _UNSIGNED LONG, vk(2) AS _INTEGER64, vl(2) AS _UNSIGNED _INTEGER64, vm(2) AS _OFFSET, vn(2) AS _UNSIGNED _OFFSET, vo(2) AS _FLOAT, vp(2) AS _BIT, vq(2) AS _BIT * 4, vr(2) AS _UNSIGNED _BIT, vs(2) AS _UNSIGNED _BIT * 4, vt(2) AS _BIT * 40
COMMON ca AS INTEGER, cb AS LONG, cc AS SINGLE, cd AS DOUBLE, ce AS CURRENCY, cf AS STRING, cg AS _BYTE, ch AS _UNSIGNED _BYTE, ci AS _UNSIGNED INTEGER, cj AS _UNSIGNED LONG, ck AS _INTEGER64, cl AS _UNSIGNED _INTEGER64, cm AS _OFFSET, cn AS _UNSIGNED _OFFSET, co AS _FLOAT, cp AS _BIT, cq AS _BIT * 4, cr AS _UNSIGNED _BIT, cs AS _UNSIGNED _BIT * 4, ct AS _BIT * 40
COMMON ka%, kb&, kc!, kd#, ke@, kf$, kg%%, kh~%%, ki~%, kj~&, kk&&, kl~&&, km%&, kn~%&, ko##, kp`, kq`4, kr~`, ks~`4, kt`40

PRINT "DIM AS, SHARED with the suffix"
ma = -300: mb = 70000: mc = 1.5: md = 2.25: me = 3.5: mf = "f": mg = -100: mh = 200: mi = 60000: mj = 4000000000
mk = -5000000000: ml = 18000000000000000000: mm = 9: mn = 10: mo = .125: mp = -1: mq = -5: mr = 1: ms = 13: mt = -100000000000
BySuffix
PRINT ma; mb; mc; md; me; mf; mg; mh; mi; mj; mk; ml; mm; mn; mo; mp; mq; mr; ms; mt

PRINT "suffix, SHARED AS"
sa% = -300: sb& = 70000: sc! = 1.5: sd# = 2.25: se@ = 3.5: sf$ = "f": sg%% = -100: sh~%% = 200: si~% = 60000: sj~& = 4000000000
sk&& = -5000000000: sl~&& = 18000000000000000000: sm%& = 9: sn~%& = 10: so## = .125: sp` = -1: sq`4 = -5: sr~` = 1: ss~`4 = 13: st`40 = -100000000000
ByType
PRINT sa%; sb&; sc!; sd#; se@; sf$; sg%%; sh~%%; si~%; sj~&; sk&&; sl~&&; sm%&; sn~%&; so##; sp`; sq`4; sr~`; ss~`4; st`40

PRINT "COMMON both ways"
ca = -300: cb = 70000: cc = 1.5: cd = 2.25: ce = 3.5: cf = "f": cg = -100: ch = 200: ci = 60000: cj = 4000000000
ck = -5000000000: cl = 18000000000000000000: cm = 9: cn = 10: co = .125: cp = -1: cq = -5: cr = 1: cs = 13: ct = -100000000000
ka% = -300: kb& = 70000: kc! = 1.5: kd# = 2.25: ke@ = 3.5: kf$ = "f": kg%% = -100: kh~%% = 200: ki~% = 60000: kj~& = 4000000000
kk&& = -5000000000: kl~&& = 18000000000000000000: km%& = 9: kn~%& = 10: ko## = .125: kp` = -1: kq`4 = -5: kr~` = 1: ks~`4 = 13: kt`40 = -100000000000
ByCommon
PRINT ca; cb; cc; cd; ce; cf; cg; ch; ci; cj; ck; cl; cm; cn; co; cp; cq; cr; cs; ct
PRINT ka%; kb&; kc!; kd#; ke@; kf$; kg%%; kh~%%; ki~%; kj~&; kk&&; kl~&&; km%&; kn~%&; ko##; kp`; kq`4; kr~`; ks~`4; kt`40

PRINT "DIM AS arrays, SHARED with the suffix"
va(1) = -300: vb(1) = 70000: vc(1) = 1.5: vd(1) = 2.25: ve(1) = 3.5: vf(1) = "f": vg(1) = -100: vh(1) = 200: vi(1) = 60000: vj(1) = 4000000000
vk(1) = -5000000000: vl(1) = 18000000000000000000: vm(1) = 9: vn(1) = 10: vo(1) = .125: vp(1) = -1: vq(1) = -5: vr(1) = 1: vs(1) = 13: vt(1) = -100000000000
ArraysBySuffix
PRINT va(2); vb(2); vc(2); vd(2); ve(2); vf(2); vg(2); vh(2); vi(2); vj(2); vk(2); vl(2); vm(2); vn(2); vo(2); vp(2); vq(2); vr(2); vs(2); vt(2)

PRINT "suffixed arrays, SHARED AS"
wa%(1) = -300: wb&(1) = 70000: wc!(1) = 1.5: wd#(1) = 2.25: we@(1) = 3.5: wf$(1) = "f": wg%%(1) = -100: wh~%%(1) = 200: wi~%(1) = 60000: wj~&(1) = 4000000000
wk&&(1) = -5000000000: wl~&&(1) = 18000000000000000000: wm%&(1) = 9: wn~%&(1) = 10: wo##(1) = .125: wp`(1) = -1: wq`4(1) = -5: wr~`(1) = 1: ws~`4(1) = 13: wt`40(1) = -100000000000
ArraysByType
PRINT wa%(2); wb&(2); wc!(2); wd#(2); we@(2); wf$(2); wg%%(2); wh~%%(2); wi~%(2); wj~&(2); wk&&(2); wl~&&(2); wm%&(2); wn~%&(2); wo##(2); wp`(2); wq`4(2); wr~`(2); ws~`4(2); wt`40(2)

'$DYNAMIC
DIM ra(2) AS INTEGER, rb(2) AS LONG, rc(2) AS SINGLE, rd(2) AS DOUBLE, re(2) AS CURRENCY, rf(2) AS STRING, rg(2) AS _BYTE, rh(2) AS _UNSIGNED _BYTE, ri(2) AS _UNSIGNED INTEGER, rj(2) AS _UNSIGNED LONG, rk(2) AS _INTEGER64, rl(2) AS _UNSIGNED _INTEGER64, rm(2) AS _OFFSET, rn(2) AS _UNSIGNED _OFFSET, ro(2) AS _FLOAT, rp(2) AS _BIT, rq(2) AS _BIT * 4, rr(2) AS _UNSIGNED _BIT, rs(2) AS _UNSIGNED _BIT * 4, rt(2) AS _BIT * 40
DIM SHARED xa(2) AS INTEGER, xb(2) AS LONG, xc(2) AS SINGLE, xd(2) AS DOUBLE, xe(2) AS CURRENCY, xf(2) AS STRING, xg(2) AS _BYTE, xh(2) AS _UNSIGNED _BYTE, xi(2) AS _UNSIGNED INTEGER, xj(2) AS _UNSIGNED LONG, xk(2) AS _INTEGER64, xl(2) AS _UNSIGNED _INTEGER64, xm(2) AS _OFFSET, xn(2) AS _UNSIGNED _OFFSET, xo(2) AS _FLOAT, xp(2) AS _BIT, xq(2) AS _BIT * 4, xr(2) AS _UNSIGNED _BIT, xs(2) AS _UNSIGNED _BIT * 4, xt(2) AS _BIT * 40

PRINT "$DYNAMIC DIM AS arrays, SHARED and REDIM PRESERVE with the suffix"
ra(1) = -300: rb(1) = 70000: rc(1) = 1.5: rd(1) = 2.25: re(1) = 3.5: rf(1) = "f": rg(1) = -100: rh(1) = 200: ri(1) = 60000: rj(1) = 4000000000: rk(1) = -5000000000: rl(1) = 18000000000000000000: rm(1) = 9: rn(1) = 10: ro(1) = .125: rp(1) = -1: rq(1) = -5: rr(1) = 1: rs(1) = 13: rt(1) = -100000000000
GrowBySuffix
PRINT UBOUND(ra); UBOUND(rb); UBOUND(rc); UBOUND(rd); UBOUND(re); UBOUND(rf); UBOUND(rg); UBOUND(rh); UBOUND(ri); UBOUND(rj); UBOUND(rk); UBOUND(rl); UBOUND(rm); UBOUND(rn); UBOUND(ro); UBOUND(rp); UBOUND(rq); UBOUND(rr); UBOUND(rs); UBOUND(rt)
PRINT ra(1); rb(1); rc(1); rd(1); re(1); rf(1); rg(1); rh(1); ri(1); rj(1); rk(1); rl(1); rm(1); rn(1); ro(1); rp(1); rq(1); rr(1); rs(1); rt(1)
PRINT ra(4); rb(4); rc(4); rd(4); re(4); rf(4); rg(4); rh(4); ri(4); rj(4); rk(4); rl(4); rm(4); rn(4); ro(4); rp(4); rq(4); rr(4); rs(4); rt(4)

PRINT "DIM SHARED AS arrays, REDIM with the suffix"
ResizeBySuffix
PRINT UBOUND(xa); UBOUND(xb); UBOUND(xc); UBOUND(xd); UBOUND(xe); UBOUND(xf); UBOUND(xg); UBOUND(xh); UBOUND(xi); UBOUND(xj); UBOUND(xk); UBOUND(xl); UBOUND(xm); UBOUND(xn); UBOUND(xo); UBOUND(xp); UBOUND(xq); UBOUND(xr); UBOUND(xs); UBOUND(xt)
PRINT xa(3); xb(3); xc(3); xd(3); xe(3); xf(3); xg(3); xh(3); xi(3); xj(3); xk(3); xl(3); xm(3); xn(3); xo(3); xp(3); xq(3); xr(3); xs(3); xt(3)

PRINT "passed whole with the suffix, REDIM PRESERVE of the parameter"
Resize ra%(), rb&(), rc!(), rd#(), re@(), rf$(), rg%%(), rh~%%(), ri~%(), rj~&(), rk&&(), rl~&&(), rm%&(), rn~%&(), ro##(), rp`(), rq`4(), rr~`(), rs~`4(), rt`40()
PRINT UBOUND(ra); UBOUND(rb); UBOUND(rc); UBOUND(rd); UBOUND(re); UBOUND(rf); UBOUND(rg); UBOUND(rh); UBOUND(ri); UBOUND(rj); UBOUND(rk); UBOUND(rl); UBOUND(rm); UBOUND(rn); UBOUND(ro); UBOUND(rp); UBOUND(rq); UBOUND(rr); UBOUND(rs); UBOUND(rt)
PRINT ra(1); rb(1); rc(1); rd(1); re(1); rf(1); rg(1); rh(1); ri(1); rj(1); rk(1); rl(1); rm(1); rn(1); ro(1); rp(1); rq(1); rr(1); rs(1); rt(1)
PRINT ra(6); rb(6); rc(6); rd(6); re(6); rf(6); rg(6); rh(6); ri(6); rj(6); rk(6); rl(6); rm(6); rn(6); ro(6); rp(6); rq(6); rr(6); rs(6); rt(6)

SUB BySuffix
    SHARED ma%, mb&, mc!, md#, me@, mf$, mg%%, mh~%%, mi~%, mj~&, mk&&, ml~&&, mm%&, mn~%&, mo##, mp`, mq`4, mr~`, ms~`4, mt`40
    PRINT ma%; mb&; mc!; md#; me@; mf$; mg%%; mh~%%; mi~%; mj~&; mk&&; ml~&&; mm%&; mn~%&; mo##; mp`; mq`4; mr~`; ms~`4; mt`40
    ma% = ma% + 1: mb& = mb& + 1: mc! = mc! + 1: md# = md# + 1: me@ = me@ + 1: mf$ = mf$ + "g": mg%% = mg%% + 1: mh~%% = mh~%% + 1: mi~% = mi~% + 1: mj~& = mj~& + 1
    mk&& = mk&& + 1: ml~&& = ml~&& + 1: mm%& = mm%& + 1: mn~%& = mn~%& + 1: mo## = mo## + 1: mp` = mp` + 1: mq`4 = mq`4 + 1: mr~` = mr~` + 1: ms~`4 = ms~`4 + 1: mt`40 = mt`40 + 1
END SUB

SUB ByType
    SHARED sa AS INTEGER, sb AS LONG, sc AS SINGLE, sd AS DOUBLE, se AS CURRENCY, sf AS STRING, sg AS _BYTE, sh AS _UNSIGNED _BYTE, si AS _UNSIGNED INTEGER, sj AS _UNSIGNED LONG, sk AS _INTEGER64, sl AS _UNSIGNED _INTEGER64, sm AS _OFFSET, sn AS _UNSIGNED _OFFSET, so AS _FLOAT, sp AS _BIT, sq AS _BIT * 4, sr AS _UNSIGNED _BIT, ss AS _UNSIGNED _BIT * 4, st AS _BIT * 40
    PRINT sa; sb; sc; sd; se; sf; sg; sh; si; sj; sk; sl; sm; sn; so; sp; sq; sr; ss; st
    sa = sa + 1: sb = sb + 1: sc = sc + 1: sd = sd + 1: se = se + 1: sf = sf + "g": sg = sg + 1: sh = sh + 1: si = si + 1: sj = sj + 1
    sk = sk + 1: sl = sl + 1: sm = sm + 1: sn = sn + 1: so = so + 1: sp = sp + 1: sq = sq + 1: sr = sr + 1: ss = ss + 1: st = st + 1
END SUB

SUB ByCommon
    SHARED ca%, cb&, cc!, cd#, ce@, cf$, cg%%, ch~%%, ci~%, cj~&, ck&&, cl~&&, cm%&, cn~%&, co##, cp`, cq`4, cr~`, cs~`4, ct`40, ka AS INTEGER, kb AS LONG, kc AS SINGLE, kd AS DOUBLE, ke AS CURRENCY, kf AS STRING, kg AS _BYTE, kh AS _UNSIGNED _BYTE, ki AS _UNSIGNED INTEGER, kj AS _UNSIGNED LONG, kk AS _INTEGER64, kl AS _UNSIGNED _INTEGER64, km AS _OFFSET, kn AS _UNSIGNED _OFFSET, ko AS _FLOAT, kp AS _BIT, kq AS _BIT * 4, kr AS _UNSIGNED _BIT, ks AS _UNSIGNED _BIT * 4, kt AS _BIT * 40
    PRINT ca%; cb&; cc!; cd#; ce@; cf$; cg%%; ch~%%; ci~%; cj~&; ck&&; cl~&&; cm%&; cn~%&; co##; cp`; cq`4; cr~`; cs~`4; ct`40
    PRINT ka; kb; kc; kd; ke; kf; kg; kh; ki; kj; kk; kl; km; kn; ko; kp; kq; kr; ks; kt
    ca% = ca% + 1: cb& = cb& + 1: cc! = cc! + 1: cd# = cd# + 1: ce@ = ce@ + 1: cf$ = cf$ + "g": cg%% = cg%% + 1: ch~%% = ch~%% + 1: ci~% = ci~% + 1: cj~& = cj~& + 1
    ck&& = ck&& + 1: cl~&& = cl~&& + 1: cm%& = cm%& + 1: cn~%& = cn~%& + 1: co## = co## + 1: cp` = cp` + 1: cq`4 = cq`4 + 1: cr~` = cr~` + 1: cs~`4 = cs~`4 + 1: ct`40 = ct`40 + 1
    ka = ka + 1: kb = kb + 1: kc = kc + 1: kd = kd + 1: ke = ke + 1: kf = kf + "g": kg = kg + 1: kh = kh + 1: ki = ki + 1: kj = kj + 1
    kk = kk + 1: kl = kl + 1: km = km + 1: kn = kn + 1: ko = ko + 1: kp = kp + 1: kq = kq + 1: kr = kr + 1: ks = ks + 1: kt = kt + 1
END SUB

SUB ArraysBySuffix
    SHARED va%(), vb&(), vc!(), vd#(), ve@(), vf$(), vg%%(), vh~%%(), vi~%(), vj~&(), vk&&(), vl~&&(), vm%&(), vn~%&(), vo##(), vp`(), vq`4(), vr~`(), vs~`4(), vt`40()
    PRINT LBOUND(va%); UBOUND(va%); LBOUND(vg%%); UBOUND(vg%%); LBOUND(vt`40); UBOUND(vt`40)
    PRINT va%(1); vb&(1); vc!(1); vd#(1); ve@(1); vf$(1); vg%%(1); vh~%%(1); vi~%(1); vj~&(1); vk&&(1); vl~&&(1); vm%&(1); vn~%&(1); vo##(1); vp`(1); vq`4(1); vr~`(1); vs~`4(1); vt`40(1)
    va%(2) = va%(1) + 1: vb&(2) = vb&(1) + 1: vc!(2) = vc!(1) + 1: vd#(2) = vd#(1) + 1: ve@(2) = ve@(1) + 1: vf$(2) = vf$(1) + "g": vg%%(2) = vg%%(1) + 1: vh~%%(2) = vh~%%(1) + 1: vi~%(2) = vi~%(1) + 1: vj~&(2) = vj~&(1) + 1
    vk&&(2) = vk&&(1) + 1: vl~&&(2) = vl~&&(1) + 1: vm%&(2) = vm%&(1) + 1: vn~%&(2) = vn~%&(1) + 1: vo##(2) = vo##(1) + 1: vp`(2) = vp`(1) + 1: vq`4(2) = vq`4(1) + 1: vr~`(2) = vr~`(1) + 1: vs~`4(2) = vs~`4(1) + 1: vt`40(2) = vt`40(1) + 1
END SUB

SUB ArraysByType
    SHARED wa() AS INTEGER, wb() AS LONG, wc() AS SINGLE, wd() AS DOUBLE, we() AS CURRENCY, wf() AS STRING, wg() AS _BYTE, wh() AS _UNSIGNED _BYTE, wi() AS _UNSIGNED INTEGER, wj() AS _UNSIGNED LONG, wk() AS _INTEGER64, wl() AS _UNSIGNED _INTEGER64, wm() AS _OFFSET, wn() AS _UNSIGNED _OFFSET, wo() AS _FLOAT, wp() AS _BIT, wq() AS _BIT * 4, wr() AS _UNSIGNED _BIT, ws() AS _UNSIGNED _BIT * 4, wt() AS _BIT * 40
    PRINT LBOUND(wa); UBOUND(wa); LBOUND(wg); UBOUND(wg); LBOUND(wt); UBOUND(wt)
    PRINT wa(1); wb(1); wc(1); wd(1); we(1); wf(1); wg(1); wh(1); wi(1); wj(1); wk(1); wl(1); wm(1); wn(1); wo(1); wp(1); wq(1); wr(1); ws(1); wt(1)
    wa(2) = wa(1) + 1: wb(2) = wb(1) + 1: wc(2) = wc(1) + 1: wd(2) = wd(1) + 1: we(2) = we(1) + 1: wf(2) = wf(1) + "g": wg(2) = wg(1) + 1: wh(2) = wh(1) + 1: wi(2) = wi(1) + 1: wj(2) = wj(1) + 1
    wk(2) = wk(1) + 1: wl(2) = wl(1) + 1: wm(2) = wm(1) + 1: wn(2) = wn(1) + 1: wo(2) = wo(1) + 1: wp(2) = wp(1) + 1: wq(2) = wq(1) + 1: wr(2) = wr(1) + 1: ws(2) = ws(1) + 1: wt(2) = wt(1) + 1
END SUB

SUB GrowBySuffix
    SHARED ra%(), rb&(), rc!(), rd#(), re@(), rf$(), rg%%(), rh~%%(), ri~%(), rj~&(), rk&&(), rl~&&(), rm%&(), rn~%&(), ro##(), rp`(), rq`4(), rr~`(), rs~`4(), rt`40()
    REDIM PRESERVE ra%(4), rb&(4), rc!(4), rd#(4), re@(4), rf$(4), rg%%(4), rh~%%(4), ri~%(4), rj~&(4), rk&&(4), rl~&&(4), rm%&(4), rn~%&(4), ro##(4), rp`(4), rq`4(4), rr~`(4), rs~`4(4), rt`40(4)
    ra%(4) = ra%(1) + 1: rb&(4) = rb&(1) + 1: rc!(4) = rc!(1) + 1: rd#(4) = rd#(1) + 1: re@(4) = re@(1) + 1: rf$(4) = rf$(1) + "g": rg%%(4) = rg%%(1) + 1: rh~%%(4) = rh~%%(1) + 1: ri~%(4) = ri~%(1) + 1: rj~&(4) = rj~&(1) + 1: rk&&(4) = rk&&(1) + 1: rl~&&(4) = rl~&&(1) + 1: rm%&(4) = rm%&(1) + 1: rn~%&(4) = rn~%&(1) + 1: ro##(4) = ro##(1) + 1: rp`(4) = rp`(1) + 1: rq`4(4) = rq`4(1) + 1: rr~`(4) = rr~`(1) + 1: rs~`4(4) = rs~`4(1) + 1: rt`40(4) = rt`40(1) + 1
END SUB

SUB ResizeBySuffix
    REDIM xa%(3), xb&(3), xc!(3), xd#(3), xe@(3), xf$(3), xg%%(3), xh~%%(3), xi~%(3), xj~&(3), xk&&(3), xl~&&(3), xm%&(3), xn~%&(3), xo##(3), xp`(3), xq`4(3), xr~`(3), xs~`4(3), xt`40(3)
    xa%(3) = -300: xb&(3) = 70000: xc!(3) = 1.5: xd#(3) = 2.25: xe@(3) = 3.5: xf$(3) = "f": xg%%(3) = -100: xh~%%(3) = 200: xi~%(3) = 60000: xj~&(3) = 4000000000: xk&&(3) = -5000000000: xl~&&(3) = 18000000000000000000: xm%&(3) = 9: xn~%&(3) = 10: xo##(3) = .125: xp`(3) = -1: xq`4(3) = -5: xr~`(3) = 1: xs~`4(3) = 13: xt`40(3) = -100000000000
END SUB

SUB Resize (pa() AS INTEGER, pb() AS LONG, pc() AS SINGLE, pd() AS DOUBLE, pe() AS CURRENCY, pf() AS STRING, pg() AS _BYTE, ph() AS _UNSIGNED _BYTE, pi() AS _UNSIGNED INTEGER, pj() AS _UNSIGNED LONG, pk() AS _INTEGER64, pl() AS _UNSIGNED _INTEGER64, pm() AS _OFFSET, pn() AS _UNSIGNED _OFFSET, po() AS _FLOAT, pp() AS _BIT, pq() AS _BIT * 4, pr() AS _UNSIGNED _BIT, ps() AS _UNSIGNED _BIT * 4, pt() AS _BIT * 40)
    REDIM PRESERVE pa(6), pb(6), pc(6), pd(6), pe(6), pf(6), pg(6), ph(6), pi(6), pj(6), pk(6), pl(6), pm(6), pn(6), po(6), pp(6), pq(6), pr(6), ps(6), pt(6)
    pa(6) = pa(1): pb(6) = pb(1): pc(6) = pc(1): pd(6) = pd(1): pe(6) = pe(1): pf(6) = pf(1): pg(6) = pg(1): ph(6) = ph(1): pi(6) = pi(1): pj(6) = pj(1): pk(6) = pk(1): pl(6) = pl(1): pm(6) = pm(1): pn(6) = pn(1): po(6) = po(1): pp(6) = pp(1): pq(6) = pq(1): pr(6) = pr(1): ps(6) = ps(1): pt(6) = pt(1)
END SUB
